#include "Graphics/Textures/cTextureEquation.h"

namespace zebGraphics {

int cTextureEquation::getGLValue(const cTextureEquation* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureEquation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureEquation>)
// The values the texture drawers hand to GL; the model itself includes no GL header.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, REPLACE, "replace", 0x1E01) // GL_REPLACE
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, MODULATE, "modulate", 0x2100) // GL_MODULATE
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, ADD, "add", 0x0104) // GL_ADD
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, ADD_SIGNED, "add signed", 0x8574) // GL_ADD_SIGNED
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, INTERPOLATE, "interpolate", 0x8575) // GL_INTERPOLATE
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, SUBTRACT, "subtract", 0x84E7) // GL_SUBTRACT
