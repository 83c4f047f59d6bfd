/*
 * Holds the state overlay widgets share and turns changes of it into layout and paint requests.
 * The enabled, visible and alpha values are observable objects, so a change made directly on one
 * of them comes back through propertyChange, while a moved or resized rectangle reports through
 * the nested listener. The need for layout climbs the parent chain as the invalid flag; the wish
 * to be painted is the repaint request, which paint lowers. Replacing a value object must move the
 * listener with it, or later changes go unnoticed.
 */
#include "UI/Overlay/cOverlayControl.h"

#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlContainer.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

namespace zebUI {

namespace {

bool gDrawControlOutlines = false;
bool gDrawContainerOutlines = false;
bool gDrawMouseOverOutline = false;

bool isFrom(const zebCore::cPropertyChangeEvent* event, const zebCore::cEventProducer* producer)
{
    return producer != nullptr && event->getSource() == producer;
}

} // namespace

cOverlayControl::cOverlayControlRectangleListener::cOverlayControlRectangleListener(cOverlayControl* control)
    : mControl(control)
{
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
}

void cOverlayControl::cOverlayControlRectangleListener::locationChanged(zebCore::cPropertyChangeEvent*)
{
    if (mControl != nullptr)
        mControl->locationChanged();
}

void cOverlayControl::cOverlayControlRectangleListener::sizeChanged(zebCore::cPropertyChangeEvent*)
{
    if (mControl != nullptr)
        mControl->sizeChanged();
}

cOverlayControl::cOverlayControl()
    : cOverlayControl(nullptr)
{
}

cOverlayControl::cOverlayControl(zebMath::cRectangle<int>* rectangle)
    : mRectangle(rectangle != nullptr ? rectangle : new zebMath::cRectangle<int>(0, 0, 10, 10))
    , mAutoSize(new zebCore::cBoolean(true))
    , mEnabled(new zebCore::cBoolean(true))
    , mVisible(new zebCore::cBoolean(true))
    , mAlpha(new zebCore::cNumber<float>(1.0f))
    , mMouseOver(new zebCore::cBoolean(false))
    , mRepaintRequest(new zebCore::cBoolean(false))
    , mCursor(cMouseCursorType::ARROW.get())
    , mRectangleListener(new cOverlayControlRectangleListener(this))
{
    mRectangleListener->setRectangle(mRectangle.get());
    mEnabled->addPropertyChangeListener(this);
    mVisible->addPropertyChangeListener(this);
    mAlpha->addPropertyChangeListener(this);
}

cOverlayControl::~cOverlayControl()
{
    // The back pointer goes first: a report raised while the rectangle is being detached then
    // finds null and can't reach a half-destroyed control. The value objects can be held elsewhere
    // and outlive the control, so it has to leave them as well.
    mRectangleListener->mControl = nullptr;
    mRectangleListener->setRectangle(nullptr);
    mEnabled->removePropertyChangeListener(this);
    mVisible->removePropertyChangeListener(this);
    mAlpha->removePropertyChangeListener(this);
}

bool cOverlayControl::setRectangle(zebMath::cRectangle<int>* rectangle)
{
    if (rectangle == nullptr)
        return false;
    mRectangle = rectangle;
    mRectangleListener->setRectangle(rectangle);
    repaint();
    return true;
}

bool cOverlayControl::setAutoSize(zebCore::cBoolean* autoSize)
{
    if (autoSize == nullptr)
        return false;
    mAutoSize = autoSize;
    return true;
}

bool cOverlayControl::replaceSwitch(const zebCore::cProperty* property, zebTypes::tPointer<zebCore::cBoolean>& member,
                                    zebCore::cBoolean* value)
{
    if (value == nullptr)
        return false;
    // Read before the swap, since member holds the new object afterwards. A swap changes no value
    // inside either boolean, so propertyChange doesn't report it; when true is replaced by false,
    // the layout and repaint must be asked for here.
    const bool changed = value->get() != member->get();
    setObservedObjectProperty(this, property, member, value, this, nullptr, nullptr);
    if (changed) {
        invalidate();
        repaint();
    }
    return true;
}

bool cOverlayControl::setEnabled(zebCore::cBoolean* enabled) { return replaceSwitch(ENABLED_PROPERTY, mEnabled, enabled); }

bool cOverlayControl::setVisible(zebCore::cBoolean* visible) { return replaceSwitch(VISIBLE_PROPERTY, mVisible, visible); }

bool cOverlayControl::setAlpha(zebCore::cNumber<float>* alpha)
{
    if (alpha == nullptr)
        return false;
    mAlpha->removePropertyChangeListener(this);
    mAlpha = alpha;
    mAlpha->addPropertyChangeListener(this);
    return true;
}

bool cOverlayControl::setMouseOver(zebCore::cBoolean* mouseOver)
{
    if (mouseOver == nullptr)
        return false;
    mouseOver->set(mMouseOver->get());
    mMouseOver = mouseOver;
    return true;
}

bool cOverlayControl::setRepaintRequest(zebCore::cBoolean* request)
{
    if (request == nullptr)
        return false;
    mRepaintRequest = request;
    return true;
}

void cOverlayControl::setAnimator(cOverlayControlAnimator* animator) { mAnimator = animator; }

bool cOverlayControl::setParent(cOverlayControlContainer* parent)
{
    // Keeps the old parent alive for parentChanged, which still reads its visible value after
    // mParent has moved on.
    const zebTypes::tPointer<cOverlayControlContainer> old(mParent);
    mParent = parent;
    // The flag may have gone up while there was no parent to tell, so a control still needing
    // layout passes it on now.
    if (parent != nullptr && mInvalid)
        parent->invalidate();
    parentChanged(parent, old.get());
    return true;
}

void cOverlayControl::setCursor(const cMouseCursorType* cursor) { mCursor = cursor; }

void cOverlayControl::invalidate()
{
    mInvalid = true;
    if (mParent != nullptr)
        mParent->invalidate();
}

bool cOverlayControl::hasFocus() const { return mParent != nullptr && mParent->findKeyFocusLeaf(false) == this; }

void cOverlayControl::requestFocus(const bool& focused)
{
    // While the control is disabled, asking for the focus counts as giving it up: the parent is
    // then handed null.
    const bool wanted = focused && mEnabled->get();
    if (mParent != nullptr)
        mParent->setKeyFocusControl(wanted ? this : nullptr);
    else
        focusChanged(wanted);
}

void cOverlayControl::repaintAll()
{
    // Raised before the request, so an observer told of the request already reads isRepaintAll as
    // true.
    mFullRepaint = true;
    mRepaintRequest->set(false);
    repaint();
}

zebMath::cRectangle<int>* cOverlayControl::getRectangleIn(cOverlayControl* relativeTo)
{
    return getControlRectangle(this, relativeTo);
}

void cOverlayControl::paint(cOverlayControlRenderer* renderer, const bool& parentVisible, const float& parentAlpha,
                            const int& x, const int& y)
{
    if (parentVisible && mVisible->get() && renderer != nullptr) {
        // With a parent alpha of 0.5 and an own alpha of 0.5 the control draws at 0.25; with x at
        // 100 and a location of 20 its origin lies at 120.
        renderer->getAlpha()->set(parentAlpha * mAlpha->get());
        const zebMath::cPoint2<int>* location = mRectangle->getLocation();
        const zebMath::cDimension2<int>* size = mRectangle->getSize();
        renderer->getOrigin()->setBounds(x + location->x, y + location->y, size->x, size->y);
        draw(renderer);
        renderer->setColor(1.0f, 1.0f, 1.0f, 1.0f);
        renderer->getAlpha()->set(1.0f);
        renderer->getOrigin()->setBounds(0, 0, 0, 0);
    }
    // Done after draw and for a hidden control too, so no request lingers; a repaint asked for on
    // this control inside draw is dropped here as well.
    mRepaintRequest->set(false);
    mFullRepaint = false;
}

void cOverlayControl::validate(cOverlayControlRenderer*) { mInvalid = false; }

// Without a parent both arguments are ignored and the answer is the live rectangle, not a copy:
// changing it moves the control.
zebMath::cRectangle<int>* cOverlayControl::getControlRectangle(cOverlayControl* control, cOverlayControl* relativeTo)
{
    if (mParent != nullptr)
        return mParent->getControlRectangle(control, relativeTo);
    return mRectangle.get();
}

void cOverlayControl::repaint() { mRepaintRequest->set(true); }

void cOverlayControl::clearRepaintRequest()
{
    mRepaintRequest->set(false);
    mFullRepaint = false;
}

void cOverlayControl::parentChanged(cOverlayControlContainer* newParent, cOverlayControlContainer* oldParent)
{
    const bool visible = mVisible->get();
    // Only the immediate parent's switch is read, not those further up. Taking a visible control
    // from a visible parent to null gives before true and after false, so the hook runs; a hidden
    // control gives false twice and the hook stays quiet.
    const bool before = visible && oldParent != nullptr && oldParent->getVisible()->get();
    const bool after = visible && newParent != nullptr && newParent->getVisible()->get();
    if (before != after)
        visibleChanged();
}

void cOverlayControl::focusChanged(const bool& focused)
{
    if (mFocusCallback)
        mFocusCallback(this, focused);
    repaint();
}

void cOverlayControl::switchChanged(bool visibility)
{
    // The focus is given up before the visibleChanged hook runs, whichever way the visibility
    // went.
    if (visibility && mParent != nullptr && hasFocus())
        requestFocus(false);
    if (mParent != nullptr)
        invalidate();
    else
        mInvalid = true;
    repaint();
    if (visibility)
        visibleChanged();
    else
        enabledChanged();
}

// The source picks the reaction. Only the current objects are compared, so an event from a value
// object already replaced matches none and is dropped.
void cOverlayControl::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    if (isFrom(event, mEnabled.get()))
        switchChanged(false);
    else if (isFrom(event, mVisible.get()))
        switchChanged(true);
    else if (isFrom(event, mAlpha.get()))
        repaint();
}

bool cOverlayControl::isDrawControlOutlines() { return gDrawControlOutlines; }
void cOverlayControl::setDrawControlOutlines(bool on) { gDrawControlOutlines = on; }
bool cOverlayControl::isDrawContainerOutlines() { return gDrawContainerOutlines; }
void cOverlayControl::setDrawContainerOutlines(bool on) { gDrawContainerOutlines = on; }
bool cOverlayControl::isDrawMouseOverOutline() { return gDrawMouseOverOutline; }
void cOverlayControl::setDrawMouseOverOutline(bool on) { gDrawMouseOverOutline = on; }

} // namespace zebUI

// No factory, as draw is pure virtual and the class can't be instantiated by itself.
ZEB_DEFINE_CLASS(zebUI::cOverlayControl, ZEB_NO_FACTORY, zebCore::cEventProducer, zebCore::cPropertyChangeListener,
                 zebUI::cKeyEventListener)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControl, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControl, VISIBLE_PROPERTY, "visible", zebCore::cBoolean, nullptr, nullptr)
