#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"

namespace zebUtilities {

// Reads files of the application bundle's resources as text (shader sources, page templates).
class cResourceLoader : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cResourceLoader)

    // The whole file, its encoding detected; "" when it cannot be read.
    static zebCore::cString loadText(const zebCore::cString& name);
};

} // namespace zebUtilities
