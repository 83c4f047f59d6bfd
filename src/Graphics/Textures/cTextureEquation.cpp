#include "Graphics/Textures/cTextureEquation.h"

#include <GL/glew.h>

namespace zebGraphics {

int cTextureEquation::getGLValue(const cTextureEquation* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureEquation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureEquation>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, REPLACE, "replace", GL_REPLACE)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, MODULATE, "modulate", GL_MODULATE)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, ADD, "add", GL_ADD)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, ADD_SIGNED, "add signed", GL_ADD_SIGNED)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, INTERPOLATE, "interpolate", GL_INTERPOLATE)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureEquation, SUBTRACT, "subtract", GL_SUBTRACT)
