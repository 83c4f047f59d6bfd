// On screen: a context menu shown as a GTK menu at the pointer (in a titled window with a
// toolbar too), chosen by an XTest click while the kit waits for it; a pop-up list whose items
// are replaced while it shows; the menu bar made again as items come and go, a click on it just
// after a change opening the menu clicked; the edit menu
// following the focused text field; a control's state once a menu let go of the pointer; a list
// opened as the one before closes staying until its own choice; and plain text through the
// CLIPBOARD selection, read and written by another X client (xclip).

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <fcntl.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/ThemeContrast.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cClipboard.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cNativeMenu.h"
#include "UI/Menus/cNativeMenuComponent.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarPopupButton.h"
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

} // namespace

namespace menusSmoke {

// Waits until the window's content shows where the kit has it, painted (the window system may
// move it more than once while a menu bar is put in above it, and the window manager's frame
// may move it), and answers where that is.
bool placed(gtkTest::cOnScreen& screen, const zebPlatform::KitWindow& window, int& x, int& y)
{
    return screen.placed(window, x, y);
}

// Waits until the item of the window's menu bar shows just above the content, the content where
// the kit has it, and answers where the item is.
bool barItemShown(gtkTest::cOnScreen& screen, const zebPlatform::KitWindow& window,
                  const zebPlatform::KitMenuItem* item, int& x, int& y, int& width, int& height)
{
    return screen.pump([&] {
        int ox = 0, oy = 0;
        return screen.showsWhereTheKitHasIt(window, ox, oy) &&
               screen.presenter->menuItemRectangle(item, x, y, width, height) && y + height <= oy &&
               y + height >= oy - 4;
    });
}

// Where the X server has the top-left corner of the GTK window (a menu's, a kit window's),
// asked on the test's connection; false while the server does not show it.
bool serverOrigin(Display* display, GtkWidget* toplevel, int& x, int& y)
{
    GdkWindow* gdk = toplevel != nullptr ? gtk_widget_get_window(toplevel) : nullptr;
    XWindowAttributes attributes;
    ::Window child = 0;
    return gdk != nullptr && XGetWindowAttributes(display, GDK_WINDOW_XID(gdk), &attributes) != 0 &&
           attributes.map_state == IsViewable &&
           XTranslateCoordinates(display, GDK_WINDOW_XID(gdk), DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0;
}

// Runs `then` once the main loop has run what was queued for when it has nothing else to do
// (the presenter brings its menu bar up to date there).
void afterQueuedIdleWork(std::function<void()> then)
{
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer work) -> gboolean {
            (*static_cast<std::function<void()>*>(work))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(then)), [](gpointer work) { delete static_cast<std::function<void()>*>(work); });
}

// A titled frame at (100, 50) of 400 x 322, shown with a toolbar of those items (large icons
// and text) in its band; its kit window, or null when it shows no toolbar.
const cMacWindow* shownWithToolbar(cFrame* frame, std::initializer_list<zebUI::cToolbarItem*> items)
{
    windowTest::setBounds(frame, 100, 50, 400, 322);
    tPointer<cToolbar> toolbar(new cToolbar());
    toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    for (zebUI::cToolbarItem* item : items)
        toolbar->getItems()->add(item);
    frame->setToolbar(toolbar.get());
    frame->getDisplayable()->set(true);
    const cMacWindow* kit = windowTest::peerOf(frame)->getNSWindow();
    return kit != nullptr && kit->toolbar() && kit->toolbarHeight() > 0 ? kit : nullptr;
}

// A view that shows a list of its menu where it is pressed (as a pop-up button does), with a
// timer of the default mode set to fire at once as it opens.
class cListView : public zebPlatform::KitView
{
public:
    using KitView::KitView;
    void mouseDown(const zebPlatform::KitEvent& event) override
    {
        zebPlatform::RunLoop::main().addTimer(std::chrono::milliseconds(1), false, [this] { timerFired = true; });
        chose = zebPlatform::KitMenu::popUpMenu(list, list->items().at(0).get(),
                                                convertPointFromView(event.locationInWindow, nullptr), this);
        closed = true;
    }
    std::shared_ptr<zebPlatform::KitMenu> list = std::make_shared<zebPlatform::KitMenu>();
    bool chose = false;
    bool closed = false;
    bool timerFired = false;
};

// A list view at the frame of the window, its list of Alpha and Beta writing the title chosen
// into `ran`.
std::shared_ptr<cListView> listViewIn(zebPlatform::KitWindow& window, const zebPlatform::KitRect& frame,
                                      std::vector<std::string>& ran)
{
    auto view = std::make_shared<cListView>(frame);
    window.contentView()->addSubview(view);
    for (const char* title : {"Alpha", "Beta"})
        view->list->addItem(title)->action = [&ran](zebPlatform::KitMenuItem& item) { ran.push_back(item.title); };
    return view;
}

} // namespace menusSmoke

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
            if (gtkTest::menuItemShown(display, *screen.presenter, betaItem, x, y, w, h)) {
                menuX = x;
                menuY = y;
                gtkTest::clickAt(display, x + w / 2, y + h / 2);
                clicked = true;
            }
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
        // The frames hold: the content where the model puts it, the bar just above it. The
        // window is placed again once the window manager has said its frame's edges: the bar's
        // place is read between two reads of the content's, both where the model has it.
        const auto contentPlaced = [&] {
            return screen.presenter->contentOrigin(*kit, ox, oy) && ox == 100 &&
                   oy == 50 + int(zebPlatform::KitWindowMetrics::titleBarHeight());
        };
        EXPECT_TRUE(gtkTest::awaited([&] { return "the content placed (it is at " + std::to_string(ox) + "," + std::to_string(oy) + ")"; },
                                     [&] {
                                         return contentPlaced() && screen.presenter->menuItemRectangle(fileItem, x, y, w, h) &&
                                                contentPlaced();
                                     }));
        EXPECT_LE(y + h, oy);
        EXPECT_GE(y + h, oy - 4);

        // Ctrl+Q and Ctrl+O, as the kit's key equivalents.
        typeKey(display, XK_q, true);
        EXPECT_TRUE(screen.pump([&] { return heard->heard.size() == 1; }));
        typeKey(display, XK_o, true);
        EXPECT_TRUE(screen.pump([&] { return heard->heard.size() == 2; }));
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Quit", "Open"}));

        // A click on the menu, then on its disabled item (nothing), then on an item.
        gtkTest::clickAt(display, x + w / 2, y + h / 2);
        const zebPlatform::KitMenuItem* exportKit = exportItem->getNativeMenuComponent()->getNativeItem().get();
        const zebPlatform::KitMenuItem* openKit = open->getNativeMenuComponent()->getNativeItem().get();
        ASSERT_TRUE(gtkTest::clickMenuItem(display, *screen.presenter, exportKit));
        ASSERT_TRUE(gtkTest::clickMenuItem(display, *screen.presenter, openKit));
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
        tPointer<cToolbarButton> rotate(new cToolbarButton(cString("Rotate")));
        tPointer<menuTest::cHeard> heard(new menuTest::cHeard());
        rotate->addActionEventListener(heard.get());
        const cMacWindow* kit = menusSmoke::shownWithToolbar(frame.get(), {rotate.get()});
        ASSERT_NE(kit, nullptr);
        // The content keeps the kit's rectangle (below the title bar and the band), the band
        // just above it.
        const zebPlatform::KitRect content = kit->contentRect();
        const int top = int(std::lround(zebPlatform::KitScreen::main().frame.maxY() - content.maxY()));
        EXPECT_EQ(top, 50 + int(zebPlatform::KitWindowMetrics::titleBarHeight()) + int(kit->toolbarHeight()));
        int ox = 0, oy = 0;
        EXPECT_TRUE(screen.pump([&] {
            return screen.presenter->contentOrigin(*kit, ox, oy) && ox == 100 && oy == top &&
                   screen.presenter->paintCount() > 0;
        })) << ox << "," << oy;
        // A click on the button in the band fires its action.
        const zebPlatform::KitRect button = kit->toolbar()->items().at(0)->view()->frame();
        gtkTest::clickAt(display, ox + int(button.minX() + button.size.width / 2), oy - int(button.minY() + button.size.height / 2));
        EXPECT_TRUE(screen.pump([&] { return !heard->heard.empty(); }));
        EXPECT_EQ(heard->heard, (std::vector<std::string>{"Rotate"}));
        frame->getDisplayable()->set(false);
    }
    XCloseDisplay(display);
}

