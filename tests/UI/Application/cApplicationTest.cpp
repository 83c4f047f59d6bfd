// The user-interface application object: its values and refusals, application events without
// an initialization thread, the main window bound to the quit request, the icon progress slot
// and the version from the bundle's information.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Core/Application/cNativeApplication.h"
#include "Core/Application/cProgress.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Application/cDefaultNativeApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Application/cMacApplicationDelegate.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/ApplicationTestSupport.h"
#include "UI/support/WindowTestSupport.h"
#include "XML/support/Tools.h"

using namespace zebUI;
using zebTypes::tPointer;

// The application singleton of this folder's test program (the other sources of the folder
// share it).
ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, appTest::cTestApplication, zebUI::cApplication)

namespace {

// Gives each test the application and its native counterpart, on top of a working window set-up.
// Both pointers are borrowed from the singletons and must not be used after TearDown.
class cApplicationTest : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        application = appTest::application();
        ASSERT_NE(application, nullptr);
        // The cast fails the test early if the native singleton is of another class, since the
        // tests need members of this one.
        native = dynamic_cast<cDefaultNativeApplication*>(zebCore::cNativeApplication::getInstance());
        ASSERT_NE(native, nullptr);
    }
    void TearDown() override
    {
        // The singletons go while the window fixture is still up, in reverse order of SetUp.
        appTest::releaseSingletons();
        WindowFixture::TearDown();
    }
    // Sends an event the way the program would, with the application as its source; the argument
    // list is optional.
    void fire(const cApplicationEventType* type, zebCore::cList<zebCore::cString*>* arguments = nullptr)
    {
        tPointer<cApplicationEvent> event(new cApplicationEvent(application, type, arguments));
        application->fireApplicationEvent(event.get());
    }
    appTest::cTestApplication* application = nullptr;
    cDefaultNativeApplication* native = nullptr;
};

} // namespace

