/*
 * Converts points and vectors between view and image coordinates. viewToImage takes off the view
 * origin, divides by the scale, adds the image location and the image origin, then inverts y if
 * asked; imageToView undoes these steps in reverse order, so a change to one needs its mirror in
 * the other. The centred class has its own forms of the origin steps, which also move by half the
 * view and half the image, and can express the placement as a matrix.
 */
#include "UI/Graphics2D/cImageLocationConversion.h"

#include <cmath>

#include "Core/Events/cEventProducer.h"

namespace zebUI {

namespace {

using zebMath::cPoint2;
using zebMath::cVector2;

cPoint2<float>* shifted(const cPoint2<float>* p, float dx, float dy) { return new cPoint2<float>(p->x + dx, p->y + dy); }

} // namespace

// These defaults make the plain conversion the identity: view point (3, 4) is image point (3, 4).
// The image dimensions are not given here and stay null until set.
cImageLocationConversion::cImageLocationConversion()
    : mImageLocation(new cPoint2<float>(0.0f, 0.0f))
    , mImageScale(new zebCore::cNumber<float>(1.0f))
    , mImageSourceScale(new zebMath::cTuple2<float>(1.0f, 1.0f))
    , mImageOriginOffset(new cVector2<float>(0.0f, 0.0f))
    , mImageInvertY(new zebCore::cBoolean(false))
    , mViewBounds(new zebMath::cRectangle<int>(0, 0, 0, 0))
    , mViewOriginOffset(new cVector2<float>(0.0f, 0.0f))
    , mRotation(cNinetyDegreeRotation::ZERO_DEGREES.get())
{
}

cImageLocationConversion::~cImageLocationConversion() = default;

bool cImageLocationConversion::setImageDimensions(zebMath::cDimension2<int>* dimensions)
{
    // Unlike the properties below, this one may be null: inversion is then skipped and no
    // transform is made.
    return zebCore::cEventProducer::setObjectProperty(this, IMAGE_DIMENSIONS_PROPERTY, mImageDimensions, dimensions);
}

bool cImageLocationConversion::setImageLocation(cPoint2<float>* location)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, IMAGE_LOCATION_PROPERTY, mImageLocation, location);
}

bool cImageLocationConversion::setImageScale(zebCore::cNumber<float>* scale)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, IMAGE_SCALE_PROPERTY, mImageScale, scale);
}

bool cImageLocationConversion::setImageSourceScale(zebMath::cTuple2<float>* scale)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, IMAGE_SOURCE_SCALE_PROPERTY, mImageSourceScale,
                                                             scale);
}

bool cImageLocationConversion::setImageOriginOffset(cVector2<float>* offset)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, IMAGE_ORIGIN_OFFSET_PROPERTY, mImageOriginOffset,
                                                             offset);
}

bool cImageLocationConversion::setImageInvertY(zebCore::cBoolean* invert)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, IMAGE_INVERT_Y_PROPERTY, mImageInvertY, invert);
}

bool cImageLocationConversion::setViewBounds(zebMath::cRectangle<int>* bounds)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, VIEW_BOUNDS_PROPERTY, mViewBounds, bounds);
}

bool cImageLocationConversion::setViewOriginOffset(cVector2<float>* offset)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, VIEW_ORIGIN_OFFSET_PROPERTY, mViewOriginOffset,
                                                             offset);
}

bool cImageLocationConversion::setRotation(const cNinetyDegreeRotation* rotation)
{
    // The extent and flip code compares this pointer with the rotation constants, so null is
    // refused. The value is assigned directly, not through a property as in the setters above.
    if (rotation == nullptr)
        return false;
    mRotation = rotation;
    return true;
}

// View points per image pixel along x: an image scale of 2 with a source scale of 4 gives 0.5. A
// source scale of 0 gives no finite result.
float cImageLocationConversion::getScaleX() const { return mImageScale->get() / mImageSourceScale->x; }

float cImageLocationConversion::getScaleY() const { return mImageScale->get() / mImageSourceScale->y; }

zebMath::cTuple2<float>* cImageLocationConversion::getScale() const
{
    return new zebMath::cTuple2<float>(getScaleX(), getScaleY());
}

