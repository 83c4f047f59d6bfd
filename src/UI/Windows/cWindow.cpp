/*
 * Keeps the state of a top-level window as observable value objects and places the window on the
 * screen. Most setters hand over to the inherited property helpers, which swap the object and fire
 * the change, and the generic property methods route a property to the same fields and setters.
 * The menu bar and toolbar are held apart from those values: they are attached and detached as
 * they are swapped, and they follow the window's displayable value. Becoming displayable is also
 * the moment at which a centred window is positioned. Work on the real window goes through the
 * native peer, if there is one.
 */
#include "UI/Windows/cWindow.h"

#include "Core/Collections/cArrayList.h"
#include "Math/Rectangles/cRectangle.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Windows/cMonitorDescriptor.h"
#include "UI/Windows/cNativeWindow.h"

namespace zebUI {

namespace {

// Reaches cObject through the cMouseEventProducer base, so the path of the conversion is fixed by
// name. Null stays null.
zebCore::cObject* objectOf(cComponent* component)
{
    return static_cast<cMouseEventProducer*>(component);
}

// Replaces the window's menu bar or toolbar: the old bar leaves (not displayable, then
// windowless), the new one joins (this window, then the window's displayable value); also
// when the same bar is set again.
template <class tBar>
void replaceBar(cWindow* window, const zebCore::cProperty* property, zebTypes::tPointer<tBar>& member, tBar* bar)
{
    // Keeps the old bar alive past the swap; otherwise the member could drop the last reference
    // before the bar has been detached.
    zebTypes::tPointer<tBar> old(member.get());
    // The change is announced first, so listeners run while the old bar still has its window and
    // the new one has not yet been joined by this function.
    zebCore::cEventProducer::setObjectProperty(window, property, member, bar);
    if (old) {
        old->getDisplayable()->set(false);
        old->setWindow(nullptr);
    }
    // Tests the member as it stands now, not the argument, and must come after the old bar has
    // left. When the same bar is set again, old and member are one object: it is detached and then
    // attached, and the reverse order would leave it without a window.
    if (member) {
        member->setWindow(window);
        member->getDisplayable()->set(window->getDisplayable()->get());
    }
}

} // namespace

// Booleans, title and resize policy get an object here, and their setters refuse null, so code
// such as updateDisplayable() reads them without a test. Colour, image, owner, focus, bars and
// cancelable start out null and must be tested. No peer is attached at this level; cPopupWindow,
// for example, sets its own.
cWindow::cWindow(const zebCore::cString& title)
    : cContainer(true)
    , mActive(new zebCore::cBoolean(false))
    , mBackgroundImageResizePolicy(cResizePolicyType::MAINTAIN_SIZE.get())
    , mCentered(new zebCore::cBoolean(false))
    , mClosed(new zebCore::cBoolean(false))
    , mCloseButtonEnabled(new zebCore::cBoolean(true))
    , mDocumentEdited(new zebCore::cBoolean(false))
    , mFullscreenAvailable(new zebCore::cBoolean(false))
    , mFullscreenEnabled(new zebCore::cBoolean(false))
    , mMaximized(new zebCore::cBoolean(false))
    , mMinimized(new zebCore::cBoolean(false))
    , mTitle(new zebCore::cString(title))
    , mResizable(new zebCore::cBoolean(true))
{
}

cWindow::~cWindow() = default;

bool cWindow::setActive(zebCore::cBoolean* active)
{
    return setNonNullObjectProperty(this, ACTIVE_PROPERTY, mActive, active);
}

bool cWindow::setBackgroundColor(zebMath::cColor3<unsigned char>* color)
{
    // Null is allowed here and means that the window has no background colour of its own.
    return setObjectProperty(this, BACKGROUND_COLOR_PROPERTY, mBackgroundColor, color);
}

bool cWindow::setBackgroundImage(zebImaging::cImage<unsigned char>* image)
{
    return setObjectProperty(this, BACKGROUND_IMAGE_PROPERTY, mBackgroundImage, image);
}

bool cWindow::setBackgroundImageResizePolicy(const cResizePolicyType* policy)
{
    if (policy == nullptr)
        return false;
    if (policy == mBackgroundImageResizePolicy.get())
        return true;
    // Holds the previous policy so that the event can still name it after the member has been
    // overwritten.
    zebTypes::tPointer<const cResizePolicyType> old(mBackgroundImageResizePolicy.get());
    mBackgroundImageResizePolicy = policy;
    firePropertyChange(BACKGROUND_IMAGE_RESIZE_POLICY_PROPERTY, old.get(), policy);
    return true;
}

bool cWindow::setCentered(zebCore::cBoolean* centered)
{
    return setNonNullObjectProperty(this, CENTERED_PROPERTY, mCentered, centered);
}

bool cWindow::setOwnerComponent(cComponent* owner)
{
    // Takes effect at the next center(); setting the owner does not move the window.
    mOwnerComponent = owner;
    return true;
}

bool cWindow::setClosed(zebCore::cBoolean* closed)
{
    return setNonNullObjectProperty(this, CLOSED_PROPERTY, mClosed, closed);
}

bool cWindow::setCloseButtonEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, CLOSE_BUTTON_ENABLED_PROPERTY, mCloseButtonEnabled, enabled);
}

