#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cMouseEventProducer.h"
#include "UI/Menus/cKeyCombination.h"
#include "Utilities/Controllers/cController.h"

namespace zebUI {

// A controller driven by the mouse of one component: it listens to a mouse and a motion
// producer, drops events while disabled, keeps four booleans in step with the modifiers of
// the last event, filters by button, event type and held modifiers, and hands the rest to
// its two handlers. A reset trigger turning true re-anchors it at the pointer; it can take
// the exclusive listener slot of both producers. Main thread only.
class cMouseController : public zebUtilities::cController
{
public:
    ZEB_DECLARE_CLASS(cMouseController)
    static const zebCore::cProperty* MOUSE_EVENT_PRODUCER_PROPERTY;
    static const zebCore::cProperty* MOUSE_MOTION_EVENT_PRODUCER_PROPERTY;
    static const zebCore::cProperty* MOUSE_BUTTON_TYPE_PROPERTY;
    static const zebCore::cProperty* MOUSE_EVENT_TYPE_PROPERTY;
    static const zebCore::cProperty* KEY_CONSTRAINT_PROPERTY;
    static const zebCore::cProperty* USE_ROTATED_COORDINATES_PROPERTY;

    class cMouseControllerMouseListener;

    cMouseController();
    // True delivers events whatever the enabled flag holds.
    explicit cMouseController(const bool& ignoreEnabled);
    ~cMouseController() override;

    // The listener is registered with a producer only for the event types it delivers: the
    // motion producer delivers dragged, entered, exited and moved, the mouse producer the
    // rest. First puts it at the front of the producer's listeners; null detaches. The same
    // producer again registers the listener again. Always true; announced to nobody.
    virtual bool setMouseEventProducer(cMouseEventProducer* producer, const bool& first);
    virtual bool setMouseMotionEventProducer(cMouseMotionEventProducer* producer, const bool& first);
    cMouseEventProducer* getMouseEventProducer() const { return mMouseEventProducer.get(); }
    cMouseMotionEventProducer* getMouseMotionEventProducer() const { return mMouseMotionEventProducer.get(); }

    // The filters: null lets every button, every modifier combination through.
    const cMouseButtonType* getMouseButtonType() const { return mButtonType.get(); }
    bool setMouseButtonType(const cMouseButtonType* type);
    const cMouseEventType* getMouseEventType() const { return mEventType.get(); }
    // Null is refused; the listener moves to the producer that delivers the type.
    void setMouseEventType(const cMouseEventType* type);
    cKeyCombination* getKeyConstraint() const { return mKeyConstraint.get(); }
    bool setKeyConstraint(cKeyCombination* combination);
    // True hands the handlers the location after the component's rotation, false the one
    // before it. Null is refused.
    zebCore::cBoolean* getUseRotatedCoordinates() const { return mUseRotatedCoordinates.get(); }
    bool setUseRotatedCoordinates(zebCore::cBoolean* flag);
    zebCore::cBoolean* getResetTrigger() const { return mResetTrigger.get(); }
    bool setResetTrigger(zebCore::cBoolean* trigger);

    // The modifiers of the last event delivered while enabled.
    zebCore::cBoolean* getAltDown() const { return mAltDown.get(); }
    zebCore::cBoolean* getCommandDown() const { return mCommandDown.get(); }
    zebCore::cBoolean* getControlDown() const { return mControlDown.get(); }
    zebCore::cBoolean* getShiftDown() const { return mShiftDown.get(); }

    // Claims the exclusive slot of each producer that is set; true when every claim held.
    bool captureMouse();
    bool hasMouseCapture() const;
    // Empties the slot of each producer that is set, whoever holds it.
    void releaseMouseCapture();

    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

    // Asked when the reset trigger is about to turn true, with the pointer's location (may be
    // null); true refuses the change.
    virtual bool vetoReset(const zebMath::cPoint2<int>* mouseLocation) { return false; }
    // The reset trigger turned true.
    virtual void reset(const zebMath::cPoint2<int>* mouseLocation) {}
    virtual void handleMouseEvent(cMouseEvent* event) = 0;
    virtual void handleMouseMotionEvent(cMouseEvent* event) = 0;
    // Events a filter refused.
    virtual void mouseEventRejected(cMouseEvent* event) {}
    virtual void mouseMotionEventRejected(cMouseEvent* event) {}

private:
    friend class cMouseControllerMouseListener;

    // With the event-type filter in force: whether the listener belongs with that producer.
    bool registersWithMouseProducer() const;
    bool registersWithMotionProducer() const;
    void deliver(cMouseEvent* event, bool motion);
    zebMath::cPoint2<int>* currentMouseLocation() const;

    zebTypes::tPointer<cMouseEventProducer> mMouseEventProducer;
    zebTypes::tPointer<cMouseMotionEventProducer> mMouseMotionEventProducer;
    zebTypes::tPointer<zebCore::cBoolean> mResetTrigger;
    zebTypes::tPointer<const cMouseButtonType> mButtonType;
    zebTypes::tPointer<const cMouseEventType> mEventType;
    zebTypes::tPointer<cKeyCombination> mKeyConstraint;
    zebTypes::tPointer<zebCore::cBoolean> mUseRotatedCoordinates;
    zebTypes::tPointer<zebCore::cBoolean> mAltDown;
    zebTypes::tPointer<zebCore::cBoolean> mCommandDown;
    zebTypes::tPointer<zebCore::cBoolean> mControlDown;
    zebTypes::tPointer<zebCore::cBoolean> mShiftDown;
    zebTypes::tPointer<cMouseControllerMouseListener> mListener;
    bool mIgnoreEnabled;
};

} // namespace zebUI