// Checks the starting values first and then the setters, because the later lines change what the
// earlier ones read.
TEST_F(cApplicationTest, ANewApplicationHoldsItsDefaultsAndRefusesNone)
{
    EXPECT_FALSE(application->getQuitRequested()->get());
    EXPECT_TRUE(application->getQuitCancelable()->get());
    EXPECT_FALSE(application->getForceUpdateCheck()->get());
    EXPECT_EQ(application->getExitStatus(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    // Here exit() only hands back the status held, so a test can call it and go on.
    EXPECT_EQ(application->exit(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    // A refused null leaves the status alone, and the next line then sets a real one.
    EXPECT_FALSE(application->setExitStatus(nullptr));
    EXPECT_TRUE(application->setExitStatus(zebCore::cExitStatus::ZEB_EXIT_CANCEL));
    EXPECT_EQ(application->exit(), zebCore::cExitStatus::ZEB_EXIT_CANCEL.get());
    EXPECT_FALSE(application->setForceUpdateCheck(nullptr));
    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(true));
    EXPECT_TRUE(application->setForceUpdateCheck(flag.get()));
    // Compares pointers: the application holds the very flag it was given, not a copy.
    EXPECT_EQ(application->getForceUpdateCheck(), flag.get());
    // Unlike the two setters above, this one accepts null.
    EXPECT_TRUE(application->setUpdateURL(nullptr));
    tPointer<cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    EXPECT_TRUE(store);
    // The event tests below build on this: with no such thread, events are delivered directly.
    EXPECT_EQ(application->getInitializationThread(), nullptr);
}

TEST_F(cApplicationTest, WithoutAnInitializationThreadEventsGoStraightThrough)
{
    // Puts a main menu in place first; the last expected entry below reports the menus as
    // complete.
    cMacApplication::sharedApplication()->ensureMainMenu();
    // An option and its value are two separate arguments, which the recorded text shows joined by
    // a blank.
    tPointer<zebCore::cArrayList<zebCore::cString*>> link(new zebCore::cArrayList<zebCore::cString*>());
    link->add(new zebCore::cString("-url"));
    link->add(new zebCore::cString("x-pln://heart"));
    fire(cApplicationEventType::INSTANCE_OPENED, link.get());
    fire(cApplicationEventType::APPLICATION_INITIALIZED);
    // The native application completed the menus before the application heard of the end.
    EXPECT_EQ(application->events, (std::vector<std::string>{"instance opened -url x-pln://heart",
                                                             "application initialized (menus complete)"}));
}

// Drives the delegate by way of the toolkit application for files and links, and directly for the
// end of launching, then compares the events in their order of arrival.
TEST_F(cApplicationTest, TheDelegateTurnsLaunchFilesAndLinksIntoEvents)
{
    cMacApplicationDelegate delegate;
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    kit.setDelegate(&delegate);
    // The call answers false although the file still arrives as an event in the list below.
    EXPECT_FALSE(kit.openFile("/home/a/Heart.zlp"));
    kit.openURL("x-pln://lung");
    delegate.applicationDidFinishLaunching();
    // The delegate is a local object, so it is taken back before it goes out of scope.
    kit.setDelegate(nullptr);
    EXPECT_EQ(application->events,
              (std::vector<std::string>{"registered file opened /home/a/Heart.zlp", "instance opened -url x-pln://lung",
                                        "application initialized"}));
    tPointer<cApplicationEvent> initialized(
        new cApplicationEvent(application, cApplicationEventType::APPLICATION_INITIALIZED, nullptr));
    // An event made without arguments reports null, not an empty list, so listeners have to check.
    EXPECT_EQ(initialized->getArguments(), nullptr);
}

// Follows the shared flag from both ends: first the binding itself, then a close that a listener
// vetoes, then one that goes through.
TEST_F(cApplicationTest, TheMainWindowCanShareItsClosedFlagWithTheQuitRequest)
{
    tPointer<cFrame> frame(new cFrame(zebCore::cString("Pelorin")));
    windowTest::cChangeLog log;
    application->addPropertyChangeListener(&log);
    application->setMainWindow(frame.get(), true);
    // Setting the same window again is on purpose: the log below must still hold a single change.
    application->setMainWindow(frame.get(), true);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"main window from none"}));
    // Both getters return one object, so closing the window and requesting the end are the same
    // change.
    EXPECT_EQ(frame->getClosed(), application->getQuitRequested());
    // Taken off before the main window is unset further down, which would add another entry.
    application->removePropertyChangeListener(&log);
    // A vetoing listener of the quit request keeps the window open; without it the close
    // requests the end of the program.
    windowTest::setBounds(frame.get(), 0, 0, 300, 200);
    frame->getDisplayable()->set(true);
    windowTest::cChangeLog veto;
    veto.veto = true;
    application->getQuitRequested()->addVetoableChangeListener(&veto);
    // Asks as a user's click on the close button would; the veto must leave the flag false and the
    // native window in place.
    zebPlatform::KitInput::windowCloseAsked(*windowTest::peerOf(frame.get())->getNSWindow());
    EXPECT_FALSE(application->getQuitRequested()->get());
    EXPECT_NE(windowTest::peerOf(frame.get())->getNSWindow(), nullptr);
    application->getQuitRequested()->removeVetoableChangeListener(&veto);
    // The same request again, now without the veto, so the flag turns true.
    zebPlatform::KitInput::windowCloseAsked(*windowTest::peerOf(frame.get())->getNSWindow());
    EXPECT_TRUE(application->getQuitRequested()->get());
    // Unbinds the frame while it still exists.
    application->setMainWindow(nullptr);
    // The quit request stopped the main loop ahead of its next run: take that run now.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(0));
}

// Builds the application menu once per case and compares where the Window menu lands among the
// existing ones.
TEST_F(cApplicationTest, TheWindowMenuComesBeforeTheMenusThatFollowIt)
{
    // The offset counts the menus that stay behind Window: 1 leaves only Help there, 2 leaves Edit
    // and Help. Without a menu bar the result is the same as with 1.
    struct Case
    {
        int offset; // 0: no menu bar
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {0, {"Pelorin", "File", "Edit", "Window", "Help"}},
        {1, {"Pelorin", "File", "Edit", "Window", "Help"}},
        {2, {"Pelorin", "File", "Window", "Edit", "Help"}},
    };
    for (const Case& c : cases) {
        auto menu = std::make_shared<zebPlatform::KitMenu>();
        for (const char* title : {"File", "Edit", "Help"})
            menu->addItem(title);
        zebPlatform::KitApplication::shared().setMainMenu(menu);
        // A new native application per case, so that no Window menu of the case before can carry
        // over.
        tPointer<cDefaultNativeApplication> fresh(new cDefaultNativeApplication());
        tPointer<cFrame> frame(new cFrame(zebCore::cString("Main")));
        if (c.offset > 0) {
            tPointer<cMenuBar> bar(new cMenuBar());
            bar->setWindowMenuOffset(c.offset);
            frame->setMenuBar(bar.get());
        }
        windowTest::setBounds(frame.get(), 0, 0, 300, 200);
        frame->getDisplayable()->set(true);
        application->setMainWindow(frame.get());
        // Posted before exit() because that call blocks in the main loop; the waiting task is what
        // ends it.
        zebPlatform::RunLoop::main().post([] { cMacApplication::sharedApplication()->stop(); });
        fresh->exit(); // builds the application menu and runs the loop until the stop
        fresh->applicationInitialized();
        std::vector<std::string> titles;
        for (const auto& item : menu->items())
            titles.push_back(item->title);
        // Replaces the first title, the application menu's, with a fixed text, so only its place
        // is tested and not its name.
        titles[0] = "Pelorin";
        EXPECT_EQ(titles, c.titles) << c.offset;
        // Minimize, Zoom, a separator and the main window.
        ASSERT_TRUE(fresh->getWindowMenu());
        // Stops here on a wrong count, since the next lines index up to the fourth item.
        ASSERT_EQ(fresh->getWindowMenu()->numberOfItems(), 4);
        EXPECT_EQ(fresh->getWindowMenu()->items()[3]->title, "Main");
        EXPECT_EQ(fresh->getWindowMenu()->items()[0]->keyEquivalent, "m");
        // Unset and hidden before the next case puts up its own window.
        application->setMainWindow(nullptr);
        frame->getDisplayable()->set(false);
    }
}

