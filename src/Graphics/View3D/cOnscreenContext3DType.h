#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The kinds of GL context an onscreen context makes: the legacy profile, or a 3.2 core
// profile (which falls back to the legacy one where the system has none).
class cOnscreenContext3DType : public zebCore::cEnumeration<cOnscreenContext3DType>
{
public:
    ZEB_DECLARE_CLASS(cOnscreenContext3DType)
    static tConstant OPEN_GL;
    static tConstant OPEN_GL_CORE;

private:
    explicit cOnscreenContext3DType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