bool cWindow::setDocumentEdited(zebCore::cBoolean* edited)
{
    return setNonNullObjectProperty(this, DOCUMENT_EDITED_PROPERTY, mDocumentEdited, edited);
}

bool cWindow::setFullscreenAvailable(zebCore::cBoolean* available)
{
    return setNonNullObjectProperty(this, FULLSCREEN_AVAILABLE_PROPERTY, mFullscreenAvailable, available);
}

bool cWindow::setFullscreenEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, FULLSCREEN_ENABLED_PROPERTY, mFullscreenEnabled, enabled);
}

bool cWindow::setFocusedComponent(cComponent* component)
{
    // Stored before the event is fired, so a listener that asks for the focused component gets the
    // new one.
    mFocusedComponent = component;
    if (component != nullptr)
        firePropertyChange(FOCUSED_COMPONENT_PROPERTY, nullptr, objectOf(component));
    return true;
}

bool cWindow::setMaximized(zebCore::cBoolean* maximized)
{
    return setNonNullObjectProperty(this, MAXIMIZED_PROPERTY, mMaximized, maximized);
}

bool cWindow::setMinimized(zebCore::cBoolean* minimized)
{
    return setNonNullObjectProperty(this, MINIMIZED_PROPERTY, mMinimized, minimized);
}

bool cWindow::setMenuBar(cMenuBar* menuBar)
{
    replaceBar(this, MENU_BAR_PROPERTY, mMenuBar, menuBar);
    return true;
}

bool cWindow::setTitle(zebCore::cString* title)
{
    return setNonNullObjectProperty(this, TITLE_PROPERTY, mTitle, title);
}

bool cWindow::setResizable(zebCore::cBoolean* resizable)
{
    return setNonNullObjectProperty(this, RESIZABLE_PROPERTY, mResizable, resizable);
}

bool cWindow::setToolbar(cToolbar* toolbar)
{
    replaceBar(this, TOOLBAR_PROPERTY, mToolbar, toolbar);
    return true;
}

bool cWindow::setCancelable(zebCore::cCancelable* cancelable)
{
    return setObjectProperty(this, CANCELABLE_PROPERTY, mCancelable, cancelable);
}

// The bars are fields of this class, so the new displayable value is passed on to them here. A bar
// set later gets the value from replaceBar() instead.
void cWindow::updateDisplayable()
{
    cContainer::updateDisplayable();
    const bool displayable = getDisplayable()->get();
    if (mMenuBar)
        mMenuBar->getDisplayable()->set(displayable);
    if (mToolbar)
        mToolbar->getDisplayable()->set(displayable);
    // Centring comes last, and only when the window is displayable. setCentered() does not call
    // center(), so switching the flag on for a window already shown does not by itself reach this
    // step.
    if (displayable && mCentered->get())
        center();
}

