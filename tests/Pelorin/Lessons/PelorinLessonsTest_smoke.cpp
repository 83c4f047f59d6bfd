// On screen in Pelorin's own main window, as start-up builds it over the installed demo body:
// the lessons tab shows the bundle's lessons index (the web index counting as unreachable) in
// WebKitGTK, its letters on screen; the toolbar's share button, clicked, opens the share dialog,
// which says in words that the sharing service cannot be reached; Escape on the question about
// a lesson page's unsaved changes keeps the page as it was, asking nothing more.

#include <gtest/gtest.h>

// Built with the GTK presenter only (its headers come with it).
#if __has_include(<gtk/gtk.h>)

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Pelorin/support/ShareDialogOnScreen.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/UserFolders.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/Controls/cLabel.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/WindowTestSupport.h"

using pelorinOnScreen::waitFor;
using zebCore::cString;
using zebTypes::tPointer;

namespace pelorinLessonsOnScreen {
namespace {

class PelorinLessonsSmoke : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    void SetUp() override
    {
        // The HTML panes shown by WebKitGTK on the suite's display, as on the desktop.
        if (onScreen->presenter) {
            engine = zebPlatform::WebKitWebEngine::create(*onScreen->presenter);
            zebPlatform::WebEngine::setCurrent(engine);
        }
        cPelorinWindowSuite::SetUp();
        if (HasFatalFailure())
            return;
        zebUI::cWindow* main = application->getMainWindow();
        ASSERT_NE(main, nullptr);
        kit = windowTest::peerOf(main)->getNSWindow();
        ASSERT_NE(kit, nullptr);
        kit->makeKeyAndOrderFront();
        ASSERT_TRUE(waitFor([&] { return onScreen->presenter->contentOrigin(*kit, ox, oy); }));
    }

    void TearDown() override
    {
        cPelorinWindowSuite::TearDown();
        // The program's web views go before their engine.
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::WebEngine::setCurrent(nullptr);
        engine.reset();
    }

    // The control area's lesson view, its tab chosen.
    Pelorin::cLessonView* lessonsShown() const
    {
        Pelorin::cUIManager* manager = application->getUIManager();
        Pelorin::cLessonView* lessons = manager != nullptr ? manager->getControlArea()->getLessonView() : nullptr;
        if (lessons != nullptr)
            if (zebUI::cTabbedPane* tabs = manager->getControlArea()->getTabbedPane())
                tabs->setSelectedComponent(lessons);
        return lessons;
    }

