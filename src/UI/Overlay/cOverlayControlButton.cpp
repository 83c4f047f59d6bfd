/*
 * Draws an overlay button and turns mouse events, one-finger gestures and timer events into a
 * stored look, a changed toggle state and a fired action. Input handlers set the look through
 * setState() and then call performClick() or performDoubleClick(), which change the value objects
 * and fire the action. Those value objects are watched, so a change from outside reaches
 * propertyChange() as well, which keeps the two toggle states in step and asks for a repaint.
 * validate() sizes the button and draw() paints it, both from the same image set, scale and
 * caption.
 */
#include "UI/Overlay/cOverlayControlButton.h"

#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlColorDefines.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

namespace zebUI {

namespace {

// One flag shared by all buttons. isHover() reads it at drawing time, so a stored STATE_MOUSE_OVER
// is then drawn as normal; changing the flag repaints nothing by itself.
bool gHoverDisabled = false;

using tToggleType = cImageToggleButtonImageSetType;

} // namespace

void cOverlayControlButton::cOverlayControlButtonTimerEventListener::timerEventOccurred()
{
    // The destructor of the button clears mButton, so an event that still arrives afterwards ends
    // here.
    if (mButton == nullptr)
        return;
    // The look is reset and the timer stopped on the first event, which makes each flash end once
    // instead of repeating every FLASH_TIME.
    mButton->setState(STATE_NORMAL, false, nullptr);
    mButton->cancelReset();
}

cOverlayControlButton::cOverlayControlButton(zebMath::cRectangle<int>* rectangle, const int& type,
                                             const bool& flashOnTap)
    : cOverlayControl(rectangle)
    , mText(new zebCore::cString(""))
    , mAutoToggle(new zebCore::cBoolean(true))
    , mToggleState(new zebCore::cBoolean(false))
    , mIndeterminateState(new zebCore::cIndeterminateBoolean(0))
    , mType(type)
    , mCaption(new cTextRegion())
    , mImageScale(new zebCore::cNumber<float>(1.0f))
    , mFlashOnTap(flashOnTap)
{
    const zebMath::cColor4<float>& caption = OVERLAY_COLORS[2];
    // The caption gets its own colour object rather than the palette entry, because drawText()
    // later writes new values into it and must not change OVERLAY_COLORS.
    mCaption->setTextColor(new zebMath::cColor4<float>(caption.x, caption.y, caption.z, caption.w));
    mCaption->setBottomUp(new zebCore::cBoolean(false));
    // Comes last because listen() needs mType and the value objects to be in place.
    listen(true);
}

cOverlayControlButton::cOverlayControlButton(const int& type, const bool& flashOnTap)
    : cOverlayControlButton(nullptr, type, flashOnTap)
{
}

cOverlayControlButton::~cOverlayControlButton()
{
    // Detaches from the value objects first: they may be shared with other owners and outlive the
    // button, and would otherwise keep calling a destroyed listener.
    listen(false);
    cancelReset();
    // The timer and its listener are created together on the first flashing tap, so testing one
    // covers both. The listener holds a plain pointer back to the button, which is cleared in case
    // something else still holds the listener.
    if (mResetListener) {
        mResetTimer->removeTimerEventListener(mResetListener.get());
        mResetListener->mButton = nullptr;
    }
}

void cOverlayControlButton::listen(bool on)
{
    // Picks the producers from the current mType: a push button watches its text, a toggle also
    // mToggleState, a three-state button all three. Adding and removing must see the same type and
    // the same objects, or a registration is left behind.
    zebCore::cEventProducer* watched[3] = {mText.get(), mType >= TOGGLE ? mToggleState.get() : nullptr,
                                           mType == THREE_STATE ? mIndeterminateState.get() : nullptr};
    for (zebCore::cEventProducer* producer : watched) {
        if (producer == nullptr)
            continue;
        if (on)
            producer->addPropertyChangeListener(this);
        else
            producer->removePropertyChangeListener(this);
    }
}

bool cOverlayControlButton::setText(zebCore::cString* text)
{
    if (text == nullptr)
        return false;
    // Hands this over as the observer, so the listener registration moves from the old string to
    // the new one and later edits inside the new string reach propertyChange().
    setObservedObjectProperty(this, TEXT_PROPERTY, mText, text, this, nullptr, nullptr);
    invalidate();
    return true;
}

bool cOverlayControlButton::setTextShadow(cShadow* shadow)
{
    setObjectProperty(this, TEXT_SHADOW_PROPERTY, mTextShadow, shadow);
    // The caption does the drawing, so it needs the shadow too; mTextShadow is what
    // getTextShadow() reports.
    mCaption->setShadow(shadow);
    return true;
}

bool cOverlayControlButton::setAutoToggle(zebCore::cBoolean* autoToggle)
{
    return setNonNullObjectProperty(this, AUTO_TOGGLE_PROPERTY, mAutoToggle, autoToggle);
}

bool cOverlayControlButton::setToggleState(zebCore::cBoolean* state)
{
    if (state == nullptr)
        return false;
    // The observer is chosen by the same rule as in listen(). A push button passes null here,
    // since a later setType() will add the registration itself when the type becomes a toggle.
    setObservedObjectProperty(this, TOGGLE_STATE_PROPERTY, mToggleState, state,
                              mType >= TOGGLE ? static_cast<zebCore::cPropertyChangeListener*>(this) : nullptr,
                              nullptr, nullptr);
    repaint();
    return true;
}

bool cOverlayControlButton::setIndeterminateToggleState(zebCore::cIndeterminateBoolean* state)
{
    if (state == nullptr)
        return false;
    // Observed for THREE_STATE alone, again matching listen(); for the other types the object is
    // stored without being followed.
    setObservedObjectProperty(this, INDETERMINATE_TOGGLE_STATE_PROPERTY, mIndeterminateState, state,
                              mType == THREE_STATE ? static_cast<zebCore::cPropertyChangeListener*>(this) : nullptr,
                              nullptr, nullptr);
    repaint();
    return true;
}

void cOverlayControlButton::setImageSet(cImageSet* imageSet)
{
    mImageSet = imageSet;
    // Assigned directly instead of through setState(), so no subclass override runs here;
    // invalidate() asks for the new layout.
    mState = STATE_NORMAL;
    invalidate();
}

bool cOverlayControlButton::setImageScale(zebCore::cNumber<float>* scale)
{
    if (scale == nullptr)
        return false;
    // The scale object is kept but not watched by listen(). Changing the number inside it does not
    // trigger a new layout from this class, whereas setting another object does.
    mImageScale = scale;
    invalidate();
    return true;
}

void cOverlayControlButton::setType(const int& type)
{
    if (type == mType)
        return;
    // Must run before mType changes, because listen() derives the watched objects from it. Going
    // from THREE_STATE to TOGGLE with the order reversed would leave the button registered with
    // mIndeterminateState.
    listen(false);
    mType = type;
    listen(true);
    repaint();
}

void cOverlayControlButton::cancelReset()
{
    if (mResetTimer)
        mResetTimer->stop();
}

void cOverlayControlButton::setHoverDisabled(bool disabled) { gHoverDisabled = disabled; }

bool cOverlayControlButton::isHoverDisabled() { return gHoverDisabled; }

bool cOverlayControlButton::isToggled() const { return mType != PUSH && mToggleState->get(); }

// The size is taken from the up or unchecked picture whatever the current state is, so hovering or
// pressing does not resize the button.
cImageSet::tImage* cOverlayControlButton::getNormalImage(cImageSet::tFactory* factory) const
{
    if (!mImageSet)
        return nullptr;
    if (mType == PUSH)
        return mImageSet->getImage(cImageButtonImageSetType::UP_IMAGE.get(), factory);
    return mImageSet->getImage(tToggleType::UNCHECKED_IMAGE.get(), factory);
}

// Each side is scaled and cut to a whole number on its own: a 15 x 10 picture at scale 1.5 gives
// 22 x 15. A null renderer means the image set is asked without a factory, as hitTest() does.
zebMath::Vector2<int> cOverlayControlButton::getScaledImageSize(cOverlayControlRenderer* renderer) const
{
    const cImageSet::tImage* image = getNormalImage(renderer != nullptr ? renderer->getImageFactory() : nullptr);
    const zebMath::cDimension2<int>* size = image != nullptr ? image->getDimensions() : nullptr;
    if (size == nullptr)
        return {};
    const float scale = mImageScale->get();
    return {static_cast<int>(static_cast<float>(size->x) * scale), static_cast<int>(static_cast<float>(size->y) * scale)};
}

void cOverlayControlButton::validate(cOverlayControlRenderer* renderer)
{
    // Without an image set the rectangle keeps the size it was given, even with auto size on. With
    // one, a 30 x 24 scaled picture and a 40 x 12 caption give a width of max(30, 40) = 40 when
    // mTextPosition is 0, and a height of 24 + 12 + 3 = 39.
    if (mImageSet && getAutoSize()->get()) {
        zebMath::Vector2<int> size = getScaledImageSize(renderer);
        if (!mText->isEmpty() && renderer != nullptr) {
            // Measures getDisplayText(), the same string drawText() draws, so a subclass that
            // overrides it gets a matching size.
            mCaption->setText(new zebCore::cString(getDisplayText()));
            // Measured without the bounds of the last drawing, so that a longer text widens
            // the button again.
            mCaption->getRectangle()->setBounds(0, 0, -1, -1);
            const zebMath::Vector2<int> caption = renderer->getTextRegionSize(mCaption.get());
            if (mTextPosition == 0)
                size.x = std::max(size.x, caption.x);
            size.y += caption.y + 3;
        }
        zebMath::cDimension2<int>* own = getRectangle()->getSize();
        const int values[2] = {size.x, size.y};
        own->setValues(values, 2);
    }
    cOverlayControl::validate(renderer);
}

void cOverlayControlButton::draw(cOverlayControlRenderer* renderer)
{
    int fill = 5;
    int outline = 9;
    if (mState == STATE_PRESSED) {
        fill = 1;
        outline = 6;
    } else if (isHover(mState)) {
        fill = 6;
        outline = 6;
    }
    const zebMath::cColor4<float>& fillColor = OVERLAY_COLORS[fill];
    const zebMath::cColor4<float>& outlineColor = OVERLAY_COLORS[outline];
    // With a picture the state shows through the picture and the text colour; the fill and outline
    // are merely handed to drawText(), whose version here ignores them but an override may use
    // them.
    if (mImageSet) {
        drawImage(renderer);
        drawText(renderer, cHorizontalAlignmentType::CENTER.get(), cVerticalAlignmentType::BOTTOM.get(), fillColor,
                 outlineColor);
        return;
    }
    // Toggle and three-state buttons without an image set draw nothing here, not even their
    // caption.
    if (mType != PUSH)
        return;
    const zebMath::cDimension2<int>* size = getRectangle()->getSize();
    renderer->setColor(fillColor);
    renderer->fillRectangle(0, 0, size->x, size->y, 0, true);
    renderer->setColor(outlineColor);
    renderer->drawRectangle(0, 0, size->x - 1, size->y - 1, 1, 0, true);
    drawText(renderer, cHorizontalAlignmentType::CENTER.get(), cVerticalAlignmentType::CENTER.get(), fillColor,
             outlineColor);
}

void cOverlayControlButton::drawImage(cOverlayControlRenderer* renderer)
{
    cImageSet::tFactory* factory = renderer->getImageFactory();
    const bool enabled = getEnabled()->get();
    cImageSet::tImage* image = getImage(mState, enabled, factory);
    // A set may lack a picture for the current state, so the normal one stands in; if that is
    // missing too, or has no size, no picture is drawn.
    if (image == nullptr)
        image = getImage(STATE_NORMAL, enabled, factory);
    const zebMath::cDimension2<int>* pixels = image != nullptr ? image->getDimensions() : nullptr;
    if (pixels == nullptr)
        return;
    const float scale = mImageScale->get();
    const int w = static_cast<int>(static_cast<float>(pixels->x) * scale);
    const int h = static_cast<int>(static_cast<float>(pixels->y) * scale);
    const zebMath::cDimension2<int>* size = getRectangle()->getSize();
    // Centred across the button: a 30 wide picture in a 40 wide button starts at 5. With a caption
    // it moves to the top edge, because draw() aligns the text to the bottom.
    const int x = (size->x - w) / 2;
    const int y = mText->isEmpty() ? (size->y - h) / 2 : 0;
    renderer->setColor(1.0f, 1.0f, 1.0f, 1.0f);
    renderer->drawImage(image, x, y, w, h);
}

void cOverlayControlButton::drawText(cOverlayControlRenderer* renderer, const cHorizontalAlignmentType* horizontal,
                                     const cVerticalAlignmentType* vertical, const zebMath::cColor4<float>&,
                                     const zebMath::cColor4<float>&)
{
    const zebCore::cString text = getDisplayText();
    // Replaces the caption's string when the text differs, so repeated drawing of an unchanged
    // text creates no new caption string.
    if (!mCaption->getText()->equals(text))
        mCaption->setText(new zebCore::cString(text));
    const zebMath::cColor4<float>& color = getTextColor(mState, getEnabled()->get());
    const float values[4] = {color.x, color.y, color.z, color.w};
    mCaption->getTextColor()->setValues(values, 4);
    mCaption->setHorizontalTextAlignment(horizontal);
    mCaption->setVerticalTextAlignment(vertical);
    const zebMath::cDimension2<int>* size = getRectangle()->getSize();
    // Gives the caption the whole button to align in, replacing the -1 bounds that validate() set
    // for measuring.
    mCaption->getRectangle()->setBounds(0.0f, 0.0f, static_cast<float>(size->x), static_cast<float>(size->y));
    renderer->drawTextRegion(mCaption.get());
}

zebCore::cString cOverlayControlButton::getDisplayText() const { return zebCore::cString(*mText); }

// Returns a reference into the palette, so colours loaded later show at the next drawing. Disabled
// wins over every other state.
const zebMath::cColor4<float>& cOverlayControlButton::getTextColor(const int& state, const bool& enabled) const
{
    int index = 2;
    const bool pressed = state == STATE_PRESSED;
    const bool hover = isHover(state);
    if (!enabled) {
        index = 3;
    } else if (!mImageSet) {
        index = pressed || isToggled() || hover ? 2 : 0;
    } else if (mType != THREE_STATE) {
        // With pictures, pressed or on gives 0, hover 1 and the rest 2; a toggle that is on
        // therefore keeps colour 0 under the pointer.
        index = pressed || isToggled() ? 0 : hover ? 1 : 2;
    } else {
        const int value = mIndeterminateState->get();
        // The three-valued state decides here, not mToggleState. Value 1 gives 0 even under the
        // pointer, value 2 gives 1 with or without hover, and value 0 gives 2 unless hovered or
        // pressed.
        index = pressed || value == 1 ? 0 : hover ? 1 : value == 2 ? 1 : 2;
    }
    return OVERLAY_COLORS[index];
}

cImageSet::tImage* cOverlayControlButton::getImage(const int& state, const bool& enabled,
                                                   cImageSet::tFactory* factory) const
{
    if (!mImageSet)
        return nullptr;
    const bool pressed = state == STATE_PRESSED;
    const bool hover = isHover(state);
    if (mType == PUSH) {
        if (!enabled)
            return mImageSet->getImage(cImageButtonImageSetType::DISABLED_IMAGE.get());
        const cImageButtonImageSetType* kind = hover     ? cImageButtonImageSetType::MOUSE_OVER_IMAGE.get()
                                               : pressed ? cImageButtonImageSetType::DOWN_IMAGE.get()
                                                         : cImageButtonImageSetType::UP_IMAGE.get();
        return mImageSet->getImage(kind, factory);
    }
    // The checked and three-valued lookups exist on the toggle image set, so any other kind yields
    // null and drawImage() draws nothing.
    const auto* toggles = dynamic_cast<const cImageToggleButtonImageSet*>(mImageSet.get());
    if (toggles == nullptr)
        return nullptr;
    if (mType == TOGGLE)
        return toggles->getImageForCheckedState(mToggleState->get(), enabled, hover, pressed);
    return toggles->getImageForToggleState(mIndeterminateState->get(), enabled, hover, pressed);
}

void cOverlayControlButton::setState(const int& state, const bool& fullRepaint, const zebCore::cObject*)
{
    mState = state;
    if (fullRepaint)
        repaintAll();
    else
        repaint();
}

bool cOverlayControlButton::changeIndeterminate(int value)
{
    // Compares the value read back after set(), not the value asked for, so a set that had no
    // lasting effect returns false and the callers fire no action.
    const int before = mIndeterminateState->get();
    mIndeterminateState->set(value);
    return mIndeterminateState->get() != before;
}

void cOverlayControlButton::performClick()
{
    // Listeners called below may drop the last other reference to the button; this counted pointer
    // keeps it alive until the method returns.
    const zebTypes::tPointer<cOverlayControlButton> self(this);
    // With auto toggle off the action fires and the state stays as it is, leaving any change to
    // the listeners.
    if (!mAutoToggle->get() || mType == PUSH) {
        fireActionPerformed();
    } else if (mType == TOGGLE) {
        const bool before = mToggleState->get();
        mToggleState->set(!before);
        if (mToggleState->get() != before)
            fireActionPerformed();
    } else {
        const int value = mIndeterminateState->get();
        // Clicks go 0 to 1, 1 to 2 and 2 back to 1, so once on, clicking alternates between on and
        // indeterminate; performDoubleClick() is the way back to 0.
        if (changeIndeterminate(value == 0 ? 1 : value == 1 ? 2 : 1))
            fireActionPerformed();
    }
}

void cOverlayControlButton::performDoubleClick()
{
    if (mDoubleClickFilter && !mDoubleClickFilter(this))
        return;
    // For push buttons, plain toggles and manual toggling a double click acts like one more click.
    if (!mAutoToggle->get() || mType != THREE_STATE) {
        performClick();
        return;
    }
    const zebTypes::tPointer<cOverlayControlButton> self(this);
    const int value = mIndeterminateState->get();
    // Switches between off and on without passing indeterminate: 0 becomes 1, while 1 and 2 become
    // 0.
    if (changeIndeterminate(value == 0 ? 1 : 0))
        fireActionPerformed();
}

bool cOverlayControlButton::hitTest(const zebMath::cPoint2<int>& point, const bool& precise) const
{
    const zebMath::cDimension2<int>* size = getRectangle()->getSize();
    // The box of the centred picture counts, not its transparent pixels. For a 20 x 10 picture in
    // a 40 x 30 button that is x from 10 up to but not including 30 and y from 10 up to 20. A
    // picture without a size gives an empty box that no point hits.
    if (precise && mImageSet && mText->isEmpty()) {
        const zebMath::Vector2<int> image = getScaledImageSize(nullptr);
        const float left = static_cast<float>(size->x) / 2.0f - static_cast<float>(image.x) / 2.0f;
        const float top = static_cast<float>(size->y) / 2.0f - static_cast<float>(image.y) / 2.0f;
        const float px = static_cast<float>(point.x);
        const float py = static_cast<float>(point.y);
        return left <= px && px < left + static_cast<float>(image.x) && top <= py &&
               py < top + static_cast<float>(image.y);
    }
    return 0 <= point.x && point.x < size->x && 0 <= point.y && point.y < size->y;
}

void cOverlayControlButton::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    if (source == mText.get()) {
        invalidate();
        repaint();
    } else if (source == mIndeterminateState.get()) {
        // Marks the toggle update below as an echo. Without it, going from 0 to 2 would set the
        // toggle to true by default, and that event would write mToggleOnValue, 1, over the 2.
        mSyncing = true;
        const int value = mIndeterminateState->get();
        mToggleState->set(value == 0 ? false : value == 1 ? true : mIndeterminateAsToggle);
        mSyncing = false;
        repaint();
    } else if (source == mToggleState.get() && !mSyncing) {
        // A change made on the toggle state is carried to the three-valued one, whose own event
        // then maps back through the branch above. With the default values true gives 1 and then
        // true again, so the exchange settles.
        if (mType == THREE_STATE)
            changeIndeterminate(mToggleState->get() ? mToggleOnValue : mToggleOffValue);
        repaint();
    } else {
        cOverlayControl::propertyChange(event);
    }
}

