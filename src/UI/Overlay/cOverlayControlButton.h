#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Controls/cImageSet.h"
#include "UI/Graphics2D/cShadow.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Overlay/cOverlayControl.h"
#include "UI/Overlay/cTextRegion.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace zebUI {

// The button of the overlay layer: an image of an image set and/or a caption, drawn in the
// overlay colours of its state (normal, under the pointer, pressed), answering the mouse and
// one-finger gestures and firing its action. A push button (type 0), a toggle (1) or a
// three-state toggle (2, values 0 off, 1 on, 2 indeterminate), whose toggle state and
// three-valued state are kept consistent. With flash on tap, a tap shows the pressed look
// for about 300 ms.
class cOverlayControlButton : public cOverlayControl, public cActionEventProducer
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlButton)
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* TEXT_SHADOW_PROPERTY;
    static const zebCore::cProperty* AUTO_TOGGLE_PROPERTY;
    static const zebCore::cProperty* TOGGLE_STATE_PROPERTY;
    static const zebCore::cProperty* INDETERMINATE_TOGGLE_STATE_PROPERTY;
    using cOverlayControl::ENABLED_PROPERTY;
    using cOverlayControl::getEnabled;
    using cOverlayControl::setEnabled;

    static constexpr int PUSH = 0;
    static constexpr int TOGGLE = 1;
    static constexpr int THREE_STATE = 2;
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_MOUSE_OVER = 1;
    static constexpr int STATE_PRESSED = 2;
    // How long a flashing tap shows the pressed look, in milliseconds.
    static constexpr long long FLASH_TIME = 300;

    using tDoubleClickFilter = std::function<bool(cOverlayControlButton*)>;

    // Turns the look back to normal after a flashing tap (holds its button uncounted).
    class cOverlayControlButtonTimerEventListener : public zebUtilities::cTimerEventListener
    {
    public:
        ZEB_DECLARE_CLASS(cOverlayControlButtonTimerEventListener)
        explicit cOverlayControlButtonTimerEventListener(cOverlayControlButton* button)
            : mButton(button)
        {
        }
        void timerEventOccurred() override;
        cOverlayControlButton* mButton;
    };

    cOverlayControlButton(zebMath::cRectangle<int>* rectangle, const int& type, const bool& flashOnTap);
    // The rectangle (0, 0, 10, 10).
    cOverlayControlButton(const int& type, const bool& flashOnTap);
    ~cOverlayControlButton() override;

    zebCore::cString* getText() const { return mText.get(); }
    // Null is refused; the button follows the new text and lays out again.
    bool setText(zebCore::cString* text);
    cShadow* getTextShadow() const { return mTextShadow.get(); }
    // Null accepted; the caption takes the same shadow.
    bool setTextShadow(cShadow* shadow);
    zebCore::cBoolean* getAutoToggle() const { return mAutoToggle.get(); }
    bool setAutoToggle(zebCore::cBoolean* autoToggle);
    zebCore::cBoolean* getToggleState() const { return mToggleState.get(); }
    bool setToggleState(zebCore::cBoolean* state);
    zebCore::cIndeterminateBoolean* getIndeterminateToggleState() const { return mIndeterminateState.get(); }
    bool setIndeterminateToggleState(zebCore::cIndeterminateBoolean* state);
    // A push button's set of image button pictures, a toggle's of toggle pictures; null
    // accepted. The look goes back to normal and the button lays out again.
    cImageSet* getImageSet() const { return mImageSet.get(); }
    void setImageSet(cImageSet* imageSet);
    zebCore::cNumber<float>* getImageScale() const { return mImageScale.get(); }
    bool setImageScale(zebCore::cNumber<float>* scale);
    // 0 puts the caption under the image and lets it widen the button; otherwise only the
    // image decides the width.
    int getTextPosition() const { return mTextPosition; }
    void setTextPosition(const int& position) { mTextPosition = position; }
    bool getFlashOnTap() const { return mFlashOnTap; }
    void setFlashOnTap(const bool& flash) { mFlashOnTap = flash; }
    // The toggle state a three-valued 2 maps to, and the values true and false map to.
    bool getIndeterminateAsToggle() const { return mIndeterminateAsToggle; }
    void setIndeterminateAsToggle(const bool& value) { mIndeterminateAsToggle = value; }
    int getToggleOnValue() const { return mToggleOnValue; }
    void setToggleOnValue(const int& value) { mToggleOnValue = value; }
    int getToggleOffValue() const { return mToggleOffValue; }
    void setToggleOffValue(const int& value) { mToggleOffValue = value; }
    // Asked before a double click acts; false stops it.
    void setDoubleClickFilter(const tDoubleClickFilter& filter) { mDoubleClickFilter = filter; }
    int getType() const { return mType; }
    void setType(const int& type);
    int getState() const { return mState; }
    cTextRegion* getCaption() const { return mCaption.get(); }
    zebUtilities::cTimer* getResetTimer() const { return mResetTimer.get(); }
    void cancelReset();
    // The normal picture's size times the image scale, truncated; (0, 0) without one.
    zebMath::Vector2<int> getScaledImageSize(cOverlayControlRenderer* renderer) const;

    // While true no button shows the look under the pointer or follows the pointer's moves.
    static void setHoverDisabled(bool disabled);
    static bool isHoverDisabled();

    virtual bool hasImageSet() const { return mImageSet.get() != nullptr; }
    // The point (in the control's coordinates) is on the button; precisely, a picture-only
    // button counts its picture only.
    virtual bool hitTest(const zebMath::cPoint2<int>& point, const bool& precise) const;
    virtual void drawText(cOverlayControlRenderer* renderer, const cHorizontalAlignmentType* horizontal,
                          const cVerticalAlignmentType* vertical, const zebMath::cColor4<float>& fill,
                          const zebMath::cColor4<float>& outline);
    virtual void drawImage(cOverlayControlRenderer* renderer);
    virtual zebCore::cString getDisplayText() const;
    virtual const zebMath::cColor4<float>& getTextColor(const int& state, const bool& enabled) const;
    virtual cImageSet::tImage* getImage(const int& state, const bool& enabled, cImageSet::tFactory* factory) const;
    // Stores the look and repaints (the whole view when asked); the event type that caused
    // it is for subclasses.
    virtual void setState(const int& state, const bool& fullRepaint, const zebCore::cObject* cause);
    virtual void performClick();
    virtual void performDoubleClick();

    // cOverlayControl
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Sizes the button to its picture and caption while auto size is on.
    void validate(cOverlayControlRenderer* renderer) override;
    void draw(cOverlayControlRenderer* renderer) override;
    void visibleChanged() override;
    void gestureEnded(const cGestureEvent* event) override;
    cOverlayControl* gestureEvent(const cGestureEvent* event) override;
    cOverlayControl* mouseEvent(cMouseEvent* event) override;
    void mouseMotionEvent(cMouseEvent* event) override;

