// On screen: a context menu shown as a GTK menu at the pointer, chosen by an XTest click while
// the kit waits for it; and plain text through the CLIPBOARD selection, read and written by
// another X client (xclip).

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Menus/cClipboard.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cNativeMenu.h"
#include "UI/Menus/cNativeMenuComponent.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/MenuTestSupport.h"
#include "UI/support/WindowTestSupport.h"

extern char** environ;

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// A view that shows its menu where it is right-clicked, as views with context menus do.
class cContextView : public zebPlatform::KitView
{
public:
    using KitView::KitView;
    void rightMouseDown(const zebPlatform::KitEvent& event) override
    {
        shownAt = event.locationInWindow;
        zebPlatform::KitMenu::popUpContextMenu(menu(), event, this);
        closed = true;
    }
    zebPlatform::KitPoint shownAt;
    bool closed = false;
};

// Runs a program of this display with its standard input or output on a pipe.
struct sChild
{
    pid_t pid = 0;
    int pipe = -1;
};

sChild spawn(std::vector<const char*> argv, bool writeToIt)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeToIt ? fds[0] : fds[1], writeToIt ? 0 : 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(writeToIt ? fds[0] : fds[1]);
    if (failed != 0) {
        close(writeToIt ? fds[1] : fds[0]);
        return {};
    }
    return {pid, writeToIt ? fds[1] : fds[0]};
}

class GtkMenusSmoke : public gtkTest::cOnScreenSuite
{
protected:
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Presses and lets go of a key, with Ctrl held when asked.
void typeKey(Display* display, KeySym key, bool control)
{
    const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
    if (control)
        XTestFakeKeyEvent(display, ctrl, True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, 0);
    if (control)
        XTestFakeKeyEvent(display, ctrl, False, 0);
    XFlush(display);
}

void clickAt(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

} // namespace

TEST_F(GtkMenusSmoke, AContextMenuOpensAtThePointerAndItsChoiceReachesTheModel)
{
    gtkTest::cOnScreen& screen = *onScreen;
    {
        auto window = zebPlatform::KitWindow::create({100, 200, 200, 100});
        auto view = std::make_shared<cContextView>(zebPlatform::KitRect(0, 0, 200, 100));
        window->contentView()->addSubview(view);
        tPointer<cMenu> menu(new cMenu(cString("Context")));
        tPointer<cMenuItem> alpha(new cMenuItem(cString("Alpha"))), beta(new cMenuItem(cString("Beta")));
        tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
        alpha->addActionEventListener(heard.get());
        beta->addActionEventListener(heard.get());
        menu->getMenuComponents()->add(alpha.get());
        menu->getMenuComponents()->add(beta.get());
        menu->getDisplayable()->set(true);
        const std::shared_ptr<zebPlatform::KitMenu> kitMenu = menu->getNativeMenu()->getNativeMenu();
        view->setMenu(kitMenu);
        const zebPlatform::KitMenuItem* betaItem = kitMenu->items().at(1).get();
        window->orderFront();
        int ox = 0, oy = 0;
        ASSERT_TRUE(screen.pump([&] { return screen.presenter->contentOrigin(*window, ox, oy); }));

        // The kit waits inside the right click until the menu closes: another thread plays the
        // user, who watches the menu appear, then clicks its second item.
        std::atomic<bool> clicked{false};
        int menuX = -1, menuY = -1;
        std::thread user([&] {
            Display* display = XOpenDisplay(screen.server.display().c_str());
            if (display == nullptr)
                return;
            XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
            XTestFakeMotionEvent(display, -1, ox + 30, oy + 40, 0);
            XTestFakeButtonEvent(display, 3, True, 0);
            XTestFakeButtonEvent(display, 3, False, 0);
            XFlush(display);
            int x = 0, y = 0, w = 0, h = 0;
            bool found = false;
            while (!found) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type != MapNotify)
                    continue;
                zebPlatform::RunLoop::main().postAndWait(
                    [&] { found = screen.presenter->menuItemRectangle(betaItem, x, y, w, h); });
            }
            menuX = x;
            menuY = y;
            XTestFakeMotionEvent(display, -1, x + w / 2, y + h / 2, 0);
            XTestFakeButtonEvent(display, 1, True, 0);
            XTestFakeButtonEvent(display, 1, False, 0);
            XFlush(display);
            clicked = true;
            XCloseDisplay(display);
        });
        EXPECT_TRUE(screen.pump([&] { return view->closed; }));
        user.join();
        EXPECT_TRUE(clicked);
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Beta"}));
        EXPECT_TRUE(beta->getToggled()->get());
        // It opened where the pointer was: below and to the right of it, close by.
        EXPECT_EQ(view->shownAt, (zebPlatform::KitPoint{30, 60}));
        EXPECT_GE(menuX, ox + 30);
        EXPECT_LE(menuX, ox + 30 + 16);
        EXPECT_GE(menuY, oy + 40);
        EXPECT_LE(menuY, oy + 40 + 80);
    }
}

