#pragma once

#include <memory>

#include "Platform/Kit/KitWindow.h"

namespace zebUI {

class cMacDragDropFieldEditor;
class cNativeWindow;
class cWindow;

// The delegate of a window peer's kit window: what the user does to the kit window (move,
// resize, zoom, key state, miniaturising, full screen, close) is written into the model
// window. It holds neither the model nor the peer; the peer detaches it when it goes. It lends
// text fields that take dropped files its own field editor.
class cMacWindowDelegate : public zebPlatform::KitWindowDelegate
{
public:
    cMacWindowDelegate(cNativeWindow* nativeWindow, cWindow* window, bool ignoreWindowSizeEvents = false);

    cWindow* getWindow() const { return mWindow; }
    cNativeWindow* getNativeWindow() const { return mNativeWindow; }
    // The peer is going: nothing is written any more.
    void detach();

    void windowDidBecomeKey(zebPlatform::KitWindow& window) override;
    void windowDidResignKey(zebPlatform::KitWindow& window) override;
    void windowDidMiniaturize(zebPlatform::KitWindow& window) override;
    void windowDidDeminiaturize(zebPlatform::KitWindow& window) override;
    void windowDidMove(zebPlatform::KitWindow& window) override;
    void windowDidResize(zebPlatform::KitWindow& window) override;
    // The user's close: the model's closed flag is set; a veto keeps the window.
    bool windowShouldClose(zebPlatform::KitWindow& window) override;
    // The window whose close is the application's quit request: its close ends the dialogs that
    // stand (each as cancelled) and quits.
    bool windowCloseEndsModalSessions(zebPlatform::KitWindow& window) override;
    void windowWillClose(zebPlatform::KitWindow& window) override;
    void windowWillBeginSheet(zebPlatform::KitWindow& window) override;
    void windowDidEndSheet(zebPlatform::KitWindow& window) override;
    void windowDidEnterFullScreen(zebPlatform::KitWindow& window) override;
    void windowDidExitFullScreen(zebPlatform::KitWindow& window) override;
    void windowDidUpdate(zebPlatform::KitWindow& window) override;
    // For a text field view whose model has drag-drop options: the delegate's one
    // drop-forwarding field editor, made on first need and pointed at that view. Null for any
    // other object, which gets the window's own editor.
    std::shared_ptr<zebPlatform::KitFieldEditor> windowWillReturnFieldEditor(zebPlatform::KitWindow& window,
                                                                            zebPlatform::KitView* client) override;

private:
    // The model location of the kit window: y downward from its screen's visible top.
    static void modelLocation(zebPlatform::KitWindow& window, int& x, int& y);

    cNativeWindow* mNativeWindow;
    cWindow* mWindow;
    bool mIgnoreWindowSizeEvents;
    std::shared_ptr<cMacDragDropFieldEditor> mFieldEditor;
};

} // namespace zebUI
