// On screen, under an Xvfb server of its own with the GTK presenter: the lessons tab shows the
// bundle's lessons index in WebKitGTK, and lists a lesson once it is installed, its name opening
// it; a view recorded into a lesson's link is saved with it and followed when the lesson is
// opened again; a favourite added through the Favourites menu (clicked with XTest) appears in
// that menu, and Return ends a rename in Organize Favorites without closing it; the share
// dialog shows and says in words that the sharing service cannot be reached.

#include <gtest/gtest.h>

// Built with the GTK presenter only (its headers come with it).
#if __has_include(<gtk/gtk.h>)

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Gtk/support/MainLoopWait.h"
#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Pelorin/Lessons/cFavoritesManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cOrganizeFavoritesDialog.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "Pelorin/Lessons/cSharedStateManager.h"
#include "Pelorin/Menus/cMenuInitializer.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/States/cState.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Pelorin/support/ShareDialogOnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitTabView.h"
#include "Platform/RunLoop.h"
#include "Platform/UserFolders.h"
#include "UI/Controls/cLabel.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cMacWebView.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Lists/cListPane.h"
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

using lessonsTest::cEntered;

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
    // A web page's load takes another program's time.
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds time = gtkTest::PROGRAM_WORK_WAIT)
    {
        return gtkTest::waitOnMainLoop(done, time);
    }
    // Clicks the shown menu item of the model item once the server shows it there on top (not
    // while a dialog that just closed, or the window manager's frame around it, still lies over
    // it), in a menu once the menu holds still.
    bool clickItem(zebUI::cMenuComponent* item)
    {
        return gtkTest::clickMenuItem(display, *onScreen->presenter,
                                      item->getNativeMenuComponent()->getNativeItem().get());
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

// A lesson installed while the lessons tab shows the bundle's index: the page is reloaded and
// lists the lesson by its name, drawn on the screen, and a click on the name opens the lesson.
TEST_F(LessonsOnScreen, TheIndexListsAnInstalledLessonAndItsNameOpensIt)
{
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    zebPlatform::WebEngine::setCurrent(engine);
    Pelorin::cLessonView::setReachability([](const cString&) { return false; });
    const std::string folder = zebPlatform::getPrivateTemporaryFolder("lessons-index-smoke");
    ASSERT_FALSE(folder.empty());
    const std::string manifest = folder + "Lessons/Lessons.xml";
    {
        tPointer<Pelorin::cLessonManager> manager(
            new Pelorin::cLessonManager(zebIO::cUNCPath(zebCore::cStringBase(manifest))));
        application->setLessonManager(manager.get());
        tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(nullptr, manager->getLessonIndexURI()));
        manager->setHTMLPane(view->getHTMLPane());
        tPointer<cEntered> entered(new cEntered());
        view->getHTMLPane()->addHyperlinkEventListener(entered.get());
        showFrame(view.get());
        ASSERT_TRUE(pump([&] { return entered->entered >= 1; })) << "the index was not shown";
        // What the page holds, read through its own window (strings in the expressions in
        // back quotes: the call's text takes no other quotes inside its argument).
        auto evaluate = [&](const std::string& expression) {
            tPointer<zebUI::cScriptReturnValue> result(view->getHTMLPane()->callScript(cString("eval(\"" + expression + "\")")));
            auto* text = dynamic_cast<cString*>(result->getValue());
            return text != nullptr ? text->toStdString() : std::string("<none>");
        };
        EXPECT_EQ(evaluate("document.getElementById(`installed`).children.length"), "0");

        // The installer puts the lesson in place and reports it: the list changes, the page reloads.
        std::filesystem::create_directories(folder + "Lessons/com/example/heart");
        std::ofstream(folder + "Lessons/com/example/heart/index.html") << "<html><body>The heart</body></html>";
        tPointer<zebLessons::cLessonDescriptor> heart(new zebLessons::cLessonDescriptor());
        heart->setIdentifier(new cString("com.example.heart"));
        heart->setName(new cString("Heart"));
        heart->setURL(new zebIO::cURI(zebCore::cStringBase("index.html")));
        heart->setVersion(new zebCore::cVersion(cString("1.0")));
        const int shown = entered->entered;
        manager->getLessonDescriptors()->add(heart.get());
        ASSERT_TRUE(pump([&] { return entered->entered > shown; })) << "the index was not reloaded";
        EXPECT_EQ(evaluate("document.querySelector(`#installed a`).textContent"), "Heart");
        EXPECT_EQ(evaluate("getComputedStyle(document.getElementById(`none`)).display"), "none");
        const std::string box = evaluate("var r = document.querySelector(`#installed a`).getBoundingClientRect(); "
                                         "[Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)].join(` `)");
        int left = 0, top = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(box.c_str(), "%d %d %d %d", &left, &top, &width, &height), 4) << box;
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        const zebUI::cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        int ox = 0, oy = 0;
        ASSERT_TRUE(pump([&] { return kit != nullptr && onScreen->presenter->contentOrigin(*kit, ox, oy); },
                         gtkTest::ON_SCREEN_WAIT));
        // The name is drawn there: the screen differs from the page's white.
        zebPlatform::KitImage white(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                white.setPixel(x, y, {255, 255, 255, 255});
        EXPECT_TRUE(pump([&] {
            return gtkTest::pixelsDifferingFromScreen(display, ox + left, oy + top, width, height, white) > 10;
        }, gtkTest::ON_SCREEN_WAIT)) << "the lesson's name is not on the screen";

        gtkTest::clickAt(display, ox + left + std::min(width / 2, 10), oy + top + height / 2);
        const std::string page = zebIO::cURI(zebIO::cUNCPath(zebCore::cStringBase(folder + "Lessons/com/example/heart/index.html")))
                                     .toString()
                                     .toStdString();
        EXPECT_TRUE(pump([&] { return view->getHTMLPane()->getURI()->toString().toStdString() == page; }))
            << view->getHTMLPane()->getURI()->toString().toStdString();

        frame->getDisplayable()->set(false);
        frame = nullptr;
        view->getHTMLPane()->removeHyperlinkEventListener(entered.get());
        application->setLessonManager(nullptr);
    }
    std::filesystem::remove_all(folder);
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
        // The name is typed into the dialog once it runs (the click's action runs it) and shows
        // with the keyboard focus: a dialog answered before the server shows it would be mapped
        // and taken away again by the window manager a moment later, its frame over the bar.
        whenReady(
            [this] {
                zebPlatform::KitWindow* dialog = zebPlatform::KitApplication::shared().modalWindow();
                return dialog != nullptr && gtkTest::keyOnScreen(display, *onScreen->presenter, *dialog);
            },
            [] {
                zebPlatform::KitWindow* dialog = zebPlatform::KitApplication::shared().modalWindow();
                zebPlatform::KitInput::keyDown(*dialog, std::string("Heart"));
                zebPlatform::KitInput::keyDown(*dialog, std::string("\r"));
            });
        // The window on screen first, where the kit has it and painted: its menu bar ready for the
        // pointer.
        const zebUI::cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        int ox = 0, oy = 0;
        ASSERT_NE(kit, nullptr);
        ASSERT_TRUE(onScreen->placed(*kit, ox, oy));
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
        // The menu the first click chose from gone before the bar is clicked again.
        ASSERT_TRUE(pump([] { return gtkTest::shownMenu() == nullptr; }, gtkTest::ON_SCREEN_WAIT));
        ASSERT_TRUE(clickItem(favorites));
        int x = 0, y = 0, w = 0, h = 0;
        zebUI::cNativeMenuComponent* native = nullptr;
        EXPECT_TRUE(gtkTest::awaited("the favourite's menu item made",
                                     [&] { return (native = heart->getNativeMenuComponent()) != nullptr; }) &&
                    gtkTest::menuItemShown(display, *onScreen->presenter, native->getNativeItem().get(), x, y, w, h));
        gtkTest::chord(display, {XK_Escape});
        application->setMainWindow(nullptr);
        manager->getFavoriteStates()->clear();
    }
    application->setMenuInitializer(nullptr);
}

