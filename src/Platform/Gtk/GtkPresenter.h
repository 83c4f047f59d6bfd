#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Gtk/GtkPlacement.h"
#include "Platform/Kit/Presenter.h"

typedef struct _GdkPixbuf GdkPixbuf;
typedef union _GdkEvent GdkEvent;
typedef void* gpointer;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWindowGroup GtkWindowGroup;

namespace zebPlatform {

class GtkChoosers;
class GtkTextInput;
class KitWindow;

// Shows the kit's windows on screen with GTK 3: one window with a drawing area per kit
// window, at the kit window's content rectangle, painted from the kit's window image, with
// its title, style, size limits, alpha, parent and the application icon; pointer (every
// button), scroll and key input, the user's moves and resizes, the close button (the kit's
// close protocol), focus and iconifying go back through KitInput (Ctrl reports command, Super
// control, Alt option). Screens are the monitors' work areas; alerts are GTK message dialogs,
// the panels GTK's file and colour choosers, answered while the kit waits in its own modal
// run (the panels' own kit windows are not shown). Main thread only.
// GTK's events are handled while the main run loop waits: it waits in GLib's main context.
class GtkPresenter : public Presenter
{
public:
    // A presenter on the display GTK opens (X11), or null when there is none. Made before the
    // main run loop runs, whose backend it turns to GLib's (and back when it goes).
    static std::shared_ptr<GtkPresenter> create();
    ~GtkPresenter() override;

    // The desktop theme's palette and font, read again when the desktop's theme changes.
    const KitTheme& theme() const override;
    // The height the theme gives a menu bar: where the kit counts a title bar, the main window
    // shows its menu bar, so that a window fitted to the screen fits on it.
    double titleBarHeight() const override;

    void windowCreated(KitWindow& window) override;
    void windowDestroyed(KitWindow& window) override;
    void windowFrameChanged(KitWindow& window) override;
    void windowTitleChanged(KitWindow& window) override;
    void windowOrdered(KitWindow& window, bool visible) override;
    void flush() override;
    void windowImageDamaged(KitWindow& window, const KitRect& rect) override;
    void cursorChanged(KitWindow& window, const KitCursor& cursor) override;
    void beep() override;
    void windowStyleChanged(KitWindow& window) override;
    void windowSizeLimitsChanged(KitWindow& window) override;
    void windowMadeKey(KitWindow& window) override;
    void windowMiniaturized(KitWindow& window, bool miniaturized) override;
    void windowAlphaChanged(KitWindow& window) override;
    void windowParentChanged(KitWindow& window) override;
    // Under a window manager it maximises the window; its frames stand, and windows it frames
    // are placed inside the work area with their title bars on it (a sheet's centred on its
    // parent). A titled window without a close button shows a title bar of its own there.
    bool zoomsWindow(const KitWindow& window) const override;
    void zoomWindow(KitWindow& window, bool zoomed) override;
    void applicationIconChanged(const std::shared_ptr<const KitImage>& icon) override;
    KitAnswerProvider* answerProvider() override;
    void applicationActivated(KitWindow* window, const std::string& startupNotification) override;
    // The display's: GDK takes it from the environment as it opens the display.
    std::string startupNotification() const override;
    // The toolbar band, between the menu bar and the content, drawn by the kit's toolbar.
    void windowToolbarChanged(KitWindow& window) override;
    // GTK paints a window once its loop is idle.
    bool drawsCostlyViewsLater() const override { return true; }

    // The monitors become the kit's screens (the primary one first, its work area visible).
    void readScreens();
    // The GTK window showing a kit window, or null.
    GtkWindow* gtkWindowOf(const KitWindow& window) const;
    // The drawing area that shows a kit window's content (web views lie over it), or null.
    GtkWidget* contentArea(const KitWindow& window) const { return contentWidget(window); }

    // The file and colour dialogs of the panels.
    GtkChoosers& choosers() { return *mChoosers; }
    // The input methods and drop targets of the windows shown.
    GtkTextInput& textInput() { return *mTextInput; }

    // The GTK window a dialog of the whole application (not a sheet's) stands over: the key
    // window's, else the menu-bar window's, else a shown one's; null when none is shown.
    GtkWindow* dialogParent() const;
    // Whether a window manager runs on the display.
    bool windowManaged() const;
    // While a modal session runs its window is modal for GTK, which keeps the other windows
    // (their menu bars and toolbar bands too) from input; its sheets and child windows keep
    // theirs. A session without a shown window leaves it to the dialog that answers it.
    void modalSessionChanged(KitWindow* window, bool running) override;
    // The alert or chooser shown last answers as its close button does.
    bool closeOwnModalDialog() override;

    // Menus and the clipboard (GtkMenus.cpp): context menus and pop-up buttons' lists as GTK
    // menus at the pointer, whose items' states the kit validated; plain text on the
    // CLIPBOARD selection.
    void menusChanged() override;
    // Opens the bar's first menu as its mnemonic does, for the keyboard.
    bool openMenuBar(KitWindow& window) override;
    void popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done) override;
    void popUpList(KitMenu& menu, const KitMenuItem* positioned, KitWindow* window, KitPoint location,
                   MenuDone done) override;
    bool hasClipboard() const override { return true; }
    void writeClipboardText(const std::string& text) override;
    std::optional<std::string> readClipboardText() override;
    // The PRIMARY selection's plain text (what a middle click pastes).
    void writePrimaryText(const std::string& text) override;
    std::optional<std::string> readPrimaryText() override;
    // Where the widget of a shown menu item is on the screen (top-left origin, pixels); false
    // while the item is not shown. For tests that click items.
    bool menuItemRectangle(const KitMenuItem* item, int& x, int& y, int& width, int& height) const;
    // How many kit items have a widget in the menus made now (for tests: a menu bar made again
    // keeps nothing of the items it no longer shows).
    int menuItemWidgetCount() const;

