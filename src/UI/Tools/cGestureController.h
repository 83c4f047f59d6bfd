#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cGestureEvent.h"
#include "Utilities/Controllers/cController.h"

namespace zebUI {

// A controller driven by the gestures of one producer: while enabled, each gesture goes to
// handleGestureEvent; claims of the gesture target and the calls forwarded to it go to the
// controller whatever its enabled flag holds.
class cGestureController : public zebUtilities::cController
{
public:
    ZEB_DECLARE_CLASS(cGestureController)
    static const zebCore::cProperty* GESTURE_EVENT_PRODUCER_PROPERTY;

    class cGestureControllerGestureListener;

    cGestureController();
    // True delivers gestures whatever the enabled flag holds.
    explicit cGestureController(const bool& ignoreEnabled);
    ~cGestureController() override;

    cGestureEventProducer* getGestureEventProducer() const { return mGestureEventProducer.get(); }
    // First puts the listener at the front of the producer's listeners; null detaches.
    // Always true; announced to nobody.
    virtual bool setGestureEventProducer(cGestureEventProducer* producer, const bool& first);

    // Result flags of cGestureEventListener.
    virtual unsigned handleGestureEvent(const cGestureEvent* event) { return cGestureEventListener::RESULT_NONE; }
    virtual bool claimsGestureTarget() { return false; }
    virtual void targetedGestureCall(const cGestureEvent* event) {}

private:
    zebTypes::tPointer<cGestureEventProducer> mGestureEventProducer;
    zebTypes::tPointer<cGestureControllerGestureListener> mListener;
    bool mIgnoreEnabled;
};

} // namespace zebUI
