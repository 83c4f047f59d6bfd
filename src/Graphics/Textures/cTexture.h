#pragma once

#include "Graphics/Objects/cGraphicsObject.h"
#include "Graphics/Textures/cMultitextureParams.h"
#include "Imaging/Images/cImage.h"
#include "Math/Rectangles/cRectangle.h"

namespace zebGraphics {

// An image applied to the geometry drawn below it: the region of the image used (bounds,
// in pixels of the stored image; none means all of it), how it is applied (multitexture
// params) and whether its bytes go to GL unchanged as four bytes per texel (depth texture).
class cTexture : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cTexture)
    static const zebCore::cProperty* BOUNDS_PROPERTY;
    static const zebCore::cProperty* MULTITEXTURE_PARAMS_PROPERTY;
    static const zebCore::cProperty* DEPTH_TEXTURE_PROPERTY;

    ~cTexture() override;

    zebMath::cRectangle<int>* getBounds() const { return mBounds.get(); }
    cMultitextureParams* getMultitextureParams() const { return mMultitextureParams.get(); }
    zebCore::cBoolean* getDepthTexture() const { return mDepthTexture.get(); }
    // Null accepted (the whole image; the default parameters).
    bool setBounds(zebMath::cRectangle<int>* bounds);
    bool setMultitextureParams(cMultitextureParams* params);
    // Refuses null.
    bool setDepthTexture(zebCore::cBoolean* depthTexture);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    virtual zebImaging::cImageBase* getImage() const = 0;

protected:
    // No bounds, new default parameters, not a depth texture.
    cTexture();
    explicit cTexture(zebMath::cRectangle<int>* bounds);
    // The graphics-object part and a copy of the bounds; new default parameters and flag.
    cTexture(const cTexture& other);

private:
    zebTypes::tPointer<zebMath::cRectangle<int>> mBounds;
    zebTypes::tPointer<cMultitextureParams> mMultitextureParams;
    zebTypes::tPointer<zebCore::cBoolean> mDepthTexture;
};

// A texture of an image of 8-bit (unsigned char) or float samples. Its drawer is
// zebGraphics::cGLTypedTexture<T>, which other drawers also find by class name.
template <class T>
class cTypedTexture : public cTexture
{
public:
    ZEB_DECLARE_CLASS(cTypedTexture)
    static const zebCore::cProperty* IMAGE_PROPERTY;

    cTypedTexture() = default;
    // The image is retained.
    explicit cTypedTexture(zebImaging::cImage<T>* image)
        : mImage(image)
    {
    }
    // Shares the other's image.
    cTypedTexture(const cTypedTexture& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTexture(other)
        , mImage(other.mImage)
    {
    }
    ~cTypedTexture() override { mImage = nullptr; }

    zebImaging::cImage<T>* getImage() const override { return mImage.get(); }
    cGraphicsObject* clone() const override { return new cTypedTexture<T>(*this); }
    cGLGraphicsObject* createGLObject() const override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property != nullptr && property == IMAGE_PROPERTY)
            return mImage.get();
        return cTexture::getPropertyValue(property);
    }

private:
    zebTypes::tPointer<zebImaging::cImage<T>> mImage;
};

} // namespace zebGraphics

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebGraphics::cTypedTexture<T>),
                          ZEB_FACTORY(zebGraphics::cTypedTexture<T>), zebGraphics::cTexture)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebGraphics::cTypedTexture<T>), IMAGE_PROPERTY, "image",
                             zebImaging::cImage<T>, nullptr, nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebGraphics::cTypedTexture<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebGraphics::cTypedTexture<float>)
