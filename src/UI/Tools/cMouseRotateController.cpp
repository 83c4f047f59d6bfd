#include "UI/Tools/cMouseRotateController.h"

namespace zebUI {

cMouseRotateController::cMouseRotateController()
    : mRotationRange(new zebUtilities::cBoundedRangeModel<int>())
{
}

bool cMouseRotateController::setRotationRange(zebUtilities::cBoundedRangeModel<int>* range)
{
    return setObjectProperty(this, ROTATION_RANGE_PROPERTY, mRotationRange, range);
}

bool cMouseRotateController::setMouseEventProducer(cMouseEventProducer* producer)
{
    cMouseController::setMouseEventProducer(producer, false);
    if (cMouseEventProducer* set = getMouseEventProducer())
        set->setPressAndHoldEnabled(true);
    return true;
}

void cMouseRotateController::reset(const zebMath::cPoint2<int>*)
{
    mReanchor = true;
}

void cMouseRotateController::anchorAt(const cMouseEvent* event)
{
    mReanchor = false;
    mAnchor.x = static_cast<float>(event->getLocation()->x);
    mAnchor.y = static_cast<float>(event->getLocation()->y);
    mStartIndex = mRotationRange->getStepIndex();
}

void cMouseRotateController::setAdjusting(bool adjusting)
{
    mRotationRange->getValueIsAdjusting()->set(adjusting);
}

void cMouseRotateController::handleMouseEvent(cMouseEvent* event)
{
    if (!mRotationRange)
        return;
    const cMouseEventType* type = event->getType();
    if (type == cMouseEventType::PRESSED.get())
        anchorAt(event);
    else if (type == cMouseEventType::PRESSED_AND_HELD.get())
        setAdjusting(true);
    else if (type == cMouseEventType::RELEASED.get() || type == cMouseEventType::CLICKED.get() ||
             type == cMouseEventType::DOUBLE_CLICKED.get())
        setAdjusting(false);
}

void cMouseRotateController::handleMouseMotionEvent(cMouseEvent* event)
{
    // A range of no steps has no index to wrap into: the drag is ignored.
    if (event->getType() != cMouseEventType::DRAGGED.get() || !mRotationRange)
        return;
    const int count = mRotationRange->getStepCount();
    if (count < 1)
        return;
    if (mReanchor)
        anchorAt(event);
    if (!mRotationRange->getValueIsAdjusting()->get())
        setAdjusting(true);
    const auto steps = static_cast<int>((static_cast<float>(event->getLocation()->x) - mAnchor.x) / PIXELS_PER_STEP);
    int index = (mStartIndex + steps) % count;
    if (index < 0)
        index += count;
    mRotationRange->setStepIndex(index);
}

zebCore::cObject* cMouseRotateController::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ROTATION_RANGE_PROPERTY)
        return mRotationRange.get();
    return cMouseController::getPropertyValue(property);
}

bool cMouseRotateController::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ROTATION_RANGE_PROPERTY)
        return setRotationRange(dynamic_cast<zebUtilities::cBoundedRangeModel<int>*>(value));
    return cMouseController::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMouseRotateController, ZEB_FACTORY(zebUI::cMouseRotateController), zebUI::cMouseController)
ZEB_DEFINE_PROPERTY(zebUI::cMouseRotateController, ROTATION_RANGE_PROPERTY, "rotation range",
                    zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