// Covers the other order of events: start-up ends while the main window is still hidden, so its
// menu bar has not reached the main menu yet. The Window menu must then appear when the window is
// first shown, and only once.
TEST_F(cApplicationTest, AWindowMenuAskedForBeforeTheMainWindowShowsWaitsForItsMenus)
{
    // Starts from an empty main menu, so File, Edit and Help can come only from the frame's bar.
    zebPlatform::KitApplication::shared().setMainMenu(std::make_shared<zebPlatform::KitMenu>());
    tPointer<cDefaultNativeApplication> fresh(new cDefaultNativeApplication());
    tPointer<cFrame> frame(new cFrame(zebCore::cString("Main")));
    tPointer<cMenuBar> bar(new cMenuBar());
    for (const char* title : {"File", "Edit", "Help"}) {
        tPointer<cMenu> menu(new cMenu(zebCore::cString(title)));
        bar->getMenuComponents()->add(menu.get());
    }
    frame->setMenuBar(bar.get());
    windowTest::setBounds(frame.get(), 0, 0, 300, 200);
    // Start-up has made the main window but not shown it when it ends.
    application->setMainWindow(frame.get());
    zebPlatform::RunLoop::main().post([] { cMacApplication::sharedApplication()->stop(); });
    fresh->exit();
    fresh->applicationInitialized();
    // Asking for the menu now must give nothing, since there are no menus yet to place it among.
    EXPECT_FALSE(fresh->getWindowMenu());
    // Showing the window is the step that brings in the bar's menus and, with them, the delayed
    // Window menu.
    frame->getDisplayable()->set(true);
    std::vector<std::string> titles;
    for (const auto& item : zebPlatform::KitApplication::shared().mainMenu()->items())
        titles.push_back(item->title);
    // Protects the assignment to the first element below.
    ASSERT_FALSE(titles.empty());
    titles[0] = "Pelorin";
    EXPECT_EQ(titles, (std::vector<std::string>{"Pelorin", "File", "Edit", "Window", "Help"}));
    ASSERT_TRUE(fresh->getWindowMenu());
    ASSERT_EQ(fresh->getWindowMenu()->numberOfItems(), 4);
    EXPECT_EQ(fresh->getWindowMenu()->items()[3]->title, "Main");
    // Shown again later, the window gets no second Window menu.
    frame->getDisplayable()->set(false);
    frame->getDisplayable()->set(true);
    // Counts by title, so a second Window menu anywhere in the bar is found.
    int windowMenus = 0;
    for (const auto& item : zebPlatform::KitApplication::shared().mainMenu()->items())
        windowMenus += item->title == "Window" ? 1 : 0;
    EXPECT_EQ(windowMenus, 1);
    application->setMainWindow(nullptr);
    frame->getDisplayable()->set(false);
}

// The slot takes a new progress only when it is empty, so the holder has to clear it with null
// first.
TEST_F(cApplicationTest, OneProgressAtATimeOnTheIcon)
{
    // Clearing a slot that is already empty counts as success.
    EXPECT_TRUE(application->setApplicationProgress(nullptr));
    tPointer<zebCore::cProgress> first(new zebCore::cProgress());
    tPointer<zebCore::cProgress> second(new zebCore::cProgress());
    EXPECT_TRUE(application->setApplicationProgress(first.get()));
    EXPECT_FALSE(application->setApplicationProgress(second.get()));
    // The refused call must leave the first progress in place.
    EXPECT_EQ(application->getApplicationProgress(), first.get());
    EXPECT_TRUE(application->setApplicationProgress(nullptr));
    EXPECT_EQ(application->getApplicationProgress(), nullptr);
}