// Tries the owner component first, then falls back to a screen. Only the location is written; the
// size is read once at the start and stays as it is. All halves are integer divisions taken
// separately, so odd sizes can put the window a pixel off the true middle.
void cWindow::center()
{
    const zebMath::cDimension2<int>* size = getBounds()->getSize();
    const int width = size->x, height = size->y;
    cComponent* owner = mOwnerComponent.get();
    // An owner that is itself a window is not centred over: it only selects the screen. A null
    // owner gives null here too.
    auto* ownerWindow = dynamic_cast<cWindow*>(owner);
    if (owner != nullptr && ownerWindow == nullptr) {
        cContainer* root = owner->getRootContainer();
        // An owner inside this very window cannot serve as a reference, since its place on the
        // screen depends on the location being computed. That case, an owner without a root and an
        // owner whose location cannot be found all go on to the screen branch.
        if (root != nullptr && root != this) {
            zebTypes::tPointer<zebMath::cPoint2<int>> inRoot(owner->getLocationIn(root));
            if (inRoot) {
                const zebMath::cPoint2<int>* rootAt = root->getBounds()->getLocation();
                const zebMath::cDimension2<int>* ownerSize = owner->getBounds()->getSize();
                // The owner's place in its root plus the root's own location gives the owner's
                // place in the terms of the root's bounds. For example, an owner of 200 by 100 at
                // (20, 30) in a root at (100, 50), with a window of 80 by 40, gives x = 20 + 100 +
                // 100 - 40 = 180 and y = 30 + 50 + 50 - 20 = 110.
                const int at[2] = {inRoot->x + rootAt->x + ownerSize->x / 2 - width / 2,
                                   inRoot->y + rootAt->y + ownerSize->y / 2 - height / 2};
                // Sets both coordinates in one call on the existing location object, so the bounds
                // keep the same object.
                getBounds()->getLocation()->setValues(at, 2);
                return;
            }
        }
    }
    cWindow* target = ownerWindow != nullptr ? ownerWindow : this;
    cMonitorDescriptor* monitor = cMonitorDescriptor::getMonitorDescriptorOfWindow(target);
    // Without a screen to centre on, the location stays untouched.
    if (monitor == nullptr)
        return;
    // The descriptor's bounds are y up; the window's y runs down from the top of the visible
    // frame of its own screen (the main screen before it has one), so the target screen's top
    // is found in those terms first.
    cMonitorDescriptor* reference = cMonitorDescriptor::getMonitorDescriptorOfWindow(this);
    if (reference == nullptr) {
        zebCore::cArrayList<cMonitorDescriptor*>* all = cMonitorDescriptor::getMonitorDescriptors();
        // The first descriptor stands in for a window that has no screen yet. With an empty list
        // the target's own monitor is used, which makes the offset below zero.
        reference = all->size() > 0 ? all->get(0) : monitor;
    }
    const zebMath::cRectangle<int>* b = monitor->getBounds();
    const zebMath::cRectangle<int>* r = reference->getBounds();
    const int bx = b->getLocation()->x, by = b->getLocation()->y;
    const int bw = b->getSize()->x, bh = b->getSize()->y;
    // The distance from the reference's top edge down to the target's, both being y up. A
    // reference at y 0 with height 1000 has its top at 1000, a target at y 200 with height 700 has
    // it at 900, so top is 100; a window 300 high then gets y = 100 + 350 - 150 = 300. The result
    // is negative when the target reaches higher. x needs no such conversion.
    const int top = (r->getLocation()->y + r->getSize()->y) - (by + bh);
    // The exact middle of the visible frame, by the halvings above: not the desktop's own
    // centring, which sets a window somewhat above the middle.
    const int at[2] = {bx + bw / 2 - width / 2, top + bh / 2 - height / 2};
    getBounds()->getLocation()->setValues(at, 2);
}

void cWindow::disableScreenUpdates()
{
    // The cast yields null both without a peer and for a peer of another kind, and the call then
    // does nothing.
    if (auto* peer = dynamic_cast<cNativeWindow*>(getNativeComponent()))
        peer->disableScreenUpdates();
}

void cWindow::toFront()
{
    if (auto* peer = dynamic_cast<cNativeWindow*>(getNativeComponent()))
        peer->toFront();
}

// Properties are told apart by the address of their descriptor, not by name. The result is the
// held object itself, not a copy, so changing it changes the window's value; it is null for an
// optional value that is not set. A property not matched here is left to the container.
zebCore::cObject* cWindow::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == ACTIVE_PROPERTY)
        return mActive.get();
    if (p == BACKGROUND_COLOR_PROPERTY)
        return mBackgroundColor.get();
    if (p == CENTERED_PROPERTY)
        return mCentered.get();
    if (p == CLOSED_PROPERTY)
        return mClosed.get();
    if (p == CLOSE_BUTTON_ENABLED_PROPERTY)
        return mCloseButtonEnabled.get();
    if (p == DOCUMENT_EDITED_PROPERTY)
        return mDocumentEdited.get();
    if (p == FULLSCREEN_ENABLED_PROPERTY)
        return mFullscreenEnabled.get();
    if (p == FOCUSED_COMPONENT_PROPERTY)
        return mFocusedComponent.get() != nullptr ? objectOf(mFocusedComponent.get()) : nullptr;
    if (p == MAXIMIZED_PROPERTY)
        return mMaximized.get();
    if (p == MINIMIZED_PROPERTY)
        return mMinimized.get();
    if (p == MENU_BAR_PROPERTY)
        return mMenuBar.get();
    if (p == TITLE_PROPERTY)
        return mTitle.get();
    if (p == RESIZABLE_PROPERTY)
        return mResizable.get();
    if (p == TOOLBAR_PROPERTY)
        return mToolbar.get();
    if (p == CANCELABLE_PROPERTY)
        return mCancelable.get();
    return cContainer::getPropertyValue(p);
}

