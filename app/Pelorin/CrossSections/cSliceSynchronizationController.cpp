/*
 * Turns an alt-click in the rendered scene into a slice position. handleMouseEvent stores the
 * pointer's place and the component's bounds, then passes them to synchronize, which converts the
 * place to a pixel of the rendered image. synchronizeAtPixel reads the depth stored at that pixel,
 * maps pixel and depth into the volume and writes the result to the range getTargetRange finds.
 * The image, location, scale and render parameters have to be set beforehand, since a step that
 * misses its input ends quietly and leaves the range as it was.
 */
#include "Pelorin/CrossSections/cSliceSynchronizationController.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"

namespace Pelorin {

cSliceSynchronizationController::cSliceSynchronizationController() = default;

cSliceSynchronizationController::~cSliceSynchronizationController() = default;

// The packed flag is stored even when the image is the same object, because it decides how
// synchronizeAtPixel reads the four bytes of a pixel.
bool cSliceSynchronizationController::setDepthImage(zebImaging::cImageBase* image, const bool& depthPacked)
{
    setObjectProperty(this, DEPTH_IMAGE_PROPERTY, mDepthImage, image);
    mDepthPacked = depthPacked;
    return true;
}

bool cSliceSynchronizationController::setImageLocation(zebMath::cPoint2<float>* location)
{
    setObjectProperty(this, IMAGE_LOCATION_PROPERTY, mImageLocation, location);
    return true;
}

bool cSliceSynchronizationController::setImageScale(zebCore::cNumber<float>* scale)
{
    setObjectProperty(this, IMAGE_SCALE_PROPERTY, mImageScale, scale);
    return true;
}

bool cSliceSynchronizationController::setRenderParameters(zebImaging::cRenderParameters* parameters)
{
    setObjectProperty(this, RENDER_PARAMETERS_PROPERTY, mRenderParameters, parameters);
    return true;
}

bool cSliceSynchronizationController::setVolumeBoundedRangeModel(zebUtilities::cBoundedRangeModel<int>* range)
{
    setObjectProperty(this, VOLUME_BOUNDED_RANGE_MODEL_PROPERTY, mRange, range);
    return true;
}

zebUtilities::cBoundedRangeModel<int>* cSliceSynchronizationController::getTargetRange() const
{
    // A range set explicitly wins. Otherwise the axial area is looked up afresh at each call, so
    // nothing is cached here, and the result is null while no manager or axial area exists.
    if (mRange)
        return mRange.get();
    // The axial slices count along the volume's third axis, the coordinate this writes.
    const cUIManager* manager =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);
    const cCrossSectionArea* axial = manager != nullptr ? manager->getAxialCrossSectionArea() : nullptr;
    return axial != nullptr ? axial->getController()->getSliceRange() : nullptr;
}

void cSliceSynchronizationController::handleMouseEvent(zebUI::cMouseEvent* event)
{
    const zebUI::cMouseEventType* type = event->getType();
    const bool pressed = type == zebUI::cMouseEventType::PRESSED.get();
    if (!pressed && type != zebUI::cMouseEventType::RELEASED.get())
        return;
    // Stored for a press or release of any button and before the modifier check, so resynchronize
    // can use a place that did not itself move the slice.
    mLastLocation.x = event->getLocation()->x;
    mLastLocation.y = event->getLocation()->y;
    mLastBounds = event->getComponentBounds();
    if (pressed && event->getButton() == zebUI::cMouseButtonType::LEFT.get() && event->isAltDown() &&
        !event->isShiftDown() && !event->isControlDown())
        synchronize(mLastLocation.x, mLastLocation.y, mLastBounds.get());
}

void cSliceSynchronizationController::resynchronize()
{
    // The stored bounds double as the sign that a press or release has happened: they are null
    // until then.
    if (mLastBounds)
        synchronize(mLastLocation.x, mLastLocation.y, mLastBounds.get());
}

