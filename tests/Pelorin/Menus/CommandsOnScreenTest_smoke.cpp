// On screen, in Pelorin's own main window as start-up builds it over the installed demo body:
// the commands whose effect only the screen shows, chosen by clicks in the menu bar. A size of
// the Text Size menu becomes the identification text's size and is the one marked when the
// menu opens again; the Window menu sits before Help, lists the main window, and its Zoom gives the
// window another size on screen; a saved cross section's file chooser comes up, takes a name and writes the image.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Core/Application/cExitStatus.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Controls/cFont.h"
#include "UI/Windows/cNativeWindow.h"

namespace commandsOnScreen {

using namespace Pelorin;
using namespace std::chrono_literals;
using zebPlatform::KitMenu;
using zebPlatform::KitMenuItem;

bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return gtkTest::waitOnMainLoop(done, limit);
}

// The shell's start-up and its reset afterwards, without its headless window fixture (the
// presenter here is GTK's on the suite's display).
struct cPelorinStart : pelorinTest::ApplicationFixture
{
    void TestBody() override {}
    using ApplicationFixture::application;
    using ApplicationFixture::reset;
    using ApplicationFixture::run;
};

class CommandsOnScreen : public gtkTest::cOnScreenInputSuite
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1280x1024x24"); }

    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        folders = std::make_unique<pelorinTest::cUserFoldersScope>();
        cInitializer::setGLProbePollInterval(5);
        cLessonView::setReachability([](const zebCore::cString&) { return false; });
        start = std::make_unique<cPelorinStart>();
        ASSERT_EQ(start->run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        application = start->application;
        ASSERT_NE(application, nullptr);
        auto* peer = dynamic_cast<zebUI::cNativeWindow*>(application->getMainWindow()->getNativeComponent());
        ASSERT_NE(peer, nullptr);
        kit = peer->getNSWindow();
        ASSERT_NE(kit, nullptr);
        // The window system may move the window more than once meanwhile: clicks wait until
        // the content shows where the kit has it.
        int x = 0, y = 0;
        ASSERT_TRUE(onScreen->placed(*kit, x, y));
        kit->makeKeyAndOrderFront();
        ASSERT_TRUE(waitFor([&] { return zebPlatform::KitApplication::shared().keyWindow() == kit; }));
        // The menus are complete once the program has finished launching, and on screen once the
        // bar has been brought up to date and laid out: the application's menu then comes in
        // before the others, which move along.
        ASSERT_TRUE(waitFor([] { return zebPlatform::KitApplication::shared().windowsMenu() != nullptr; }));
        ASSERT_TRUE(onScreen->settled());
    }
    void TearDown() override
    {
        if (start)
            start->reset();
        start.reset();
        // The next start makes the menu bar afresh.
        zebPlatform::KitApplication::shared().setMainMenu(nullptr);
        zebPlatform::KitApplication::shared().setAppleMenu(nullptr);
        zebPlatform::KitApplication::shared().setWindowsMenu(nullptr);
        application = nullptr;
        cLessonView::setReachability(nullptr);
        folders.reset();
        cOnScreenInputSuite::TearDown();
    }

    // The menu of the bar with that title, and the item of a menu with that title.
    static std::shared_ptr<KitMenuItem> barItem(const std::string& title)
    {
        return zebPlatform::KitApplication::shared().mainMenu()->itemWithTitle(title);
    }
    static std::shared_ptr<KitMenuItem> itemOf(const std::shared_ptr<KitMenuItem>& menu, const std::string& title)
    {
        return menu && menu->submenu ? menu->submenu->itemWithTitle(title) : nullptr;
    }
    // A click in the middle of a menu item once it shows on screen (in a menu, once the menu
    // holds still there).
    bool click(const std::shared_ptr<KitMenuItem>& item)
    {
        return item && gtkTest::clickMenuItem(display, *onScreen->presenter, item.get());
    }
    // The main window on screen with the window manager's frame around it and its state.
    bool onScreenAsTheWindowManagerHasIt(programWindows::sShownWindow& shown) const
    {
        GtkWindow* window = onScreen->presenter->gtkWindowOf(*kit);
        GdkWindow* gdk = window != nullptr ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
        return gdk != nullptr && programWindows::describe(display, gdk_x11_window_get_xid(gdk), false, shown);
    }

    cPelorin* application = nullptr;
    zebPlatform::KitWindow* kit = nullptr;
    std::unique_ptr<pelorinTest::cUserFoldersScope> folders;
    std::unique_ptr<cPelorinStart> start;
};


TEST_F(CommandsOnScreen, TheTextSizeChosenOnScreenIsTheIdentificationTextsAndTheOneMarked)
{
    zebUI::cFont* font = cOptions::getInstance()->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->getSize()->get(), 36);
    const std::shared_ptr<KitMenuItem> view = barItem(Pelorin::localizedText(247).toStdString());
    const std::shared_ptr<KitMenuItem> sizes = itemOf(view, Pelorin::localizedText(248).toStdString());
    const std::shared_ptr<KitMenuItem> size36 = itemOf(sizes, "36");
    ASSERT_TRUE(size36);
    // View, then Text Size (its submenu opens), then 36.
    ASSERT_TRUE(click(view));
    ASSERT_TRUE(click(sizes));
    ASSERT_TRUE(click(size36));
    EXPECT_TRUE(waitFor([&] { return font->getSize()->get() == 36; })) << font->getSize()->get();
    EXPECT_TRUE(waitFor([] { return gtkTest::shownMenu() == nullptr; }));
    // The size menu marks 36 and no other size.
    for (const auto& item : sizes->submenu->items())
        EXPECT_EQ(item->state == zebPlatform::KitMenuItemState::ON, item.get() == size36.get()) << item->title;
}