// Clears a pressed or hover look, so a button hidden in that state does not come back with it.
void cOverlayControlButton::visibleChanged() { setState(STATE_NORMAL, false, nullptr); }

void cOverlayControlButton::gestureEnded(const cGestureEvent*) { setState(STATE_NORMAL, false, nullptr); }

cOverlayControl* cOverlayControlButton::mouseEvent(cMouseEvent* event)
{
    if (!getEnabled()->get())
        return cOverlayControl::mouseEvent(event);
    // The action may release the button, yet this is still returned at the end, so a reference is
    // held for the whole handler.
    const zebTypes::tPointer<cOverlayControlButton> self(this);
    const cMouseEventType* type = event->getType();
    if (type == cMouseEventType::PRESSED.get()) {
        setState(STATE_PRESSED, false, type);
    } else if (type == cMouseEventType::RELEASED.get()) {
        setState(STATE_MOUSE_OVER, false, type);
    } else if (type == cMouseEventType::CLICKED.get()) {
        // The look is set before the action runs, so a look chosen by a listener is not
        // overwritten afterwards.
        setState(STATE_MOUSE_OVER, false, type);
        performClick();
    } else if (type == cMouseEventType::DOUBLE_CLICKED.get()) {
        setState(STATE_MOUSE_OVER, false, type);
        performDoubleClick();
    } else {
        return cOverlayControl::mouseEvent(event);
    }
    return this;
}

