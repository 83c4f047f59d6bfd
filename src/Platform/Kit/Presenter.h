#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

class KitAnswerProvider;
class KitCursor;
class KitImage;
class KitMenu;
class KitWindow;
struct KitMenuItem;

// What the kit asks of whatever shows its windows (the GTK presenter on screen, the
// recording null presenter headless). The kit owns every behaviour; a presenter only shows
// windows, their images and cursors and feeds input back through KitInput.
class Presenter
{
public:
    virtual ~Presenter();
    // The palette and fonts the kit draws controls in (the standard theme unless the presenter
    // reads the desktop's).
    virtual const KitTheme& theme() const;
    // The height of a titled window's title bar, above its toolbar and content: 22 unless the
    // presenter shows a band of its own there (the main window's menu bar) and measures it.
    virtual double titleBarHeight() const;
    virtual void windowCreated(KitWindow& window) = 0;
    virtual void windowDestroyed(KitWindow& window) = 0;
    // The frame moved or changed size; what is shown is the content rectangle.
    virtual void windowFrameChanged(KitWindow& window) = 0;
    virtual void windowTitleChanged(KitWindow& window) = 0;
    // Shown (ordered front) or taken off the screen.
    virtual void windowOrdered(KitWindow& window, bool visible) = 0;
    // The window's image changed in the rectangle (content points, y up).
    virtual void windowImageDamaged(KitWindow& window, const KitRect& rect) = 0;
    virtual void cursorChanged(KitWindow& window, const KitCursor& cursor) = 0;
    virtual void beep() = 0;
    // Sends what waits for the screen to it now (the windows taken off it as the program ends).
    virtual void flush() {}
    // The style (title bar, close button, resizable border) changed.
    virtual void windowStyleChanged(KitWindow& window) {}
    // The minimum or maximum size changed.
    virtual void windowSizeLimitsChanged(KitWindow& window) {}
    // The window became the key window.
    virtual void windowMadeKey(KitWindow& window) {}
    // Another start of the program asked for it (KitApplication::activate): the window (null
    // when none is shown), or the presenter's own dialog over it, comes to the front and takes
    // the keyboard, as a window the user has just chosen does; with that start's startup
    // notification ("" when it had none) at the time the notification gives, and the
    // notification is then complete.
    virtual void applicationActivated(KitWindow* window, const std::string& startupNotification) {}
    // The startup notification the desktop gave this start of the program ("" when none).
    virtual std::string startupNotification() const { return std::string(); }
    virtual void windowMiniaturized(KitWindow& window, bool miniaturized) {}
    virtual void windowAlphaChanged(KitWindow& window) {}
    // The window's parent (as child window or as sheet) changed.
    virtual void windowParentChanged(KitWindow& window) {}
    // Whether a window manager zooms (maximises) the window: then the kit asks it to
    // (zoomWindow), its answer (KitInput::windowZoomChanged) is whether the window is zoomed, and
    // the frames it gives stand. Otherwise the kit zooms to the screen's visible frame itself.
    virtual bool zoomsWindow(const KitWindow& window) const { return false; }
    // Asks the window manager to zoom the window, or to give it its frame from before back.
    virtual void zoomWindow(KitWindow& window, bool zoomed) {}
    virtual void applicationIconChanged(const std::shared_ptr<const KitImage>& icon) {}
    // The presenter's own dialogs for alerts and panels; null when it has none.
    virtual KitAnswerProvider* answerProvider() { return nullptr; }
    // The window's toolbar (in the band between title bar and content) was put in or taken away.
    virtual void windowToolbarChanged(KitWindow& window) {}
    // Whether views costly to draw wait for the others' changes to be shown
    // (KitView::isCostlyToDraw): so for a presenter that shows a window's picture only once the
    // loop is idle, where such a view would hold every other change back.
    virtual bool drawsCostlyViewsLater() const { return false; }

    // Menus: items, titles or states changed somewhere; a presenter that shows menus brings
    // what it shows up to date (it may wait until its own events are handled).
    virtual void menusChanged() {}
    // Shows the menu at a point of the window's content (points, y up) and calls `done` once
    // with the chosen item, or with null when the menu closed without a choice. A presenter
    // without menus of its own answers null at once.
    using MenuDone = std::function<void(std::shared_ptr<KitMenuItem> chosen)>;
    virtual void popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done) { done(nullptr); }
    // Shows the menu as a pop-up button's list, as popUpMenu shows a context menu, with the
    // item `positioned` (one of its items, or null) marked as the one chosen now.
    virtual void popUpList(KitMenu& menu, const KitMenuItem* positioned, KitWindow* window, KitPoint location,
                           MenuDone done)
    {
        done(nullptr);
    }

    // The desktop's menu-bar key (F10) reached the window unused: a presenter that shows the
    // menu bar with that window opens its first menu for the keyboard and answers true.
    virtual bool openMenuBar(KitWindow& window) { return false; }

    // The system clipboard's plain text (UTF-8). A presenter without one answers false, and
    // the kit keeps a clipboard of its own.
    virtual bool hasClipboard() const { return false; }
    virtual void writeClipboardText(const std::string& text) {}
    // The text the clipboard holds, or none when it holds no text.
    virtual std::optional<std::string> readClipboardText() { return std::nullopt; }

    // A modal session began (`running`) or ended. Meanwhile only its window, with that window's
    // sheets and child windows, takes input; a session without a window (null: an alert the
    // answer provider shows) lets no window take any. The kit drops what the others get; a
    // presenter keeps them from input on screen too. Sessions nest: each end follows its
    // beginning, innermost first (a window that went meanwhile ends as null).
    virtual void modalSessionChanged(KitWindow* window, bool running) {}
    // Closes, as its close button would, the modal dialog of its own that it shows last for a
    // session (an alert, a file or colour chooser); false when it shows none.
    virtual bool closeOwnModalDialog() { return false; }
    // The primary selection (X's: text selected is offered to a middle click, there or in
    // another program). A presenter without one keeps nothing and answers none.
    virtual void writePrimaryText(const std::string& text) {}
    virtual std::optional<std::string> readPrimaryText() { return std::nullopt; }
};

