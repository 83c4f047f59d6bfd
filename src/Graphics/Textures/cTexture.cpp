/*
 * Builds, copies and looks up the state common to all textures, and creates the GL drawer of a
 * typed texture. The drawer's header is included here and not in cTexture.h, so code that only
 * uses textures does not depend on it. The template createGLObject is defined in this file, so it
 * exists just for the sample types registered at the end.
 */
#include "Graphics/Textures/cTexture.h"

#include "Graphics/Textures/cGLTypedTexture.h"

namespace zebGraphics {

cTexture::cTexture()
    : cTexture(nullptr)
{
}

// The rectangle is held and not copied, so the caller and the texture share it; the copy
// constructor below does copy it.
cTexture::cTexture(zebMath::cRectangle<int>* bounds)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mBounds(bounds)
    , mMultitextureParams(new cMultitextureParams())
    , mDepthTexture(new zebCore::cBoolean(false))
{
}

// cObjectBase and cObject are virtual bases, so they are named here and start afresh instead of
// taking over the state of the other object.
cTexture::cTexture(const cTexture& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mMultitextureParams(new cMultitextureParams())
    , mDepthTexture(new zebCore::cBoolean(false))
{
    // A new rectangle keeps the bounds of the two textures apart: with location (16, 32) and size
    // (64, 48), moving one later leaves the other in place. Without bounds the copy has none
    // either and uses the whole image.
    if (const zebMath::cRectangle<int>* bounds = other.mBounds.get())
        mBounds = new zebMath::cRectangle<int>(bounds->getLocation()->x, bounds->getLocation()->y,
                                               bounds->getSize()->x, bounds->getSize()->y);
}

// Releases the members in the reverse of their declaration order. The destructor of cTypedTexture
// has run by then, so its image is already released.
cTexture::~cTexture()
{
    mDepthTexture = nullptr;
    mMultitextureParams = nullptr;
    mBounds = nullptr;
}

bool cTexture::setBounds(zebMath::cRectangle<int>* bounds)
{
    return setObjectProperty(this, BOUNDS_PROPERTY, mBounds, bounds);
}

bool cTexture::setMultitextureParams(cMultitextureParams* params)
{
    return setObjectProperty(this, MULTITEXTURE_PARAMS_PROPERTY, mMultitextureParams, params);
}

bool cTexture::setDepthTexture(zebCore::cBoolean* depthTexture)
{
    return setNonNullObjectProperty(this, DEPTH_TEXTURE_PROPERTY, mDepthTexture, depthTexture);
}

// cTypedTexture answers for the image first and passes other properties on to this lookup.
zebCore::cObject* cTexture::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr) {
        if (property == BOUNDS_PROPERTY)
            return mBounds.get();
        if (property == MULTITEXTURE_PARAMS_PROPERTY)
            return mMultitextureParams.get();
        if (property == DEPTH_TEXTURE_PROPERTY)
            return mDepthTexture.get();
    }
    return cGraphicsObject::getPropertyValue(property);
}

// Each call returns a new drawer with the same sample type as the texture.
template <class T>
cGLGraphicsObject* cTypedTexture<T>::createGLObject() const
{
    return new cGLTypedTexture<T>();
}

} // namespace zebGraphics

// Without a factory because cTexture is abstract: getImage is pure virtual. Another sample type
// needs its own registration here and the matching extern lines in the headers.
ZEB_DEFINE_CLASS(zebGraphics::cTexture, ZEB_NO_FACTORY, zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cTexture, BOUNDS_PROPERTY, "bounds", zebMath::cRectangle<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTexture, MULTITEXTURE_PARAMS_PROPERTY, "multitexture params",
                    zebGraphics::cMultitextureParams, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cTexture, DEPTH_TEXTURE_PROPERTY, "depth texture", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_REGISTER_TEMPLATE_CLASS(zebGraphics::cTypedTexture<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebGraphics::cTypedTexture<float>)
