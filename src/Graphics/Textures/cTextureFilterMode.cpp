#include "Graphics/Textures/cTextureFilterMode.h"

namespace zebGraphics {

int cTextureFilterMode::getGLValue(const cTextureFilterMode* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureFilterMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureFilterMode>)
// The values the texture drawers hand to GL; the model itself includes no GL header.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, NEAREST, "nearest", 0x2600) // GL_NEAREST
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, LINEAR, "linear", 0x2601) // GL_LINEAR
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, NEAREST_MIPMAP_NEAREST, "nearest mipmap nearest", 0x2700) // GL_NEAREST_MIPMAP_NEAREST
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, LINEAR_MIPMAP_NEAREST, "linear mipmap nearest", 0x2701) // GL_LINEAR_MIPMAP_NEAREST
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, NEAREST_MIPMAP_LINEAR, "nearest mipmap linear", 0x2702) // GL_NEAREST_MIPMAP_LINEAR
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureFilterMode, LINEAR_MIPMAP_LINEAR, "linear mipmap linear", 0x2703) // GL_LINEAR_MIPMAP_LINEAR
