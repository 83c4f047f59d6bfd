#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cUNCPath.h"

namespace zebIO {

// Resolves the folders of the system (the desktop's base folders, the installation's bundle,
// the program's own folders).
class cSystemLocation : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cSystemLocation)

    // A new folder path (left to the current pool; it ends with "/") of the type's folder, or
    // null when the system has none or the type is no cSystemLocationType.
    static cUNCPath* getPath(const cLocationType* type);
};

} // namespace zebIO
