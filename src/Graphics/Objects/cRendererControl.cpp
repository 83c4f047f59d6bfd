/*
 * Gives renderer controls a common base that adds no data of its own; a new control starts
 * enabled, with a default box that is not drawn.
 */
#include "Graphics/Objects/cRendererControl.h"

namespace zebGraphics {

cRendererControl::cRendererControl()
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
{
}

cRendererControl::cRendererControl(const cRendererControl& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
{
}

cRendererControl::~cRendererControl() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cRendererControl, ZEB_NO_FACTORY, zebGraphics::cGraphicsObject)
