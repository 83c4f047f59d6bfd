#pragma once

// Forward declarations of the classes in Graphics/Textures.

namespace zebGraphics {
template <class T> class cGLTypedTexture;
class cMultitextureParams;
class cTexture;
template <class T> class cTypedTexture;
class cTextureApplicationMode;
class cTextureEquation;
class cTextureFilterMode;
class cTextureOperand;
class cTextureSource;
class cTextureUnit;
class cTextureWrapMode;
} // namespace zebGraphics