protected:
    // Whether the toggle state counts (a toggle or three-state button that is on).
    bool isToggled() const;
    bool isHover(const int& state) const { return state == STATE_MOUSE_OVER && !isHoverDisabled(); }
    // The picture that decides the size: up or unchecked.
    cImageSet::tImage* getNormalImage(cImageSet::tFactory* factory) const;
    // Sets the three-valued state; true when it changed.
    bool changeIndeterminate(int value);

private:
    // Listens to the text, and to the toggle states the type uses.
    void listen(bool on);

    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<cShadow> mTextShadow;
    zebTypes::tPointer<zebCore::cBoolean> mAutoToggle;
    zebTypes::tPointer<zebCore::cBoolean> mToggleState;
    zebTypes::tPointer<zebCore::cIndeterminateBoolean> mIndeterminateState;
    int mType;
    int mTextPosition = 0;
    zebTypes::tPointer<cTextRegion> mCaption;
    zebTypes::tPointer<cImageSet> mImageSet;
    zebTypes::tPointer<zebCore::cNumber<float>> mImageScale;
    bool mIndeterminateAsToggle = true;
    int mToggleOnValue = 1;
    int mToggleOffValue = 0;
    bool mSyncing = false;
    tDoubleClickFilter mDoubleClickFilter;
    int mState = STATE_NORMAL;
    bool mFlashOnTap;
    zebTypes::tPointer<zebUtilities::cTimer> mResetTimer;
    zebTypes::tPointer<cOverlayControlButtonTimerEventListener> mResetListener;
};

} // namespace zebUI