TEST_F(GtkMenusSmoke, ClipboardTextGoesToAndComesFromAnotherClient)
{
    gtkTest::cOnScreen& screen = *onScreen;
    // Copied here, read by xclip while the main loop answers its request.
    ASSERT_TRUE(cClipboard::setString(cString("Copied from Pelorin \u00e9")));
    sChild reader = spawn({"xclip", "-selection", "clipboard", "-o"}, false);
    ASSERT_GT(reader.pid, 0) << "xclip is not installed";
    std::string read;
    bool ended = false;
    fcntl(reader.pipe, F_SETFL, O_NONBLOCK);
    zebPlatform::RunLoop::main().addDescriptor(reader.pipe, zebPlatform::DESCRIPTOR_READABLE, [&](int fd, unsigned) {
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            read.append(buffer, std::size_t(n));
        else
            ended = true;
    });
    EXPECT_TRUE(screen.pump([&] { return ended; }));
    zebPlatform::RunLoop::main().removeDescriptor(reader.pipe);
    close(reader.pipe);
    waitpid(reader.pid, nullptr, 0);
    EXPECT_EQ(read, "Copied from Pelorin \u00e9");

    // Put there by xclip, pasted here.
    sChild writer = spawn({"xclip", "-selection", "clipboard", "-i"}, true);
    ASSERT_GT(writer.pid, 0);
    const std::string text = "From another program";
    ASSERT_EQ(::write(writer.pipe, text.data(), text.size()), ssize_t(text.size()));
    close(writer.pipe);
    // xclip serves the selection from a child of its own; the program hears that it lost the
    // selection among its events, and from then on pastes what xclip offers.
    waitpid(writer.pid, nullptr, 0);
    cString pasted;
    EXPECT_TRUE(screen.pump([&] { return cClipboard::getString(pasted) && pasted.toStdString() == text; }));
    EXPECT_EQ(pasted.toStdString(), text);
}

