#pragma once

#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Imaging/Images/cImageListener.h"

namespace zebGraphics {

template <class T>
class cTypedTexture;

// The GL drawer of a cTypedTexture<T>: binds the texture on a texture unit for the subtree
// below it (a rectangle texture where GL has them), sets its environment, wrap and filters
// at every bind, and uploads only what changed: the whole texture when its size or layout
// may have changed, the pixels alone when only they did. The image may be written on
// another thread: the writer holds the upload mutex (getMutex) while it writes, and the
// mark of its change takes the same mutex, so an upload never reads half-written pixels
// and a change made during an upload is not lost.
template <class T>
class cGLTypedTexture : public cGLTexture, public zebImaging::cImageListener<T>
{
public:
    ZEB_DECLARE_CLASS(cGLTypedTexture)

    cGLTypedTexture();
    ~cGLTypedTexture() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;

    // The upload the marks ask for, with the image's row layout (padding, alignment, a region
    // selected by the bounds) set for this upload alone.
    void uploadImage(cTypedTexture<T>* texture);

    void sampleModelChanged(zebCore::cPropertyChangeEvent* event) override;
    void dataBufferChanged(zebCore::cPropertyChangeEvent* event) override;

    // GL_TEXTURE_RECTANGLE_ARB where GL has rectangle textures, else GL_TEXTURE_2D.
    static int getTarget();
    const cTextureUnit* getAcquiredUnit() const { return mAcquiredUnit.get(); }
    // The unit the texture's settings name, when GL has multitexturing and that many units;
    // null otherwise (the drawer then binds on a free unit of the traversal).
    const cTextureUnit* getExplicitUnit() const;
    // The unit a sampler of this texture must name, also before the bind: the named unit, else
    // the unit held, taken from the traversal when none is held yet (the bind keeps it).
    const cTextureUnit* unitForSampler(const cGLRenderInformation& information);
    bool hasExplicitUnit() const { return mExplicitUnit; }

private:
    bool mExplicitUnit = false;
    bool mTargetWasEnabled = false;
    bool mBound = false;
    zebTypes::tPointer<const cTextureUnit> mAcquiredUnit;
};

} // namespace zebGraphics

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebGraphics::cGLTypedTexture<T>),
                          ZEB_FACTORY(zebGraphics::cGLTypedTexture<T>), zebGraphics::cGLTexture,
                          zebImaging::cImageListener<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebGraphics::cGLTypedTexture<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebGraphics::cGLTypedTexture<float>)
