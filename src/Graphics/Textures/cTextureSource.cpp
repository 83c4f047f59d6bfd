#include "Graphics/Textures/cTextureSource.h"

#include <GL/glew.h>

namespace zebGraphics {

int cTextureSource::getGLSource(const cTextureSource* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureSource, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureSource>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, TEXTURE, "texture", GL_TEXTURE)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, CONSTANT, "constant", GL_CONSTANT)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, PRIMARY_COLOR, "primary color", GL_PRIMARY_COLOR)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, PREVIOUS, "previous", GL_PREVIOUS)