TEST_F(GtkMenusSmoke, TheMenuBarSitsAboveTheContentAndItsKeysAndClicksFire)
{
    gtkTest::cOnScreen& screen = *onScreen;
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    {
        tPointer<cFrame> frame(new cFrame(cString("Atlas")));
        windowTest::setBounds(frame.get(), 100, 50, 400, 322);
        tPointer<cMenuBar> bar(new cMenuBar());
        tPointer<cMenu> file(new cMenu(cString("&File")));
        tPointer<cMenuItem> open(new cMenuItem(cString("Open"), cKeyType::O.get()));
        tPointer<cMenuItem> exportItem(new cMenuItem(cString("Export")));
        tPointer<cMenuItem> quit(new cMenuItem(cString("Quit"), cKeyType::Q.get()));
        exportItem->setEnabled(new zebCore::cBoolean(false));
        tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
        for (cMenuItem* item : {open.get(), exportItem.get(), quit.get()}) {
            item->addActionEventListener(heard.get());
            file->getMenuComponents()->add(item);
        }
        bar->getMenuComponents()->add(file.get());
        frame->setMenuBar(bar.get());
        frame->getDisplayable()->set(true);
        const cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        ASSERT_NE(kit, nullptr);
        const zebPlatform::KitMenuItem* fileItem = file->getNativeMenuComponent()->getNativeItem().get();
        int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
        // The frames hold: the content where the model puts it, the bar just above it.
        EXPECT_TRUE(screen.pump([&] {
            return screen.presenter->menuItemRectangle(fileItem, x, y, w, h) &&
                   screen.presenter->contentOrigin(*kit, ox, oy) && ox == 100 && oy == 50 + 22;
        })) << ox << "," << oy;
        EXPECT_LE(y + h, oy);
        EXPECT_GE(y + h, oy - 4);

        // Ctrl+Q and Ctrl+O, as the kit's key equivalents.
        typeKey(display, XK_q, true);
        EXPECT_TRUE(screen.pump([&] { return heard->heard.size() == 1; }));
        typeKey(display, XK_o, true);
        EXPECT_TRUE(screen.pump([&] { return heard->heard.size() == 2; }));
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Quit", "Open"}));

        // A click on the menu, then on its disabled item (nothing), then on an item.
        clickAt(display, x + w / 2, y + h / 2);
        const zebPlatform::KitMenuItem* exportKit = exportItem->getNativeMenuComponent()->getNativeItem().get();
        const zebPlatform::KitMenuItem* openKit = open->getNativeMenuComponent()->getNativeItem().get();
        int ex = 0, ey = 0, ew = 0, eh = 0;
        ASSERT_TRUE(screen.pump([&] { return screen.presenter->menuItemRectangle(exportKit, ex, ey, ew, eh); }));
        clickAt(display, ex + ew / 2, ey + eh / 2);
        int px = 0, py = 0, pw = 0, ph = 0;
        ASSERT_TRUE(screen.pump([&] { return screen.presenter->menuItemRectangle(openKit, px, py, pw, ph); }));
        clickAt(display, px + pw / 2, py + ph / 2);
        EXPECT_TRUE(screen.pump([&] { return heard->heard.size() == 3; }));
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Quit", "Open", "Open"}));
        frame->getDisplayable()->set(false);
    }
    XCloseDisplay(display);
}

TEST_F(GtkMenusSmoke, TheToolbarBandShowsTheKitsToolbarAndItsButtonsFire)
{
    gtkTest::cOnScreen& screen = *onScreen;
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    {
        tPointer<cFrame> frame(new cFrame(cString("Atlas")));
        windowTest::setBounds(frame.get(), 100, 50, 400, 322);
        tPointer<cToolbar> toolbar(new cToolbar());
        toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
        tPointer<cToolbarButton> rotate(new cToolbarButton(cString("Rotate")));
        tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
        rotate->addActionEventListener(heard.get());
        toolbar->getItems()->add(rotate.get());
        frame->setToolbar(toolbar.get());
        frame->getDisplayable()->set(true);
        const cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        ASSERT_NE(kit, nullptr);
        ASSERT_TRUE(kit->toolbar());
        // The content keeps the kit's rectangle (below the title bar and the band), the band
        // just above it.
        const zebPlatform::KitRect content = kit->contentRect();
        const int top = int(std::lround(zebPlatform::KitScreen::main().frame.maxY() - content.maxY()));
        EXPECT_EQ(top, 50 + 22 + int(kit->toolbarHeight()));
        int ox = 0, oy = 0;
        EXPECT_TRUE(screen.pump([&] {
            return screen.presenter->contentOrigin(*kit, ox, oy) && ox == 100 && oy == top &&
                   screen.presenter->paintCount() > 0;
        })) << ox << "," << oy;
        // A click on the button in the band fires its action.
        const zebPlatform::KitRect button = kit->toolbar()->items().at(0)->view()->frame();
        clickAt(display, ox + int(button.minX() + button.size.width / 2), oy - int(button.minY() + button.size.height / 2));
        EXPECT_TRUE(screen.pump([&] { return !heard->heard.empty(); }));
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Rotate"}));
        frame->getDisplayable()->set(false);
    }
    XCloseDisplay(display);
}