TEST_F(GtkMenusSmoke, AContextMenuOpensAtThePointerInATitledWindowWithAToolbarAndAToolbarMenuBelowItsButton)
{
    gtkTest::cOnScreen& screen = *onScreen;
    tPointer<cFrame> frame(new cFrame(cString("Atlas")));
    tPointer<cToolbarButton> rotate(new cToolbarButton(cString("Rotate")));
    tPointer<cToolbarPopupButton> views(new cToolbarPopupButton());
    views->setButtonType(cToolbarPopupButtonType::PULL_DOWN.get());
    for (const char* text : {"Views", "Axial", "Coronal"})
        views->getButtons()->add(new cToolbarButton(cString(text)));
    const cMacWindow* kit = menusSmoke::shownWithToolbar(frame.get(), {rotate.get(), views.get()});
    ASSERT_NE(kit, nullptr);
    auto view = std::make_shared<cContextView>(kit->contentView()->bounds());
    view->setMenu(std::make_shared<zebPlatform::KitMenu>("Context"));
    view->menu()->addItem("Alpha")->action = [](zebPlatform::KitMenuItem&) {};
    kit->contentView()->addSubview(view);
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.placed(*kit, ox, oy));

    // A right click 30 right and 40 below the content's corner: the menu's corner is there.
    {
        gtkTest::cUser user(screen);
        ASSERT_NE(user.display, nullptr);
        int mx = -1000, my = -1000;
        user.start([&](Display* display) {
            XTestFakeMotionEvent(display, -1, ox + 30, oy + 40, 0);
            XTestFakeButtonEvent(display, 3, True, 0);
            XTestFakeButtonEvent(display, 3, False, 0);
            XFlush(display);
            programWindows::sShownWindow menu;
            if (gtkTest::menuHeldStill(display, "the context menu", menu)) {
                mx = menu.x;
                my = menu.y;
            }
            gtkTest::chord(display, {XK_Escape});
        });
        EXPECT_TRUE(screen.pump([&] { return view->closed; }));
        user.join();
        EXPECT_NEAR(mx, ox + 30, 1);
        EXPECT_NEAR(my, oy + 40, 1);
    }

    // The toolbar's pull-down in the band above the content: its menu hangs from the button's
    // bottom-left corner.
    const zebPlatform::KitToolbarItem* item = kit->toolbar()->items().at(1).get();
    const zebPlatform::KitRect button = item->view()->frame();
    {
        gtkTest::cUser user(screen);
        ASSERT_NE(user.display, nullptr);
        int mx = -1000, my = -1000;
        std::atomic<bool> done{false};
        user.start([&](Display* display) {
            gtkTest::clickAt(display, ox + int(button.minX() + button.size.width / 2),
                             oy - int(button.minY() + button.size.height / 2));
            programWindows::sShownWindow menu;
            if (gtkTest::menuHeldStill(display, "the pull-down's menu", menu)) {
                mx = menu.x;
                my = menu.y;
            }
            gtkTest::chord(display, {XK_Escape});
            done = true;
        });
        EXPECT_TRUE(screen.pump([&] { return done && gtkTest::shownMenu() == nullptr; }));
        user.join();
        EXPECT_NEAR(mx, ox + button.minX(), 1);
        EXPECT_NEAR(my, oy - button.minY(), 1);
    }
    frame->getDisplayable()->set(false);
}

