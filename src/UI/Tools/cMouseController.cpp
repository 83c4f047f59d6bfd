#include "UI/Tools/cMouseController.h"

namespace zebUI {

class cMouseController::cListener : public cMouseEventListener,
                                    public cMouseMotionEventListener,
                                    public zebCore::cPropertyChangeListener,
                                    public zebCore::cVetoableChangeListener
{
public:
    ZEB_DECLARE_CLASS(cListener)
    explicit cListener(cMouseController* owner)
        : mOwner(owner)
    {
    }
    void mouseEventOccurred(cMouseEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->dispatch(event, false);
    }
    void mouseMotionEventOccurred(cMouseEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->dispatch(event, true);
    }
    bool vetoableChange(zebCore::cPropertyChangeEvent*) override
    {
        if (mOwner == nullptr)
            return false;
        zebTypes::tPointer<zebMath::cPoint2<int>> location(mOwner->currentMouseLocation());
        return mOwner->vetoActivation(location.get());
    }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override {}
    void propertyChange(zebCore::cPropertyChangeEvent*) override
    {
        if (mOwner != nullptr && mOwner->mActivation && mOwner->mActivation->get()) {
            zebTypes::tPointer<zebMath::cPoint2<int>> location(mOwner->currentMouseLocation());
            mOwner->activated(location.get());
        }
    }
    cMouseController* mOwner;
};

cMouseController::cMouseController()
    : mUseRotatedCoordinates(new zebCore::cBoolean(true))
    , mListener(new cListener(this))
{
}

cMouseController::~cMouseController()
{
    setMouseEventProducer(nullptr);
    setMouseMotionEventProducer(nullptr);
    setActivation(nullptr);
    mListener->mOwner = nullptr;
}

bool cMouseController::setMouseEventProducer(cMouseEventProducer* producer, const bool& atFront)
{
    if (mMouseEventProducer)
        mMouseEventProducer->removeMouseEventListener(mListener.get());
    setObjectProperty(this, MOUSE_EVENT_PRODUCER_PROPERTY, mMouseEventProducer, producer);
    if (producer != nullptr && (mEventType == nullptr || !cMouseEventType::isMotionEventType(mEventType)))
        producer->addMouseEventListener(mListener.get(), atFront);
    return true;
}

bool cMouseController::setMouseMotionEventProducer(cMouseMotionEventProducer* producer, const bool& atFront)
{
    if (mMouseMotionEventProducer)
        mMouseMotionEventProducer->removeMouseMotionEventListener(mListener.get());
    setObjectProperty(this, MOUSE_MOTION_EVENT_PRODUCER_PROPERTY, mMouseMotionEventProducer, producer);
    if (producer != nullptr && (mEventType == nullptr || cMouseEventType::isMotionEventType(mEventType)))
        producer->addMouseMotionEventListener(mListener.get(), atFront);
    return true;
}

void cMouseController::setActivation(zebCore::cBoolean* activation)
{
    if (mActivation) {
        mActivation->removePropertyChangeListener(mListener.get());
        mActivation->removeVetoableChangeListener(mListener.get());
    }
    mActivation = activation;
    if (activation != nullptr) {
        activation->addVetoableChangeListener(mListener.get());
        activation->addPropertyChangeListener(mListener.get());
    }
}

zebMath::cPoint2<int>* cMouseController::currentMouseLocation() const
{
    return mMouseEventProducer ? mMouseEventProducer->getMouseLocation() : nullptr;
}

void cMouseController::dispatch(cMouseEvent* event, bool motion)
{
    if (!mIgnoresEnabled && !getEnabled()->get())
        return;
    mAlt = event->isAltDown();
    mCommand = event->isCommandDown();
    mControl = event->isControlDown();
    mShift = event->isShiftDown();
    const bool rejected = (mButton != nullptr && event->getButton() != mButton) ||
                          (mEventType != nullptr && event->getType() != mEventType) ||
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

bool cMouseController::grabMouse()
{
    const bool mouse = !mMouseEventProducer || mMouseEventProducer->grabMouseEvents(mListener.get());
    const bool motion = !mMouseMotionEventProducer || mMouseMotionEventProducer->grabMouseMotionEvents(mListener.get());
    return mouse && motion;
}

bool cMouseController::holdsMouseGrab() const
{
    return (!mMouseEventProducer || mMouseEventProducer->getMouseEventGrabber() == mListener.get()) &&
           (!mMouseMotionEventProducer || mMouseMotionEventProducer->getMouseMotionEventGrabber() == mListener.get());
}

void cMouseController::releaseMouseGrab()
{
    if (mMouseEventProducer)
        mMouseEventProducer->releaseMouseEventGrab();
    if (mMouseMotionEventProducer)
        mMouseMotionEventProducer->releaseMouseMotionEventGrab();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMouseController, ZEB_NO_FACTORY, zebUtilities::cController)
ZEB_DEFINE_CLASS(zebUI::cMouseController::cListener, ZEB_NO_FACTORY, zebUI::cMouseEventListener,
                 zebUI::cMouseMotionEventListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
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
