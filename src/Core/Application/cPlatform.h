#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {

// The operating systems that lessons and downloads are made for.
class cPlatform : public cEnumeration<cPlatform>
{
public:
    ZEB_DECLARE_CLASS(cPlatform)

    static tConstant WINDOWS;
    static tConstant MAC;

    // The constant whose name equals the text ignoring case, or null.
    static const cPlatform* getPlatformByName(const cStringBase& name);
    // The platform whose lessons and downloads this program uses: MAC.
    static const cPlatform* getCurrentPlatform();

private:
    explicit cPlatform(const cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebCore
