#include "UI/Tools/cMouseController.h"

#include "Core/Events/cEvent.h"

namespace zebUI {

class cMouseController::cMouseControllerMouseListener : public zebCore::cPropertyChangeListener,
                                                        public zebCore::cVetoableChangeListener,
                                                        public cMouseEventListener,
                                                        public cMouseMotionEventListener
{
public:
    ZEB_DECLARE_CLASS(cMouseControllerMouseListener)
    explicit cMouseControllerMouseListener(cMouseController* owner)
        : mOwner(owner)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (!isResetTrigger(event) || !mOwner->mResetTrigger->get() || !mOwner->mMouseEventProducer)
            return;
        zebTypes::tPointer<zebMath::cPoint2<int>> location(mOwner->currentMouseLocation());
        mOwner->reset(location.get());
    }
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (!isResetTrigger(event) || !mOwner->mMouseEventProducer)
            return false;
        const auto* proposed = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
        if (proposed == nullptr || !proposed->get())
            return false;
        zebTypes::tPointer<zebMath::cPoint2<int>> location(mOwner->currentMouseLocation());
        return mOwner->vetoReset(location.get());
    }
    void mouseEventOccurred(cMouseEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->deliver(event, false);
    }
    void mouseMotionEventOccurred(cMouseEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->deliver(event, true);
    }
    cMouseController* mOwner;

private:
    bool isResetTrigger(const zebCore::cPropertyChangeEvent* event) const
    {
        return mOwner != nullptr && mOwner->mResetTrigger && event->getSource() == mOwner->mResetTrigger.get();
    }
};

cMouseController::cMouseController()
    : cMouseController(false)
{
}

cMouseController::cMouseController(const bool& ignoreEnabled)
    : mUseRotatedCoordinates(new zebCore::cBoolean(true))
    , mAltDown(new zebCore::cBoolean(false))
    , mCommandDown(new zebCore::cBoolean(false))
    , mControlDown(new zebCore::cBoolean(false))
    , mShiftDown(new zebCore::cBoolean(false))
    , mListener(new cMouseControllerMouseListener(this))
    , mIgnoreEnabled(ignoreEnabled)
{
}

cMouseController::~cMouseController()
{
    if (mMouseEventProducer)
        mMouseEventProducer->removeMouseEventListener(mListener.get());
    if (mMouseMotionEventProducer)
        mMouseMotionEventProducer->removeMouseMotionEventListener(mListener.get());
    setResetTrigger(nullptr);
    mListener->mOwner = nullptr;
}

bool cMouseController::registersWithMouseProducer() const
{
    return !mEventType || !cMouseEventType::isMotionEventType(mEventType.get());
}

bool cMouseController::registersWithMotionProducer() const
{
    return !mEventType || cMouseEventType::isMotionEventType(mEventType.get());
}

bool cMouseController::setMouseEventProducer(cMouseEventProducer* producer, const bool& first)
{
    const bool registers = registersWithMouseProducer();
    if (mMouseEventProducer && registers)
        mMouseEventProducer->removeMouseEventListener(mListener.get());
    mMouseEventProducer = producer;
    if (producer != nullptr && registers)
        producer->addMouseEventListener(mListener.get(), first);
    return true;
}

bool cMouseController::setMouseMotionEventProducer(cMouseMotionEventProducer* producer, const bool& first)
{
    const bool registers = registersWithMotionProducer();
    if (mMouseMotionEventProducer && registers)
        mMouseMotionEventProducer->removeMouseMotionEventListener(mListener.get());
    mMouseMotionEventProducer = producer;
    if (producer != nullptr && registers)
        producer->addMouseMotionEventListener(mListener.get(), first);
    return true;
}

bool cMouseController::setMouseButtonType(const cMouseButtonType* type)
{
    return setObjectProperty(this, MOUSE_BUTTON_TYPE_PROPERTY, mButtonType, type);
}

void cMouseController::setMouseEventType(const cMouseEventType* type)
{
    if (type == nullptr)
        return;
    if (mMouseMotionEventProducer && registersWithMotionProducer())
        mMouseMotionEventProducer->removeMouseMotionEventListener(mListener.get());
    if (mMouseEventProducer && registersWithMouseProducer())
        mMouseEventProducer->removeMouseEventListener(mListener.get());
    setObjectProperty(this, MOUSE_EVENT_TYPE_PROPERTY, mEventType, type);
    if (mMouseEventProducer && registersWithMouseProducer())
        mMouseEventProducer->addMouseEventListener(mListener.get(), false);
    if (mMouseMotionEventProducer && registersWithMotionProducer())
        mMouseMotionEventProducer->addMouseMotionEventListener(mListener.get(), false);
}