// The toolbar's pop-up of a chooser without a choice: its menu on screen lists the no-choice
// title, a separator and the choices, ticked on the current one as the user or the program moves
// it.
TEST_F(GtkMenusSmoke, AToolbarPopUpsMenuShowsItsChoicesWithTheTickOnTheCurrentOne)
{
    gtkTest::cOnScreen& screen = *onScreen;
    tPointer<cFrame> frame(new cFrame(cString("Atlas")));
    tPointer<cToolbarPopupButton> sets(new cToolbarPopupButton());
    sets->setNoSelectionTitle(new cString("---"));
    for (const char* text : {"Overview", "English", "Latin"})
        sets->getButtons()->add(tPointer<cToolbarButton>(new cToolbarButton(cString(text))));
    sets->getSelectedIndex()->set(0);
    const cMacWindow* kit = menusSmoke::shownWithToolbar(frame.get(), {sets.get()});
    ASSERT_NE(kit, nullptr);
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.placed(*kit, ox, oy));
    const zebPlatform::KitRect button = kit->toolbar()->items().at(0)->view()->frame();
    // The shown menu's items: "-" for a separator, a title with " *" when ticked.
    const auto shownItems = [] {
        std::vector<std::string> out;
        GtkWidget* menu = gtkTest::shownMenu();
        if (menu == nullptr)
            return out;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* i = items; i != nullptr; i = i->next) {
            if (GTK_IS_SEPARATOR_MENU_ITEM(i->data)) {
                out.push_back("-");
            } else if (GTK_IS_MENU_ITEM(i->data) && gtk_widget_get_visible(GTK_WIDGET(i->data))) {
                const bool ticked = GTK_IS_CHECK_MENU_ITEM(i->data) &&
                                    gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(i->data));
                out.push_back(std::string(gtk_menu_item_get_label(GTK_MENU_ITEM(i->data))) + (ticked ? " *" : ""));
            }
        }
        g_list_free(items);
        return out;
    };
    // Opens the menu with a click, takes its items once shown, then clicks the item titled so
    // (Escape when none is given).
    const auto open = [&](const std::string& choose = std::string()) {
        std::vector<std::string> seen;
        gtkTest::cUser user(screen);
        EXPECT_NE(user.display, nullptr);
        if (user.display == nullptr)
            return seen;
        std::atomic<bool> done{false};
        user.start([&](Display* display) {
            gtkTest::clickAt(display, ox + int(button.minX() + button.size.width / 2),
                             oy - int(button.minY() + button.size.height / 2));
            if (!gtkTest::waitOnScreen(display, [&] { return !(seen = shownItems()).empty(); }))
                ADD_FAILURE() << "the pop-up's menu did not show";
            if (choose.empty() || !gtkTest::clickMenuRow(display, gtkTest::shownMenuRow(choose)))
                gtkTest::chord(display, {XK_Escape});
            done = true;
        });
        EXPECT_TRUE(screen.pump([&] { return done && gtkTest::shownMenu() == nullptr; })) << "the menu did not close";
        user.join();
        return seen;
    };
    const std::vector<std::string> first = {"---", "-", "Overview *", "English", "Latin"};
    EXPECT_EQ(open(), first);
    // The user chooses English.
    EXPECT_EQ(open("English"), first);
    EXPECT_TRUE(screen.pump([&] { return sets->getSelectedIndex()->get() == 1; }))
        << "the choice did not reach the model: " << sets->getSelectedIndex()->get();
    EXPECT_EQ(open(), (std::vector<std::string>{"---", "-", "Overview", "English *", "Latin"}));
    // The program moves it to Latin.
    sets->getSelectedIndex()->set(2);
    EXPECT_EQ(open(), (std::vector<std::string>{"---", "-", "Overview", "English", "Latin *"}));
    frame->getDisplayable()->set(false);
}

namespace menusSmoke {

// A shown menu item's rectangle on the screen (main thread); false while it has no place.
bool itemOnScreen(GtkWidget* item, int& x, int& y, int& width, int& height)
{
    GtkWidget* toplevel = gtk_widget_get_toplevel(item);
    GdkWindow* window = gtk_widget_get_window(toplevel);
    int ox = 0, oy = 0, inX = 0, inY = 0;
    if (window == nullptr || !gtk_widget_get_mapped(item) || gtk_widget_get_allocated_width(item) <= 1 ||
        !gtk_widget_translate_coordinates(item, toplevel, 0, 0, &inX, &inY))
        return false;
    gdk_window_get_origin(window, &ox, &oy);
    x = ox + inX;
    y = oy + inY;
    width = gtk_widget_get_allocated_width(item);
    height = gtk_widget_get_allocated_height(item);
    return true;
}

// The screen rows between two items of a menu, each with the part of its pixels (between the
// menu's side paddings) that stands out from the menu's own colour by 1.8:1 or more; "+" marks
// such a row when nearly all of it does, "." one of the menu's colour, "?" any other.
struct sGap
{
    std::string rows;
    std::string pixels;
};

// Frames drawn by the menus that countDraws was given.
std::atomic<int> menuDraws{0};

// Counts the frames the menu's window draws from now on, and asks for one (main thread).
void countDraws(GtkWidget* menu)
{
    GtkWidget* toplevel = gtk_widget_get_toplevel(menu);
    g_signal_connect_after(toplevel, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer) -> gboolean {
                               ++menuDraws;
                               return FALSE;
                           }),
                           nullptr);
    gtk_widget_queue_draw(toplevel);
}

sGap gapBetween(Display* display, int menuX, int menuY, int menuWidth, int menuHeight, int from, int to)
{
    sGap gap;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), menuX, menuY, unsigned(menuWidth),
                             unsigned(menuHeight), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return gap;
    const unsigned long background = gtkTest::backgroundOf(shot);
    const int left = 6, right = menuWidth - 6;
    for (int row = from - menuY; row < to - menuY && row < menuHeight; ++row) {
        int standing = 0, alike = 0;
        for (int column = left; column < right; ++column) {
            const double c = gtkTest::contrast(XGetPixel(shot, column, row) & 0xffffff, background);
            standing += c >= 1.8 ? 1 : 0;
            alike += c < 1.05 ? 1 : 0;
        }
        const int width = right - left;
        gap.rows += standing * 10 >= width * 9 ? '+' : (alike == width ? '.' : '?');
        char hex[16];
        std::snprintf(hex, sizeof hex, " %06lx", XGetPixel(shot, menuWidth / 2, row) & 0xffffff);
        gap.pixels += hex;
    }
    XDestroyImage(shot);
    return gap;
}

} // namespace menusSmoke

