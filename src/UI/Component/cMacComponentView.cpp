/*
 * Routes the window system's pointer and key messages from a view to the native peer of its
 * component. The peer is looked up again for each message, so a missing or replaced peer is
 * handled without the view being told. A context menu on the view diverts right-button input from
 * the peer, and the component's context-menu-displayed boolean is set first so that its listeners
 * can veto the menu. Keys fall back to the base view when no peer takes them.
 */
#include "UI/Component/cMacComponentView.h"

#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cNativeComponent.h"

namespace zebUI {

cMacComponentView::cMacComponentView(cComponent* component, const zebPlatform::KitRect& frame)
    : KitView(frame)
    , mComponent(component)
{
    addTrackingArea({{}, TRACKING_OPTIONS, nullptr});
}

// Defines a method that passes its event to the peer's method of the same name, or drops the event
// when there is no peer.
#define ZEB_FORWARD_MOUSE(message)                                          \
    void cMacComponentView::message(const zebPlatform::KitEvent& event)     \
    {                                                                       \
        if (cNativeComponent* peer = mComponent->getNativeComponent())      \
            peer->message(event);                                           \
    }
ZEB_FORWARD_MOUSE(mouseDown)
ZEB_FORWARD_MOUSE(mouseDragged)
ZEB_FORWARD_MOUSE(mouseUp)
ZEB_FORWARD_MOUSE(mouseEntered)
ZEB_FORWARD_MOUSE(mouseMoved)
ZEB_FORWARD_MOUSE(mouseExited)
ZEB_FORWARD_MOUSE(scrollWheel)
#undef ZEB_FORWARD_MOUSE

void cMacComponentView::rightMouseDown(const zebPlatform::KitEvent& event)
{
    // Without a menu the right button is ordinary input. With one, the peer never sees the press,
    // even if the menu is then refused.
    if (!menu()) {
        if (cNativeComponent* peer = mComponent->getNativeComponent())
            peer->rightMouseDown(event);
        return;
    }
    // Setting the boolean is how listeners get asked: one that sets it back to false during
    // set(true) makes the get() below fail, and the boolean is then already in its resting state.
    zebCore::cBoolean* displayed = mComponent->getContextMenuDisplayed();
    displayed->set(true);
    // A listener may refuse the menu.
    if (!displayed->get())
        return;
    zebPlatform::KitMenu::popUpContextMenu(menu(), event, this);
    // Back to false once the pop-up call returns, so the next right press starts from false again.
    displayed->set(false);
}

void cMacComponentView::rightMouseDragged(const zebPlatform::KitEvent& event)
{
    // The same test as in rightMouseDown: while the menu setting stays unchanged, the peer gets
    // the press, drags and release together or none of them.
    if (!menu())
        if (cNativeComponent* peer = mComponent->getNativeComponent())
            peer->rightMouseDragged(event);
}

void cMacComponentView::rightMouseUp(const zebPlatform::KitEvent& event)
{
    if (!menu())
        if (cNativeComponent* peer = mComponent->getNativeComponent())
            peer->rightMouseUp(event);
}

std::shared_ptr<zebPlatform::KitMenu> cMacComponentView::menuForEvent(const zebPlatform::KitEvent& event)
{
    // Offers a menu only for an event with the control modifier, and only if the view has one;
    // null means no menu, also after a listener's refusal below.
    if ((event.modifierFlags & zebPlatform::KitModifier::CONTROL) == 0 || !menu())
        return nullptr;
    zebCore::cBoolean* displayed = mComponent->getContextMenuDisplayed();
    displayed->set(true);
    if (!displayed->get())
        return nullptr;
    displayed->set(false);
    return menu();
}

void cMacComponentView::keyDown(const zebPlatform::KitEvent& event)
{
    cNativeComponent* peer = mComponent->getNativeComponent();
    // The base class gets the key only if there is no peer or the peer returns false, so a handled
    // key is not processed twice.
    if (peer == nullptr || !peer->keyDown(event))
        KitView::keyDown(event);
}

void cMacComponentView::flagsChanged(const zebPlatform::KitEvent& event)
{
    cNativeComponent* peer = mComponent->getNativeComponent();
    if (peer == nullptr || !peer->flagsChanged(event))
        KitView::flagsChanged(event);
}

void cMacComponentView::resetCursorRects()
{
    cNativeComponent* peer = mComponent->getNativeComponent();
    // For the arrow no rectangle is added. The window test must stay ahead of the window() calls
    // below, which dereference the result.
    if (peer == nullptr || mComponent->getMouseCursor() == cMouseCursorType::ARROW.get() || window() == nullptr)
        return;
    window()->disableCursorRects();
    addCursorRect(bounds(), peer->getNativeMouseCursor());
    window()->enableCursorRects();
    // A press keeps the rectangles off until its release.
    if (peer->isButtonDown())
        window()->disableCursorRects();
}

} // namespace zebUI