cVector2<float>* cImageLocationConversion::imageToViewVector(const cVector2<float>* v) const
{
    // A vector is the difference of two points, so offsets and image location cancel out and just
    // the scale applies.
    return new cVector2<float>(v->x * getScaleX(), v->y * getScaleY());
}

cVector2<float>* cImageLocationConversion::viewToImageVector(const cVector2<float>* v) const
{
    return new cVector2<float>(v->x / getScaleX(), v->y / getScaleY());
}

cVector2<float>* cImageLocationConversion::flipVector(const cVector2<float>* v) const
{
    return new cVector2<float>(v->x, -v->y);
}

cPoint2<float>* cImageLocationConversion::invertImageY(const cPoint2<float>* p) const
{
    // This step is its own inverse, so both directions use it: with height 50, y 10 becomes 40 and
    // 40 becomes 10. A new point is returned even when nothing is inverted, so callers treat both
    // cases alike.
    if (mImageInvertY->get() && mImageDimensions)
        return new cPoint2<float>(p->x, static_cast<float>(mImageDimensions->y) - p->y);
    return new cPoint2<float>(p->x, p->y);
}

// The extent is the view's far corner after the turn, so it can be negative: a 640 by 480 view
// gives (-480, 640) at 90 degrees and (480, -640) at 270. A rotation other than the three tested
// leaves both at 0.
void cImageLocationConversion::rotatedViewExtent(float& width, float& height) const
{
    const float w = static_cast<float>(mViewBounds->getSize()->x);
    const float h = static_cast<float>(mViewBounds->getSize()->y);
    width = 0.0f;
    height = 0.0f;
    if (mRotation == cNinetyDegreeRotation::ZERO_DEGREES.get()) {
        width = w;
        height = h;
    } else if (mRotation == cNinetyDegreeRotation::NINETY_DEGREES.get()) {
        width = -h;
        height = w;
    } else if (mRotation == cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get()) {
        width = h;
        height = -w;
    }
}

float cImageLocationConversion::getRotatedViewWidth() const
{
    float width = 0, height = 0;
    rotatedViewExtent(width, height);
    return width;
}

float cImageLocationConversion::getRotatedViewHeight() const
{
    float width = 0, height = 0;
    rotatedViewExtent(width, height);
    return height;
}

void cImageLocationConversion::rotatedViewOriginOffset(float& x, float& y) const
{
    // Offsets turn the other way round from points: (y, -x) at 90 degrees, (-y, x) at 270.
    x = mViewOriginOffset->x;
    y = mViewOriginOffset->y;
    cNinetyDegreeRotation::turnBack(mRotation, x, y);
}

cPoint2<float>* cImageLocationConversion::removeImageOrigin(const cPoint2<float>* p)
{
    return shifted(p, -mImageOriginOffset->x, -mImageOriginOffset->y);
}

cPoint2<float>* cImageLocationConversion::addImageOrigin(const cPoint2<float>* p)
{
    return shifted(p, mImageOriginOffset->x, mImageOriginOffset->y);
}

cPoint2<float>* cImageLocationConversion::removeViewOrigin(const cPoint2<float>* p)
{
    float x = 0, y = 0;
    rotatedViewOriginOffset(x, y);
    return shifted(p, -x, -y);
}

cPoint2<float>* cImageLocationConversion::addViewOrigin(const cPoint2<float>* p)
{
    float x = 0, y = 0;
    rotatedViewOriginOffset(x, y);
    return shifted(p, x, y);
}

// Expects a point already turned, and mirrors it along the axis that now holds the view's y. With
// height 480 at 90 degrees, view point (100, 50) arrives as (-50, 100) and leaves as (-480 + 50,
// 100) = (-430, 100), which is (100, 430) turned.
cPoint2<float>* cImageLocationConversion::flipViewLocation(const cPoint2<float>* p)
{
    const float height = static_cast<float>(mViewBounds->getSize()->y);
    if (mRotation == cNinetyDegreeRotation::ZERO_DEGREES.get())
        return new cPoint2<float>(p->x, height - p->y);
    if (mRotation == cNinetyDegreeRotation::NINETY_DEGREES.get())
        return new cPoint2<float>(-height - p->x, p->y);
    if (mRotation == cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get())
        return new cPoint2<float>(height - p->x, p->y);
    return new cPoint2<float>(p->x, p->y);
}