// The toolbar's pop-up of a chooser without a choice, as the program's information sets have
// it: on screen, with the default theme and with a dark one, a line that stands out from the menu
// parts the no-choice title from the choices, with the menu's own colour between it and each of
// them (the title is the current entry, under the pointer as the menu opens).
TEST_F(GtkMenusSmoke, APopUpsSeparatorShowsUnderTheNoChoiceTitleWithEitherTheme)
{
    gtkTest::cOnScreen& screen = *onScreen;
    struct sDefaultTheme
    {
        ~sDefaultTheme() { gtkTest::useDefaultTheme(false); }
    } restore;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "the dark theme" : "the default theme");
        gtkTest::useDefaultTheme(dark);
        tPointer<cFrame> frame(new cFrame(cString("Atlas")));
        tPointer<cToolbarPopupButton> sets(new cToolbarPopupButton());
        sets->setNoSelectionTitle(new cString("---"));
        for (const char* text : {"Overview", "Measurements"})
            sets->getButtons()->add(tPointer<cToolbarButton>(new cToolbarButton(cString(text))));
        const cMacWindow* kit = menusSmoke::shownWithToolbar(frame.get(), {sets.get()});
        ASSERT_NE(kit, nullptr);
        int ox = 0, oy = 0;
        ASSERT_TRUE(screen.placed(*kit, ox, oy));
        const zebPlatform::KitRect button = kit->toolbar()->items().at(0)->view()->frame();
        menusSmoke::sGap gap;
        gtkTest::cUser user(screen);
        ASSERT_NE(user.display, nullptr);
        std::atomic<bool> done{false};
        user.start([&](Display* display) {
            gtkTest::clickAt(display, ox + int(button.minX() + button.size.width / 2),
                             oy - int(button.minY() + button.size.height / 2));
            // The menu, once it holds still in its place, its title and its first choice where
            // they show.
            programWindows::sShownWindow held;
            gtkTest::menuHeldStill(display, "the pop-up's menu", held);
            int mx = 0, my = 0, mw = 0, mh = 0, tx = 0, ty = 0, tw = 0, th = 0, cx = 0, cy = 0, cw = 0, ch = 0;
            const auto placedItems = [&] {
                GtkWidget* menu = gtkTest::shownMenu();
                if (menu == nullptr)
                    return false;
                GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
                const bool found = g_list_length(items) == 4 &&
                                   menusSmoke::itemOnScreen(GTK_WIDGET(g_list_nth_data(items, 0)), tx, ty, tw, th) &&
                                   menusSmoke::itemOnScreen(GTK_WIDGET(g_list_nth_data(items, 2)), cx, cy, cw, ch);
                g_list_free(items);
                GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
                if (!found || window == nullptr)
                    return false;
                gdk_window_get_origin(window, &mx, &my);
                mw = gdk_window_get_width(window);
                mh = gdk_window_get_height(window);
                return true;
            };
            // Looked at once it has drawn a frame after it stood where it shows, and the server
            // has drawn that frame: GTK sends it before it next turns to posted calls, and a
            // round trip on GTK's connection has the server take it before this one's look.
            const int drawn = menusSmoke::menuDraws;
            bool counting = false;
            if (!gtkTest::waitOnScreen(display, [&] {
                    if (!counting && placedItems()) {
                        menusSmoke::countDraws(gtkTest::shownMenu());
                        counting = true;
                    }
                    return counting && menusSmoke::menuDraws > drawn;
                })) {
                ADD_FAILURE() << "the pop-up's menu did not show and draw itself";
            } else {
                zebPlatform::RunLoop::main().postAndWait([] { gdk_display_sync(gdk_display_get_default()); });
                gap = menusSmoke::gapBetween(display, mx, my, mw, mh, ty + th, cy);
            }
            gtkTest::chord(display, {XK_Escape});
            done = true;
        });
        EXPECT_TRUE(screen.pump([&] { return done && gtkTest::shownMenu() == nullptr; })) << "the menu did not close";
        user.join();
        // Rows of the menu's colour, the line, rows of the menu's colour.
        EXPECT_TRUE(std::regex_match(gap.rows, std::regex("\\.+\\++\\.+")))
            << "between the title and the first choice: " << gap.rows << " (their middle pixels:" << gap.pixels << ")";
        frame->getDisplayable()->set(false);
    }
}

TEST_F(GtkMenusSmoke, APopUpListsChoiceIsTheItemShownThoughItsItemsWereReplacedMeanwhile)
{
    gtkTest::cOnScreen& screen = *onScreen;
    auto window = zebPlatform::KitWindow::create({100, 100, 200, 200});
    std::vector<std::string> ran;
    auto view = menusSmoke::listViewIn(*window, {0, 0, 200, 200}, ran);
    window->orderFront();
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.pump([&] { return screen.presenter->contentOrigin(*window, ox, oy); }));

    // While the list shows, a posted call replaces its items (the new ones are made where the
    // old ones were freed); the user then clicks the second item shown.
    gtkTest::cUser user(screen);
    ASSERT_NE(user.display, nullptr);
    bool firedWhileShown = true;
    std::string marked;
    user.start([&](Display* display) {
        gtkTest::clickAt(display, ox + 20, oy + 20);
        gtkTest::waitOnScreen(display, [&] { return gtkTest::shownMenu() != nullptr; });
        zebPlatform::RunLoop::main().postAndWait([&] {
            marked = gtkTest::markedItem(gtkTest::shownMenu());
            view->list->removeAllItems();
            for (const char* title : {"Gamma", "Delta"})
                view->list->addItem(title)->action = [&ran](zebPlatform::KitMenuItem& item) {
                    ran.push_back(item.title);
                };
            // Default-mode timers wait while a menu tracks the pointer; posted calls go on.
            firedWhileShown = view->timerFired;
        });
        gtkTest::clickMenuRow(display, gtkTest::shownMenuRow(1));
    });
    EXPECT_TRUE(screen.pump([&] { return view->closed; }));
    user.join();
    EXPECT_EQ(marked, "Alpha");
    EXPECT_FALSE(firedWhileShown);
    // "Beta" is no longer in the list: nothing runs, least of all an item made in its place.
    EXPECT_FALSE(view->chose);
    EXPECT_EQ(ran, std::vector<std::string>());
    EXPECT_TRUE(screen.pump([&] { return view->timerFired; }));
}

