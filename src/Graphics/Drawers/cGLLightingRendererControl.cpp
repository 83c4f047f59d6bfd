/*
 * Brackets a subtree with a saved lighting state: beginRender pushes the state and switches
 * GL_LIGHTING, and endRender pops it.
 */
#include "Graphics/Drawers/cGLLightingRendererControl.h"

#include <GL/glew.h>

#include "Graphics/Objects/cLightingRendererControl.h"

namespace zebGraphics {

cGLLightingRendererControl::cGLLightingRendererControl() = default;

cGLLightingRendererControl::~cGLLightingRendererControl() = default;

cGLRenderInformation cGLLightingRendererControl::beginRender(const cGLRenderInformation& information)
{
    if (const auto* control = dynamic_cast<const cLightingRendererControl*>(getGraphicsObject())) {
        // The push comes before the switch, so the saved state still holds the outer setting and
        // nested controls unwind in turn.
        glPushAttrib(GL_LIGHTING_BIT);
        if (control->getLightingEnabled()->get())
            glEnable(GL_LIGHTING);
        else
            glDisable(GL_LIGHTING);
    }
    return information;
}

cGLRenderInformation cGLLightingRendererControl::endRender(const cGLRenderInformation& information)
{
    // The same test as in beginRender keeps pushes and pops paired; a pop without its push would
    // restore some outer drawer's state too early.
    if (dynamic_cast<const cLightingRendererControl*>(getGraphicsObject()) != nullptr)
        glPopAttrib();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLLightingRendererControl, ZEB_FACTORY(zebGraphics::cGLLightingRendererControl),
                 zebGraphics::cGLGraphicsObject)
