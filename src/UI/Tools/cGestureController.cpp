#include "UI/Tools/cGestureController.h"

namespace zebUI {

class cGestureController::cGestureControllerGestureListener : public cGestureEventListener
{
public:
    ZEB_DECLARE_CLASS(cGestureControllerGestureListener)
    explicit cGestureControllerGestureListener(cGestureController* owner)
        : mOwner(owner)
    {
    }
    unsigned gestureEventOccurred(const cGestureEvent* event) override
    {
        if (mOwner == nullptr || (!mOwner->mIgnoreEnabled && !mOwner->getEnabled()->get()))
            return RESULT_NONE;
        return mOwner->handleGestureEvent(event);
    }
    bool claimsGesture() override { return mOwner != nullptr && mOwner->claimsGestureTarget(); }
    void gestureForwarded(const cGestureEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->targetedGestureCall(event);
    }
    cGestureController* mOwner;
};

cGestureController::cGestureController()
    : cGestureController(false)
{
}

cGestureController::cGestureController(const bool& ignoreEnabled)
    : mListener(new cGestureControllerGestureListener(this))
    , mIgnoreEnabled(ignoreEnabled)
{
}

cGestureController::~cGestureController()
{
    if (mGestureEventProducer)
        mGestureEventProducer->removeGestureEventListener(mListener.get());
    mListener->mOwner = nullptr;
}

bool cGestureController::setGestureEventProducer(cGestureEventProducer* producer, const bool& first)
{
    if (mGestureEventProducer)
        mGestureEventProducer->removeGestureEventListener(mListener.get());
    mGestureEventProducer = producer;
    if (producer != nullptr)
        producer->addGestureEventListener(mListener.get(), first);
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGestureController, ZEB_NO_FACTORY, zebUtilities::cController)
ZEB_DEFINE_CLASS(zebUI::cGestureController::cGestureControllerGestureListener, ZEB_NO_FACTORY,
                 zebUI::cGestureEventListener)
ZEB_DEFINE_PROPERTY(zebUI::cGestureController, GESTURE_EVENT_PRODUCER_PROPERTY, "gesture event producer",
                    zebUI::cGestureEventProducer, nullptr, nullptr)