cPoint2<float>* cImageLocationConversion::flippedViewToImage(const cPoint2<float>* p)
{
    zebTypes::tPointer<cPoint2<float>> flipped(flipViewLocation(p));
    return viewToImage(flipped.get());
}

// With scale 2, image location (10, 20), no offsets and no inversion, view point (6, 8) gives 6 /
// 2 + 10 = 13 and 8 / 2 + 20 = 24.
cPoint2<float>* cImageLocationConversion::viewToImage(const cPoint2<float>* p)
{
    zebTypes::tPointer<cPoint2<float>> q(removeViewOrigin(p));
    zebTypes::tPointer<cPoint2<float>> scaled(new cPoint2<float>(q->x / getScaleX() + mImageLocation->x,
                                                                 q->y / getScaleY() + mImageLocation->y));
    zebTypes::tPointer<cPoint2<float>> located(addImageOrigin(scaled.get()));
    // Inversion comes last because it measures y from the image's edge, which holds only once the
    // image origin, in the centred class with half the image, is added back.
    return invertImageY(located.get());
}

cPoint2<float>* cImageLocationConversion::imageToView(const cPoint2<float>* p)
{
    zebTypes::tPointer<cPoint2<float>> q(invertImageY(p));
    zebTypes::tPointer<cPoint2<float>> unlocated(removeImageOrigin(q.get()));
    // The location is in image pixels, so it is taken off before scaling: (13 - 10) * 2 = 6 and
    // (24 - 20) * 2 = 8 lead back to the start.
    zebTypes::tPointer<cPoint2<float>> scaled(new cPoint2<float>((unlocated->x - mImageLocation->x) * getScaleX(),
                                                                 (unlocated->y - mImageLocation->y) * getScaleY()));
    return addViewOrigin(scaled.get());
}

zebMath::cTransform<float>* cImageLocationConversion::createImageTransform() { return nullptr; }

cCenteredImageLocationConversion::cCenteredImageLocationConversion() = default;

cCenteredImageLocationConversion::~cCenteredImageLocationConversion() = default;

// The dimensions are read unchecked, so the callers below test them first. Converting to float
// before halving keeps half pixels: a width of 5 gives 2.5.
cPoint2<float>* cCenteredImageLocationConversion::removeImageCenter(const cPoint2<float>* p) const
{
    const zebMath::cDimension2<int>* d = getImageDimensions();
    return shifted(p, -static_cast<float>(d->x) / 2, -static_cast<float>(d->y) / 2);
}

cPoint2<float>* cCenteredImageLocationConversion::addImageCenter(const cPoint2<float>* p) const
{
    const zebMath::cDimension2<int>* d = getImageDimensions();
    return shifted(p, static_cast<float>(d->x) / 2, static_cast<float>(d->y) / 2);
}

cPoint2<float>* cCenteredImageLocationConversion::removeViewCenter(const cPoint2<float>* p) const
{
    // The extents carry the signs of the turn, so a 640 by 480 view at 90 degrees has its centre
    // at (-240, 320).
    return shifted(p, -getRotatedViewWidth() / 2, -getRotatedViewHeight() / 2);
}

cPoint2<float>* cCenteredImageLocationConversion::addViewCenter(const cPoint2<float>* p) const
{
    return shifted(p, getRotatedViewWidth() / 2, getRotatedViewHeight() / 2);
}

cPoint2<float>* cCenteredImageLocationConversion::removeImageOrigin(const cPoint2<float>* p)
{
    zebTypes::tPointer<cPoint2<float>> q(cImageLocationConversion::removeImageOrigin(p));
    if (getImageDimensions() == nullptr)
        return q.get();
    return removeImageCenter(q.get());
}

cPoint2<float>* cCenteredImageLocationConversion::addImageOrigin(const cPoint2<float>* p)
{
    zebTypes::tPointer<cPoint2<float>> q(cImageLocationConversion::addImageOrigin(p));
    if (getImageDimensions() == nullptr)
        return q.get();
    return addImageCenter(q.get());
}