// The author's journey in WebKitGTK: a lesson page's "#" link clicked in development mode, the
// question answered by Return, the page saved; the file's link then names the recorded state,
// the file keeps its mode, and the page opened again follows the link to its state.
TEST_F(LessonsOnScreen, ALinkRecordedInDevelopmentIsSavedWithItsStateAndFollowedWhenOpenedAgain)
{
    std::shared_ptr<zebPlatform::WebKitWebEngine> engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
    ASSERT_TRUE(engine);
    zebPlatform::WebEngine::setCurrent(engine);
    Pelorin::cLessonView::setReachability([](const cString&) { return false; });
    const std::string folder = zebPlatform::getPrivateTemporaryFolder("lesson-smoke");
    ASSERT_FALSE(folder.empty());
    const std::string file = folder + "lesson.html";
    std::ofstream(file) << "<html><head><title>L</title>\n"
                           "<style>body { margin: 0; font: 20px sans-serif; } a { display: block; height: 60px; }</style>\n"
                           "</head><body>\n<a href=\"#\">first</a>\n</body></html>\n";
    ::chmod(file.c_str(), 0644);
    tPointer<zebIO::cURI> local(new zebIO::cURI(cString("file://" + file)));
    {
        tPointer<Pelorin::cLessonView> view(new Pelorin::cLessonView(nullptr, local.get()));
        tPointer<cEntered> entered(new cEntered());
        view->getHTMLPane()->addHyperlinkEventListener(entered.get());
        showFrame(view.get());
        application->setMainWindow(frame.get());
        view->setQuestion(application);
        ASSERT_TRUE(pump([&] { return entered->entered >= 1; })) << "the lesson was not shown";
        ASSERT_NE(view->getLessonFile(), nullptr);
        // The page on screen where the kit has it, painted, before the pointer goes to its link.
        const zebUI::cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
        int ox = 0, oy = 0;
        ASSERT_NE(kit, nullptr);
        ASSERT_TRUE(onScreen->placed(*kit, ox, oy));

        Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED)->set(true);
        // The question "record the view into the link?" answered by Return.
        bool answered = false;
        whenReady([] { return gtkTest::shownAlert() != nullptr && gtk_widget_get_mapped(gtkTest::shownAlert()); },
                  [this, &answered] {
                      // Typed once the alert has the keyboard: a key typed in another window is
                      // held back (the alert comes to the front instead).
                      if (gtkTest::focusedAlert(display) == nullptr)
                          return;
                      gtkTest::chord(display, {XK_Return});
                      answered = true;
                  });
        gtkTest::clickAt(display, ox + 20, oy + 20);
        ASSERT_TRUE(pump([&] { return view->getDocumentEdited()->get(); })) << "the click recorded nothing";
        EXPECT_TRUE(answered);
        ASSERT_TRUE(view->getScript());
        EXPECT_EQ(view->getScript()->getLessonStates()->size(), 1);
        const std::string link = Pelorin::lessonLinks::stateLink(0).toStdString();
        // The page's link and the pane's anchor both name the state.
        auto firstLink = [&] {
            zebUI::cHTMLAnchor* anchor = view->getHTMLPane()->getAnchor(0);
            return anchor != nullptr ? anchor->getHref()->toString().toStdString() : std::string();
        };
        EXPECT_TRUE(pump([&] { return firstLink() == link; }, gtkTest::ON_SCREEN_WAIT)) << firstLink();

        view->saveLesson();
        EXPECT_FALSE(view->getDocumentEdited()->get());
        std::ifstream in(file);
        const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(saved.find("<a href=\"" + link + "\">first</a>"), std::string::npos) << saved;
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0644u);

        // Opened again, the page knows its state, and its link applies it.
        const int shown = entered->entered;
        view->getHTMLPane()->loadURL(local.get());
        ASSERT_TRUE(pump([&] { return entered->entered > shown; })) << "the saved lesson was not shown";
        ASSERT_TRUE(view->getScript());
        EXPECT_EQ(view->getScript()->getLessonStates()->size(), 1);
        EXPECT_EQ(view->getCurrentStateId(), -1);
        gtkTest::clickAt(display, ox + 20, oy + 20);
        EXPECT_TRUE(pump([&] { return view->getCurrentStateId() == 0; }, std::chrono::seconds(10)));
        EXPECT_FALSE(view->getDocumentEdited()->get());

        frame->getDisplayable()->set(false);
        frame = nullptr;
        application->setMainWindow(nullptr);
        view->getHTMLPane()->removeHyperlinkEventListener(entered.get());
    }
    std::remove(file.c_str());
    Pelorin::cLessonView::setReachability(nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
    zebPlatform::WebEngine::setCurrent(nullptr);
}

