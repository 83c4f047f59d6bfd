#include "Graphics/Textures/cTextureWrapMode.h"

#include <GL/glew.h>

namespace zebGraphics {

int cTextureWrapMode::getGLWrapMode(const cTextureWrapMode* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureWrapMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureWrapMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureWrapMode, CLAMP, "clamp", GL_CLAMP)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureWrapMode, REPEAT, "repeat", GL_REPEAT)
