#include "Graphics/Drawers/cGLTexture.h"

#include <GL/glew.h>

#include "Graphics/Textures/cTexture.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Imaging/Color/cColorSpace.h"

namespace zebGraphics {

cGLTexture::cGLTextureReleaser::cGLTextureReleaser() = default;

cGLTexture::cGLTextureReleaser::~cGLTextureReleaser() = default;

void cGLTexture::cGLTextureReleaser::releaseResources()
{
    const int name = getID();
    if (name <= 0 || glIsTexture(static_cast<GLuint>(name)) != GL_TRUE)
        return;
    const GLuint texture = static_cast<GLuint>(name);
    glDeleteTextures(1, &texture);
    setID(0);
    setReleaser(nullptr);
}

cGLTexture::cGLTexture()
    : cGLGraphicsObject(new cGLTextureReleaser())
    , mMutex(new zebCore::cMutex())
{
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
}

cGLTexture::~cGLTexture()
{
    if (cGLTextureReleaser* releaser = getReleaser())
        releaser->scheduleRelease();
    setRectangle(nullptr);
}

cGLTexture::cGLTextureReleaser* cGLTexture::getReleaser() const
{
    return dynamic_cast<cGLTextureReleaser*>(getGLID());
}

cGLRenderInformation cGLTexture::beginRender(const cGLRenderInformation& information)
{
    cGLTextureReleaser* releaser = getReleaser();
    if (releaser != nullptr && releaser->getReleaser() == nullptr) {
        if (cOnscreenContext3D* context = cOnscreenContext3D::getCurrentOnscreenContext()) {
            releaser->setReleaser(context);
            releaser->registerWithReleaser();
        }
        setFullUploadPending(true);
    }
    const auto* texture = dynamic_cast<const cTexture*>(getGraphicsObject());
    zebMath::cRectangle<int>* bounds = texture != nullptr ? texture->getBounds() : nullptr;
    if (bounds != getRectangle()) {
        setRectangle(bounds);
        setFullUploadPending(true);
    }
    return information;
}

void cGLTexture::invalidateImage() { setSubImageUploadPending(true); }

void cGLTexture::invalidateParameters() { setFullUploadPending(true); }

void cGLTexture::locationChanged(zebCore::cPropertyChangeEvent*) { setSubImageUploadPending(true); }

void cGLTexture::sizeChanged(zebCore::cPropertyChangeEvent*) { setFullUploadPending(true); }

int cGLTexture::getGLPixelFormat(const zebImaging::cColorSpace* colorSpace)
{
    using zebImaging::cColorSpace;
    if (colorSpace == nullptr || !colorSpace->isRGB())
        return GL_INVALID_ENUM;
    if (colorSpace->isEquivalent(cColorSpace::RGBA_COLOR_SPACE.get()))
        return GL_RGBA;
    if (colorSpace->isEquivalent(cColorSpace::BGRA_COLOR_SPACE.get()))
        return GL_BGRA;
    if (colorSpace->isEquivalent(cColorSpace::RGB_COLOR_SPACE.get()))
        return GL_RGB;
    if (colorSpace->isEquivalent(cColorSpace::BGR_COLOR_SPACE.get()))
        return GL_BGR;
    return GL_INVALID_ENUM;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLTexture, ZEB_NO_FACTORY, zebGraphics::cGLGraphicsObject,
                 zebMath::cRectangleListener<int>)
ZEB_DEFINE_CLASS(zebGraphics::cGLTexture::cGLTextureReleaser, ZEB_NO_FACTORY, zebGraphics::cGLReleasableID)
