#include "Graphics/Drawers/cGLTexture.h"

namespace zebGraphics {

cGLTexture::cGLTexture(cGLID* id)
    : cGLGraphicsObject(id)
{
}

cGLTexture::~cGLTexture() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLTexture, ZEB_NO_FACTORY, zebGraphics::cGLGraphicsObject)
