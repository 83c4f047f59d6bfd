#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The passes of a traversal: everything at once, opaque then transparent geometry, and the
// hit test.
class cGLRenderPass : public zebCore::cEnumeration<cGLRenderPass>
{
public:
    ZEB_DECLARE_CLASS(cGLRenderPass)
    static tConstant RENDER_ALL;
    static tConstant INITIAL_PASS;
    static tConstant TRANSPARENT_PASS;
    static tConstant HIT_TEST_PASS;

private:
    explicit cGLRenderPass(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
