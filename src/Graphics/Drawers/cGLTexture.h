#pragma once

#include <atomic>

#include "Core/Threads/cMutex.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Math/Rectangles/cRectangleListener.h"

namespace zebImaging {
class cColorSpace;
}

namespace zebGraphics {

class cTexture;

// Base of the GL texture drawers: it ties the GL texture name to the releaser of the
// context that draws it (the name is deleted there later), follows the texture's bounds and
// keeps the two upload marks that the typed drawers read. Image changes may be marked from
// other threads: the marks are atomic, and the typed drawers take the upload mutex around
// an upload and around a mark made from another thread.
class cGLTexture : public cGLGraphicsObject, public zebMath::cRectangleListener<int>
{
public:
    ZEB_DECLARE_CLASS(cGLTexture)

    // The texture's GL name, deleted through the releaser of its context.
    class cGLTextureReleaser : public cGLReleasableID
    {
    public:
        ZEB_DECLARE_CLASS(cGLTextureReleaser)

        cGLTextureReleaser();
        ~cGLTextureReleaser() override;

        // Deletes the name when it is a texture of the current context: the name becomes 0
        // and the releaser is forgotten. Otherwise nothing changes.
        void releaseResources() override;
    };

    // Schedules the release of the GL name on its context.
    ~cGLTexture() override;

    // Registers the name with the current onscreen context the first time (and again after
    // that context released it), and follows the texture's bounds object; either marks a
    // full upload. A copy of the information.
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;

    // The pixels go again into the existing texture.
    virtual void invalidateImage();
    // The texture is specified anew (size, format and pixels).
    virtual void invalidateParameters();

    bool isFullUploadPending() const { return mFullUploadPending.load(); }
    bool isSubImageUploadPending() const { return mSubImageUploadPending.load(); }
    zebCore::cMutex* getMutex() const { return mMutex.get(); }
    cGLTextureReleaser* getReleaser() const;

    // A moved bounds rectangle: the pixels again; a resized one: a full upload.
    void locationChanged(zebCore::cPropertyChangeEvent* event) override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;

    // The GL pixel format of an RGB colour space (GL_RGBA, GL_BGRA, GL_RGB, GL_BGR), else
    // GL_INVALID_ENUM.
    static int getGLPixelFormat(const zebImaging::cColorSpace* colorSpace);

    // A new drawer for the texture, of the GL class named after the texture's class (its
    // namespace, "::cGL" and its short name without the first letter), with the texture as its
    // graphics object; null for a null texture or a class without such a drawer.
    static zebTypes::tPointer<cGLTexture> createDrawerFor(cTexture* texture);
    // The far corner of the texture's picture in texture coordinates: texels for a rectangle
    // texture (its bounds' size, else its image's); for a 2D texture the part of the
    // (power-of-two padded) stored image that holds the picture.
    static void getTextureExtent(const cTexture* texture, float& s1, float& t1);

protected:
    cGLTexture();

    void setFullUploadPending(bool pending) { mFullUploadPending.store(pending); }
    void setSubImageUploadPending(bool pending) { mSubImageUploadPending.store(pending); }

private:
    std::atomic<bool> mFullUploadPending{true};
    std::atomic<bool> mSubImageUploadPending{false};
    zebTypes::tPointer<zebCore::cMutex> mMutex;
};

} // namespace zebGraphics
