#include "Graphics/Textures/cTextureWrapMode.h"

namespace zebGraphics {

int cTextureWrapMode::getGLWrapMode(const cTextureWrapMode* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureWrapMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureWrapMode>)
// The values the texture drawers hand to GL; the model itself includes no GL header.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureWrapMode, CLAMP, "clamp", 0x2900) // GL_CLAMP
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureWrapMode, REPEAT, "repeat", 0x2901) // GL_REPEAT