bool cWindow::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    // Cast once for all the boolean branches. A value of another type becomes null, which the
    // boolean setters refuse, so the caller gets false and the old value stays.
    auto* boolean = dynamic_cast<zebCore::cBoolean*>(v);
    if (p == ACTIVE_PROPERTY)
        return setActive(boolean);
    // For the optional values a null, or an object of the wrong type, clears what was held; for
    // the menu bar and toolbar it also detaches the old bar.
    if (p == BACKGROUND_COLOR_PROPERTY)
        return setBackgroundColor(dynamic_cast<zebMath::cColor3<unsigned char>*>(v));
    if (p == CENTERED_PROPERTY)
        return setCentered(boolean);
    if (p == CLOSED_PROPERTY)
        return setClosed(boolean);
    if (p == CLOSE_BUTTON_ENABLED_PROPERTY)
        return setCloseButtonEnabled(boolean);
    if (p == DOCUMENT_EDITED_PROPERTY)
        return setDocumentEdited(boolean);
    if (p == FULLSCREEN_ENABLED_PROPERTY)
        return setFullscreenEnabled(boolean);
    if (p == FOCUSED_COMPONENT_PROPERTY)
        return setFocusedComponent(dynamic_cast<cComponent*>(v));
    if (p == MAXIMIZED_PROPERTY)
        return setMaximized(boolean);
    if (p == MINIMIZED_PROPERTY)
        return setMinimized(boolean);
    if (p == MENU_BAR_PROPERTY)
        return setMenuBar(dynamic_cast<cMenuBar*>(v));
    if (p == TITLE_PROPERTY)
        return setTitle(dynamic_cast<zebCore::cString*>(v));
    if (p == RESIZABLE_PROPERTY)
        return setResizable(boolean);
    if (p == TOOLBAR_PROPERTY)
        return setToolbar(dynamic_cast<cToolbar*>(v));
    if (p == CANCELABLE_PROPERTY)
        return setCancelable(dynamic_cast<zebCore::cCancelable*>(v));
    return cContainer::setPropertyValue(p, v);
}

} // namespace zebUI

// The class is registered without a factory, whereas cPopupWindow has one. The lines after it
// define the static descriptors that the two property methods compare against; a new property
// needs its definition here besides its declaration in the class.
ZEB_DEFINE_CLASS(zebUI::cWindow, ZEB_NO_FACTORY, zebUI::cContainer)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, ACTIVE_PROPERTY, "active", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, BACKGROUND_COLOR_PROPERTY, "background color", zebMath::cColor3<unsigned char>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, BACKGROUND_IMAGE_PROPERTY, "background image", zebImaging::cImage<unsigned char>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, BACKGROUND_IMAGE_RESIZE_POLICY_PROPERTY, "background image resize policy",
                    zebUI::cResizePolicyType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, CENTERED_PROPERTY, "centered", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, CLOSED_PROPERTY, "closed", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, CLOSE_BUTTON_ENABLED_PROPERTY, "close button enabled", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, DOCUMENT_EDITED_PROPERTY, "document edited enabled", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, FULLSCREEN_AVAILABLE_PROPERTY, "fullscreen available", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, FULLSCREEN_ENABLED_PROPERTY, "fullscreen enabled", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, FOCUSED_COMPONENT_PROPERTY, "focused component", zebUI::cComponent, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, MAXIMIZED_PROPERTY, "maximized", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, MINIMIZED_PROPERTY, "minimized", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, MENU_BAR_PROPERTY, "menu bar", zebUI::cMenuBar, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, TITLE_PROPERTY, "title", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, RESIZABLE_PROPERTY, "resizable", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, TOOLBAR_PROPERTY, "toolbar", zebUI::cToolbar, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cWindow, CANCELABLE_PROPERTY, "cancelable", zebCore::cCancelable, nullptr, nullptr)
