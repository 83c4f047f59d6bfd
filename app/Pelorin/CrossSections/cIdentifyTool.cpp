/*
 * Publishes the label stored under the pointer in one shared number. Pointer events go through
 * pointAt, which turns a view location into an image point and keeps it; refresh then reads the
 * label image at that point and writes the result. The same refresh runs when the dataset, the
 * view, the area or the condition changes, so the number follows them without a new pointer event.
 * The number comes from the current dataset, and a change of dataset marks the area to be fetched
 * again at the next refresh.
 */
#include "Pelorin/CrossSections/cIdentifyTool.h"

#include <cmath>

#include "Core/Events/cEvent.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cDissectionAreaController.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"

namespace Pelorin {

namespace identifyParts {

// Null when there is no image or no data buffer, so callers test the result before they use it.
zebCore::cBoolean* updateFlagOf(const zebImaging::cImage<short>* image)
{
    return image != nullptr && image->getDataBuffer() ? image->getDataBuffer()->getUpdateFlag() : nullptr;
}

} // namespace identifyParts

cIdentifyTool::cIdentifyTool()
    : zebUI::cInputTool(zebCore::cString(), nullptr)
    , mCurrentId(new zebCore::cNumber<int>(0))
{
    zebCore::cObservablePropertyStore::getInstance()->addObservablePropertyListener(
        cObservedObjectType::CURRENT_DATASET, this, false);
    // The registration covers later changes; this direct call takes the dataset that is already
    // current. A null event is enough, since the handler reads the store and not the event.
    observablePropertyChanged(cObservedObjectType::CURRENT_DATASET, nullptr);
}

cIdentifyTool::~cIdentifyTool()
{
    zebCore::cObservablePropertyStore::getInstance()->removeObservablePropertyListener(
        cObservedObjectType::CURRENT_DATASET, this);
    if (zebCore::cBoolean* flag = identifyParts::updateFlagOf(mIdentifierImage.get()))
        flag->removePropertyChangeListener(this);
    if (mEnableCondition)
        mEnableCondition->removePropertyChangeListener(this);
}

bool cIdentifyTool::setCurrentId(zebCore::cNumber<int>* number)
{
    if (!setNonNullObjectProperty(this, CURRENT_ID_PROPERTY, mCurrentId, number))
        return false;
    // Writes the identifier under the pointer into the number just taken, which until then holds
    // whatever it held before.
    refresh();
    return true;
}

void cIdentifyTool::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key != cObservedObjectType::CURRENT_DATASET.get())
        return;
    cPelorinDataset* dataset =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPelorinDataset>(cObservedObjectType::CURRENT_DATASET);
    if (dataset != nullptr) {
        // Set before setCurrentId, because the refresh in there fetches the area again; the image
        // and condition held now may still be those of the previous dataset.
        mReattachPending = true;
        setCurrentId(dataset->getCurrentIdentifiableObjectEventProducer());
    } else {
        // The temporary pointer holds the new number until mCurrentId has taken it.
        setCurrentId(zebTypes::tPointer<zebCore::cNumber<int>>(new zebCore::cNumber<int>(0)).get());
    }
}

bool cIdentifyTool::setComponent(zebUI::cComponent* component)
{
    const bool accepted = zebUI::cInputTool::setComponent(component);
    auto* conversion = accepted ? dynamic_cast<zebUI::cImageLocationConversion*>(component) : nullptr;
    // A refused component, or one that converts no locations, clears mConversion, and the mouse
    // and gesture handlers then ignore their events.
    mConversion = conversion;
    refresh();
    return conversion != nullptr;
}

void cIdentifyTool::attach(zebImaging::cImage<short>* image, zebCore::cBoolean* condition)
{
    // The old flag must be left before mIdentifierImage is overwritten, since it is reached only
    // through that image.
    if (zebCore::cBoolean* flag = identifyParts::updateFlagOf(mIdentifierImage.get()))
        flag->removePropertyChangeListener(this);
    mIdentifierImage = image;
    if (!cFeatures::isOn(cFeatureType::TABLE_GESTURES))
        if (zebCore::cBoolean* flag = identifyParts::updateFlagOf(image))
            flag->addPropertyChangeListener(this);
    // The refresh comes before the condition is taken; the condition counts from its next change.
    refresh();
    // Removing before adding avoids a second registration when the same condition is attached
    // again.
    if (mEnableCondition)
        mEnableCondition->removePropertyChangeListener(this);
    mEnableCondition = condition;
    if (mEnableCondition)
        mEnableCondition->addPropertyChangeListener(this);
}

void cIdentifyTool::componentObjectChanged(zebCore::cObject* object)
{
    // The old condition goes first, so that the refresh inside attach is not blocked by the area
    // being left.
    if (mEnableCondition) {
        mEnableCondition->removePropertyChangeListener(this);
        mEnableCondition = nullptr;
    }
    if (object == nullptr)
        return;
    if (auto* dissection = dynamic_cast<cDissectionArea*>(object)) {
        if (dissection->getRenderedSceneBrowser() != nullptr)
            attach(dissection->getRenderedSceneBrowser()->getIdentifiableObjectImage(),
                   dissection->getController()->getEnableOperators());
        return;
    }
    if (auto* area = dynamic_cast<cCrossSectionArea*>(object))
        attach(area->getController()->getVolumeDatasetBrowser()->getIdentifiableObjectImage(),
               area->getView()->getInteractionOperators());
}

