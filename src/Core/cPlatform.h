#pragma once

#include "Core/cClass.h"
#include "Core/cEnumeration.h"
#include "Core/cStringBase.h"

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
