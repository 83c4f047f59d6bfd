#include "Graphics/Textures/cTextureSource.h"

namespace zebGraphics {

int cTextureSource::getGLSource(const cTextureSource* constant) { return constant != nullptr ? constant->mGLValue : int(0); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cTextureSource, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureSource>)
// The values the texture drawers hand to GL; the model itself includes no GL header.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, TEXTURE, "texture", 0x1702) // GL_TEXTURE
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, CONSTANT, "constant", 0x8576) // GL_CONSTANT
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, PRIMARY_COLOR, "primary color", 0x8577) // GL_PRIMARY_COLOR
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureSource, PREVIOUS, "previous", 0x8578) // GL_PREVIOUS
