/*
 * Turns what happens to a kit window into changes of the model window's properties, and passes
 * full screen, closing and inset work to the peer. The handlers that touch the model or the peer
 * check the plain pointers mWindow and mNativeWindow first, because detach() clears both and
 * events can still arrive after it. Move and resize convert the kit's upward y into the model's
 * downward y through modelLocation(). Closing is a dialogue: the model's closed flag is set and
 * then read back to learn whether the change was accepted.
 */
#include "UI/Windows/cMacWindowDelegate.h"

#include <cmath>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/Application/cApplication.h"
#include "UI/Controls/cMacDragDropFieldEditor.h"
#include "UI/Controls/cMacTextField.h"
#include "UI/Controls/cTextField.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

// Neither pointer is owned, so detach() has to run before either object dies. With
// ignoreWindowSizeEvents true, moves and resizes of the kit window leave the model's bounds and
// maximised flag alone; popups use this.
cMacWindowDelegate::cMacWindowDelegate(cNativeWindow* nativeWindow, cWindow* window, bool ignoreWindowSizeEvents)
    : mNativeWindow(nativeWindow)
    , mWindow(window)
    , mIgnoreWindowSizeEvents(ignoreWindowSizeEvents)
{
}

void cMacWindowDelegate::detach()
{
    mNativeWindow = nullptr;
    mWindow = nullptr;
}

void cMacWindowDelegate::windowDidBecomeKey(zebPlatform::KitWindow&)
{
    if (mWindow != nullptr)
        mWindow->getActive()->set(true);
}

// For a popup this also hides it: cNativePopupWindow::activeChanged() answers a false active flag
// by setting visible to false.
void cMacWindowDelegate::windowDidResignKey(zebPlatform::KitWindow&)
{
    if (mWindow != nullptr)
        mWindow->getActive()->set(false);
}

void cMacWindowDelegate::windowDidMiniaturize(zebPlatform::KitWindow&)
{
    if (mWindow != nullptr)
        mWindow->getMinimized()->set(true);
}

void cMacWindowDelegate::windowDidDeminiaturize(zebPlatform::KitWindow&)
{
    if (mWindow != nullptr)
        mWindow->getMinimized()->set(false);
}

void cMacWindowDelegate::modelLocation(zebPlatform::KitWindow& window, int& x, int& y)
{
    const std::shared_ptr<zebPlatform::KitScreen> screen = window.screen();
    const zebPlatform::KitRect visible = screen ? screen->visibleFrame : zebPlatform::KitRect();
    const zebPlatform::KitRect& frame = window.frame();
    x = static_cast<int>(std::trunc(frame.minX()));
    // The distance from the visible top down to the frame's top. With a visible area from y 50 and
    // 800 high, the top is 850; a frame at y 300 and 400 high has its top at 700, so y becomes
    // 150. Truncation goes towards zero.
    y = static_cast<int>(std::trunc(visible.size.height + visible.minY() - frame.minY() - frame.size.height));
}

void cMacWindowDelegate::windowDidMove(zebPlatform::KitWindow& window)
{
    if (mIgnoreWindowSizeEvents || mWindow == nullptr)
        return;
    int at[2];
    modelLocation(window, at[0], at[1]);
    mWindow->getBounds()->getLocation()->setValues(at, 2);
}

void cMacWindowDelegate::windowDidResize(zebPlatform::KitWindow& window)
{
    if (mIgnoreWindowSizeEvents || mWindow == nullptr)
        return;
    const zebPlatform::KitRect& frame = window.frame();
    const int width = static_cast<int>(std::trunc(frame.size.width));
    const int height = static_cast<int>(std::trunc(frame.size.height));
    const bool zoomed = window.isZoomed();
    // The zoom state agrees with the model, so this is a plain resize: the size alone is written
    // and the location stays.
    if (mWindow->getMaximized()->get() == zoomed) {
        const int size[2] = {width, height};
        mWindow->getBounds()->getSize()->setValues(size, 2);
        return;
    }
    // A zoom or an unzoom: place and size in one change, then the flag.
    int x = 0, y = 0;
    modelLocation(window, x, y);
    // Listeners run inside setBounds() and may let go of the window or detach this delegate, which
    // nulls mWindow. The held pointer keeps the second call valid. Bounds go first so that
    // listeners of the maximised flag already see the new ones.
    zebTypes::tPointer<cWindow> keep(mWindow);
    keep->getBounds()->setBounds(x, y, width, height);
    keep->getMaximized()->set(zoomed);
}

