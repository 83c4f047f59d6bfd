#include "Graphics/Textures/cTextureOperand.h"

namespace zebGraphics {

int cTextureOperand::getGLValue(const cTextureOperand* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureOperand, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureOperand>)
// The values the texture drawers hand to GL; the model itself includes no GL header.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, SOURCE_COLOR, "source color", 0x0300) // GL_SRC_COLOR
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, ONE_MINUS_SOURCE_COLOR, "one minus source color", 0x0301) // GL_ONE_MINUS_SRC_COLOR
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, SOURCE_ALPHA, "source alpha", 0x0302) // GL_SRC_ALPHA
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, ONE_MINUS_SOURCE_ALPHA, "one minus source alpha", 0x0303) // GL_ONE_MINUS_SRC_ALPHA
