/*
 * Shows a popup in a bordered kit window attached to a point of its parent window, and fades it
 * out when it is hidden. displayableChanging() builds the window, showAttachedWindow() picks a
 * side and shows it, startFadeOut() begins the end and finishFadeOut() completes it. mShown stays
 * true from showing until the fade is finished, and it guards against showing or finishing twice.
 * mFadingWindow keeps the window alive if the popup stops being displayable during the fade, and
 * one shared pointer lets a new popup cut short another's fade.
 */
#include "UI/Windows/cNativePopupWindow.h"

#include <cmath>

#include "Math/Tuples/Saturate.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitViewAnimation.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Windows/cMacAttachedWindow.h"
#include "UI/Windows/cMacPopupWindowAnimationDelegate.h"
#include "UI/Windows/cMacWindowDelegate.h"
#include "UI/Windows/cPopupWindow.h"

namespace zebUI {

namespace Side = cMacAttachedWindowSide;
using zebPlatform::KitRect;

namespace {

// The one peer whose fade-out runs.
cNativePopupWindow* gFadingPopupWindow = nullptr;

// A missing colour becomes opaque white.
zebPlatform::KitColor kitColorOf(const zebMath::cColor4<float>* color)
{
    if (color == nullptr)
        return {1, 1, 1, 1};
    const float* c = color->getValues();
    return {c[0], c[1], c[2], c[3]};
}

// The side of the attached window from where its trial frame above the point lies against
// the parent: above or below, extending away from a side edge it crosses (centred when it
// crosses both).
int sideFor(bool above, bool leftOut, bool rightOut)
{
    // Equal flags mean that the frame crosses neither edge or both, and either way it stays
    // centred. Crossing just the right edge makes it extend to the left, and the reverse.
    if (leftOut == rightOut)
        return above ? Side::ABOVE : Side::BELOW;
    if (rightOut)
        return above ? Side::ABOVE_EXTENDING_LEFT : Side::BELOW_EXTENDING_LEFT;
    return above ? Side::ABOVE_EXTENDING_RIGHT : Side::BELOW_EXTENDING_RIGHT;
}

} // namespace

cNativePopupWindow::cNativePopupWindow(cPopupWindow* popup)
    : cNativeWindow(popup)
{
    setActiveListenerEnabled(true);
    // Two bases each have a size listener of their own, so the calls name the base they mean.
    cComponentListener::setSizeListenerEnabled(true);
    cComponentListener::setMaximumSizeListenerEnabled(true);
    cComponentListener::setMinimumSizeListenerEnabled(true);
    cContainerListener::setSizeListenerEnabled(true);
    setVisibleListenerEnabled(true);
    setVisibleVetoListenerEnabled(true);
}

cNativePopupWindow::~cNativePopupWindow()
{
    // A fade that runs would call back into this peer when it ends: it stops here, and the
    // window leaves its parent at once.
    if (mFadeOut) {
        // Cleared before the stop, so that stopping cannot call back into a peer that is half
        // destroyed.
        mFadeOut->setDelegate(nullptr);
        mFadeOut->stopAnimation();
    }
    if (gFadingPopupWindow == this)
        gFadingPopupWindow = nullptr;
    // The model is going: the window's delegate writes nothing more into it.
    if (mWindowDelegate)
        mWindowDelegate->detach();
    // During a fade mAttachedWindow may already be empty, so the fading window is looked at first.
    std::shared_ptr<cMacAttachedWindow> window = mFadingWindow ? mFadingWindow : mAttachedWindow;
    if (window) {
        // The kit window may outlive this peer if others hold it, and must not keep a pointer to
        // the peer's delegate.
        window->setDelegate(nullptr);
        if (zebPlatform::KitWindow* parent = window->parentWindow())
            parent->removeChildWindow(window.get());
        window->orderOut();
        window->setAlphaValue(mSavedAlpha);
    }
    // showAttachedWindow() adds the key listener and finishFadeOut() removes it, so it is still
    // registered exactly while mShown is true.
    if (mShown)
        if (cPopupWindow* popup = getPopupWindow())
            popup->removeKeyEventListener(this);
}

cPopupWindow* cNativePopupWindow::getPopupWindow() const
{
    return dynamic_cast<cPopupWindow*>(getComponent());
}

// Null once the popup is no longer displayable, even while the old window is still fading on the
// screen.
cMacWindow* cNativePopupWindow::getNSWindow() const
{
    return mAttachedWindow.get();
}

cNativePopupWindow* cNativePopupWindow::getFadingPopupWindow()
{
    return gFadingPopupWindow;
}

int cNativePopupWindow::getMaximumInset() const
{
    cPopupWindow* popup = getPopupWindow();
    if (popup == nullptr)
        return 0;
    const int* inset = popup->getInset()->getValues();
    return std::max(std::max(inset[0], inset[1]), std::max(inset[2], inset[3]));
}

// Null when the popup has no parent window, or the parent has no window peer or kit window yet.
zebPlatform::KitWindow* cNativePopupWindow::getParentNSWindow() const
{
    cPopupWindow* popup = getPopupWindow();
    cWindow* parent = popup != nullptr ? popup->getParentWindow() : nullptr;
    auto* peer = parent != nullptr ? dynamic_cast<cNativeWindow*>(parent->getNativeComponent()) : nullptr;
    return peer != nullptr ? peer->getNSWindow() : nullptr;
}

zebPlatform::KitPoint cNativePopupWindow::attachPoint() const
{
    cPopupWindow* popup = getPopupWindow();
    const zebMath::cPoint2<int>* point = popup != nullptr ? popup->getPoint() : nullptr;
    const double x = point != nullptr ? point->x : 0;
    const double y = point != nullptr ? point->y : 0;
    zebPlatform::KitWindow* parent = getParentNSWindow();
    // Turns the model's downward y into the kit's upward y within the parent: in a parent 600
    // high, a point at y 100 lies at 500.
    return {x, (parent != nullptr ? parent->frame().size.height : 0) - y};
}

// Prepares the window when displayable is about to become true and leaves the rest to
// displayableChanged(). It refuses nothing: each path returns false.
bool cNativePopupWindow::displayableChanging(zebCore::cPropertyChangeEvent* event)
{
    auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    cPopupWindow* popup = getPopupWindow();
    if (value == nullptr || !value->get() || popup == nullptr)
        return false;
    zebPlatform::kitAssertMainThread("cNativePopupWindow::displayableChanging");
    zebPlatform::KitWindow* parent = getParentNSWindow();
    // The size is a placeholder; showAttachedWindow() sets the frame from the model before the
    // window appears.
    mContentView = std::make_shared<zebPlatform::KitView>(KitRect(0, 0, 100, 100));
    // What the popup holds stands on its own fill, not on the theme's background: it is drawn
    // in the light look, the one made for such colours, whatever the desktop's theme (a dark
    // theme's slider would all but vanish on a dark popup).
    mContentView->setKeepsLightLook(true);
    mAttachedWindow = cMacAttachedWindow::create(mContentView, attachPoint(), parent, Side::ABOVE, 1.0f);
    cMacAttachedWindow& window = *mAttachedWindow;
    window.setBorderColor(kitColorOf(popup->getBorderColor()));
    window.setBorderWidth(popup->getBorderWidth() != nullptr ? popup->getBorderWidth()->get() : 1.0f);
    window.setBackgroundColor(kitColorOf(popup->getPopupBackgroundColor()));
    window.setViewMargin(2.0f);
    window.setCornerRadius(8.0f);
    applySizeLimits();
    // An earlier delegate is cut off first, so that it writes nothing more into the model.
    if (mWindowDelegate)
        mWindowDelegate->detach();
    // The true makes the delegate ignore moves and resizes: the attach point and the model decide
    // where the popup is and how big, and the window's frame must not be written back.
    mWindowDelegate = std::make_shared<cMacWindowDelegate>(this, popup, true);
    window.setDelegate(mWindowDelegate.get());
    // Keeps the content clear of the border and the rounded corners. The border width loses its
    // fraction first: a width of 1 gives 1 + 8 * 0.5 = 5, and 2.5 gives 2 + 4 = 6.
    const int inset = static_cast<int>(static_cast<float>(static_cast<int>(window.borderWidth())) +
                                       window.cornerRadius() * 0.5f);
    const int insets[4] = {inset, inset, inset, inset};
    getNativeInset()->setValues(insets, 4);
    return false;
}

void cNativePopupWindow::applySizeLimits()
{
    cPopupWindow* popup = getPopupWindow();
    if (popup == nullptr || !mAttachedWindow)
        return;
    // The limits are for the content while the window also holds the inset on both sides. With a
    // largest inset of 8, a minimum of 100 by 50 becomes 116 by 66. The additions saturate because
    // a maximum size may be close to the largest int, where a plain sum would overflow.
    const int twice = zebMath::saturatingAdd(getMaximumInset(), getMaximumInset());
    const zebMath::cDimension2<int>* min = popup->getBounds()->getMinimumSize();
    const zebMath::cDimension2<int>* max = popup->getBounds()->getMaximumSize();
    mAttachedWindow->setMinSize({double(zebMath::saturatingAdd(min->x, twice)), double(zebMath::saturatingAdd(min->y, twice))});
    mAttachedWindow->setMaxSize({double(zebMath::saturatingAdd(max->x, twice)), double(zebMath::saturatingAdd(max->y, twice))});
}

void cNativePopupWindow::displayableChanged(zebCore::cPropertyChangeEvent*)
{
    cPopupWindow* popup = getPopupWindow();
    if (popup == nullptr)
        return;
    if (popup->getDisplayable()->get()) {
        // The children are put into the content view before the window is shown.
        addChildViews(mContentView);
        showAttachedWindow();
        return;
    }
    // Has to come before the members are cleared below: it copies mAttachedWindow into
    // mFadingWindow, which keeps the window alive until the fade ends. It starts no fade if the
    // popup is still marked visible.
    startFadeOut();
    // Without a fade to end it, the window leaves the parent now.
    if (mShown && !mFadeOut)
        finishFadeOut();
    if (mContentView) {
        mContentView->removeFromSuperview();
        mContentView.reset();
    }
    // A fading window lives on after this method, so its pointer to the delegate is cleared before
    // the delegate is released.
    if (mAttachedWindow)
        mAttachedWindow->setDelegate(nullptr);
    if (mWindowDelegate) {
        mWindowDelegate->detach();
        mWindowDelegate.reset();
    }
    mAttachedWindow.reset();
}

void cNativePopupWindow::showAttachedWindow()
{
    cPopupWindow* popup = getPopupWindow();
    // Both displayableChanged() and visibleChanged() come here, so the window appears once the
    // popup is displayable and visible, whichever comes last. While mShown is true, a second call
    // does nothing.
    if (!mAttachedWindow || popup == nullptr || !popup->getVisible()->get() || mShown)
        return;
    // Another popup's fade is ended at once, so that no two run together and its finish cannot
    // hand the key state to its parent after this popup has taken it.
    if (gFadingPopupWindow != nullptr && gFadingPopupWindow != this)
        gFadingPopupWindow->stopFadeOut();
    std::shared_ptr<cMacAttachedWindow> window = mAttachedWindow;
    // The content gets its size first, then the window is put above the point as a trial. The
    // frame read below is that trial position, from which the final side is chosen.
    mContentView->setFrame(modelBoundsToFrame());
    window->setSide(Side::ABOVE);
    window->setAttachPoint(attachPoint());
    zebPlatform::KitWindow* parent = getParentNSWindow();
    const KitRect P = parent != nullptr ? parent->frame() : KitRect();
    const KitRect A = window->frame();
    const double rx = A.minX() - P.minX();
    const double ry = A.minY() - P.minY();
    // Above is kept if the trial frame ends within the parent's height: in a parent 600 high, a
    // popup 150 high starting at 500 would reach 650 and so goes below.
    bool above = ry + A.size.height <= P.size.height;
    // A vertical alignment as constraint overrides the measured choice: TOP means above and any
    // other vertical value means below. Without a constraint, or with one of another type, the
    // measurement stands.
    if (auto* alignment = dynamic_cast<const cVerticalAlignmentType*>(popup->getConstraint()))
        above = alignment == cVerticalAlignmentType::TOP.get();
    window->setSide(sideFor(above, rx < 0, rx + A.size.width > P.size.width));
    if (parent != nullptr)
        parent->addChildWindow(window);
    else
        window->orderFront(); // on the screen at the point
    window->makeKeyWindow();
    // Set together with adding the key listener, so that finishFadeOut() and the destructor know
    // there is one to remove.
    mShown = true;
    popup->addKeyEventListener(this);
}

void cNativePopupWindow::startFadeOut()
{
    cPopupWindow* popup = getPopupWindow();
    // Needs a popup that is on the screen and already marked invisible. A fade that is running is
    // not started again.
    if (!mAttachedWindow || popup == nullptr || popup->getVisible()->get() || !mShown || mFadeOut)
        return;
    gFadingPopupWindow = this;
    mFadingWindow = mAttachedWindow;
    // The fade lowers the window's alpha. The value is kept because the same window may be shown
    // again later.
    mSavedAlpha = mAttachedWindow->alphaValue();
    mFadeOut = std::make_shared<zebPlatform::KitViewAnimation>(std::vector<zebPlatform::KitViewAnimation::Target>{
        {mAttachedWindow, zebPlatform::KitAnimationEffect::FADE_OUT}});
    mFadeOut->setDuration(FADE_OUT_SECONDS);
    mFadeOutDelegate = std::make_unique<cMacPopupWindowAnimationDelegate>(this);
    // Set before the start, so that the end of the fade is reported to this peer.
    mFadeOut->setDelegate(mFadeOutDelegate.get());
    mFadeOut->startAnimation();
}

void cNativePopupWindow::finishFadeOut()
{
    // The end of the animation, stopFadeOut() and displayableChanged() can each lead here; the
    // first call does the work and later ones return.
    if (!mShown)
        return;
    // Changing the key window and removing listeners can run code that releases this peer, whose
    // members are still used below.
    zebTypes::tPointer<cNativePopupWindow> keep(this);
    std::shared_ptr<cMacAttachedWindow> window = mFadingWindow ? mFadingWindow : mAttachedWindow;
    zebPlatform::KitWindow* parent = getParentNSWindow();
    cPopupWindow* popup = getPopupWindow();
    cWindow* parentModel = popup != nullptr ? popup->getParentWindow() : nullptr;
    auto* parentPeer = parentModel != nullptr ? dynamic_cast<cNativeWindow*>(parentModel->getNativeComponent()) : nullptr;
    // The keyboard goes back to the parent, except while the parent shows a modal alert, which
    // would otherwise lose the key state to the window behind it.
    if (parent != nullptr && !(parentPeer != nullptr && parentPeer->isModalAlertShown()))
        parent->makeKeyWindow();
    if (window) {
        if (zebPlatform::KitWindow* holder = window->parentWindow())
            holder->removeChildWindow(window.get());
        window->orderOut();
    }
    if (popup != nullptr)
        popup->removeKeyEventListener(this);
    mShown = false;
    if (gFadingPopupWindow == this)
        gFadingPopupWindow = nullptr;
    // The animation forgets its delegate before that object is destroyed below.
    if (mFadeOut)
        mFadeOut->setDelegate(nullptr);
    mFadeOut.reset();
    mFadeOutDelegate.reset();
    mFadingWindow.reset();
    // Restored after the window has left the screen; sooner, the faded popup would flash up again.
    if (window)
        window->setAlphaValue(mSavedAlpha);
}

void cNativePopupWindow::stopFadeOut()
{
    if (!mShown || !mFadeOut)
        return;
    // If stopping already reports the end, finishFadeOut() has run by the next line and the second
    // call returns at once. If not, the next line does the work.
    mFadeOut->stopAnimation();
    finishFadeOut();
}

void cNativePopupWindow::visibleChanged(zebCore::cPropertyChangeEvent*)
{
    cPopupWindow* popup = getPopupWindow();
    if (popup == nullptr)
        return;
    if (popup->getVisible()->get())
        showAttachedWindow();
    else
        startFadeOut();
}

bool cNativePopupWindow::visibleVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    // True means refused. Showing is refused while the window is still up or fading, and hiding is
    // let through.
    auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    // Not again before the fade-out has ended.
    return value != nullptr && value->get() && mShown;
}

