// On screen in Pelorin's own main window, as start-up builds it over the installed demo body:
// the lessons tab shows the bundle's lessons index (the web index counting as unreachable) in
// WebKitGTK, its letters on screen; the toolbar's share button, clicked, opens the share dialog,
// which says in words that the sharing service cannot be reached.

#include <gtest/gtest.h>

// Built with the GTK presenter only (its headers come with it).
#if __has_include(<gtk/gtk.h>)

#include <functional>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "IO/Locations/cLocationType.h"
#include "IO/Locations/cSystemLocation.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Pelorin/support/ShareDialogOnScreen.h"
#include "Platform/Gtk/Web/WebKitWebEngine.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/Controls/cLabel.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/WindowTestSupport.h"

using pelorinOnScreen::waitFor;
using zebCore::cString;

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

    std::shared_ptr<zebPlatform::WebKitWebEngine> engine;
    zebUI::cMacWindow* kit = nullptr;
    int ox = 0, oy = 0;
};

TEST_F(PelorinLessonsSmoke, TheLessonsTabShowsTheBundlesIndex)
{
    Pelorin::cUIManager* manager = application->getUIManager();
    ASSERT_NE(manager, nullptr);
    Pelorin::cLessonView* lessons = manager->getControlArea()->getLessonView();
    ASSERT_NE(lessons, nullptr);
    if (zebUI::cTabbedPane* tabs = manager->getControlArea()->getTabbedPane())
        tabs->setSelectedComponent(lessons);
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

} // namespace
} // namespace pelorinLessonsOnScreen

#endif