TEST_F(GtkMenusSmoke, AMenuBarMadeAgainKeepsNoWidgetOfAnItemItNoLongerShows)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    auto window = zebPlatform::KitWindow::create({100, 100, 300, 150}, zebPlatform::KitWindowStyle::TITLED);
    auto other = zebPlatform::KitWindow::create({150, 300, 100, 50}, zebPlatform::KitWindowStyle::TITLED);
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    auto file = std::make_shared<zebPlatform::KitMenu>("File");
    auto windows = std::make_shared<zebPlatform::KitMenu>("Window");
    auto open = file->addItem("Open");
    auto exportItem = file->addItem("Export");
    for (const auto& item : {open, exportItem})
        item->action = [](zebPlatform::KitMenuItem&) {};
    mainMenu->addItem("File")->setSubmenu(file);
    mainMenu->addItem("Window")->setSubmenu(windows);
    app.setWindowsMenu(windows);
    app.addWindowsItem(*window, "Atlas", false);
    app.addWindowsItem(*other, "Notes", false);
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    window->orderFront();
    const zebPlatform::KitMenuItem* fileItem = mainMenu->items().at(0).get();
    const zebPlatform::KitMenuItem* windowItem = mainMenu->items().at(1).get();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    // Opens a menu of the bar, waits until the item shows, and closes it again.
    auto openAndClose = [&](const zebPlatform::KitMenuItem* title, const zebPlatform::KitMenuItem* inside) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!menusSmoke::barItemShown(screen, *window, title, x, y, w, h))
            return false;
        gtkTest::clickAt(display, x + w / 2, y + h / 2);
        const bool shown = gtkTest::menuItemShown(display, *screen.presenter, inside, x, y, w, h);
        gtkTest::chord(display, {XK_Escape});
        return screen.pump([&] { return gtkTest::shownMenu() == nullptr; }) && shown;
    };
    // File, Window, Open, Export, Atlas and Notes.
    EXPECT_TRUE(screen.pump([&] { return screen.presenter->menuItemWidgetCount() == 6; }));
    int ox = 0, oy = 0;
    ASSERT_TRUE(menusSmoke::placed(screen, *window, ox, oy));
    EXPECT_TRUE(openAndClose(fileItem, exportItem.get()));

    // Export hidden, the other window closed (its item leaves the Window menu): the bar made
    // again has widgets for neither, and its menus open as before.
    exportItem->hidden = true;
    zebPlatform::KitMenu::menusChanged();
    other.reset();
    EXPECT_TRUE(screen.pump([&] { return screen.presenter->menuItemWidgetCount() == 4; }))
        << screen.presenter->menuItemWidgetCount();
    EXPECT_TRUE(openAndClose(fileItem, open.get()));
    EXPECT_TRUE(openAndClose(windowItem, windows->items().at(0).get()));
    EXPECT_EQ(windows->numberOfItems(), 1);
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    app.setWindowsMenu(nullptr);
    XCloseDisplay(display);
}

TEST_F(GtkMenusSmoke, AMenuOfTheBarOpenedBeforeTheBarIsMadeAgainShowsTheKitsItemsAsTheyAreNow)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    auto window = zebPlatform::KitWindow::create({100, 100, 300, 150}, zebPlatform::KitWindowStyle::TITLED);
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    auto favorites = std::make_shared<zebPlatform::KitMenu>("Favorites");
    std::vector<std::string> chosen;
    const auto choose = [&](zebPlatform::KitMenuItem& item) { chosen.push_back(item.title); };
    favorites->addItem("Add Favorite")->action = choose;
    mainMenu->addItem("Favorites")->setSubmenu(favorites);
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    window->orderFront();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    int ox = 0, oy = 0;
    ASSERT_TRUE(menusSmoke::placed(screen, *window, ox, oy));
    ASSERT_TRUE(screen.pump([&] { return screen.presenter->menuItemWidgetCount() == 2; }));

    // A favourite added, and the menu opened by its key before the loop has made the bar again:
    // the menu lists it, and choosing it chooses the kit's item.
    favorites->addItem("Heart view")->action = choose;
    ASSERT_TRUE(screen.presenter->openMenuBar(*window));
    EXPECT_TRUE(gtkTest::clickMenuRow(display, gtkTest::shownMenuRow("Heart view")))
        << "the menu shows the items it was made with";
    EXPECT_TRUE(screen.pump([&] { return chosen == std::vector<std::string>{"Heart view"}; }));
    EXPECT_TRUE(screen.pump([&] { return gtkTest::shownMenu() == nullptr; }));
    // The bar made again once the menu closed holds it too.
    EXPECT_TRUE(screen.pump([&] { return screen.presenter->menuItemWidgetCount() == 3; }))
        << screen.presenter->menuItemWidgetCount();
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    XCloseDisplay(display);
}

TEST_F(GtkMenusSmoke, ABarMadeAgainForATitleChangedLeavesTheWindowItsContentAndTheBarWhereTheyAre)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    // A main window as the program's: closable and resizable, at the top of the screen (below
    // the window manager's title bar, which has to show).
    const zebPlatform::KitRect screenFrame = zebPlatform::KitScreen::main().frame;
    const double titleBar = zebPlatform::KitWindowMetrics::titleBarHeight();
    auto window = zebPlatform::KitWindow::create({100, screenFrame.maxY() - titleBar - 150, 300, 150},
                                                 zebPlatform::KitWindowStyle::TITLED | zebPlatform::KitWindowStyle::CLOSABLE |
                                                     zebPlatform::KitWindowStyle::RESIZABLE);
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    auto edit = std::make_shared<zebPlatform::KitMenu>("Edit");
    auto undo = edit->addItem("Undo");
    undo->action = [](zebPlatform::KitMenuItem&) {};
    mainMenu->addItem("Edit")->setSubmenu(edit);
    mainMenu->addItem("View")->setSubmenu(std::make_shared<zebPlatform::KitMenu>("View"));
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    window->orderFront();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    const zebPlatform::KitMenuItem* editItem = mainMenu->items().at(0).get();
    int ox = 0, oy = 0, bx = 0, by = 0, bw = 0, bh = 0;
    ASSERT_TRUE(menusSmoke::barItemShown(screen, *window, editItem, bx, by, bw, bh));
    auto windowOrigin = [&](int& x, int& y) {
        return menusSmoke::serverOrigin(display, GTK_WIDGET(screen.presenter->gtkWindowOf(*window)), x, y);
    };
    int wx = 0, wy = 0;
    ASSERT_TRUE(windowOrigin(wx, wy));
    ASSERT_TRUE(screen.presenter->contentOrigin(*window, ox, oy));
    EXPECT_GE(by, 0) << "the bar is inside the screen";

    // The undo step's title changes again and again, as turns and zooms do: after each bar made
    // again and a frame painted, nothing moved.
    for (int step = 0; step < 12; ++step) {
        undo->title = step % 2 == 0 ? "Undo Turn" : "Undo Zoom " + std::to_string(step);
        zebPlatform::KitMenu::menusChanged();
        bool madeAgain = false;
        menusSmoke::afterQueuedIdleWork([&] { madeAgain = true; });
        ASSERT_TRUE(screen.pump([&] { return madeAgain; }));
        // Read at once (a click may come before the next frame), then once a frame was painted.
        for (const char* when : {"at once", "after a frame"}) {
            XSync(display, False);
            int x = 0, y = 0, ix = 0, iy = 0, iw = 0, ih = 0;
            ASSERT_TRUE(windowOrigin(x, y));
            EXPECT_EQ(x, wx) << "step " << step << " " << when;
            EXPECT_EQ(y, wy) << "step " << step << " " << when;
            ASSERT_TRUE(screen.presenter->contentOrigin(*window, x, y));
            EXPECT_EQ(x, ox) << "step " << step << " " << when;
            EXPECT_EQ(y, oy) << "step " << step << " " << when;
            EXPECT_TRUE(screen.presenter->menuItemRectangle(editItem, ix, iy, iw, ih) && ix == bx && iy == by &&
                        iw == bw && ih == bh)
                << "step " << step << " " << when << ": the bar's item at " << ix << "," << iy << " " << iw << "x" << ih;
            const int painted = screen.presenter->paintCount();
            gtk_widget_queue_draw(GTK_WIDGET(screen.presenter->gtkWindowOf(*window)));
            ASSERT_TRUE(screen.pump([&] { return screen.presenter->paintCount() > painted; }));
        }
    }
    // The menu shows the last title; an item added later is in the bar made again (Edit, View,
    // Undo and Redo).
    ASSERT_TRUE(screen.presenter->openMenuBar(*window));
    int ux = 0, uy = 0, uw = 0, uh = 0;
    EXPECT_TRUE(gtkTest::menuRowShown(display, gtkTest::shownMenuRow("Undo Zoom 11"), ux, uy, uw, uh));
    gtkTest::chord(display, {XK_Escape});
    EXPECT_TRUE(screen.pump([&] { return gtkTest::shownMenu() == nullptr; }));
    edit->addItem("Redo")->action = [](zebPlatform::KitMenuItem&) {};
    EXPECT_TRUE(screen.pump([&] { return screen.presenter->menuItemWidgetCount() == 4; }))
        << screen.presenter->menuItemWidgetCount();
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    XCloseDisplay(display);
}