// Callers must have checked mConversion, which is used here without a test. The point is kept so
// that later refreshes can read the same place again.
void cIdentifyTool::pointAt(const zebMath::cPoint2<float>& location)
{
    // Pointer locations count down from the view's top; the conversion's points count up.
    mImagePoint = mConversion->flippedViewToImage(&location);
    refresh();
}

unsigned cIdentifyTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    // Only a gesture with exactly one touch moves the point; the result is RESULT_NONE whether it
    // did or not.
    if (mConversion && event->getTouchCount() == 1 && event->getLocation() != nullptr &&
        event->getType() != zebUI::cGestureEventType::NO_TAP.get())
        pointAt(*event->getLocation());
    return zebUI::cGestureEventListener::RESULT_NONE;
}

void cIdentifyTool::handleMouseEvent(zebUI::cMouseEvent* event)
{
    if (mConversion && event->getType() == zebUI::cMouseEventType::PRESSED.get())
        pointAt(zebMath::cPoint2<float>(static_cast<float>(event->getLocation()->x),
                                        static_cast<float>(event->getLocation()->y)));
}

void cIdentifyTool::handleMouseMotionEvent(zebUI::cMouseEvent* event)
{
    if (mConversion && event->getType() == zebUI::cMouseEventType::MOVED.get())
        pointAt(zebMath::cPoint2<float>(static_cast<float>(event->getLocation()->x),
                                        static_cast<float>(event->getLocation()->y)));
}

void cIdentifyTool::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    const zebCore::cBoolean* flag = identifyParts::updateFlagOf(mIdentifierImage.get());
    // The flag counts only once it is back to false, when the write is over, so that no
    // half-written slice is read. The condition counts both ways: true reads the pixel, false
    // publishes 0.
    if ((flag != nullptr && source == flag && !flag->get()) ||
        (mEnableCondition && source == mEnableCondition.get()))
        refresh();
    zebUI::cInputTool::propertyChange(event);
}

int cIdentifyTool::identifierAt(const zebImaging::cImage<short>* image, const int& x, const int& y)
{
    if (image == nullptr || image->getSampleModel() == nullptr || !image->getDataBuffer())
        return 0;
    const zebImaging::cSampleModel<short>* model = image->getSampleModel();
    // The limit is the width and not the stride: with 512 pixels in rows of 1040 bytes, x = 515
    // would otherwise read the padding at the end of a row.
    if (x < 0 || x >= model->getWidth() || y < 0 || y >= model->getHeight())
        return 0;
    // Rows as the buffer stores them, one 16-bit sample per pixel.
    const long long index = static_cast<long long>(y) * (model->getRowStride() / 2) + x;
    const zebImaging::cDataBuffer<short>* buffer = image->getDataBuffer();
    // Model and buffer are separate objects, so the index is held against the buffer's count as
    // well. The stride is in bytes: with 1040 of them, pixel (5, 2) has index 2 * 520 + 5 = 1045
    // and needs a count of at least 1046.
    if (buffer->getData() == nullptr || index >= buffer->getCount())
        return 0;
    // A stored 0xFFFF comes out as -1, not as 65535.
    return static_cast<int>(buffer->getData()[index]);
}

void cIdentifyTool::refresh()
{
    // Cleared before the call, because fetching the area can lead through componentObjectChanged
    // and attach back into refresh, which would otherwise fetch it again without end.
    if (mReattachPending) {
        mReattachPending = false;
        refreshComponentObject();
    }
    int id = 0;
    // There is no point before the first pointer event, and an absent condition counts as true.
    if (mImagePoint && !(mEnableCondition && !mEnableCondition->get())) {
        // Cut toward zero: points just left of or above the first pixel read it.
        const float x = std::trunc(mImagePoint->x);
        const float y = std::trunc(mImagePoint->y);
        // Casting NaN, infinity or a float beyond the int range is undefined, and 1e9 lies below
        // the int maximum of 2147483647. A y of -0.4 has become 0 here and reads row 0, while -1.2
        // has become -1 and yields 0.
        if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) < 1e9f && std::fabs(y) < 1e9f)
            id = identifierAt(mIdentifierImage.get(), static_cast<int>(x), static_cast<int>(y));
    }
    // Written at every refresh, so a point outside the image resets the number to 0 and leaves no
    // old identifier behind.
    mCurrentId->set(id);
}

} // namespace Pelorin

// CURRENT_ID_PROPERTY is what setCurrentId reports when the number object is replaced; a new
// identifier changes the value inside that number instead.
ZEB_DEFINE_CLASS(Pelorin::cIdentifyTool, ZEB_NO_FACTORY, zebUI::cInputTool, zebCore::cObservablePropertyListener)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifyTool, CURRENT_ID_PROPERTY, "current id", zebCore::cNumber<int>, nullptr,
                    nullptr)