    // How often windows were painted on screen.
    int paintCount() const { return mPaints; }
    // The screen position (top-left origin, pixels) of a window's content, false when the
    // window is not on screen.
    bool contentOrigin(const KitWindow& window, int& x, int& y) const;

    struct Shown;
    void windowPainted() { ++mPaints; }
    // The window system put the window's content there (the user, the window manager): the kit
    // hears of it unless it has it there.
    void report(Shown& shown, const GtkScreenRect& content);
    // The window manager gave the window its frame back: if it is not inside the work area it
    // is moved there (true).
    bool keepInWorkArea(Shown& shown, const GtkScreenRect& now);
    // The window manager said the edges of its frame around the window.
    void frameExtentsChanged(Shown& shown);

    struct Menus;

private:
    // What an activation brings to the front: the presenter's own modal dialog, else the
    // window when it is shown; null when neither.
    GtkWindow* activatedWindow(KitWindow* window) const;
    // GDK's events, before GTK's handling (gtk_main_do_event), which drops a window manager's
    // close of a window that a modal dialog holds.
    static void dispatchEvent(GdkEvent* event, gpointer data);
    // The presenter's own modal dialog shown last (an alert, a chooser), or null.
    GtkWindow* ownModalDialog() const;
    GtkPresenter();
    // The drawing area that shows a window's content, or null.
    GtkWidget* contentWidget(const KitWindow& window) const;
    // Puts the menu bar at the top of the window (null: of none), above its content; a window
    // that showed another loses it.
    void placeMenuBar(const KitWindow* window, GtkWidget* menuBar);
    // Takes the window off the screen for good.
    void destroyWindow(Shown& shown);
    // Places the window again after what sits above its content changed.
    void placeTop(Shown& shown);
    // Puts what sits above the content in its order: our title bar, the menu bar, the band.
    void restack(Shown& shown);
    // Shows or takes away the window's own title bar.
    void setTitleBar(Shown& shown, bool show);
    // Whether it frames the window (or would, were its title bar not our own).
    bool framedByWindowManager(const Shown& shown) const;
    // The edges of the window manager's frame around the window: as it said them, else as it put
    // them around a window before; none where it puts no frame.
    GtkFrameExtents frameExtentsOf(const Shown& shown) const;
    // The window (its client rectangle) where the window manager's frames go: a sheet's centred
    // on its parent, and inside the work area with its frame.
    GtkScreenRect placedByWindowManagerRules(const Shown& shown, GtkScreenRect whole) const;
    // Tells the kit of a geometry the presenter chose for the window (`placed`, the content),
    // once the kit's own change of it is over and if the kit still has it as `asked` then.
    void reportLater(Shown& shown, const GtkScreenRect& asked, const GtkScreenRect& placed);
    // A maximised window keeps the window manager's geometry: the kit hears of it again.
    void keepReportedGeometry(Shown& shown);
    // Asks the window manager to write the edges of its frame on the window before it shows it.
    void requestFrameExtents(Shown& shown);
    // Asks the window system for the kit window's frame, unless it was asked last or the kit
    // answers the window system's own geometry with it; `again` asks even then.
    void askFrame(Shown& shown, bool again);
    // Puts the sheets and child windows of modal windows in a window group of their own, so
    // that the modal window's hold on GTK's input leaves them theirs, and the others back.
    void updateModalFamilies();
    Menus& menus() const;
    // Makes the menu bar of the main menu at the top of the kit's menu-bar window, or takes it
    // away.
    void updateMenuBar();
    // The update of the menu bar waiting for the kit's events to be handled, made now: a window
    // shown or a menu-bar key does not wait behind other work (a busy program runs its idle
    // calls late).
    void updateMenuBarIfWaiting();
    // Shows a pop-up (a list with its item `marked`, or a context menu) at the point of the
    // window's content.
    void showPopUp(KitMenu& menu, const KitMenuItem* marked, bool asList, KitWindow* window, KitPoint location,
                   MenuDone done);

    int mPaints = 0;
    // Measured once, on first need (0 until then).
    mutable int mTitleBarHeight = 0;
    mutable std::shared_ptr<Menus> mMenus;
    std::map<const KitWindow*, std::unique_ptr<Shown>> mShown;
    std::unique_ptr<KitAnswerProvider> mAnswers;
    std::unique_ptr<GtkChoosers> mChoosers;
    std::unique_ptr<GtkTextInput> mTextInput;
    GdkPixbuf* mIcon = nullptr;
    // The edges of the window manager's frame around the window it framed last.
    GtkFrameExtents mLastExtents;
    // The group of the windows that hang from a modal window (made on first need).
    GtkWindowGroup* mModalFamily = nullptr;
};

} // namespace zebPlatform
