// The run sequence through the native application: launching ends in APPLICATION_INITIALIZED
// with the menus complete, Command-Q ends the event loop through the quit request, a failed
// start-up never enters the loop, and the start makes the screen presenter, or says on the
// command line that there is no display when the program cannot do without one.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/Kit/ScreenPresenter.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cDefaultNativeApplication.h"
#include "UI/support/ApplicationTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Builds a fresh command line with the single entry "pelorin". The caller takes the returned list
// over, here by putting it into a tPointer that lives past the run.
zebCore::cArrayList<zebCore::cString*>* arguments()
{
    auto* list = new zebCore::cArrayList<zebCore::cString*>();
    list->add(new zebCore::cString("pelorin"));
    return list;
}

// Flattens the menu's own items into text that can be compared in one go: a separator becomes "-",
// and an item with a key gets " ^" and that key, so "Quit Pelorin" with "q" reads "Quit Pelorin
// ^q". Modifiers are left out and submenus are not entered.
std::vector<std::string> titlesOf(const zebPlatform::KitMenu& menu)
{
    std::vector<std::string> titles;
    for (const auto& item : menu.items())
        titles.push_back(item->separator ? "-" : item->title + (item->keyEquivalent.empty() ? "" : " ^" + item->keyEquivalent));
    return titles;
}

} // namespace