    std::shared_ptr<zebPlatform::WebKitWebEngine> engine;
    zebUI::cMacWindow* kit = nullptr;
    int ox = 0, oy = 0;
};

TEST_F(PelorinLessonsSmoke, TheLessonsTabShowsTheBundlesIndex)
{
    Pelorin::cLessonView* lessons = lessonsShown();
    ASSERT_NE(lessons, nullptr);
    zebTypes::tPointer<zebIO::cUNCPath> resources(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY));
    ASSERT_TRUE(resources);
    zebTypes::tPointer<zebIO::cURI> local(new zebIO::cURI(*resources + zebCore::cStringBase("lessons/index.html")));
    zebUI::cHTMLPane* pane = lessons->getHTMLPane();
    EXPECT_TRUE(waitFor(
        [&] {
            return pane->getURI() != nullptr && pane->getURI()->equals(local.get()) &&
                   pane->getPageSource().toStdString().find("<h1>Lessons</h1>") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << "shown: " << (pane->getURI() != nullptr ? pane->getURI()->toString().toStdString() : std::string("nothing"))
        << " for " << local->toString().toStdString();
    // And on screen: the heading's and the list's dark letters on the page's white.
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(waitFor([&] { return placeOf(pane->getNativeComponent()->getNativeView().get(), x, y, w, h); }));
    const auto darkPixels = [&] {
        XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
                                 static_cast<unsigned>(h), AllPlanes, ZPixmap);
        if (shot == nullptr)
            return 0;
        int dark = 0;
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column) {
                const unsigned long p = XGetPixel(shot, column, row);
                dark += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 200 ? 1 : 0;
            }
        XDestroyImage(shot);
        return dark;
    };
    EXPECT_TRUE(waitFor([&] { return darkPixels() > 100; }, std::chrono::seconds(20)))
        << "the lessons tab stays blank at " << x << "," << y << " " << w << "x" << h;
}

TEST_F(PelorinLessonsSmoke, TheShareButtonOpensTheDialogThatSaysTheServiceCannotBeReached)
{
    Pelorin::cOptions::getInstance()
        ->getURIOption(Pelorin::cOptionType::WEB_SERVICES_DOMAIN)
        ->assign(zebIO::cURI(cString("http://127.0.0.1:1/")));
    Pelorin::cToolbarInitializer* toolbar = application->getToolbarInitializer();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(toolbar->getShareButton(), nullptr) << "state sharing is on by default";
    const std::string label = toolbar->getShareButton()->getText()->toStdString();
    // The share item in the window's toolbar band, which lies right above the content.
    std::shared_ptr<zebPlatform::KitToolbarItem> item;
    ASSERT_TRUE(waitFor([&] {
        if (!kit->toolbar())
            return false;
        for (const std::shared_ptr<zebPlatform::KitToolbarItem>& each : kit->toolbar()->items())
            if (each->label() == label && each->frame().size.width > 0)
                item = each;
        return item != nullptr;
    })) << "no toolbar item \"" << label << "\"";

    shareOnScreen::sFailedShare seen;
    shareOnScreen::readWhenTheShareFails(*onScreen, seen);
    // The pointer comes to the button, as a hand brings it, and clicks there; while the window
    // still settles on the screen a click may land before the band takes it: then again.
    const zebPlatform::KitRect frame = item->frame();
    const int x = ox + int(frame.minX() + frame.size.width / 2);
    const int y = oy - int(frame.minY() + frame.size.height / 2);
    for (int attempt = 0; attempt < 5 && Pelorin::cSharedStateDialog::lastShown() == nullptr && seen.heading.empty();
         ++attempt) {
        XTestFakeMotionEvent(display, -1, x, y + 200, 0);
        XFlush(display);
        waitFor([] { return false; }, std::chrono::milliseconds(200));
        XTestFakeMotionEvent(display, -1, x, y, 0);
        XFlush(display);
        waitFor([] { return false; }, std::chrono::milliseconds(300));
        gtkTest::clickAt(display, x, y);
        waitFor([&] { return Pelorin::cSharedStateDialog::lastShown() != nullptr || !seen.heading.empty(); },
                std::chrono::seconds(3));
    }
    EXPECT_TRUE(waitFor([&] { return !seen.heading.empty(); }, std::chrono::seconds(30))) << "no share dialog failed";
    EXPECT_EQ(seen.heading, Pelorin::localizedText(543).toStdString());
    EXPECT_EQ(seen.text, Pelorin::localizedText(539).toStdString());
    EXPECT_NE(seen.text, "539") << "the words are missing from the bundle";
    EXPECT_TRUE(seen.onScreen);
}

// The author's steps in Pelorin's own window: a page of the author's opened with Ctrl+O, lesson
// development turned on with Ctrl+T, a link clicked and the view recorded into it (Yes), then
// Lesson ▸ Go to Address…: the save question shows on the screen; Escape closes it, it does
// not come back, and the page keeps its recorded link and development mode, which Save Lesson
// (Ctrl+S) then writes. Recorded again, the page's own script, a reload and the page's forms
// sent to one of its places (each loads a new document) ask too before they load anything, and
// Escape keeps the page.
TEST_F(PelorinLessonsSmoke, EscapeOnTheSaveQuestionKeepsThePageWithItsRecordedLinkAndAsksNoMore)
{
    using gtkTest::awaited;
    Pelorin::cLessonView* lessons = lessonsShown();
    ASSERT_NE(lessons, nullptr);
    zebUI::cHTMLPane* pane = lessons->getHTMLPane();
    const std::string folder = zebPlatform::getPrivateTemporaryFolder("save-question-smoke");
    ASSERT_FALSE(folder.empty());
    const std::string file = folder + "lesson.html";
    std::ofstream(file) << "<html><head><title>L</title>\n"
                           "<style>body { margin: 0; font: 40px sans-serif; } a { display: block; height: 200px; }</style>\n"
                           "</head><body>\n<a href=\"#\">first</a>\n"
                           "<form id=\"get\" action=\"#x\"><input type=\"hidden\" name=\"f\" value=\"v\"></form>\n"
                           "<form id=\"post\" action=\"#x\" method=\"post\"><input type=\"hidden\" name=\"f\" value=\"v\"></form>\n"
                           "<h2 id=\"x\">x</h2>\n</body></html>\n";
    const std::string page = zebIO::cURI(zebIO::cUNCPath(zebCore::cStringBase(file))).toString().toStdString();
    const std::string link = Pelorin::lessonLinks::stateLink(0).toStdString();
    zebCore::cBoolean* development =
        Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED);
    ASSERT_TRUE(awaited("the menus", [] { return zebPlatform::KitApplication::shared().windowsMenu() != nullptr; }));