// A click on a menu's title in the bar just after the menus changed, made before the bar is
// brought up to date or just after that, before the bar's next layout (a busy machine takes the
// press on either side): the menu clicked opens below its title, and neither the title, the
// window nor its content moved. Titles the bar shows keep their places until the bar is laid
// out again, whatever else comes and goes around them.
TEST_F(GtkMenusSmoke, AClickOnTheBarJustAfterItsMenusChangedOpensTheMenuClicked)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    auto window = zebPlatform::KitWindow::create({100, 100, 400, 150}, zebPlatform::KitWindowStyle::TITLED |
                                                                           zebPlatform::KitWindowStyle::RESIZABLE);
    const auto nothing = [](zebPlatform::KitMenuItem&) {};
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    auto edit = std::make_shared<zebPlatform::KitMenu>("Edit");
    auto undo = edit->addItem("Undo");
    undo->action = nothing;
    auto favorites = std::make_shared<zebPlatform::KitMenu>("Favorites");
    favorites->addItem("Add Favorite")->action = nothing;
    auto help = std::make_shared<zebPlatform::KitMenu>("Help");
    help->addItem("Help")->action = nothing;
    mainMenu->addItem("Edit")->setSubmenu(edit);
    mainMenu->addItem("Favorites")->setSubmenu(favorites);
    const std::shared_ptr<zebPlatform::KitMenuItem> helpItem = mainMenu->addItem("Help");
    helpItem->setSubmenu(help);
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    window->orderFront();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    const zebPlatform::KitMenuItem* favoritesItem = mainMenu->items().at(1).get();
    GtkWidget* shown = GTK_WIDGET(screen.presenter->gtkWindowOf(*window));
    int bx = 0, by = 0, bw = 0, bh = 0, wx = 0, wy = 0, ox = 0, oy = 0;
    ASSERT_TRUE(menusSmoke::barItemShown(screen, *window, favoritesItem, bx, by, bw, bh));
    ASSERT_TRUE(menusSmoke::serverOrigin(display, shown, wx, wy));
    ASSERT_TRUE(screen.presenter->contentOrigin(*window, ox, oy));

    // Changes in the bar's menus (an undo step's title, a favourite), and of the bar's own menus
    // after the one clicked: one added, taken out, hidden and shown again.
    int step = 0;
    std::shared_ptr<zebPlatform::KitMenuItem> added;
    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the undo step's title changed", [&] { undo->setTitle("Undo Turn " + std::to_string(++step)); }},
        {"a favourite added", [&] { favorites->addItem("Heart " + std::to_string(++step))->action = nothing; }},
        {"a menu added after it",
         [&] {
             added = mainMenu->addItem("Debug");
             added->setSubmenu(std::make_shared<zebPlatform::KitMenu>("Debug"));
             added->submenu->addItem("Reload Shaders")->action = nothing;
         }},
        {"the menu after it taken out", [&] { mainMenu->removeItem(added.get()); }},
        {"the menu after it hidden",
         [&] {
             helpItem->hidden = true;
             zebPlatform::KitMenu::menusChanged();
         }},
        {"the menu after it shown again",
         [&] {
             helpItem->hidden = false;
             zebPlatform::KitMenu::menusChanged();
         }},
    };
    for (const bool broughtUpToDate : {false, true})
        for (const auto& [change, make] : changes) {
            SCOPED_TRACE(std::string(change) + (broughtUpToDate ? ", clicked once the bar was brought up to date"
                                                                : ", clicked before the bar was brought up to date"));
            const auto click = [&] {
                gtkTest::clickAt(display, bx + bw / 2, by + bh / 2);
                XSync(display, False);
            };
            make();
            if (broughtUpToDate)
                menusSmoke::afterQueuedIdleWork(click);
            else
                click();
            int fx = 0, fy = 0, fw = 0, fh = 0;
            EXPECT_TRUE(gtkTest::menuRowShown(display, gtkTest::shownMenuRow("Add Favorite"), fx, fy, fw, fh))
                << "the Favorites menu did not open";
            // On the X server the menu below the title clicked, and the window where it was; the
            // content and the title where they were in it.
            int mx = 0, my = 0, x = 0, y = 0, w = 0, h = 0;
            GtkWidget* menu = gtkTest::shownMenu();
            EXPECT_TRUE(menu != nullptr && menusSmoke::serverOrigin(display, gtk_widget_get_toplevel(menu), mx, my) &&
                        mx == bx && my >= by + bh - 2 && my <= by + bh + 2)
                << "the menu at " << mx << "," << my << ", its title at " << bx << "," << by << " " << bw << "x" << bh;
            EXPECT_TRUE(menusSmoke::serverOrigin(display, shown, x, y) && x == wx && y == wy)
                << "the window at " << x << "," << y << ", not " << wx << "," << wy;
            EXPECT_TRUE(screen.presenter->contentOrigin(*window, x, y) && x == ox && y == oy)
                << "the content at " << x << "," << y << ", not " << ox << "," << oy;
            EXPECT_TRUE(screen.presenter->menuItemRectangle(favoritesItem, x, y, w, h) && x == bx && y == by && w == bw)
                << "the title at " << x << "," << y << " " << w << "x" << h;
            gtkTest::chord(display, {XK_Escape});
            ASSERT_TRUE(gtkTest::awaited("the menu to close", [] { return gtkTest::shownMenu() == nullptr; }));
            ASSERT_TRUE(screen.settled());
        }
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    XCloseDisplay(display);
}