cPoint2<float>* cCenteredImageLocationConversion::removeViewOrigin(const cPoint2<float>* p)
{
    // Measuring from the centre makes image location (0, 0) show the image's middle in the view's
    // middle: with a 200 by 200 view and a 100 by 50 image, view point (100, 100) becomes (0, 0)
    // here and (50, 25) after addImageOrigin.
    zebTypes::tPointer<cPoint2<float>> q(cImageLocationConversion::removeViewOrigin(p));
    return removeViewCenter(q.get());
}

cPoint2<float>* cCenteredImageLocationConversion::addViewOrigin(const cPoint2<float>* p)
{
    zebTypes::tPointer<cPoint2<float>> q(cImageLocationConversion::addViewOrigin(p));
    return addViewCenter(q.get());
}

// The matrix holds a scale and a shift alone: the rotation just swaps the view's sides, and the
// inversion flag is not read.
zebMath::cTransform<float>* cCenteredImageLocationConversion::createImageTransform()
{
    const zebMath::cDimension2<int>* dimensions = getImageDimensions();
    if (dimensions == nullptr)
        return nullptr;
    const bool quarter = cNinetyDegreeRotation::swapsAxes(getRotation());
    const float vw = static_cast<float>(getViewBounds()->getSize()->x);
    const float vh = static_cast<float>(getViewBounds()->getSize()->y);
    const float ex = quarter ? vh : vw;
    const float ey = quarter ? vw : vh;
    const float width = static_cast<float>(dimensions->x);
    const float height = static_cast<float>(dimensions->y);
    // The number of image widths the view spans: a view 200 wide on an image 100 wide at scale 1
    // gives 2.
    const float kx = (ex / width) / getScaleX();
    const float ky = (ey / height) / getScaleY();
    // Where the view's edge lies, in image widths from the image's edge: with kx 2 and no location
    // or offsets, 0.5 - 1 = -0.5.
    const float ox = (getImageLocation()->x + getImageOriginOffset()->x) / width +
                     (0.5f - (getViewOriginOffset()->x / ex) * kx - kx * 0.5f);
    const float oy = (getImageLocation()->y + getImageOriginOffset()->y) / height +
                     (0.5f - (getViewOriginOffset()->y / ey) * ky - ky * 0.5f);
    // Here 1 / kx = 0.5 is the share of the view's width the image fills, and the shift is (1 + 1
    // - 2) * 0.5 = 0, centred. Image location 10 makes ox -0.4 and the shift -0.1 of half the
    // view, which is 10 points to the left.
    const float values[16] = {1 / kx, 0, 0, (1 - 2 * ox - kx) * (1 / kx),
                              0, 1 / ky, 0, (1 - 2 * oy - ky) * (1 / ky),
                              0, 0, 1, 0,
                              0, 0, 0, 1};
    // An empty view or image or a zero scale divides by zero above and ends as an infinity or NaN,
    // so this one check covers them all.
    for (const float v : values)
        if (!std::isfinite(v))
            return nullptr;
    auto* transform = new zebMath::cTransform<float>();
    transform->setValues(values);
    return transform;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageLocationConversion, ZEB_FACTORY(zebUI::cImageLocationConversion), zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, IMAGE_DIMENSIONS_PROPERTY, "image dimensions",
                    zebMath::cDimension2<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, IMAGE_LOCATION_PROPERTY, "image location", zebMath::cPoint2<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, IMAGE_SCALE_PROPERTY, "image scale", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, IMAGE_SOURCE_SCALE_PROPERTY, "image source scale",
                    zebMath::cTuple2<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, IMAGE_ORIGIN_OFFSET_PROPERTY, "image origin offset",
                    zebMath::cVector2<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, IMAGE_INVERT_Y_PROPERTY, "image invert y", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, VIEW_BOUNDS_PROPERTY, "view bounds", zebMath::cRectangle<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cImageLocationConversion, VIEW_ORIGIN_OFFSET_PROPERTY, "view origin offset",
                    zebMath::cVector2<float>, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebUI::cCenteredImageLocationConversion, ZEB_FACTORY(zebUI::cCenteredImageLocationConversion),
                 zebUI::cImageLocationConversion)
