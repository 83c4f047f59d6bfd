#include "Graphics/Textures/cTextureFilterMode.h"

#include <GL/glew.h>

namespace zebGraphics {

int cTextureFilterMode::getGLValue(const cTextureFilterMode* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureFilterMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureFilterMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, NEAREST, "nearest", GL_NEAREST)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, LINEAR, "linear", GL_LINEAR)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, NEAREST_MIPMAP_NEAREST, "nearest mipmap nearest", GL_NEAREST_MIPMAP_NEAREST)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, LINEAR_MIPMAP_NEAREST, "linear mipmap nearest", GL_LINEAR_MIPMAP_NEAREST)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, NEAREST_MIPMAP_LINEAR, "nearest mipmap linear", GL_NEAREST_MIPMAP_LINEAR)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, LINEAR_MIPMAP_LINEAR, "linear mipmap linear", GL_LINEAR_MIPMAP_LINEAR)
