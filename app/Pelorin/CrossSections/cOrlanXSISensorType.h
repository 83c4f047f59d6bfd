#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// The sensors of an outside tracking device: head, body and needle. Nothing of the program
// reads them; they are known to the class registry and by display name like every enumeration.
class cOrlanXSISensorType : public zebCore::cEnumeration<cOrlanXSISensorType>
{
public:
    ZEB_DECLARE_CLASS(cOrlanXSISensorType)

    static tConstant HEAD_SENSOR;
    static tConstant BODY_SENSOR;
    static tConstant NEEDLE_SENSOR;

    // The constant whose display name equals the text ignoring case, or null.
    static const cOrlanXSISensorType* forName(const zebCore::cStringBase& name) { return findByName(name); }

private:
    explicit cOrlanXSISensorType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace Pelorin