    // A window given the X server's keyboard focus, as a click gives it.
    const auto focus = [&](GtkWidget* toplevel, const std::string& what) {
        const Window window = gdk_x11_window_get_xid(gtk_widget_get_window(toplevel));
        gtkTest::askToFocus(display, window);
        return awaited(what + " holding the X server's keyboard focus",
                       [&] { return programWindows::hasFocus(display, window); });
    };
    GtkWidget* main = GTK_WIDGET(onScreen->presenter->gtkWindowOf(*kit));
    ASSERT_NE(main, nullptr);
    // The question whose words hold the part given, shown on the server; answered with the
    // keyboard focus given to it (from inside its modal run).
    const auto secondaryText = [] {
        gchar* text = nullptr;
        if (GtkWidget* alert = gtkTest::shownAlert())
            g_object_get(alert, "secondary-text", &text, nullptr);
        std::string out = text != nullptr ? text : "";
        g_free(text);
        return out;
    };
    const auto questionShown = [this, secondaryText](const std::string& part) {
        GtkWidget* alert = gtkTest::shownAlert();
        return alert != nullptr && gtk_widget_get_mapped(alert) && gtkTest::viewable(display, alert) &&
               secondaryText().find(part) != std::string::npos;
    };
    const std::string saving = Pelorin::localizedText(343).toStdString();
    const std::string recording = Pelorin::localizedText(338).toStdString();
    const auto answer = [&](KeySym key) {
        GtkWidget* alert = gtkTest::shownAlert();
        if (focus(alert, "the question"))
            gtkTest::chord(display, {key});
    };

    // Ctrl+O: the chooser takes the page's path.
    std::string chooserProblem = "no file chooser came up";
    gtkTest::whenReady([] { return gtkTest::shownFileChooser() != nullptr; },
                       [&] {
                           GtkWidget* chooser = gtkTest::shownFileChooser();
                           if (!focus(chooser, "the file chooser")) {
                               gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
                               return;
                           }
                           gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
                           programWindows::typeText(display, file);
                           GtkWidget* open = gtk_window_get_default_widget(GTK_WINDOW(chooser));
                           if (!awaited("the chooser's location field holding the path", [&] { return gtkTest::focusedEntryText(chooser) == file; }) ||
                               !awaited("the chooser's Open button to take the path",
                                        [&] { return open != nullptr && gtk_widget_is_sensitive(open); })) {
                               gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
                               return;
                           }
                           gtkTest::chord(display, {XK_Return});
                           chooserProblem.clear();
                       });
    ASSERT_TRUE(focus(main, "the main window"));
    gtkTest::chord(display, {XK_Control_L, XK_o});
    ASSERT_TRUE(awaited([&] { return "the page shown, not " + lessons->getCurrentURI().toString().toStdString() + " (" + chooserProblem + ")"; },
                        [&] { return lessons->getCurrentURI().toString().toStdString() == page && lessons->getLessonFile() != nullptr; }));
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(awaited("the lessons pane on screen", [&] { return placeOf(pane->getNativeComponent()->getNativeView().get(), x, y, w, h); }));

    // Ctrl+T, then a click on the link, the question to record the view into it answered Yes.
    ASSERT_TRUE(focus(main, "the main window"));
    gtkTest::chord(display, {XK_Control_L, XK_t});
    ASSERT_TRUE(awaited("lesson development on", [&] { return development->get(); }));
    int recorded = 0;
    const auto record = [&] {
        gtkTest::whenReady([&] { return questionShown(recording); }, [&] {
            answer(XK_Return);
            ++recorded;
        });
        gtkTest::clickAt(display, x + 40, y + 40);
    };
    record();
    const auto firstLink = [&] {
        tPointer<zebUI::cScriptReturnValue> result(
            pane->callScript(cString("eval(\"document.getElementsByTagName(`a`)[0].getAttribute(`href`)\")")));
        auto* text = dynamic_cast<cString*>(result->getValue());
        return text != nullptr ? text->toStdString() : std::string("<none>");
    };
    ASSERT_TRUE(awaited([&] { return "the view recorded into the link, which reads " + firstLink(); },
                        [&] { return lessons->getDocumentEdited()->get() && firstLink() == link; }));
    EXPECT_EQ(recorded, 1);