TEST_F(CommandsOnScreen, TheWindowMenuStandsBeforeHelpListsTheWindowAndItsZoomResizesItOnScreen)
{
    const std::shared_ptr<KitMenu>& bar = zebPlatform::KitApplication::shared().mainMenu();
    const std::shared_ptr<KitMenuItem> window = barItem(zebUI::cMacApplication::localizedText(370));
    ASSERT_TRUE(window);
    const std::shared_ptr<KitMenuItem> help = barItem(Pelorin::localizedText(268).toStdString());
    ASSERT_TRUE(help);
    EXPECT_EQ(bar->indexOfItem(window.get()) + 1, bar->indexOfItem(help.get())) << "without -debug, Help follows";
    const std::shared_ptr<KitMenuItem> zoom = itemOf(window, zebUI::cMacApplication::localizedText(372));
    ASSERT_TRUE(zoom);
    // The main window is listed in it.
    EXPECT_TRUE(itemOf(window, "Pelorin"));
    // Zoom asks the window manager: from maximised (as the start leaves the window) to the
    // window's own frame, inside the work area with its title bar on it, and back.
    programWindows::sShownWindow shown;
    ASSERT_TRUE(waitFor([&] { return onScreenAsTheWindowManagerHasIt(shown) && shown.maximized; })) << "not maximised";
    const std::vector<int> area = programWindows::workAreaOf(display);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "zoomed again" : "zoomed back");
        ASSERT_TRUE(click(window));
        ASSERT_TRUE(click(zoom));
        const auto inside = [&] {
            return shown.frameX() >= area[0] && shown.frameY() >= area[1] &&
                   shown.frameX() + shown.frameWidth() <= area[0] + area[2] &&
                   shown.frameY() + shown.frameHeight() <= area[1] + area[3];
        };
        EXPECT_TRUE(waitFor([&] {
            return onScreenAsTheWindowManagerHasIt(shown) && shown.maximized == maximised && inside() &&
                   kit->isZoomed() == maximised;
        })) << shown.frameX() << "," << shown.frameY() << " " << shown.frameWidth() << "x" << shown.frameHeight();
        EXPECT_EQ(kit->isZoomed(), maximised);
        EXPECT_EQ(application->getMainWindow()->getMaximized()->get(), maximised);
        EXPECT_GT(shown.frameTop, 0) << "no title bar";
    }
}

TEST_F(CommandsOnScreen, ASavedCrossSectionsFileChooserTakesANameAndTheImageIsWritten)
{
    const std::string target = folders->home() + "/images";
    std::filesystem::create_directories(target);
    const std::shared_ptr<KitMenuItem> file = barItem(Pelorin::localizedText(101).toStdString());
    const std::shared_ptr<KitMenuItem> images = itemOf(file, Pelorin::localizedText(109).toStdString());
    ASSERT_TRUE(images && images->submenu);
    const std::shared_ptr<KitMenuItem> axial = images->submenu->itemAtIndex(0);
    ASSERT_TRUE(axial);
    bool typed = false;
    // Inside the chooser's modal run, a step at a time (each call posted again until its step
    // is done): the chooser takes the focus, the folder becomes the test's, the name is typed,
    // then Return once Save can be pressed.
    int step = 0;
    GtkWidget* dialog = nullptr;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        if (step == 0 && (dialog = gtkTest::shownFileChooser()) != nullptr && gtkTest::viewable(display, dialog)) {
            gtkTest::askToFocus(display, gdk_x11_window_get_xid(gtk_widget_get_window(dialog)));
            step = 1;
        } else if (step == 1 && gtk_window_is_active(GTK_WINDOW(dialog))) {
            gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), target.c_str());
            gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), "");
            for (KeySym key : {XK_a, XK_x, XK_i, XK_a, XK_l, XK_period, XK_p, XK_n, XK_g})
                gtkTest::chord(display, {key});
            step = 2;
        } else if (step == 2) {
            GtkWidget* save = gtk_window_get_default_widget(GTK_WINDOW(dialog));
            if (save != nullptr && gtk_widget_is_sensitive(save)) {
                gtkTest::chord(display, {XK_Return});
                typed = true;
                *poll = nullptr;
                return;
            }
        }
        std::this_thread::sleep_for(2ms);
        zebPlatform::RunLoop::main().post(*poll);
    };
    zebPlatform::RunLoop::main().post(*poll);
    ASSERT_TRUE(click(file));
    ASSERT_TRUE(click(images));
    ASSERT_TRUE(click(axial));
    const std::string written = target + "/axial.png";
    EXPECT_TRUE(waitFor([&] { return typed && std::filesystem::exists(written) && gtkTest::shownFileChooser() == nullptr; }, 20s))
        << "typed " << typed;
    ASSERT_TRUE(std::filesystem::exists(written));
    std::ifstream in(written, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(written), 1000u);
}

} // namespace commandsOnScreen
