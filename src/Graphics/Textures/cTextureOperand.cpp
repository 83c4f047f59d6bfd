#include "Graphics/Textures/cTextureOperand.h"

#include <GL/glew.h>

namespace zebGraphics {

int cTextureOperand::getGLValue(const cTextureOperand* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureOperand, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureOperand>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, SOURCE_COLOR, "source color", GL_SRC_COLOR)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, ONE_MINUS_SOURCE_COLOR, "one minus source color", GL_ONE_MINUS_SRC_COLOR)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, SOURCE_ALPHA, "source alpha", GL_SRC_ALPHA)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureOperand, ONE_MINUS_SOURCE_ALPHA, "one minus source alpha", GL_ONE_MINUS_SRC_ALPHA)