void cOverlayControlButton::mouseMotionEvent(cMouseEvent* event)
{
    if (isHoverDisabled())
        return;
    const cMouseEventType* type = event->getType();
    if (type == cMouseEventType::ENTERED.get() || type == cMouseEventType::MOVED.get()) {
        const zebMath::cPoint2<int>* at = event->getLocation();
        // Tested on every move, not just on entering, because a button with a picture and no text
        // should light up over the picture and not over the margin around it.
        const bool inside = hitTest(zebMath::cPoint2<int>(at->x, at->y), true);
        setState(inside ? STATE_MOUSE_OVER : STATE_NORMAL, false, type);
    } else if (type == cMouseEventType::EXITED.get()) {
        setState(STATE_NORMAL, false, type);
    }
}

cOverlayControl* cOverlayControlButton::gestureEvent(const cGestureEvent* event)
{
    // Null tells the caller that the gesture was not taken, which also covers touches with more
    // than one finger.
    if (!getEnabled()->get() || event->getTouchCount() != 1)
        return nullptr;
    const zebTypes::tPointer<cOverlayControlButton> self(this);
    const cGestureEventType* type = event->getType();
    if (type == cGestureEventType::BEGIN.get()) {
        setState(STATE_PRESSED, true, type);
        // The touch still counts as a tap while it stays on the button.
        if (auto* producer = dynamic_cast<cGestureEventProducer*>(event->getSource()))
            if (const zebMath::cPoint2<float>* at = event->getLocation()) {
                const zebMath::cDimension2<int>* size = getRectangle()->getSize();
                // The insets are the distances from the touch point to the left, right, top and
                // bottom edges. A touch at (10, 12) on a 40 x 30 button gives 10, 30, 12 and 18.
                producer->setGestureInsets(at->x, static_cast<float>(size->x) - at->x, at->y,
                                           static_cast<float>(size->y) - at->y);
            }
        return this;
    }
    const bool tap = type == cGestureEventType::TAP.get();
    const bool doubleTap = type == cGestureEventType::DOUBLE_TAP.get();
    if (tap || doubleTap) {
        if (mFlashOnTap) {
            setState(STATE_PRESSED, false, type);
            // Built on the first flashing tap and reused after that, so the listener is added
            // once.
            if (!mResetTimer) {
                mResetTimer = new zebUtilities::cTimer(FLASH_TIME, FLASH_TIME);
                mResetListener = new cOverlayControlButtonTimerEventListener(this);
                mResetTimer->addTimerEventListener(mResetListener.get());
            }
            mResetTimer->start();
        } else {
            setState(STATE_NORMAL, false, type);
        }
        // The action runs at once and does not wait for the flash to end.
        if (tap)
            performClick();
        else
            performDoubleClick();
        return this;
    }
    if (type == cGestureEventType::NO_TAP.get()) {
        setState(STATE_NORMAL, false, type);
        return this;
    }
    return nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlButton, ZEB_NO_FACTORY, zebUI::cOverlayControl, zebUI::cActionEventProducer)
ZEB_DEFINE_CLASS(zebUI::cOverlayControlButton::cOverlayControlButtonTimerEventListener, ZEB_NO_FACTORY,
                 zebUtilities::cTimerEventListener)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlButton, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlButton, TEXT_SHADOW_PROPERTY, "text shadow", zebUI::cShadow, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlButton, AUTO_TOGGLE_PROPERTY, "auto toggle", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlButton, TOGGLE_STATE_PROPERTY, "toggle state", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlButton, INDETERMINATE_TOGGLE_STATE_PROPERTY, "indeterminate toggle state",
                    zebCore::cIndeterminateBoolean, nullptr, nullptr)