bool cMacWindowDelegate::windowShouldClose(zebPlatform::KitWindow&)
{
    // Once detached there is no model left to object, so the kit window may close.
    if (mNativeWindow == nullptr || mWindow == nullptr)
        return true;
    // Setting the closed flag runs listeners that may release the peer or the model, and both are
    // still used below.
    zebTypes::tPointer<cNativeWindow> peer(mNativeWindow);
    zebTypes::tPointer<cWindow> window(mWindow);
    // The peer must know that a close is under way before the model's listeners run.
    peer->setClosing(true);
    window->getClosed()->set(true);
    // A refused change leaves the flag false. The closing mark is then taken back, or the peer
    // would go on as if its window were about to vanish.
    if (window->getClosed()->get())
        return true;
    peer->setClosing(false);
    return false;
}

bool cMacWindowDelegate::windowCloseEndsModalSessions(zebPlatform::KitWindow&)
{
    cApplication* application = cApplication::getInstance();
    // Compares the property objects, not their values: the answer is true when the window's closed
    // flag is the very object the application uses as its quit request. The null check keeps two
    // missing properties from counting as a match.
    return mWindow != nullptr && application != nullptr && application->getQuitRequested() != nullptr &&
           mWindow->getClosed() == application->getQuitRequested();
}

// Does not depend on windowShouldClose() having been asked, so the peer is marked for any close
// that is announced here.
void cMacWindowDelegate::windowWillClose(zebPlatform::KitWindow&)
{
    if (mNativeWindow != nullptr)
        mNativeWindow->setClosing(true);
}

// The flag belongs to the shared application, so neither sheet handler looks at mWindow: a sheet
// that ends after detach() still clears it.
void cMacWindowDelegate::windowWillBeginSheet(zebPlatform::KitWindow&)
{
    zebPlatform::KitApplication::shared().setModalDialogDisplayed(true);
}

void cMacWindowDelegate::windowDidEndSheet(zebPlatform::KitWindow&)
{
    zebPlatform::KitApplication::shared().setModalDialogDisplayed(false);
}

void cMacWindowDelegate::windowDidEnterFullScreen(zebPlatform::KitWindow&)
{
    if (mNativeWindow != nullptr)
        mNativeWindow->fullScreenEntered();
}

void cMacWindowDelegate::windowDidExitFullScreen(zebPlatform::KitWindow&)
{
    if (mNativeWindow != nullptr)
        mNativeWindow->fullScreenExited();
}

void cMacWindowDelegate::windowDidUpdate(zebPlatform::KitWindow&)
{
    // Windows without a toolbar skip the inset work on each update.
    if (mNativeWindow != nullptr && mWindow != nullptr && mWindow->getToolbar() != nullptr)
        mNativeWindow->updateContentInset(false);
}

std::shared_ptr<zebPlatform::KitFieldEditor>
cMacWindowDelegate::windowWillReturnFieldEditor(zebPlatform::KitWindow&, zebPlatform::KitView* client)
{
    // The cast also gives null for a null client. A view of another kind, a field without a model
    // and a model without drag-drop options all end in the same null answer.
    auto* field = dynamic_cast<cMacTextField*>(client);
    if (field == nullptr || field->getTextField() == nullptr || field->getTextField()->getDragDropOptions() == nullptr)
        return nullptr;
    if (!mFieldEditor)
        mFieldEditor = std::make_shared<cMacDragDropFieldEditor>();
    // The one editor is pointed at a new field on each call, so it serves the field asked for
    // last. The delegate keeps it alive between edits.
    mFieldEditor->setMacTextField(field);
    return mFieldEditor;
}

} // namespace zebUI
