#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// Base of the GL texture drawers. Only the drawer identity is here so far: the texture
// manager records which texture drawer is bound. Uploading and binding are built with the
// textures.
class cGLTexture : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLTexture)

    ~cGLTexture() override;

protected:
    explicit cGLTexture(cGLID* id = nullptr);
};

} // namespace zebGraphics