bool cMouseController::setKeyConstraint(cKeyCombination* combination)
{
    return setObjectProperty(this, KEY_CONSTRAINT_PROPERTY, mKeyConstraint, combination);
}

bool cMouseController::setUseRotatedCoordinates(zebCore::cBoolean* flag)
{
    return setNonNullObjectProperty(this, USE_ROTATED_COORDINATES_PROPERTY, mUseRotatedCoordinates, flag);
}

bool cMouseController::setResetTrigger(zebCore::cBoolean* trigger)
{
    return setObservedObjectProperty(this, nullptr, mResetTrigger, trigger, mListener.get(), mListener.get(), nullptr);
}

zebMath::cPoint2<int>* cMouseController::currentMouseLocation() const
{
    return mMouseEventProducer ? mMouseEventProducer->getMouseLocation() : nullptr;
}

void cMouseController::deliver(cMouseEvent* event, bool motion)
{
    if (!mIgnoreEnabled && !getEnabled()->get())
        return;
    mAltDown->set(event->isAltDown());
    mCommandDown->set(event->isCommandDown());
    mControlDown->set(event->isControlDown());
    mShiftDown->set(event->isShiftDown());
    const bool rejected = (mButtonType && event->getButton() != mButtonType.get()) ||
                          (mEventType && event->getType() != mEventType.get()) ||
                          (mKeyConstraint && !mKeyConstraint->equals(event->getKeyCombination()));
    if (rejected) {
        if (motion)
            mouseMotionEventRejected(event);
        else
            mouseEventRejected(event);
        return;
    }
    zebTypes::tPointer<cMouseEvent> handed(mUseRotatedCoordinates->get() ? event : new cMouseEvent(*event, true));
    if (motion)
        handleMouseMotionEvent(handed.get());
    else
        handleMouseEvent(handed.get());
}

bool cMouseController::captureMouse()
{
    // Both are asked, even when the first refuses.
    const bool mouse = !mMouseEventProducer || mMouseEventProducer->grabMouseEvents(mListener.get());
    const bool motion =
        !mMouseMotionEventProducer || mMouseMotionEventProducer->grabMouseMotionEvents(mListener.get());
    return mouse && motion;
}

bool cMouseController::hasMouseCapture() const
{
    return mMouseMotionEventProducer && mMouseMotionEventProducer->getMouseMotionEventGrabber() == mListener.get();
}

void cMouseController::releaseMouseCapture()
{
    if (mMouseEventProducer)
        mMouseEventProducer->releaseMouseEventGrab();
    if (mMouseMotionEventProducer)
        mMouseMotionEventProducer->releaseMouseMotionEventGrab();
}

const zebCore::cObject* cMouseController::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == MOUSE_BUTTON_TYPE_PROPERTY)
        return mButtonType.get();
    return zebCore::cObject::getConstPropertyValue(property);
}

bool cMouseController::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property == MOUSE_BUTTON_TYPE_PROPERTY)
        return setMouseButtonType(dynamic_cast<const cMouseButtonType*>(value));
    return zebCore::cObject::setConstPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMouseController, ZEB_NO_FACTORY, zebUtilities::cController)
ZEB_DEFINE_CLASS(zebUI::cMouseController::cMouseControllerMouseListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener, zebUI::cMouseEventListener,
                 zebUI::cMouseMotionEventListener)
ZEB_DEFINE_PROPERTY(zebUI::cMouseController, MOUSE_EVENT_PRODUCER_PROPERTY, "mouse event producer",
                    zebUI::cMouseEventProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMouseController, MOUSE_MOTION_EVENT_PRODUCER_PROPERTY, "mouse motion event producer",
                    zebUI::cMouseMotionEventProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMouseController, MOUSE_BUTTON_TYPE_PROPERTY, "mouse button type", zebUI::cMouseButtonType,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMouseController, MOUSE_EVENT_TYPE_PROPERTY, "mouse event type", zebUI::cMouseEventType,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMouseController, KEY_CONSTRAINT_PROPERTY, "key constraint", zebUI::cKeyCombination,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMouseController, USE_ROTATED_COORDINATES_PROPERTY, "use rotated coordinates",
                    zebCore::cBoolean, nullptr, nullptr)