void cNativePopupWindow::activeChanged(zebCore::cPropertyChangeEvent* event)
{
    cPopupWindow* popup = getPopupWindow();
    if (popup == nullptr)
        return;
    if (popup->getActive()->get())
        cNativeWindow::activeChanged(event);
    else
        popup->getVisible()->set(false);
}

bool cNativePopupWindow::keyEventOccurred(const cKeyEvent* event)
{
    // Reacts to the typed event of Escape and leaves other keys and event types to other listeners
    // by returning false.
    if (event == nullptr || event->getKey() != cKeyType::ESCAPE.get() || event->getType() != cKeyEventType::TYPED.get())
        return false;
    if (cPopupWindow* popup = getPopupWindow())
        popup->getVisible()->set(false);
    return true;
}

void cNativePopupWindow::locationChanged(zebCore::cPropertyChangeEvent*)
{
    // The attach point alone places the popup.
}

// Fits the kit window to the model's size. An empty size leaves the old frames in place. The
// content view changes first, because the window is then resized around it.
void cNativePopupWindow::followSize(bool withChildren)
{
    const KitRect frame = modelBoundsToFrame();
    if (frame.size.width > 0 && frame.size.height > 0 && mContentView && mAttachedWindow) {
        mContentView->setFrame(frame);
        mAttachedWindow->resize();
    }
    if (withChildren)
        updateChildFrames();
}

void cNativePopupWindow::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    if (isFontEvent(event)) {
        // A font change does not alter the popup's own size, so it goes straight to the
        // container's handling, past that of cNativeWindow.
        cNativeContainer::sizeChanged(event);
        return;
    }
    followSize(true);
}

void cNativePopupWindow::componentBoundsSizeChanged(zebCore::cPropertyChangeEvent*)
{
    // The window follows here, but the children's frames are not updated.
    followSize(false);
}

void cNativePopupWindow::maximumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    // Minimum and maximum are worked out together, so a change to either one sets both again.
    applySizeLimits();
}

void cNativePopupWindow::minimumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    applySizeLimits();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativePopupWindow, ZEB_NO_FACTORY, zebUI::cNativeWindow)