// "x y width height", each without trailing zeros (the null presenter's record writes
// rectangles so).
std::string rectText(const KitRect& rect);
// A number so written.
std::string numberText(double value);

// Shows nothing and writes down what it was asked, one line per call ("ordered 1 front",
// "damaged 1 0 0 200 100", "cursor 1 ibeam", "beep", "frame 1 0 0 200 100" with the content
// rectangle, "style 1 15", "limits 1 100 100 800 600", "key 1", "miniaturized 1 yes",
// "alpha 1 0.5", "parent 2 1" (0 for none), "icon 128 128", "modal 2 begin" and "modal 2 end"
// (0 for a session without a window), "activated 2" (0 for none; "activated 2 <startup
// notification>" with one), and where it plays a window manager that zooms windows
// "zoom 1 yes" or "zoom 1 no", whose answer the test gives through KitInput).
class NullPresenter : public Presenter
{
public:
    void windowCreated(KitWindow& window) override;
    void windowDestroyed(KitWindow& window) override;
    void windowFrameChanged(KitWindow& window) override;
    void windowTitleChanged(KitWindow& window) override;
    void windowOrdered(KitWindow& window, bool visible) override;
    void windowImageDamaged(KitWindow& window, const KitRect& rect) override;
    void cursorChanged(KitWindow& window, const KitCursor& cursor) override;
    void beep() override;
    void windowStyleChanged(KitWindow& window) override;
    void windowSizeLimitsChanged(KitWindow& window) override;
    void windowMadeKey(KitWindow& window) override;
    void applicationActivated(KitWindow* window, const std::string& startupNotification) override;
    // Plays the desktop's startup notification of this start.
    std::string startupNotification() const override { return mStartupNotification; }
    void setStartupNotification(const std::string& notification) { mStartupNotification = notification; }
    void windowMiniaturized(KitWindow& window, bool miniaturized) override;
    void windowAlphaChanged(KitWindow& window) override;
    void windowParentChanged(KitWindow& window) override;
    void applicationIconChanged(const std::shared_ptr<const KitImage>& icon) override;
    void modalSessionChanged(KitWindow* window, bool running) override;
    bool zoomsWindow(const KitWindow&) const override { return mZoomsWindows; }
    void zoomWindow(KitWindow& window, bool zoomed) override;
    // Plays a window manager that zooms the windows (not by default).
    void setZoomsWindows(bool zooms) { mZoomsWindows = zooms; }
    bool drawsCostlyViewsLater() const override { return mCostlyViewsLater; }
    void setDrawsCostlyViewsLater(bool later) { mCostlyViewsLater = later; }
    // Keeps the primary selection's text itself (not in the record).
    void writePrimaryText(const std::string& text) override { mPrimary = text; }
    std::optional<std::string> readPrimaryText() override { return mPrimary; }

    const std::vector<std::string>& calls() const;
    void clear() { mCalls.clear(); }
    // How many recorded calls start with the text.
    int count(const std::string& prefix) const;

    // Menus and pop-ups, mirrored as a presenter that shows them would show them
    // (NullPresenterMenus.cpp). The main menu as the menu bar of the kit's menu-bar window,
    // written when the record is next read after a change to what it shows (as a presenter
    // brings its bar up to date once the kit's events are handled): "menu bar 1" (or "menu bar
    // none"), then a line
    // per item shown, "item File > Open [Ctrl+O]", "item File > -" for a separator, with
    // "disabled", "on", "mixed" and the keys in the brackets. A context menu: "popup 1 20 30"
    // (window, point), a pop-up list "list 1 20 30", then their items as lines ("item Axial
    // [marked]"). What the user chooses in them is the chooser's answer (by default none: the
    // menu closes without a choice).
    void menusChanged() override;
    void popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done) override;
    void popUpList(KitMenu& menu, const KitMenuItem* positioned, KitWindow* window, KitPoint location,
                   MenuDone done) override;
    using MenuChooser = std::function<std::shared_ptr<KitMenuItem>(KitMenu& menu)>;
    void setMenuChooser(MenuChooser chooser) { mMenuChooser = std::move(chooser); }
    // Opens the menu of the menu bar with that title as the user would: its items are
    // validated and written ("opened File", then its item lines).
    void openMenu(const std::string& title);
    // The bar's first menu, opened so, when the window is the kit's menu-bar window.
    bool openMenuBar(KitWindow& window) override;

private:
    // Writes the menu bar into the record when the menus changed since it was last written.
    void writeMenuBar() const;
    void writePopUp(const std::string& kind, KitMenu& menu, const KitMenuItem* marked, const KitWindow* window,
                    KitPoint location);

    mutable std::vector<std::string> mCalls;
    std::optional<std::string> mPrimary;
    bool mCostlyViewsLater = false;
    bool mZoomsWindows = false;
    std::string mStartupNotification;
    mutable bool mMenusChanged = false;
    // The menu bar as last written (none at first).
    mutable std::vector<std::string> mMenuBar{"menu bar none"};
    MenuChooser mMenuChooser;
};

} // namespace zebPlatform
