/*
 * Keeps what the texture drawers share: a GL name tied to the context that has to delete it, and
 * two marks telling how much must be uploaded. beginRender registers the name and compares the
 * bounds object, while the invalidate calls and the rectangle events set the marks between draws.
 * Static helpers find the drawer class for a texture, compute how far its picture reaches in
 * texture coordinates and translate colour spaces into GL formats.
 */
#include "Graphics/Drawers/cGLTexture.h"

#include <GL/glew.h>

#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Imaging/Color/cColorSpace.h"

namespace zebGraphics {

cGLTexture::cGLTextureReleaser::cGLTextureReleaser() = default;

cGLTexture::cGLTextureReleaser::~cGLTextureReleaser() = default;

void cGLTexture::cGLTextureReleaser::releaseResources()
{
    const int name = getID();
    // glIsTexture asks the current context, so the context that owns the name has to be current
    // when this runs.
    if (name <= 0 || glIsTexture(static_cast<GLuint>(name)) != GL_TRUE)
        return;
    const GLuint texture = static_cast<GLuint>(name);
    glDeleteTextures(1, &texture);
    setID(0);
    // Forgetting the releaser makes the next beginRender register again and mark a full upload,
    // because the pixels went with the name.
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
    // A GL name can be deleted only while its context is current, which a destructor can't count
    // on, so the deletion is only scheduled here.
    if (cGLTextureReleaser* releaser = getReleaser())
        releaser->scheduleRelease();
    setRectangle(nullptr);
}

zebTypes::tPointer<cGLTexture> cGLTexture::createDrawerFor(cTexture* texture)
{
    zebTypes::tPointer<cGLTexture> drawer;
    const zebCore::cClass* textureClass = texture != nullptr ? texture->getClass() : nullptr;
    if (textureClass == nullptr)
        return drawer;
    // A class cFooTexture in the namespace zebGraphics gives "zebGraphics::cGLFooTexture".
    const zebCore::cStringBase name = textureClass->getNamespace() + "::cGL" + textureClass->getShortName().substring(1);
    if (const zebCore::cClass* drawerClass = zebCore::cClass::getClassForName(name)) {
        zebTypes::tPointer<zebCore::cObject> instance(drawerClass->createInstance());
        // An instance of some other type fails the cast, and the answer stays null.
        drawer = dynamic_cast<cGLTexture*>(instance.get());
        if (drawer)
            drawer->setGraphicsObject(texture);
    }
    return drawer;
}

void cGLTexture::getTextureExtent(const cTexture* texture, float& s1, float& t1)
{
    const zebImaging::cImageBase* image = texture->getImage();
    const zebMath::cRectangle<int>* bounds = texture->getBounds();
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    // The texture drawers take the rectangle target wherever GL has it.
    if (cGLTypedTexture<unsigned char>::getTarget() == GL_TEXTURE_RECTANGLE_ARB) {
        // Bounds win over the image's size, and with neither the extent is 0 by 0.
        s1 = bounds != nullptr ? static_cast<float>(bounds->getSize()->x) : size != nullptr ? size->x : 0.0f;
        t1 = bounds != nullptr ? static_cast<float>(bounds->getSize()->y) : size != nullptr ? size->y : 0.0f;
        return;
    }
    s1 = 1.0f;
    t1 = 1.0f;
    // With bounds the extent stays 1 by 1. The stride tests also keep the divisions below from
    // dividing by zero.
    if (bounds != nullptr || size == nullptr || image->getPixelStride() <= 0 || image->getRowStride() <= 0)
        return;
    // The stored size follows from the strides. A 100 by 50 picture with 4 bytes a pixel, 512
    // bytes a row and 32768 bytes in all is stored as 128 by 64, so s1 = 100 / 128 and t1 = 50 /
    // 64, both 0.78125.
    const long long storedWide = image->getRowStride() / image->getPixelStride();
    const long long storedHigh = image->getByteCount() / image->getRowStride();
    if (storedWide > 0)
        s1 = static_cast<float>(size->x) / static_cast<float>(storedWide);
    if (storedHigh > 0)
        t1 = static_cast<float>(size->y) / static_cast<float>(storedHigh);
}

cGLTexture::cGLTextureReleaser* cGLTexture::getReleaser() const
{
    return dynamic_cast<cGLTextureReleaser*>(getGLID());
}

cGLRenderInformation cGLTexture::beginRender(const cGLRenderInformation& information)
{
    cGLTextureReleaser* releaser = getReleaser();
    // No releaser means that the name is new or was released, so GL holds no pixels for it.
    // Without a current onscreen context the upload is still marked, and the registration is tried
    // again at the next draw.
    if (releaser != nullptr && releaser->getReleaser() == nullptr) {
        if (cOnscreenContext3D* context = cOnscreenContext3D::getCurrentOnscreenContext()) {
            releaser->setReleaser(context);
            releaser->registerWithReleaser();
        }
        setFullUploadPending(true);
    }
    const auto* texture = dynamic_cast<const cTexture*>(getGraphicsObject());
    zebMath::cRectangle<int>* bounds = texture != nullptr ? texture->getBounds() : nullptr;
    // The pointers are compared, not the values: a change inside the same rectangle arrives
    // through locationChanged or sizeChanged instead.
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
    // GL_INVALID_ENUM is an error code and no pixel format, so callers can tell it from a real
    // answer and must test for it before an upload.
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
