/*
 * Draws a sphere around the origin of the current model-view matrix, with one GLU quadric that is
 * reused from draw to draw until the destructor deletes it.
 */
#include "Graphics/Drawers/cGLSphere.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include "Graphics/Objects/cSphere.h"

namespace zebGraphics {

cGLSphere::cGLSphere() = default;

cGLSphere::~cGLSphere()
{
    if (mQuadric != nullptr)
        gluDeleteQuadric(mQuadric);
}

cGLRenderInformation cGLSphere::beginRender(const cGLRenderInformation& information)
{
    if (!information.isRenderEnabled())
        return information;
    if (mQuadric == nullptr)
        mQuadric = gluNewQuadric();
    const auto* sphere = dynamic_cast<const cSphere*>(getGraphicsObject());
    // gluNewQuadric answers null when memory runs out; nothing is drawn then, and the next draw
    // tries again.
    if (sphere != nullptr && mQuadric != nullptr)
        gluSphere(mQuadric, static_cast<double>(sphere->getRadius()->get()), 20, 20);
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLSphere, ZEB_FACTORY(zebGraphics::cGLSphere), zebGraphics::cGLGraphicsObject)