TEST(DefaultNativeApplication, LaunchCompletesTheMenusAndCommandQQuits)
{
    auto* application = dynamic_cast<appTest::cTestApplication*>(cApplication::getInstance());
    ASSERT_NE(application, nullptr);
    std::vector<std::string> events;
    std::vector<std::string> appleMenu;
    // Called during the start-up, before the event loop turns. What it posts waits in the main
    // loop until then, and so sees the finished launch. The locals are captured by reference and
    // must outlive runApplication; app is captured by value because it is a parameter of this
    // outer call, which has returned by the time the posted work runs.
    application->onRun = [&](appTest::cTestApplication* app) {
        zebPlatform::RunLoop::main().post([&, app] {
            // Copied before the quit is sent, so that whatever the shutdown fires cannot get into
            // the comparison.
            events = app->events;
            appleMenu = titlesOf(*zebPlatform::KitApplication::shared().appleMenu());
            // The key press is the only thing in this test that ends the loop; if it did not lead
            // to a quit, runApplication would not return.
            zebPlatform::KitEvent quit;
            quit.type = zebPlatform::KitEventType::KEY_DOWN;
            quit.characters = u"q";
            quit.modifierFlags = zebPlatform::KitModifier::COMMAND;
            zebPlatform::KitApplication::shared().sendEvent(quit);
        });
        return zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get();
    };
    tPointer<zebCore::cArrayList<zebCore::cString*>> args(arguments());
    EXPECT_EQ(zebCore::cNativeApplication::runApplication(args.get()), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(events, (std::vector<std::string>{"application initialized (menus complete)"}));
    // Hide Pelorin and Hide Others both read "^h", since titlesOf shows the key without its
    // modifiers.
    EXPECT_EQ(appleMenu, (std::vector<std::string>{"About Pelorin", "Check for Updates\u2026", "-", "Hide Pelorin ^h",
                                                   "Hide Others ^h", "Show All", "-", "Quit Pelorin ^q"}));
    // The shared KitApplication outlives the test, and the failed start-up below expects to find
    // no main menu.
    zebPlatform::KitApplication::shared().setMainMenu(nullptr);
    zebPlatform::KitApplication::shared().setAppleMenu(nullptr);
}

TEST(DefaultNativeApplication, AFailedStartUpEntersNoEventLoop)
{
    auto* application = dynamic_cast<appTest::cTestApplication*>(cApplication::getInstance());
    ASSERT_NE(application, nullptr);
    // Nothing is posted here to end a loop, so a start-up that entered it in spite of the error
    // would hang.
    application->onRun = [](appTest::cTestApplication*) { return zebCore::cExitStatus::ZEB_EXIT_ERROR.get(); };
    tPointer<zebCore::cArrayList<zebCore::cString*>> args(arguments());
    EXPECT_EQ(zebCore::cNativeApplication::runApplication(args.get()), zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(zebPlatform::KitApplication::shared().mainMenu(), nullptr);
    // Its delegate went with it: a file handed over later reaches nobody.
    EXPECT_EQ(zebPlatform::KitApplication::shared().delegate(), nullptr);
    EXPECT_FALSE(zebPlatform::KitApplication::shared().openFile("/tmp/a.zlp"));
}

TEST(DefaultNativeApplication, TheStartMakesTheScreenPresenterOrSaysThereIsNoDisplay)
{
    // One start per row: whether a maker is registered, whether it finds a display and whether the
    // application needs one, then the outcome expected. A row without a maker also has display
    // false, as the checks after the run use display to tell whether a presenter was made.
    struct Case
    {
        const char* name;
        bool registered;
        bool display;
        bool required;
        // Statuses are compared by address, so the run has to return this very object.
        const zebCore::cExitStatus* status;
        // The whole of the error output, newline included; an empty string demands that the run
        // says nothing.
        std::string said;
        bool ran;
    };
    const Case cases[] = {
        {"a display", true, true, true, zebCore::cExitStatus::ZEB_EXIT_SUCCESS, "", true},
        {"no display, which the program needs", true, false, true, zebCore::cExitStatus::ZEB_EXIT_ERROR,
         "pelorin: cannot show its windows: no display (DISPLAY is not set)\n", false},
        {"no display, which the program does without", true, false, false, zebCore::cExitStatus::ZEB_EXIT_SUCCESS,
         "", true},
        {"no screen presenter built", false, false, true, zebCore::cExitStatus::ZEB_EXIT_ERROR,
         "pelorin: cannot show its windows: this build has no screen presenter\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<zebPlatform::NullPresenter> made;
        // Stays empty when nothing is registered, which is the case of a build without a screen
        // presenter.
        zebPlatform::ScreenPresenter::Maker maker;
        if (c.registered)
            maker = [&](std::string& whyNot) -> std::shared_ptr<zebPlatform::Presenter> {
                if (!c.display) {
                    // The reason comes back in the message: "pelorin: cannot show its windows: "
                    // followed by this text and a newline.
                    whyNot = "no display (DISPLAY is not set)";
                    return nullptr;
                }
                // The test keeps a share of its own, so that the use count after the run shows
                // whether the program let go of its share.
                made = std::make_shared<zebPlatform::NullPresenter>();
                return made;
            };
        // The maker refers to locals of this pass, so the previous one is kept here and put back
        // right after the run.
        const zebPlatform::ScreenPresenter::Maker before = zebPlatform::ScreenPresenter::setMaker(maker);
        auto* application = dynamic_cast<appTest::cTestApplication*>(cApplication::getInstance());
        ASSERT_NE(application, nullptr);
        application->needsDisplay = c.required;
        bool ran = false;
        zebPlatform::Presenter* seen = nullptr;
        application->onRun = [&](appTest::cTestApplication* app) {
            ran = true;
            seen = &zebPlatform::KitApplication::shared().presenter();
            // With the quit already requested during the start-up, the run ends without any event
            // being sent.
            app->getQuitRequested()->set(true);
            return zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get();
        };
        tPointer<zebCore::cArrayList<zebCore::cString*>> args(arguments());
        ::testing::internal::CaptureStderr();
        const zebCore::cExitStatus* status = zebCore::cNativeApplication::runApplication(args.get());
        const std::string said = ::testing::internal::GetCapturedStderr();
        zebPlatform::ScreenPresenter::setMaker(before);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(ran, c.ran);
        // The run showed its windows with the presenter made, which went with the run.
        if (c.display) {
            // Only addresses are compared; in this case made still keeps the presenter alive.
            EXPECT_EQ(seen, made.get());
        } else if (c.ran) {
            EXPECT_NE(seen, nullptr);
        }
        EXPECT_NE(&zebPlatform::KitApplication::shared().presenter(), made.get());
        // After a run with a display, 1 means that made is the last holder; without one nothing
        // was made, and an empty pointer counts 0.
        EXPECT_EQ(made.use_count(), c.display ? 1 : 0);
        // Cleared in each pass, so that the next row starts without the menus of this one.
        zebPlatform::KitApplication::shared().setMainMenu(nullptr);
        zebPlatform::KitApplication::shared().setAppleMenu(nullptr);
    }
}
