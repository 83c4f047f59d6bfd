#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"

#include "Core/Application/cSystem.h"
#include "Core/Events/cEvent.h"
#include "Imaging/Color/cColorSpace.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Platform/RunLoop.h"

namespace Pelorin {

namespace {

zebCore::cBoolean* busyFlagOf(const zebImaging::cImage<short>* image)
{
    return image != nullptr && image->getDataBuffer() ? image->getDataBuffer()->getUpdateFlag() : nullptr;
}

} // namespace

cIdentifiableObjectHighlightController::cIdentifiableObjectHighlightController()
    : mEnabled(new zebCore::cBoolean(true))
    , mTwoDimensionalView(new zebCore::cBoolean(true))
{
}

cIdentifiableObjectHighlightController::~cIdentifiableObjectHighlightController()
{
    if (zebCore::cBoolean* flag = busyFlagOf(mIdentifierImage.get()))
        flag->removePropertyChangeListener(this);
}

bool cIdentifiableObjectHighlightController::setEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    mEnabled = enabled;
    return true;
}

bool cIdentifiableObjectHighlightController::setTwoDimensionalView(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mTwoDimensionalView = flag;
    return true;
}

bool cIdentifiableObjectHighlightController::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    mHighlightImage = image;
    return true;
}

bool cIdentifiableObjectHighlightController::setHighlightImageFactory(zebImaging::cImageFactory<unsigned char>* factory)
{
    mFactory = factory;
    rebuildHighlightImage(true);
    return true;
}

bool cIdentifiableObjectHighlightController::setIdentifiableObjectImage(zebImaging::cImage<short>* image,
                                                                        const bool& update)
{
    zebTypes::tPointer<zebImaging::cImage<short>> old(mIdentifierImage.get());
    mIdentifierImage = image;
    if (zebCore::cBoolean* flag = busyFlagOf(old.get()))
        flag->removePropertyChangeListener(this);
    if (zebCore::cBoolean* flag = busyFlagOf(image))
        flag->addPropertyChangeListener(this);
    rebuildHighlightImage(update);
    return true;
}

bool cIdentifiableObjectHighlightController::setRectangleStore(zebImaging::cIdentifiableObjectRectangleStore* store)
{
    mRectangleStore = store;
    return true;
}

bool cIdentifiableObjectHighlightController::setPelorinDataset(cPelorinDataset* dataset)
{
    mDataset = dataset;
    return true;
}

void cIdentifiableObjectHighlightController::rebuildHighlightImage(const bool& update)
{
    if (!mFactory || !mIdentifierImage || !mIdentifierImage->getSampleModel())
        return;
    mHighlightImage = mFactory->createImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(),
                                           mIdentifierImage->getSampleModel()->getDimensions());
    if (!mHighlightImage)
        return;
    if (const zebMath::cTuple2<float>* scale = mIdentifierImage->getScale())
        mHighlightImage->setScale(new zebMath::cTuple2<float>(*scale));
    if (update)
        updateHighlightImage();
}

void cIdentifiableObjectHighlightController::updateHighlightImage()
{
    if (!mHighlightImage || !mIdentifierImage || !mDataset || !mHighlightImage->getDataBuffer())
        return;
    zebCore::cBoolean* busy = mHighlightImage->getDataBuffer()->getUpdateFlag();
    busy->set(true);
    ++mUpdateCount;
    busy->set(false);
}

void cIdentifiableObjectHighlightController::identifierImageWritten(const zebCore::cBoolean* flag, const bool& busy)
{
    if (flag != busyFlagOf(mIdentifierImage.get()))
        return;
    if (busy) {
        mWaitingForIdentifierImage = true;
        return;
    }
    if (!mWaitingForIdentifierImage)
        return;
    mWaitingForIdentifierImage = false;
    updateHighlightImage();
}

void cIdentifiableObjectHighlightController::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    auto* flag = dynamic_cast<zebCore::cBoolean*>(event->getSource());
    if (flag == nullptr)
        return;
    // The value this change gave the flag, which may have changed again since the event was
    // made (a boolean's event carries the boolean itself as new value, its old value as a
    // constant): the opposite of the old value.
    const auto* old = dynamic_cast<const zebCore::cBoolean*>(event->getOldValue());
    const bool busy = old != nullptr ? !old->get() : flag->get();
    if (zebCore::cSystem::isMainThread()) {
        identifierImageWritten(flag, busy);
        return;
    }
    // A writer that tells its flag on its own thread: the change is taken on the main thread,
    // where the image is rebuilt and repainted.
    zebTypes::tPointer<cIdentifiableObjectHighlightController> self(this);
    zebTypes::tPointer<zebCore::cBoolean> held(flag);
    zebPlatform::RunLoop::main().post([self, held, busy] { self->identifierImageWritten(held.get(), busy); });
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cIdentifiableObjectHighlightController,
                 ZEB_FACTORY(Pelorin::cIdentifiableObjectHighlightController), zebCore::cObject,
                 zebCore::cPropertyChangeListener)
