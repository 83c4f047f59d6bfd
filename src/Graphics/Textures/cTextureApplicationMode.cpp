#include "Graphics/Textures/cTextureApplicationMode.h"

#include <GL/glew.h>

namespace zebGraphics {

float cTextureApplicationMode::getGLApplicationMode(const cTextureApplicationMode* constant) { return constant != nullptr ? constant->mGLValue : float(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureApplicationMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureApplicationMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, MODULATE, "modulate", float(GL_MODULATE))
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, DECAL, "decal", float(GL_DECAL))
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, BLEND, "blend", float(GL_BLEND))
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureApplicationMode, REPLACE, "replace", float(GL_REPLACE))
