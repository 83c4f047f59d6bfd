#pragma once

#include <map>
#include <memory>

#include "Platform/Kit/Presenter.h"

struct _GtkWidget;

namespace zebPlatform {

class KitWindow;

// Shows the kit's windows on screen with GTK 3: one window with a drawing area per kit
// window, painted from the kit's window image; pointer, scroll and key input go back
// through KitInput (Ctrl reports command, Super control, Alt option). Main thread only.
// GTK's events are handled while the main run loop waits: it waits in GLib's main context.
class GtkPresenter : public Presenter
{
public:
    // A presenter on the display GTK opens (X11), or null when there is none. Made before the
    // main run loop runs, whose backend it turns to GLib's (and back when it goes).
    static std::shared_ptr<GtkPresenter> create();
    ~GtkPresenter() override;

    void windowCreated(KitWindow& window) override;
    void windowDestroyed(KitWindow& window) override;
    void windowFrameChanged(KitWindow& window) override;
    void windowTitleChanged(KitWindow& window) override;
    void windowOrdered(KitWindow& window, bool visible) override;
    void windowImageDamaged(KitWindow& window, const KitRect& rect) override;
    void cursorChanged(KitWindow& window, const KitCursor& cursor) override;
    void beep() override;

    // Menus and the clipboard (GtkMenus.cpp): context menus as GTK menus at the pointer, whose
    // items' states the kit validated; plain text on the CLIPBOARD selection.
    void menusChanged() override;
    void popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done) override;
    bool hasClipboard() const override { return true; }
    void writeClipboardText(const std::string& text) override;
    std::optional<std::string> readClipboardText() override;
    // Where the widget of a shown menu item is on the screen (top-left origin, pixels); false
    // while the item is not shown. For tests that click items.
    bool menuItemRectangle(const KitMenuItem* item, int& x, int& y, int& width, int& height) const;

    // How often windows were painted on screen.
    int paintCount() const { return mPaints; }
    // The screen position (top-left origin, pixels) of a window's content, false when the
    // window is not on screen.
    bool contentOrigin(const KitWindow& window, int& x, int& y) const;

    struct Shown;
    void windowPainted() { ++mPaints; }

    struct Menus;

private:
    GtkPresenter();
    // The drawing area that shows a window's content, or null.
    _GtkWidget* contentWidget(const KitWindow& window) const;
    Menus& menus() const;

    int mPaints = 0;
    mutable std::shared_ptr<Menus> mMenus;
    std::map<const KitWindow*, std::unique_ptr<Shown>> mShown;
};

} // namespace zebPlatform