// Goes from a bundle without a version to one with it, and then to no bundle at all, to show when
// the version is read and when it is kept.
TEST_F(cApplicationTest, TheVersionComesFromTheBundleOnce)
{
    const xmlTest::ScratchFolder bundle;
    ASSERT_FALSE(bundle.root().empty());
    const std::string& folder = bundle.root();
    // A bundle without the version keys gives no version, and none is kept.
    zebPlatform::Bundle::setMainBundlePath(folder);
    // This null must not be remembered, or the second call below could not find the version.
    EXPECT_EQ(application->getVersion(), nullptr);
    {
        // The inner block closes the stream, so the text is on disk before the bundle is read.
        std::ofstream info(folder + "/Info.strings");
        info << "\"CFBundleShortVersionString\" = \"2.1\";\n\"CFBundleVersion\" = \"57\";\n";
    }
    zebPlatform::Bundle::setMainBundlePath(folder);
    zebCore::cVersion* version = application->getVersion();
    ASSERT_NE(version, nullptr);
    // The short version and the build number are joined: "2.1" and "57" give "2.1.57".
    EXPECT_EQ(version->toString().toStdString(), "2.1.57");
    tPointer<zebCore::cVersion> padded(cDefaultNativeApplication::createBundleVersion(true));
    EXPECT_EQ(padded->toString().toStdString(), "2.1.0.57");
    zebPlatform::Bundle::setMainBundlePath("");
    // The same object comes back although the bundle path is now empty, so callers may keep the
    // pointer while the application lives.
    EXPECT_EQ(application->getVersion(), version);
}

// A later start's startup notification travels after its arguments, where a program that reads
// only the arguments sees none; one that is too long or has blanks or control characters is
// none, and the arguments stay as they were either way.
TEST_F(cApplicationTest, AStartupNotificationTravelsAfterTheArgumentsAndOnlyAValidOneCounts)
{
    tPointer<zebCore::cArrayList<zebCore::cString*>> arguments(new zebCore::cArrayList<zebCore::cString*>());
    for (const char* argument : {"pelorin", "-url", "x-pln://heart"})
        arguments->add(new zebCore::cString(argument));
    const std::vector<std::string> texts = {"pelorin", "-url", "x-pln://heart"};
    // Exactly the permitted length; together with the case one character longer it pins the limit
    // from both sides.
    const std::string longest(applicationInstances::MAXIMUM_STARTUP_NOTIFICATION, 'x');
    // Each case names a text given to the encoder and the text that must come out again, which is
    // empty for a refused one.
    const struct
    {
        const char* what;
        std::string given;
        std::string handed;
    } cases[] = {
        {"none", "", ""},
        {"the desktop's", "desk-1234-host-pelorin-0_TIME98765", "desk-1234-host-pelorin-0_TIME98765"},
        {"the longest", longest, longest},
        {"one too long", longest + "x", ""},
        {"with a blank", "desk 1_TIME5", ""},
        {"with a line break", "desk-1\n_TIME5", ""},
        {"with a byte past ASCII", "desk-\xc3\xa9_TIME5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> block = applicationInstances::encode(arguments, c.given);
        // The arguments must come back unchanged in every case, whether the notification was
        // accepted or not.
        EXPECT_EQ(applicationInstances::decode(block), texts);
        EXPECT_EQ(applicationInstances::startupNotificationOf(block), c.handed);
        // The length 27 is given because the literal contains zeros, at which the string would
        // otherwise end: 8, 5 and 14 bytes for the three arguments with their zeros. A refused
        // notification adds nothing.
        EXPECT_EQ(block.size(), std::string("pelorin\0-url\0x-pln://heart\0", 27).size() + c.handed.size());
    }
    // A block of an older program, and bytes after the last zero that are no notification.
    const std::vector<unsigned char> older = {'a', 0, 'b', 0};
    // This block ends with a zero, so nothing follows the arguments and the answer is empty.
    EXPECT_EQ(applicationInstances::startupNotificationOf(older), "");
    const std::vector<unsigned char> tail = {'a', 0, 'b', ' ', 'c'};
    // The bytes after the last zero are "b c", refused for the blank.
    EXPECT_EQ(applicationInstances::startupNotificationOf(tail), "");
    // Only text closed by a zero counts as an argument, so the unfinished rest is left out here as
    // well.
    EXPECT_EQ(applicationInstances::decode(tail), std::vector<std::string>{"a"});
}
