#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cTuple.h"
#include "Math/Tuples/cVector.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace zebUI {

// Maps points between the view plane (points of a component, from a corner of its bounds)
// and the image plane (pixels of the image it shows). The parameters are shared observable
// objects: a caller may hand in an object it also uses elsewhere, and later changes of its
// values take effect at the next conversion; nothing is cached. A mixin: cObject is its
// virtual base, so a component that is also a conversion fires the setters' property changes
// as its own. All arithmetic is single precision and nothing is rounded: a zero scale or size
// gives infinite or undefined values, which callers check before taking whole pixels.
class cImageLocationConversion : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageLocationConversion)
    static const zebCore::cProperty* IMAGE_DIMENSIONS_PROPERTY;
    static const zebCore::cProperty* IMAGE_LOCATION_PROPERTY;
    static const zebCore::cProperty* IMAGE_SCALE_PROPERTY;
    static const zebCore::cProperty* IMAGE_SOURCE_SCALE_PROPERTY;
    static const zebCore::cProperty* IMAGE_ORIGIN_OFFSET_PROPERTY;
    static const zebCore::cProperty* IMAGE_INVERT_Y_PROPERTY;
    static const zebCore::cProperty* VIEW_BOUNDS_PROPERTY;
    static const zebCore::cProperty* VIEW_ORIGIN_OFFSET_PROPERTY;

    // No image dimensions, location (0, 0), scale 1, source scale (1, 1), no offsets, no y
    // inversion, view bounds (0, 0, 0, 0), no rotation.
    cImageLocationConversion();
    ~cImageLocationConversion() override;

    zebMath::cDimension2<int>* getImageDimensions() const { return mImageDimensions.get(); }
    zebMath::cPoint2<float>* getImageLocation() const { return mImageLocation.get(); }
    // View points per image pixel.
    zebCore::cNumber<float>* getImageScale() const { return mImageScale.get(); }
    zebMath::cTuple2<float>* getImageSourceScale() const { return mImageSourceScale.get(); }
    zebMath::cVector2<float>* getImageOriginOffset() const { return mImageOriginOffset.get(); }
    zebCore::cBoolean* getImageInvertY() const { return mImageInvertY.get(); }
    zebMath::cRectangle<int>* getViewBounds() const { return mViewBounds.get(); }
    zebMath::cVector2<float>* getViewOriginOffset() const { return mViewOriginOffset.get(); }
    const cNinetyDegreeRotation* getRotation() const { return mRotation; }

    // The setters store the object itself and fire its property change; the object held
    // already answers true without an event. All but setImageDimensions refuse null.
    bool setImageDimensions(zebMath::cDimension2<int>* dimensions);
    virtual bool setImageLocation(zebMath::cPoint2<float>* location);
    virtual bool setImageScale(zebCore::cNumber<float>* scale);
    virtual bool setImageSourceScale(zebMath::cTuple2<float>* scale);
    bool setImageOriginOffset(zebMath::cVector2<float>* offset);
    bool setImageInvertY(zebCore::cBoolean* invert);
    virtual bool setViewBounds(zebMath::cRectangle<int>* bounds);
    bool setViewOriginOffset(zebMath::cVector2<float>* offset);
    // Stores the rotation without an event; null is refused.
    bool setRotation(const cNinetyDegreeRotation* rotation);

    // Conversions answer new points and leave the argument alone.
    // The point mirrored across the view's height (for the quarter turns, along x).
    virtual zebMath::cPoint2<float>* flipViewLocation(const zebMath::cPoint2<float>* point);
    // viewToImage of flipViewLocation, both through the object's own operations.
    virtual zebMath::cPoint2<float>* flippedViewToImage(const zebMath::cPoint2<float>* point);
    // The image point under a view point, and the exact inverse.
    virtual zebMath::cPoint2<float>* viewToImage(const zebMath::cPoint2<float>* point);
    virtual zebMath::cPoint2<float>* imageToView(const zebMath::cPoint2<float>* point);
    // A new transform of an image quad into the view (owned by the caller); none here.
    virtual zebMath::cTransform<float>* createImageTransform();
    virtual zebMath::cPoint2<float>* removeImageOrigin(const zebMath::cPoint2<float>* point);
    virtual zebMath::cPoint2<float>* addImageOrigin(const zebMath::cPoint2<float>* point);
    virtual zebMath::cPoint2<float>* removeViewOrigin(const zebMath::cPoint2<float>* point);
    virtual zebMath::cPoint2<float>* addViewOrigin(const zebMath::cPoint2<float>* point);

    // Image scale over source scale, per axis (read anew at each call).
    float getScaleX() const;
    float getScaleY() const;
    zebMath::cTuple2<float>* getScale() const;
    zebMath::cVector2<float>* imageToViewVector(const zebMath::cVector2<float>* vector) const;
    zebMath::cVector2<float>* viewToImageVector(const zebMath::cVector2<float>* vector) const;
    zebMath::cVector2<float>* flipVector(const zebMath::cVector2<float>* vector) const;
    // (x, image height - y) while IMAGE_INVERT_Y is true and the dimensions are known.
    zebMath::cPoint2<float>* invertImageY(const zebMath::cPoint2<float>* point) const;
    // The view's extent turned by the rotation: (w, h), (-h, w) at 90 degrees, (h, -w) at
    // 270, and (0, 0) for half a turn.
    float getRotatedViewWidth() const;
    float getRotatedViewHeight() const;

