#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cMouseEventProducer.h"
#include "UI/Menus/cKeyCombination.h"
#include "Utilities/Controllers/cController.h"

namespace zebUI {

// A controller driven by the mouse events of one component: it listens to the mouse and
// motion producers, drops events while disabled, filters by button, event type and held
// keys, and hands the rest to its two handlers. The mouse tools are built on it.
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

    cMouseController();
    ~cMouseController() override;

    // Listeners go in at the front when asked.
    virtual bool setMouseEventProducer(cMouseEventProducer* producer, const bool& atFront = false);
    virtual bool setMouseMotionEventProducer(cMouseMotionEventProducer* producer, const bool& atFront = false);
    cMouseEventProducer* getMouseEventProducer() const { return mMouseEventProducer.get(); }
    cMouseMotionEventProducer* getMouseMotionEventProducer() const { return mMouseMotionEventProducer.get(); }

    void setMouseButtonType(const cMouseButtonType* button) { mButton = button; }
    void setMouseEventType(const cMouseEventType* type) { mEventType = type; }
    void setKeyConstraint(cKeyCombination* keys) { mKeyConstraint = keys; }
    zebCore::cBoolean* getUseRotatedCoordinates() const { return mUseRotatedCoordinates.get(); }
    // The dispatch skips the enabled test while set.
    void setIgnoresEnabled(bool ignores) { mIgnoresEnabled = ignores; }

    // The boolean whose change to true activates the controller.
    void setActivation(zebCore::cBoolean* activation);

    bool isAltDown() const { return mAlt; }
    bool isCommandDown() const { return mCommand; }
    bool isControlDown() const { return mControl; }
    bool isShiftDown() const { return mShift; }

    bool grabMouse();
    bool holdsMouseGrab() const;
    void releaseMouseGrab();

    virtual bool vetoActivation(const zebMath::cPoint2<int>* mouseLocation) { return false; }
    virtual void activated(const zebMath::cPoint2<int>* mouseLocation) {}
    virtual void handleMouseEvent(cMouseEvent* event) = 0;
    virtual void handleMouseMotionEvent(cMouseEvent* event) = 0;
    virtual void mouseEventRejected(cMouseEvent* event) {}
    virtual void mouseMotionEventRejected(cMouseEvent* event) {}

    class cListener;

private:
    friend class cListener;
    void dispatch(cMouseEvent* event, bool motion);
    zebMath::cPoint2<int>* currentMouseLocation() const;

    zebTypes::tPointer<cMouseEventProducer> mMouseEventProducer;
    zebTypes::tPointer<cMouseMotionEventProducer> mMouseMotionEventProducer;
    const cMouseButtonType* mButton = nullptr;
    const cMouseEventType* mEventType = nullptr;
    zebTypes::tPointer<cKeyCombination> mKeyConstraint;
    zebTypes::tPointer<zebCore::cBoolean> mUseRotatedCoordinates;
    zebTypes::tPointer<zebCore::cBoolean> mActivation;
    zebTypes::tPointer<cListener> mListener;
    bool mIgnoresEnabled = false;
    bool mAlt = false;
    bool mCommand = false;
    bool mControl = false;
    bool mShift = false;
};

} // namespace zebUI
