#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitCursor;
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
    virtual void windowCreated(KitWindow& window) = 0;
    virtual void windowDestroyed(KitWindow& window) = 0;
    virtual void windowFrameChanged(KitWindow& window) = 0;
    virtual void windowTitleChanged(KitWindow& window) = 0;
    // Shown (ordered front) or taken off the screen.
    virtual void windowOrdered(KitWindow& window, bool visible) = 0;
    // The window's image changed in the rectangle (content points, y up).
    virtual void windowImageDamaged(KitWindow& window, const KitRect& rect) = 0;
    virtual void cursorChanged(KitWindow& window, const KitCursor& cursor) = 0;
    virtual void beep() = 0;

    // Menus: items, titles or states changed somewhere; a presenter that shows menus brings
    // what it shows up to date (it may wait until its own events are handled).
    virtual void menusChanged() {}
    // Shows the menu at a point of the window's content (points, y up) and calls `done` once
    // with the chosen item, or with null when the menu closed without a choice. A presenter
    // without menus of its own answers null at once.
    using MenuDone = std::function<void(std::shared_ptr<KitMenuItem> chosen)>;
    virtual void popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done) { done(nullptr); }

    // The system clipboard's plain text (UTF-8). A presenter without one answers false, and
    // the kit keeps a clipboard of its own.
    virtual bool hasClipboard() const { return false; }
    virtual void writeClipboardText(const std::string& text) {}
    // The text the clipboard holds, or none when it holds no text.
    virtual std::optional<std::string> readClipboardText() { return std::nullopt; }
};

// Shows nothing and writes down what it was asked, one line per call ("ordered 1 front",
// "damaged 1 0 0 200 100", "cursor 1 ibeam", "beep").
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

    const std::vector<std::string>& calls() const { return mCalls; }
    void clear() { mCalls.clear(); }
    // How many recorded calls start with the text.
    int count(const std::string& prefix) const;

private:
    std::vector<std::string> mCalls;
};

} // namespace zebPlatform