void cSliceSynchronizationController::synchronize(const int& x, const int& y, const zebMath::cRectangle<int>* bounds)
{
    // These checks also serve synchronizeAtPixel, which uses the render parameters and the target
    // range without testing them again. A direct caller of that method must have both in place.
    if (!getEnabled()->get() || !mRenderParameters || !mImageLocation || !mImageScale || getTargetRange() == nullptr ||
        bounds == nullptr || mRenderParameters->getDimension() == nullptr)
        return;
    const int width = bounds->getSize()->x;
    const int height = bounds->getSize()->y;
    const float scale = mImageScale->get();
    const int renderedWidth = mRenderParameters->getDimension()->x;
    const int renderedHeight = mRenderParameters->getDimension()->y;
    // Distance from the view's centre in image pixels, cut toward zero. In a view 800 wide at
    // scale 2, x = 500 gives (500 - 400) / 2 = 50. Rows are counted upward, so y is first turned
    // over: with height 600, y = 100 gives (500 - 300) / 2 = 100.
    const float columns = std::trunc(static_cast<float>(x - width / 2) / scale);
    const float rows = std::trunc(static_cast<float>((height - y) - height / 2) / scale);
    // A scale of zero yields infinity or NaN, and a tiny one a huge number. Both stop here,
    // because casting such a float to int is undefined.
    if (!std::isfinite(columns) || !std::isfinite(rows) || std::fabs(columns) > 1e8f || std::fabs(rows) > 1e8f)
        return;
    // Moves from the centre to the image's corner and adds the panning. With 50 columns, a
    // location x of 10.7 and a rendered width of 512, ix = 50 + 10 + 256 = 316. The vertical
    // location is subtracted instead of added.
    const int ix = static_cast<int>(columns) + static_cast<int>(std::trunc(mImageLocation->x)) + renderedWidth / 2;
    const int iy = static_cast<int>(rows) - static_cast<int>(std::trunc(mImageLocation->y)) + renderedHeight / 2;
    synchronizeAtPixel(ix, iy);
}

void cSliceSynchronizationController::synchronizeAtPixel(const int& ix, const int& iy)
{
    zebImaging::cImageBase* image = mDepthImage.get();
    if (image == nullptr || image->getBytes() == nullptr || image->getDimensions() == nullptr)
        return;
    const int width = image->getDimensions()->x;
    const int height = image->getDimensions()->y;
    if (ix < 0 || ix >= width || iy < 0 || iy >= height)
        return;
    // Computed in 64 bits so that a large image cannot overflow the product. With a stride of
    // 1024, pixel (10, 2) starts at 2048 + 40 = 2088, and the image must hold at least 2092 bytes.
    const long long offset = static_cast<long long>(iy) * image->getRowStride() + static_cast<long long>(ix) * 4;
    if (offset + 4 > image->getByteCount())
        return;
    std::uint32_t bits = 0;
    std::memcpy(&bits, image->getBytes() + offset, 4);
    float depth = 0;
    // Packed depth is an unsigned 32-bit fraction, scaled by about 1 / 2^32 into 0 to 1:
    // 2147483648 becomes 0.5. Unpacked, the same four bytes already are a float, and memcpy takes
    // them over without breaking aliasing rules.
    if (mDepthPacked)
        depth = static_cast<float>(bits) * 2.3283064e-10f;
    else
        std::memcpy(&depth, &bits, 4);
    zebTypes::tPointer<zebMath::cTransform<float>> toVolume(mRenderParameters->createImageToVolumeTransform());
    if (!toVolume)
        return;
    const zebMath::Vector3<float> point = zebImaging::cRenderParameters::mapPoint(
        toVolume->getMatrix(), zebMath::Vector3<float>(static_cast<float>(ix), static_cast<float>(iy), depth));
    // 57.9 is written as 57. Anything strictly between -1 and 1 is cut to 0 and leaves the range
    // untouched, as do NaN and infinity. The 2e9 limit keeps the cast within int.
    const float z = std::trunc(point.z);
    if (z == 0 || !std::isfinite(z) || std::fabs(z) > 2e9f)
        return;
    getTargetRange()->getValue()->set(static_cast<int>(z));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cSliceSynchronizationController, ZEB_FACTORY(Pelorin::cSliceSynchronizationController),
                 zebUI::cMouseController)
ZEB_DEFINE_PROPERTY(Pelorin::cSliceSynchronizationController, DEPTH_IMAGE_PROPERTY, "slice image",
                    zebImaging::cImage<short>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cSliceSynchronizationController, IMAGE_LOCATION_PROPERTY, "image location",
                    zebMath::cPoint2<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cSliceSynchronizationController, IMAGE_SCALE_PROPERTY, "image scale",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cSliceSynchronizationController, RENDER_PARAMETERS_PROPERTY, "render parameters",
                    zebImaging::cRenderParameters, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cSliceSynchronizationController, VOLUME_BOUNDED_RANGE_MODEL_PROPERTY,
                    "volume bounded range model", zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
