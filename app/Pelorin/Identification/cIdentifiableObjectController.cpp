/*
 * Keeps a number equal to the identifier found under a point of an image. The point, the enabled
 * flag and the image report their changes here, and these lead to update, which reads one pixel
 * and writes the number. A moved point or a switched flag gives 0 when the point lies outside the
 * image, while image changes and a newly set number keep the last value there. Tracking is
 * different: it is only read at the start of update, so switching it back on does not refresh the
 * number by itself.
 */
#include "Pelorin/Identification/cIdentifiableObjectController.h"

#include <algorithm>
#include <vector>

namespace Pelorin {

// The point starts at (-1, -1), which is outside any image, so no pixel is read until a client
// moves or replaces it.
cIdentifiableObjectController::cIdentifiableObjectController()
    : mTracking(new zebCore::cBoolean(true))
    , mCurrentObject(new zebCore::cNumber<int>(0))
    , mImagePoint(new zebMath::cPoint2<int>(-1, -1))
{
    mImagePoint->addPropertyChangeListener(this);
    setSampleModelListenerEnabled(true);
    setDataBufferListenerEnabled(true);
    getEnabled()->addPropertyChangeListener(this);
}

cIdentifiableObjectController::~cIdentifiableObjectController()
{
    mImagePoint->removePropertyChangeListener(this);
    getEnabled()->removePropertyChangeListener(this);
    setImage(nullptr);
}

bool cIdentifiableObjectController::setTracking(zebCore::cBoolean* tracking)
{
    if (tracking == nullptr)
        return false;
    mTracking = tracking;
    return true;
}

bool cIdentifiableObjectController::setCurrentIdentifiableObject(zebCore::cNumber<int>* number)
{
    if (number == nullptr)
        return false;
    setObjectProperty(this, CURRENT_IDENTIFIABLE_OBJECT_PROPERTY, mCurrentObject, number);
    // With the point outside the image, the new number keeps the value it came with.
    update(true);
    return true;
}

bool cIdentifiableObjectController::setIdentifiableObjectImage(zebImaging::cImage<short>* image)
{
    setObjectProperty(this, IDENTIFIABLE_OBJECT_IMAGE_PROPERTY, mImage, image);
    setImage(image);
    update(true);
    return true;
}

bool cIdentifiableObjectController::setImagePoint(zebMath::cPoint2<int>* point)
{
    if (point == nullptr)
        return false;
    setObservedObjectProperty(this, IMAGE_POINT_PROPERTY, mImagePoint, point, this, nullptr, nullptr);
    update(false);
    return true;
}

bool cIdentifiableObjectController::setEnabled(zebCore::cBoolean* enabled)
{
    // Held so that listening can still be taken off the old boolean after the base class has
    // replaced it. If the base class refuses the new one, listening stays where it was.
    zebTypes::tPointer<zebCore::cBoolean> old(getEnabled());
    if (!zebUtilities::cController::setEnabled(enabled))
        return false;
    if (old)
        old->removePropertyChangeListener(this);
    getEnabled()->addPropertyChangeListener(this);
    update(false);
    return true;
}

void cIdentifiableObjectController::update(const bool& keepWhenOutside)
{
    // Tested before the enabled flag, so switching the controller off while tracking is false
    // leaves the number as it is instead of setting it to 0.
    if (!mTracking->get())
        return;
    if (!getEnabled()->get()) {
        mCurrentObject->set(0);
        return;
    }
    if (!mImage || mImage->getSampleModel() == nullptr)
        return;
    const zebImaging::cSampleModel<short>* model = mImage->getSampleModel();
    const int x = mImagePoint->x;
    const int y = mImagePoint->y;
    // For a width of 512 the columns 0 to 511 pass and 512 counts as outside.
    if (x < 0 || y < 0 || x >= model->getWidth() || y >= model->getHeight()) {
        if (!keepWhenOutside)
            mCurrentObject->set(0);
        return;
    }
    // The whole pixel is copied; an image of more than one component gives its first.
    std::vector<short> pixel(static_cast<std::size_t>(std::max(1, model->getPixelStride() / 2)) + 1, 0);
    // The buffer must hold the whole pixel although only its first component is used: a pixel
    // stride of 6 gives 6 / 2 + 1 = 4 shorts. A failed read leaves the number unchanged.
    if (!model->readPixel(mImage->getDataBuffer(), x, y, pixel.data()))
        return;
    mCurrentObject->set(static_cast<int>(pixel[0]));
}

void cIdentifiableObjectController::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(mImagePoint.get()) ||
        event->getSource() == static_cast<zebCore::cEventProducer*>(getEnabled()))
        update(false);
}

void cIdentifiableObjectController::sampleModelChanged(zebCore::cPropertyChangeEvent*)
{
    update(true);
}

void cIdentifiableObjectController::dataBufferChanged(zebCore::cPropertyChangeEvent*)
{
    if (!mImage || mImage->getDataBuffer() == nullptr)
        return;
    // A writer is still filling the buffer: its end re-reads.
    if (mImage->getDataBuffer()->getUpdateFlag()->get())
        return;
    update(true);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cIdentifiableObjectController, ZEB_FACTORY(Pelorin::cIdentifiableObjectController),
                 zebUtilities::cController, zebCore::cPropertyChangeListener, zebImaging::cImageListener<short>)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectController, CURRENT_IDENTIFIABLE_OBJECT_PROPERTY,
                    "current identifiable object", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectController, IDENTIFIABLE_OBJECT_IMAGE_PROPERTY,
                    "identifiable object image", zebImaging::cImage<short>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectController, IMAGE_POINT_PROPERTY, "image point",
                    zebMath::cPoint2<int>, nullptr, nullptr)