// The on-screen tests' click on a title of the bar, aimed just after a menu was put in before it
// (the bar brought up to date but not yet laid out again, where the title still has its old
// place, which the new menu's title takes): it waits until the title holds still in its new
// place, and opens the title's own menu, as a user who sees the titles move clicks where his
// comes to rest.
TEST_F(GtkMenusSmoke, AClickOnATitleAsAMenuComesInBeforeItOpensTheTitlesMenu)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    auto window = zebPlatform::KitWindow::create({100, 100, 400, 150}, zebPlatform::KitWindowStyle::TITLED);
    const auto nothing = [](zebPlatform::KitMenuItem&) {};
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    auto view = std::make_shared<zebPlatform::KitMenu>("View");
    view->addItem("Text Size")->action = nothing;
    const std::shared_ptr<zebPlatform::KitMenuItem> viewItem = mainMenu->addItem("View");
    viewItem->setSubmenu(view);
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    window->orderFront();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    int bx = 0, by = 0, bw = 0, bh = 0;
    ASSERT_TRUE(menusSmoke::barItemShown(screen, *window, viewItem.get(), bx, by, bw, bh));
    ASSERT_TRUE(screen.settled());

    // The application's menu put in first, as a program that has finished launching does.
    auto application = std::make_shared<zebPlatform::KitMenu>("Application");
    for (const char* title : {"About", "Settings", "Quit"})
        application->addItem(title)->action = nothing;
    auto applicationItem = std::make_shared<zebPlatform::KitMenuItem>();
    applicationItem->title = "Application";
    applicationItem->submenu = application;
    mainMenu->insertItem(applicationItem, 0);
    bool clicked = false;
    menusSmoke::afterQueuedIdleWork([&] { clicked = gtkTest::clickMenuItem(display, *screen.presenter, viewItem.get()); });
    ASSERT_TRUE(screen.pump([&] { return clicked; }));
    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_TRUE(gtkTest::menuRowShown(display, gtkTest::shownMenuRow("Text Size"), x, y, w, h))
        << "the click opened another menu than View's";
    EXPECT_TRUE(screen.presenter->menuItemRectangle(viewItem.get(), x, y, w, h) && x > bx)
        << "View's title did not move along: at " << x << ", before at " << bx;
    gtkTest::chord(display, {XK_Escape});
    EXPECT_TRUE(gtkTest::awaited("the menu to close", [] { return gtkTest::shownMenu() == nullptr; }));
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    XCloseDisplay(display);
}

// The bar that had the keyboard (a menu open, or closed again by Escape) goes with its window,
// quietly: a GTK critical would end the test.
TEST_F(GtkMenusSmoke, AWindowWhoseMenuBarHadTheKeyboardGoesQuietly)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "its menu closed by Escape" : "its menu open");
        auto window = zebPlatform::KitWindow::create({100, 100, 300, 150}, zebPlatform::KitWindowStyle::TITLED |
                                                                               zebPlatform::KitWindowStyle::RESIZABLE);
        auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
        auto file = std::make_shared<zebPlatform::KitMenu>("File");
        file->addItem("Open")->action = [](zebPlatform::KitMenuItem&) {};
        mainMenu->addItem("File")->setSubmenu(file);
        app.setMainMenu(mainMenu);
        app.setMenuBarWindow(window.get());
        window->makeKeyAndOrderFront();
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(menusSmoke::barItemShown(screen, *window, mainMenu->items().at(0).get(), x, y, w, h));
        ASSERT_TRUE(screen.presenter->openMenuBar(*window));
        programWindows::sShownWindow menu;
        ASSERT_TRUE(gtkTest::menuHeldStill(display, "the File menu", menu));
        if (closedFirst) {
            gtkTest::chord(display, {XK_Escape});
            ASSERT_TRUE(screen.pump([] { return gtkTest::shownMenu() == nullptr; }));
        }
        app.setMenuBarWindow(nullptr);
        app.setMainMenu(nullptr);
        window.reset();
        EXPECT_TRUE(screen.pump([] { return gtkTest::shownMenu() == nullptr; }));
    }
    XCloseDisplay(display);
}

TEST_F(GtkMenusSmoke, TheEditMenuCopiesAndPastesTheSelectionOfTheFocusedTextField)
{
    gtkTest::cOnScreen& screen = *onScreen;
    zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    auto window = zebPlatform::KitWindow::create({100, 100, 300, 150}, zebPlatform::KitWindowStyle::TITLED);
    auto field = std::make_shared<zebPlatform::KitTextField>(zebPlatform::KitRect(20, 60, 200, 22));
    field->setStringValue("Atlas");
    window->contentView()->addSubview(field);
    tPointer<cEditMenu> edit(cEditMenu::createEditMenu(false));
    edit->getDisplayable()->set(true);
    auto mainMenu = std::make_shared<zebPlatform::KitMenu>("Main");
    mainMenu->addItem("Edit")->setSubmenu(edit->getNativeMenu()->getNativeMenu());
    app.setMainMenu(mainMenu);
    app.setMenuBarWindow(window.get());
    const zebPlatform::KitMenuItem* editItem = mainMenu->items().at(0).get();
    const std::string copy = edit->getCopyItem()->getNativeMenuComponent()->getNativeItem()->title;
    const std::string paste = edit->getPasteItem()->getNativeMenuComponent()->getNativeItem()->title;
    zebPlatform::KitPasteboard::general().clearContents();
    window->makeKeyAndOrderFront();
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    int ox = 0, oy = 0;
    // The menu bar in place above the content first: putting it in moves the window.
    int bx = 0, by = 0, bw = 0, bh = 0;
    ASSERT_TRUE(menusSmoke::barItemShown(screen, *window, editItem, bx, by, bw, bh));
    ASSERT_TRUE(menusSmoke::placed(screen, *window, ox, oy));
    // The field takes the focus and its whole text is selected.
    gtkTest::clickAt(display, ox + 60, oy + 150 - 71);
    ASSERT_TRUE(screen.pump([&] { return field->currentEditor() != nullptr; }));
    field->currentEditor()->selectAll();

    // Opens Edit and answers whether the item shows enabled, clicking it when asked.
    auto itemEnabled = [&](const std::string& title, bool click) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!menusSmoke::barItemShown(screen, *window, editItem, x, y, w, h))
            return false;
        gtkTest::clickAt(display, x + w / 2, y + h / 2);
        GtkWidget* widget = gtkTest::menuRowShown(display, gtkTest::shownMenuRow(title), x, y, w, h)
                                ? gtkTest::shownMenuItem(title)
                                : nullptr;
        const bool enabled = widget != nullptr && gtk_widget_is_sensitive(widget);
        if (click && enabled)
            gtkTest::clickAt(display, x + w / 2, y + h / 2);
        else
            gtkTest::chord(display, {XK_Escape});
        EXPECT_TRUE(gtkTest::awaited("the Edit menu to close", [] { return gtkTest::shownMenu() == nullptr; }));
        return enabled;
    };
    EXPECT_TRUE(itemEnabled(copy, true));
    std::string copied;
    EXPECT_TRUE(screen.pump([&] { return zebPlatform::KitPasteboard::general().readString(copied) && copied == "Atlas"; }));
    EXPECT_TRUE(itemEnabled(paste, false));
    app.setMenuBarWindow(nullptr);
    app.setMainMenu(nullptr);
    XCloseDisplay(display);
}

