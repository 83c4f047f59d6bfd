#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The buffer of a stereo view being drawn.
class cOnscreenContextBufferType : public zebCore::cEnumeration<cOnscreenContextBufferType>
{
public:
    ZEB_DECLARE_CLASS(cOnscreenContextBufferType)
    static tConstant LEFT;
    static tConstant RIGHT;

private:
    explicit cOnscreenContextBufferType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