protected:
    // The view's extent turned by the rotation (see getRotatedViewWidth).
    void rotatedViewExtent(float& width, float& height) const;
    // The view origin offset turned by the rotation.
    void rotatedViewOriginOffset(float& x, float& y) const;

private:
    zebTypes::tPointer<zebMath::cDimension2<int>> mImageDimensions;
    zebTypes::tPointer<zebMath::cPoint2<float>> mImageLocation;
    zebTypes::tPointer<zebCore::cNumber<float>> mImageScale;
    zebTypes::tPointer<zebMath::cTuple2<float>> mImageSourceScale;
    zebTypes::tPointer<zebMath::cVector2<float>> mImageOriginOffset;
    zebTypes::tPointer<zebCore::cBoolean> mImageInvertY;
    zebTypes::tPointer<zebMath::cRectangle<int>> mViewBounds;
    zebTypes::tPointer<zebMath::cVector2<float>> mViewOriginOffset;
    const cNinetyDegreeRotation* mRotation;
};

// The conversion that puts the image's centre on the view's centre: the image origin steps
// also move by half the image and the view origin steps by half the turned view. It also
// builds the transform that places an image quad (-1 to 1 on both axes) in the view's
// normalised device coordinates.
class cCenteredImageLocationConversion : public cImageLocationConversion
{
public:
    ZEB_DECLARE_CLASS(cCenteredImageLocationConversion)

    cCenteredImageLocationConversion();
    ~cCenteredImageLocationConversion() override;

    // Null while the image dimensions are unknown or when a zero scale, size or extent would
    // make the transform unbounded.
    zebMath::cTransform<float>* createImageTransform() override;
    zebMath::cPoint2<float>* removeImageOrigin(const zebMath::cPoint2<float>* point) override;
    zebMath::cPoint2<float>* addImageOrigin(const zebMath::cPoint2<float>* point) override;
    zebMath::cPoint2<float>* removeViewOrigin(const zebMath::cPoint2<float>* point) override;
    zebMath::cPoint2<float>* addViewOrigin(const zebMath::cPoint2<float>* point) override;

    // The point less or plus half the image (the dimensions must be set), and less or plus
    // half the turned view.
    zebMath::cPoint2<float>* removeImageCenter(const zebMath::cPoint2<float>* point) const;
    zebMath::cPoint2<float>* addImageCenter(const zebMath::cPoint2<float>* point) const;
    zebMath::cPoint2<float>* removeViewCenter(const zebMath::cPoint2<float>* point) const;
    zebMath::cPoint2<float>* addViewCenter(const zebMath::cPoint2<float>* point) const;
};

} // namespace zebUI
