/*
 * Switches a transform drawer on or off with its descriptor: when the object is disabled or null,
 * beginRender hands back a copy of the information with rendering turned off.
 */
#include "Graphics/Drawers/cGLDescriptorGraphicsObject.h"

namespace zebGraphics {

cGLDescriptorGraphicsObject::cGLDescriptorGraphicsObject() = default;

cGLDescriptorGraphicsObject::~cGLDescriptorGraphicsObject() = default;

bool cGLDescriptorGraphicsObject::isDescriptorEnabled() const
{
    const cGraphicsObject* object = getGraphicsObject();
    return object != nullptr && object->isEnabled();
}

cGLRenderInformation cGLDescriptorGraphicsObject::beginRender(const cGLRenderInformation& information)
{
    // Remembered rather than tested again in endRender, so toggling the descriptor in between
    // cannot unbalance the pair. One flag holds one open beginRender, so calls must not nest.
    mPushed = isDescriptorEnabled();
    if (mPushed)
        return cGLTransformGraphicsObject::beginRender(information);
    cGLRenderInformation result(information);
    result.setRenderEnabled(false);
    return result;
}

cGLRenderInformation cGLDescriptorGraphicsObject::endRender(const cGLRenderInformation& information)
{
    if (mPushed) {
        mPushed = false;
        return cGLTransformGraphicsObject::endRender(information);
    }
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLDescriptorGraphicsObject, ZEB_FACTORY(zebGraphics::cGLDescriptorGraphicsObject),
                 zebGraphics::cGLTransformGraphicsObject)