// In Organize Favorites on screen, the Return that ends a rename typed in place keeps the new
// name and leaves the dialog open; the next Return closes it.
TEST_F(LessonsOnScreen, ReturnEndsARenameInPlaceAndOnlyTheNextOneClosesOrganizeFavorites)
{
    tPointer<Pelorin::cFavoritesManager> manager(new Pelorin::cFavoritesManager());
    manager->getFavoriteStates()->clear();
    for (const char* name : {"One", "Two"}) {
        tPointer<Pelorin::cState> state(new Pelorin::cState());
        state->setName(new cString(name));
        manager->getFavoriteStates()->add(state.get());
    }
    tPointer<Pelorin::cOrganizeFavoritesDialog> dialog(new Pelorin::cOrganizeFavoritesDialog(manager.get()));
    dialog->setFavorites(manager->getFavoriteStates());
    zebUI::cListPane* list = dialog->getFavoriteList();
    // Keys for the dialog's own window (no window manager gives it the focus).
    auto press = [this, &dialog](std::initializer_list<KeySym> keys) {
        const zebUI::cMacWindow* kit = windowTest::peerOf(dialog.get())->getNSWindow();
        GtkWidget* area = kit != nullptr ? onScreen->presenter->contentArea(*kit) : nullptr;
        if (area == nullptr)
            return;
        XSetInputFocus(display, GDK_WINDOW_XID(gtk_widget_get_window(gtk_widget_get_toplevel(area))), RevertToParent,
                       CurrentTime);
        for (KeySym key : keys)
            gtkTest::chord(display, {key});
    };
    bool openAfterRename = false;
    std::string renamed;
    auto* favourite = manager->getFavoriteStates()->get(1);
    whenReady(
        [&] {
            const zebUI::cMacWindow* kit = windowTest::peerOf(dialog.get())->getNSWindow();
            int x = 0, y = 0;
            return dialog->getDisplayable()->get() && kit != nullptr && onScreen->presenter->contentOrigin(*kit, x, y);
        },
        [&] {
            list->getSelectedList()->add(favourite);
            dialog->getRenameButton()->fireActionPerformed();
            press({XK_z, XK_w, XK_e, XK_i, XK_Return});
            whenReady([&] { return favourite->getName()->toStdString() != "Two"; },
                      [&] {
                          renamed = favourite->getName()->toStdString();
                          // What the Return did comes with the next pass of the loop.
                          zebPlatform::RunLoop::main().post([&] {
                              openAfterRename = dialog->getDisplayable()->get();
                              press({XK_Return});
                          });
                      });
        });
    dialog->getDisplayable()->set(true);
    const zebCore::cExitStatus* status = dialog->runModal();
    EXPECT_EQ(renamed, "zwei");
    EXPECT_TRUE(openAfterRename) << "the Return that ended the rename closed the dialog";
    EXPECT_EQ(status, zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_FALSE(dialog->getDisplayable()->get());
    manager->getFavoriteStates()->clear();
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
    void SetUp() override
    {
        LessonsOnScreen::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(onScreen->server.managed()) << "no window manager runs";
    }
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
            ASSERT_TRUE(pump([&] { return tabs->getSelectedIndex()->get() == i; }, gtkTest::ON_SCREEN_WAIT));
            EXPECT_TRUE(pump([&] { return differing() == 0; }, gtkTest::ON_SCREEN_WAIT)) << differing() << " pixels";
        }
        clickTab(lessons);
        EXPECT_TRUE(pump([&] { return differing() > PAGE_SHOWS; }, gtkTest::ON_SCREEN_WAIT));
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
