// On screen, under an Xvfb server of its own with the GTK presenter: the lessons tab shows the
// bundle's lessons index in WebKitGTK; a favourite added through the Favourites menu (clicked
// with XTest) appears in that menu; the share dialog shows and says in words that the sharing
// service cannot be reached.

#include <gtest/gtest.h>

// Built with the GTK presenter only (its headers come with it).
#if __has_include(<gtk/gtk.h>)

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "Pelorin/Lessons/cSharedStateManager.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Pelorin/support/ShareDialogOnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitTabView.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cLabel.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cMacWebView.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeMenuComponent.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/WindowTestSupport.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace lessonsOnScreen {
namespace {

// Hears the pages the pane enters.
class cEntered : public zebUI::cHyperlinkEventListener
{
public:
    void hyperlinkUpdate(zebUI::cHyperlinkEvent* event) override
    {
        if (event->getType() == zebUI::cHyperlinkEventType::ENTERED.get())
            ++entered;
    }
    int entered = 0;
};

using shareOnScreen::whenReady;

class LessonsOnScreen : public gtkTest::cOnScreenSuite
{
protected:
    void SetUp() override
    {
        cOnScreenSuite::SetUp();
        if (HasFatalFailure())
            return;
        settings = std::make_unique<pelorinTest::cSettingsScope>();
        application = Pelorin::cPelorin::getInstance();
        ASSERT_NE(application, nullptr);
        display = XOpenDisplay(onScreen->server.display().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override
    {
        if (frame)
            frame->getDisplayable()->set(false);
        frame = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        if (display != nullptr)
            XCloseDisplay(display);
        settings.reset();
    }
    // A frame on screen holding the component (or empty), with the menu bar when given.
    void showFrame(zebUI::cComponent* content, zebUI::cMenuBar* bar = nullptr)
    {
        frame = new zebUI::cFrame(cString("Pelorin"));
        windowTest::setBounds(frame.get(), 60, 60, 480, 360);
        if (content != nullptr) {
            windowTest::setBounds(content, 0, 0, 480, 360);
            frame->getComponents()->add(content);
        }
        if (bar != nullptr)
            frame->setMenuBar(bar);
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
    }
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds time = std::chrono::seconds(30))
    {
        return zebPlatform::RunLoop::main().runUntil(done, time);
    }
    // Clicks the shown menu item of the model item, waiting for it to be on screen.
    bool clickItem(zebUI::cMenuComponent* item)
    {
        const zebPlatform::KitMenuItem* kit = item->getNativeMenuComponent()->getNativeItem().get();
        int x = 0, y = 0, w = 0, h = 0;
        if (!pump([&] { return onScreen->presenter->menuItemRectangle(kit, x, y, w, h); }, std::chrono::seconds(5)))
            return false;
        gtkTest::clickAt(display, x + w / 2, y + h / 2);
        return true;
    }

    std::unique_ptr<pelorinTest::cSettingsScope> settings;
    Pelorin::cPelorin* application = nullptr;
    Display* display = nullptr;
    tPointer<zebUI::cFrame> frame;
};

TEST_F(LessonsOnScreen, TheLessonsTabShowsTheBundlesIndexInWebKit)
{
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    zebPlatform::WebEngine::setCurrent(engine);
    Pelorin::cLessonView::setReachability([](const cString&) { return false; });
    tPointer<zebIO::cUNCPath> resources(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY));
    ASSERT_TRUE(resources);
    tPointer<zebIO::cURI> local(new zebIO::cURI(*resources + zebCore::cStringBase("lessons/index.html")));
    tPointer<zebIO::cURI> web(new zebIO::cURI(cString("https://lessons.halvane.net/index.html")));
    {
        tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(web.get(), local.get()));
        tPointer<cEntered> entered(new cEntered());
        view->getHTMLPane()->addHyperlinkEventListener(entered.get());
        showFrame(view.get());
        ASSERT_TRUE(pump([&] { return entered->entered >= 1; })) << "the index was not shown";
        EXPECT_TRUE(view->getHTMLPane()->getURI()->equals(local.get()));
        EXPECT_NE(view->getHTMLPane()->getPageSource().toStdString().find("<h1>Lessons</h1>"), std::string::npos);
        frame->getDisplayable()->set(false);
        frame = nullptr;
        view->getHTMLPane()->removeHyperlinkEventListener(entered.get());
    }
    Pelorin::cLessonView::setReachability(nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

TEST_F(LessonsOnScreen, AFavouriteAddedThroughTheMenuShowsInTheFavouritesMenu)
{
    tPointer<Pelorin::cMenuInitializer> menus(new Pelorin::cMenuInitializer());
    application->setMenuInitializer(menus.get());
    {
        tPointer<Pelorin::cFavoritesManager> manager(new Pelorin::cFavoritesManager());
        manager->getFavoriteStates()->clear();
        zebUI::cMenu* favorites = menus->getFavoritesMenu();
        // The program's own menu bar, its Favourites menu among the others.
        showFrame(nullptr, menus->getMenuBar());
        application->setMainWindow(frame.get());
        // The name is typed into the dialog once it runs (the click's action runs it).
        whenReady([] { return zebPlatform::KitApplication::shared().modalWindow() != nullptr; },
                  [] {
                      zebPlatform::KitWindow* dialog = zebPlatform::KitApplication::shared().modalWindow();
                      zebPlatform::KitInput::keyDown(*dialog, std::string("Heart"));
                      zebPlatform::KitInput::keyDown(*dialog, std::string("\r"));
                  });
        // The window on screen first, its menu bar ready for the pointer.
        const zebUI::cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        int ox = 0, oy = 0;
        ASSERT_TRUE(pump([&] { return kit != nullptr && onScreen->presenter->contentOrigin(*kit, ox, oy); },
                         std::chrono::seconds(5)));
        pump([] { return false; }, std::chrono::seconds(1));
        ASSERT_TRUE(clickItem(favorites));
        ASSERT_TRUE(clickItem(favorites->getMenuComponents()->get(0)));
        ASSERT_TRUE(pump([&] { return manager->getFavoriteStates()->size() == 1; })) << "no favourite was added";
        EXPECT_EQ(manager->getFavoriteStates()->get(0)->getName()->toStdString(), "Heart");
        // The menu opened again shows the separator and the new item.
        zebUI::cMenuComponent* heart = nullptr;
        ASSERT_TRUE(pump([&] {
            zebCore::cList<zebUI::cMenuComponent*>* items = favorites->getMenuComponents();
            heart = items->size() > 0 ? items->get(items->size() - 1) : nullptr;
            return heart != nullptr && heart->getMenuText()->toStdString() == "Heart";
        }));
        pump([] { return false; }, std::chrono::milliseconds(500));
        ASSERT_TRUE(clickItem(favorites));
        int x = 0, y = 0, w = 0, h = 0;
        EXPECT_TRUE(pump(
            [&] {
                zebUI::cNativeMenuComponent* native = heart->getNativeMenuComponent();
                return native != nullptr && onScreen->presenter->menuItemRectangle(native->getNativeItem().get(), x, y, w, h);
            },
            std::chrono::seconds(5)));
        gtkTest::chord(display, {XK_Escape});
        application->setMainWindow(nullptr);
        manager->getFavoriteStates()->clear();
    }
    application->setMenuInitializer(nullptr);
}

TEST_F(LessonsOnScreen, TheShareDialogSaysTheServiceCannotBeReached)
{
    Pelorin::cOptions::getInstance()
        ->getURIOption(Pelorin::cOptionType::WEB_SERVICES_DOMAIN)
        ->assign(zebIO::cURI(cString("http://127.0.0.1:1/")));
    showFrame(nullptr);
    application->setMainWindow(frame.get());
    shareOnScreen::sFailedShare seen;
    shareOnScreen::readWhenTheShareFails(*onScreen, seen);
    tPointer<Pelorin::cSharedStateManager> manager(new Pelorin::cSharedStateManager());
    EXPECT_FALSE(manager->share());
    EXPECT_EQ(seen.heading, Pelorin::localizedText(543).toStdString());
    EXPECT_EQ(seen.text, Pelorin::localizedText(539).toStdString());
    EXPECT_NE(seen.text, "539") << "the words are missing from the bundle";
    EXPECT_TRUE(seen.onScreen);
    application->setMainWindow(nullptr);
}

// A desktop's screen (a window manager runs on it) for the control area.
class ControlAreaOnScreen : public LessonsOnScreen
{
protected:
    static void SetUpTestSuite()
    {
        cOnScreenSuite::SetUpTestSuite();
        managed = onScreen->server.running() && onScreen->server.startWindowManager();
    }
    void SetUp() override
    {
        LessonsOnScreen::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(managed) << "the window manager did not start";
    }
    static inline bool managed = false;
};

// Started on the lessons tab, the control area's other tabs (the index, the regions, systems and
// tissues, authoring) each show their own page where the lessons page lay: the screen shows
// what the kit drew there, nothing of the web view.
TEST_F(ControlAreaOnScreen, EachOtherTabShowsItsOwnPageWhereTheLessonsPageLay)
{
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    zebPlatform::WebEngine::setCurrent(engine);
    Pelorin::cLessonView::setReachability([](const cString&) { return false; });
    settings->setFeature(Pelorin::cFeatureType::ADVANCED_LESSON_DEVELOPMENT, true);
    application->setLessonManager(tPointer<Pelorin::cLessonManager>(new Pelorin::cLessonManager()));
    application->setDatabaseManager(tPointer<Pelorin::cDatabaseManager>(pelorinTest::databaseManager({11, 12, 13})));
    {
        tPointer<Pelorin::cControlArea> area(new Pelorin::cControlArea());
        zebUI::cTabbedPane* tabs = area->getTabbedPane();
        ASSERT_NE(tabs, nullptr);
        const int lessons = tabs->getSelectedIndex()->get();
        ASSERT_EQ(tabs->getComponents()->size(), 6);
        tPointer<cEntered> entered(new cEntered());
        zebUI::cHTMLPane* page = area->getLessonView()->getHTMLPane();
        page->addHyperlinkEventListener(entered.get());
        showFrame(area.get());
        zebPlatform::KitWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        ASSERT_NE(kit, nullptr);
        auto* box = dynamic_cast<zebUI::cMacHTMLPaneBox*>(page->getNativeComponent()->getNativeView().get());
        ASSERT_TRUE(box != nullptr && box->getMacWebView() != nullptr);
        // The page's rectangle on the screen, and how much of it differs from the kit's picture.
        const zebPlatform::KitRect inWindow = box->getMacWebView()->frameInWindow();
        const int height = int(kit->contentRect().size.height);
        const int x = int(inWindow.minX()), y = height - int(inWindow.maxY());
        const int w = int(inWindow.size.width), h = int(inWindow.size.height);
        const auto differing = [&] {
            int ox = 0, oy = 0;
            if (!onScreen->presenter->contentOrigin(*kit, ox, oy))
                return -1;
            return gtkTest::pixelsDifferingFromScreen(display, ox + x, oy + y, w, h, kit->image(), x, y);
        };
        // The lessons page (its words at least) lies over the kit's box.
        constexpr int PAGE_SHOWS = 1000;
        ASSERT_TRUE(pump([&] { return entered->entered >= 1 && differing() > PAGE_SHOWS; })) << "the page did not show";
        auto* tabView = dynamic_cast<zebPlatform::KitTabView*>(tabs->getNativeComponent()->getNativeView().get());
        ASSERT_NE(tabView, nullptr);
        const auto clickTab = [&](int index) {
            const zebPlatform::KitRect tab = tabView->tabRectAtIndex(index);
            const zebPlatform::KitRect f = tabView->frameInWindow();
            int ox = 0, oy = 0;
            onScreen->presenter->contentOrigin(*kit, ox, oy);
            gtkTest::clickAt(display, ox + int(f.minX() + tab.minX() + tab.size.width / 2),
                             oy + height - int(f.minY() + tab.minY() + tab.size.height / 2));
        };
        for (int i = 0; i < tabs->getComponents()->size(); ++i) {
            if (i == lessons)
                continue;
            SCOPED_TRACE(i);
            clickTab(i);
            ASSERT_TRUE(pump([&] { return tabs->getSelectedIndex()->get() == i; }, std::chrono::seconds(5)));
            EXPECT_TRUE(pump([&] { return differing() == 0; }, std::chrono::seconds(5))) << differing() << " pixels";
        }
        clickTab(lessons);
        EXPECT_TRUE(pump([&] { return differing() > PAGE_SHOWS; }, std::chrono::seconds(5)));
        page->removeHyperlinkEventListener(entered.get());
        frame->getDisplayable()->set(false);
        frame = nullptr;
    }
    application->setDatabaseManager(nullptr);
    application->setLessonManager(nullptr);
    Pelorin::cLessonView::setReachability(nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

} // namespace
} // namespace lessonsOnScreen

#endif