TEST_F(GtkMenusSmoke, APopUpButtonIsNeitherPressedNorHoveredOnceItsListLetGoOfThePointer)
{
    gtkTest::cOnScreen& screen = *onScreen;
    auto window = zebPlatform::KitWindow::create({100, 100, 300, 200});
    auto button = std::make_shared<zebPlatform::KitPopUpButton>(zebPlatform::KitRect(20, 150, 100, 28));
    for (const char* title : {"Axial", "Coronal", "Sagittal", "Oblique"})
        button->addItemWithTitle(title);
    button->selectItemAtIndex(0);
    window->contentView()->addSubview(button);
    window->orderFront();
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.pump([&] { return screen.presenter->contentOrigin(*window, ox, oy) && screen.presenter->paintCount() > 0; }));

    // Pressed and under the pointer, the button opens its list; the user clicks the last item,
    // well below the button.
    gtkTest::cUser user(screen);
    ASSERT_NE(user.display, nullptr);
    user.start([&](Display* display) { gtkTest::clickThenChoose(display, ox + 70, oy + 200 - 164, 3); });
    EXPECT_TRUE(screen.pump([&] { return button->titleOfSelectedItem() == "Oblique"; }));
    user.join();
    // The release went to the list, and the pointer is elsewhere now.
    EXPECT_TRUE(screen.pump([&] {
        return !zebPlatform::KitControl::isAnyTracking() && !button->cell()->isHovered() &&
               !button->cell()->isHighlighted();
    }));
    EXPECT_FALSE(zebPlatform::KitControl::isAnyTracking());
    EXPECT_FALSE(button->cell()->isHovered());
    EXPECT_FALSE(button->cell()->isHighlighted());
}

// A list opened at once after another one closed (both clicks queued, as on a busy machine,
// before the first list's answer went out): the second list stays until the user chooses in
// it, and each list's choice is acted on.
TEST_F(GtkMenusSmoke, AListOpenedAsTheOneBeforeClosesStaysUntilItsOwnChoice)
{
    gtkTest::cOnScreen& screen = *onScreen;
    auto window = zebPlatform::KitWindow::create({100, 200, 300, 100});
    std::vector<std::string> ran;
    auto first = menusSmoke::listViewIn(*window, {0, 0, 150, 100}, ran);
    auto second = menusSmoke::listViewIn(*window, {150, 0, 150, 100}, ran);
    window->orderFront();
    int ox = 0, oy = 0;
    ASSERT_TRUE(screen.pump([&] { return screen.presenter->contentOrigin(*window, ox, oy); }));
    gtkTest::cUser user(screen);
    ASSERT_NE(user.display, nullptr);
    std::atomic<bool> done{false};
    bool openAfterAnIdle = false;
    user.start([&](Display* d) {
        gtkTest::clickAt(d, ox + 20, oy + 20);
        int x = 0, y = 0, w = 0, h = 0;
        const zebPlatform::KitMenuItem* firstBeta = first->list->items().at(1).get();
        if (!gtkTest::menuItemShown(d, *screen.presenter, firstBeta, x, y, w, h))
            return;
        // The first list's second row, and at once a press on the other view.
        XTestFakeMotionEvent(d, -1, x + w / 2, y + h / 2, 0);
        XTestFakeButtonEvent(d, 1, True, 0);
        XTestFakeButtonEvent(d, 1, False, 0);
        gtkTest::clickAt(d, ox + 200, oy + 20);
        const zebPlatform::KitMenuItem* secondBeta = second->list->items().at(1).get();
        gtkTest::waitOnScreen(d, [&] {
            return second->closed || screen.presenter->menuItemRectangle(secondBeta, x, y, w, h);
        });
        // Once the main loop has had nothing else to do, the second list still shows.
        auto idle = std::make_shared<std::atomic<bool>>(false);
        zebPlatform::RunLoop::main().postAndWait([&] {
            g_idle_add_full(
                G_PRIORITY_DEFAULT_IDLE,
                [](gpointer flag) -> gboolean {
                    **static_cast<std::shared_ptr<std::atomic<bool>>*>(flag) = true;
                    return G_SOURCE_REMOVE;
                },
                new std::shared_ptr<std::atomic<bool>>(idle),
                [](gpointer flag) { delete static_cast<std::shared_ptr<std::atomic<bool>>*>(flag); });
        });
        gtkTest::awaitedOnScreen(d, "the main loop to have had nothing else to do", [&] { return idle->load(); });
        zebPlatform::RunLoop::main().postAndWait([&] {
            openAfterAnIdle = !second->closed && screen.presenter->menuItemRectangle(secondBeta, x, y, w, h);
        });
        if (!openAfterAnIdle || !gtkTest::clickMenuItem(d, *screen.presenter, secondBeta))
            gtkTest::chord(d, {XK_Escape});
        done = true;
    });
    EXPECT_TRUE(gtkTest::awaited("both lists closed", [&] { return done && first->closed && second->closed; }));
    user.join();
    EXPECT_TRUE(openAfterAnIdle) << "the second list went before the user chose in it";
    EXPECT_TRUE(first->chose);
    EXPECT_TRUE(second->chose);
    EXPECT_EQ(ran, (std::vector<std::string>{"Beta", "Beta"}));
}