    // Lesson ▸ Go to Address…: the save question, then Escape.
    const std::shared_ptr<zebPlatform::KitMenuItem> lessonMenu =
        zebPlatform::KitApplication::shared().mainMenu()->itemWithTitle(Pelorin::localizedText(233).toStdString());
    ASSERT_TRUE(lessonMenu && lessonMenu->submenu);
    const std::shared_ptr<zebPlatform::KitMenuItem> address =
        lessonMenu->submenu->itemWithTitle(Pelorin::localizedText(103).toStdString());
    ASSERT_TRUE(address);
    const auto click = [&](const std::shared_ptr<zebPlatform::KitMenuItem>& item) {
        return gtkTest::clickMenuItem(display, *onScreen->presenter, item.get());
    };
    int questions = 0;
    std::string asked;
    auto watching = std::make_shared<bool>(true);
    // Every save question that shows is counted and answered with Escape, as a user would; the
    // next one is looked for once the one answered has left the screen.
    std::function<void()> watch = [&, token = std::weak_ptr<bool>(watching)] {
        gtkTest::whenReady([&, token] { return token.expired() || questionShown(saving); },
                           [&, token] {
                               if (token.expired())
                                   return;
                               ++questions;
                               asked = secondaryText();
                               answer(XK_Escape);
                               gtkTest::whenReady([&, token] { return token.expired() || !questionShown(saving); },
                                                  [&, token] {
                                                      if (!token.expired())
                                                          watch();
                                                  });
                           });
    };
    watch();
    ASSERT_TRUE(focus(main, "the main window"));
    ASSERT_TRUE(click(lessonMenu));
    ASSERT_TRUE(click(address));
    ASSERT_TRUE(awaited("the save question", [&] { return questions >= 1; }));
    EXPECT_NE(asked.find("lesson.html"), std::string::npos) << asked;
    const auto questionGone = [] {
        GtkWidget* alert = gtkTest::shownAlert();
        return alert == nullptr || !gtk_widget_get_mapped(alert);
    };
    EXPECT_TRUE(awaited("the question gone from the screen", questionGone));
    // The page as it was: the link, development mode, the changes; Save Lesson writes the link.
    EXPECT_TRUE(awaited([&] { return "the page with its recorded link, which reads " + firstLink(); },
                        [&] { return firstLink() == link; }));
    EXPECT_EQ(lessons->getCurrentURI().toString().toStdString(), page);
    EXPECT_TRUE(development->get());
    EXPECT_TRUE(lessons->getDocumentEdited()->get());
    ASSERT_TRUE(focus(main, "the main window"));
    gtkTest::chord(display, {XK_Control_L, XK_s});
    EXPECT_TRUE(awaited([&] { return "the saved page naming the view, not:\n" + programWindows::readAll(file); },
                        [&] { return programWindows::readAll(file).find("<a href=\"" + link + "\">first</a>") != std::string::npos; }));
    EXPECT_EQ(questions, 1) << "the question came back";

    // Loads that no click starts, another view recorded first: the page's own script going
    // elsewhere, a reload as the lesson manager asks for one, and the page's forms sent by GET
    // and by POST to a place of the page. Each asks before it loads anything; Escape keeps the
    // page.
    record();
    ASSERT_TRUE(awaited("the view recorded again", [&] { return recorded == 2 && lessons->getDocumentEdited()->get(); }));
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"the page's script", [&] { pane->callScript(cString("eval(\"location.href = `about:blank`\")")); }},
        {"a reload", [&] { pane->reload(); }},
        {"a form sent by GET", [&] { pane->callScript(cString("eval(\"document.getElementById(`get`).submit()\")")); }},
        {"a form sent by POST", [&] { pane->callScript(cString("eval(\"document.getElementById(`post`).submit()\")")); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        const int before = questions;
        load();
        EXPECT_TRUE(awaited("the save question", [&] { return questions == before + 1; }));
        EXPECT_TRUE(awaited("the question gone from the screen", questionGone));
        EXPECT_TRUE(awaited([&] { return "the page with its recorded link, which reads " + firstLink(); },
                            [&] { return firstLink() == link; }));
        EXPECT_EQ(lessons->getCurrentURI().toString().toStdString(), page);
        EXPECT_TRUE(lessons->getDocumentEdited()->get());
        EXPECT_TRUE(development->get());
    }
    watching.reset();
    lessons->getDocumentEdited()->set(false);
    development->set(false);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace pelorinLessonsOnScreen

#endif
