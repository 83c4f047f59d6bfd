#include "Graphics/Textures/cTextureApplicationMode.h"

namespace zebGraphics {

float cTextureApplicationMode::getGLApplicationMode(const cTextureApplicationMode* constant) { return constant != nullptr ? constant->mGLValue : float(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureApplicationMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureApplicationMode>)
// The values the texture drawers hand to GL; the model itself includes no GL header.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, MODULATE, "modulate", float(0x2100)) // GL_MODULATE
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, DECAL, "decal", float(0x2101)) // GL_DECAL
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, BLEND, "blend", float(0x0BE2)) // GL_BLEND
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, REPLACE, "replace", float(0x1E01)) // GL_REPLACE
