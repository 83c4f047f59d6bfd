// On screen: framework windows shown by the GTK presenter under an Xvfb server of their own,
// with a window manager on it. From a second X connection the test asks the window manager, as
// a user does, to move and resize the window, to move the keyboard focus between windows and to
// close a window.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cTextField.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarDisplayMode.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// The title bar the kit counts above a titled window's content: on screen, the height the
// theme gives the menu bar that stands there.
int titleBar()
{
    return int(zebPlatform::KitWindowMetrics::titleBarHeight());
}

// The frame's rectangle as the model gives it, from where its content stands and its size.
std::string frameOver(int x, int contentY, int width, int contentHeight)
{
    return std::to_string(x) + " " + std::to_string(contentY - titleBar()) + " " + std::to_string(width) + " " +
           std::to_string(contentHeight + titleBar());
}

// The shown top-level window with the title, or 0.
Window findWindow(Display* display, const std::string& title)
{
    for (const programWindows::sShownWindow& shown : programWindows::shownWindows(display))
        if (shown.title == title)
            return shown.id;
    return 0;
}

bool mapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

class GtkWindowSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        frame = new cFrame(zebCore::cString("Atlas"));
        windowTest::setBounds(frame.get(), 100, 50, 400, 300 + titleBar());
        red = new cBackgroundPanel();
        windowTest::setBounds(red.get(), 0, titleBar(), 80, 60);
        red->setBackgroundColor(new zebMath::cColor4<unsigned char>(200, 30, 40, 255));
        frame->getComponents()->add(red.get());
    }
    void TearDown() override
    {
        for (cFrame* f : {frame.get(), other.get()})
            if (f != nullptr)
                f->getDisplayable()->set(false);
        other = nullptr;
        red = nullptr;
        frame = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cOnScreenInputSuite::TearDown();
    }
    // The window titled "Atlas", once the server shows it.
    Window shownWindow()
    {
        Window found = 0;
        pumpUntil([&] {
            found = findWindow(display, "Atlas");
            return found != 0 && mapped(display, found);
        });
        return found;
    }

    // The model's bounds of a maximised frame, as the server shows its window: the window and
    // the title bar the kit counts above it. Under a window manager the window and its frame
    // fill the screen; without one the kit's frame does.
    std::string maximisedBounds(Window window)
    {
        programWindows::sShownWindow shown;
        if (!programWindows::describe(display, window, false, shown))
            return "not shown";
        if (gtkTest::windowManagerRuns(display)) {
            EXPECT_TRUE(shown.frameX() == 0 && shown.frameY() == 0 && shown.frameWidth() == 640 && shown.frameHeight() == 480)
                << shown.frameX() << "," << shown.frameY() << " " << shown.frameWidth() << "x" << shown.frameHeight();
        }
        return std::to_string(shown.x) + " " + std::to_string(shown.y - titleBar()) + " " + std::to_string(shown.width) +
               " " + std::to_string(shown.height + titleBar());
    }
    // The program's asks for the focus (an application's activation requests) that reached the
    // server since the last look, for the window given (0: any), as a connection that watches
    // the root window sees them.
    int askedForTheFocus(Display* root, Window window)
    {
        // The program has taken the events the server had for it, and acted on them: a round
        // trip on its own connection brings them in, and its idle work runs after them.
        gdk_display_sync(gdk_display_get_default());
        EXPECT_TRUE(onScreen->settled());
        XSync(root, False);
        const Atom activate = XInternAtom(root, "_NET_ACTIVE_WINDOW", False);
        int count = 0;
        while (XPending(root) > 0) {
            XEvent event;
            XNextEvent(root, &event);
            count += event.type == ClientMessage && event.xclient.message_type == activate &&
                             event.xclient.data.l[0] == 1 && (window == 0 || event.xclient.window == window)
                         ? 1
                         : 0;
        }
        return count;
    }
    void aGeometryReportedAgainLeavesTheMaximisedWindowMaximised();
    void aWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp();

    tPointer<cFrame> frame;
    // A second window, for the tests that need one.
    tPointer<cFrame> other;
    tPointer<cBackgroundPanel> red;
};

// The same on a bare server: the kit zooms a window itself, to the screen's visible frame.
class GtkWindowBareSmoke : public GtkWindowSmoke
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("640x480x24", gtkTest::Desktop::BARE); }
};

} // namespace

TEST_F(GtkWindowSmoke, AFramesContentAppearsAtTheModelsContentRectangle)
{
    frame->getDisplayable()->set(true);
    const cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    int ox = 0, oy = 0;
    ASSERT_TRUE(pumpUntil([&] { return onScreen->presenter->paintCount() > 0 && onScreen->presenter->contentOrigin(*kit, ox, oy); }));
    // Below the title bar of the model's frame, which the window system draws.
    EXPECT_EQ(ox, 100);
    EXPECT_EQ(oy, 50 + titleBar());
    ASSERT_NE(shownWindow(), 0u);
    // The screen shows the kit's picture there once the window is painted, the panel red at the
    // content's top left.
    const zebPlatform::KitImage& image = const_cast<cMacWindow*>(kit)->image();
    EXPECT_TRUE(pumpUntil([&] { return gtkTest::pixelsDifferingFromScreen(display, ox, oy, 400, 300, image) == 0; }))
        << gtkTest::pixelsDifferingFromScreen(display, ox, oy, 400, 300, image);
    XImage* shot = XGetImage(display, DefaultRootWindow(display), ox + 40, oy + 30, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    const unsigned long corner = XGetPixel(shot, 0, 0);
    XDestroyImage(shot);
    EXPECT_EQ((corner >> 16) & 0xff, 200u);
}

TEST_F(GtkWindowSmoke, AResizeByTheWindowSystemReachesTheModel)
{
    frame->getDisplayable()->set(true);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    gtkTest::askToMoveResize(display, window, 150, 100, 300, 200);
    // The content moved to (150, 100) and is 300 x 200: the frame a title bar higher and taller.
    EXPECT_TRUE(pumpUntil([&] { return windowTest::text(frame->getBounds()) == frameOver(150, 100, 300, 200); }))
        << windowTest::text(frame->getBounds());
    // The model's own move reaches the screen.
    windowTest::setBounds(frame.get(), 60, 40, 300, 200 + titleBar());
    int ox = 0, oy = 0;
    EXPECT_TRUE(pumpUntil([&] {
        return onScreen->presenter->contentOrigin(*windowTest::peerOf(frame.get())->getNSWindow(), ox, oy) && ox == 60 &&
               oy == 40 + titleBar();
    }));
}

TEST_F(GtkWindowSmoke, ACloseRequestFollowsTheModelsVeto)
{
    frame->getDisplayable()->set(true);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    // A listener that counts the requests, then one that refuses them.
    int asked = 0;
    class cAsked : public zebCore::cVetoableChangeListener
    {
    public:
        explicit cAsked(int* count)
            : mCount(count)
        {
        }
        bool vetoableChange(zebCore::cPropertyChangeEvent*) override
        {
            ++*mCount;
            return false;
        }
        int* mCount;
    };
    tPointer<cAsked> counter(new cAsked(&asked));
    frame->getClosed()->addVetoableChangeListener(counter.get());
    windowTest::cChangeLog veto;
    veto.veto = true;
    frame->getClosed()->addVetoableChangeListener(&veto);
    gtkTest::askToClose(display, window);
    EXPECT_TRUE(pumpUntil([&] { return asked > 0; }));
    EXPECT_FALSE(frame->getClosed()->get());
    EXPECT_TRUE(mapped(display, window));
    frame->getClosed()->removeVetoableChangeListener(&veto);
    gtkTest::askToClose(display, window);
    EXPECT_TRUE(pumpUntil([&] { return frame->getClosed()->get() && !mapped(display, window); }));
    // Closed by the user, the model stays displayable.
    EXPECT_TRUE(frame->getDisplayable()->get());
    frame->getClosed()->removeVetoableChangeListener(counter.get());
}

TEST_F(GtkWindowSmoke, AMoveAloneByTheWindowSystemReachesTheModel)
{
    frame->getDisplayable()->set(true);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    gtkTest::askToMoveResize(display, window, 170, 120, 400, 300);
    // The content's top left moved to (170, 120): the frame's a title bar higher, its size kept.
    EXPECT_TRUE(pumpUntil([&] { return windowTest::text(frame->getBounds()) == frameOver(170, 120, 400, 300); }))
        << windowTest::text(frame->getBounds());
    // Moved again, back towards the top left.
    gtkTest::askToMoveResize(display, window, 30, 40, 400, 300);
    EXPECT_TRUE(pumpUntil([&] { return windowTest::text(frame->getBounds()) == frameOver(30, 40, 400, 300); }))
        << windowTest::text(frame->getBounds());
    int ox = 0, oy = 0;
    EXPECT_TRUE(onScreen->presenter->contentOrigin(*windowTest::peerOf(frame.get())->getNSWindow(), ox, oy));
    EXPECT_EQ(ox, 30);
    EXPECT_EQ(oy, 40);
}

// The window system may report a geometry again (X and GTK both send some), and moves before
// it resizes: a maximise asked meanwhile holds, neither being a resize of the user's.
TEST_F(GtkWindowSmoke, AGeometryReportedAgainLeavesTheMaximisedWindowMaximised)
{
    aGeometryReportedAgainLeavesTheMaximisedWindowMaximised();
}

TEST_F(GtkWindowBareSmoke, AGeometryReportedAgainLeavesTheMaximisedWindowMaximised)
{
    aGeometryReportedAgainLeavesTheMaximisedWindowMaximised();
}

void GtkWindowSmoke::aGeometryReportedAgainLeavesTheMaximisedWindowMaximised()
{
    frame->getDisplayable()->set(true);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(pumpUntil([&] { return onScreen->presenter->paintCount() > 0; }));
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(300));
    XWindowAttributes shown;
    ASSERT_TRUE(XGetWindowAttributes(display, window, &shown));
    // The repeat is queued before the maximise's own request reaches the server.
    XEvent repeat{};
    repeat.xconfigure.type = ConfigureNotify;
    repeat.xconfigure.event = window;
    repeat.xconfigure.window = window;
    repeat.xconfigure.x = shown.x;
    repeat.xconfigure.y = shown.y;
    repeat.xconfigure.width = shown.width;
    repeat.xconfigure.height = shown.height;
    XSendEvent(display, window, False, StructureNotifyMask, &repeat);
    XSync(display, False);
    frame->getMaximized()->set(true);
    windowTest::cChangeLog changes;
    frame->getMaximized()->addPropertyChangeListener(&changes);
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(1500));
    frame->getMaximized()->removePropertyChangeListener(&changes);
    EXPECT_TRUE(frame->getMaximized()->get());
    EXPECT_TRUE(changes.seen.empty()) << "the window was unmaximised on the way";
    EXPECT_EQ(windowTest::text(frame->getBounds()), maximisedBounds(window));
    ASSERT_TRUE(XGetWindowAttributes(display, window, &shown));
    EXPECT_EQ(shown.width, 640);
}

// The window system answers a request in parts and late: the window shown at the size it was
// made with (its least) comes to the maximised place before it grows, and what stands above the
// content may change meanwhile. A window maximised as it is shown stays maximised on the way.
TEST_F(GtkWindowSmoke, AWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp)
{
    aWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp();
}

TEST_F(GtkWindowBareSmoke, AWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp)
{
    aWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp();
}

void GtkWindowSmoke::aWindowMaximisedAsItIsShownStaysMaximisedWhileTheWindowSystemCatchesUp()
{
    struct Case
    {
        const char* name;
        // A toolbar band given to the window right after the maximise.
        bool bandAfter;
    };
    for (const Case& c : {Case{"maximised as it is shown", false}, Case{"the band added meanwhile", true}}) {
        SCOPED_TRACE(c.name);
        tPointer<cFrame> shown(new cFrame(zebCore::cString("Atlas")));
        windowTest::setBounds(shown.get(), 100, 50, 400, 300 + titleBar());
        shown->setUserMinimumSize(new zebMath::cDimension2<int>(400, 300 + titleBar()));
        tPointer<cToolbar> toolbar(new cToolbar());
        toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
        tPointer<cToolbarButton> rotate(new cToolbarButton(zebCore::cString("Rotate")));
        toolbar->getItems()->add(rotate.get());
        windowTest::cChangeLog changes;
        shown->getDisplayable()->set(true);
        shown->getMaximized()->set(true);
        shown->getMaximized()->addPropertyChangeListener(&changes);
        if (c.bandAfter)
            shown->setToolbar(toolbar.get());
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(1500));
        shown->getMaximized()->removePropertyChangeListener(&changes);
        EXPECT_TRUE(shown->getMaximized()->get());
        EXPECT_TRUE(changes.seen.empty()) << "the window was unmaximised on the way";
        const Window window = findWindow(display, "Atlas");
        XWindowAttributes attributes{};
        ASSERT_TRUE(window != 0 && XGetWindowAttributes(display, window, &attributes));
        EXPECT_EQ(windowTest::text(shown->getBounds()), maximisedBounds(window));
        EXPECT_EQ(attributes.width, 640);
        shown->getDisplayable()->set(false);
        pumpUntil([&] { return !mapped(display, window); });
    }
}

TEST_F(GtkWindowSmoke, TheFocusMovingBetweenWindowsMovesTheKeyWindowAndTheTypedKeys)
{
    // Two frames side by side, each with a text field that its layout places.
    windowTest::setBounds(frame.get(), 20, 40, 280, 150);
    other = new cFrame(zebCore::cString("Lexicon"));
    windowTest::setBounds(other.get(), 330, 40, 280, 150);
    tPointer<cTextField> atlasField(new cTextField());
    tPointer<cTextField> lexiconField(new cTextField());
    frame->getComponents()->add(atlasField.get());
    other->getComponents()->add(lexiconField.get());
    frame->getDisplayable()->set(true);
    other->getDisplayable()->set(true);
    const Window atlas = shownWindow();
    Window lexicon = 0;
    pumpUntil([&] {
        lexicon = findWindow(display, "Lexicon");
        return lexicon != 0 && mapped(display, lexicon) && mapped(display, atlas);
    });
    ASSERT_NE(atlas, 0u);
    ASSERT_NE(lexicon, 0u);
    const zebPlatform::KitWindow* atlasKit = windowTest::peerOf(frame.get())->getNSWindow();
    const zebPlatform::KitWindow* lexiconKit = windowTest::peerOf(other.get())->getNSWindow();
    // The window is the key window for the kit, its frame and the server alike: a user's keys
    // go where the server has the keyboard focus.
    auto keyIs = [&](Window window, cFrame* active, const zebPlatform::KitWindow* kit, cFrame* inactive) {
        return programWindows::hasFocus(display, window) && zebPlatform::KitApplication::shared().keyWindow() == kit &&
               active->getActive()->get() && !inactive->getActive()->get();
    };
    auto focus = [&](Window window) { gtkTest::askToFocus(display, window); };
    auto editing = [](cTextField* field) {
        auto* view = dynamic_cast<zebPlatform::KitTextField*>(field->getNativeComponent()->getNativeView().get());
        return view != nullptr && view->currentEditor() != nullptr;
    };
    // Each window focused in turn, and its field clicked: the field is its first responder.
    struct Step
    {
        Window window;
        cFrame* active;
        const zebPlatform::KitWindow* kit;
        cFrame* inactive;
        cTextField* field;
    };
    const Step steps[] = {{atlas, frame.get(), atlasKit, other.get(), atlasField.get()},
                          {lexicon, other.get(), lexiconKit, frame.get(), lexiconField.get()}};
    for (const Step& s : steps) {
        focus(s.window);
        ASSERT_TRUE(gtkTest::awaited("the focus in the window", [&] { return keyIs(s.window, s.active, s.kit, s.inactive); }));
        int ox = 0, oy = 0;
        ASSERT_TRUE(onScreen->placed(*s.kit, ox, oy));
        // Inside the field, where the frame's layout put it (in the frame's coordinates).
        const zebMath::cRectangle<int>* window = s.active->getBounds();
        const zebMath::cRectangle<int>* at = s.field->getBounds();
        gtkTest::clickAt(display, window->getLocation()->x + at->getLocation()->x + 20,
                         window->getLocation()->y + at->getLocation()->y + at->getSize()->y / 2);
        // The click focuses the window it lands in, as the window manager's click does: the
        // window keeps the focus after it.
        ASSERT_TRUE(gtkTest::awaited("the field edited, its window keeping the focus",
                                     [&] { return editing(s.field) && keyIs(s.window, s.active, s.kit, s.inactive); }));
    }
    // Back and forth: the keys follow the focus to the field of the focused window.
    focus(atlas);
    EXPECT_TRUE(gtkTest::awaited("the focus in Atlas", [&] { return keyIs(atlas, frame.get(), atlasKit, other.get()); }));
    gtkTest::chord(display, {XK_a});
    EXPECT_TRUE(gtkTest::awaited("the key in Atlas's field", [&] { return atlasField->getText()->toStdString() == "a"; }));
    focus(lexicon);
    EXPECT_TRUE(gtkTest::awaited("the focus in Lexicon", [&] { return keyIs(lexicon, other.get(), lexiconKit, frame.get()); }));
    gtkTest::chord(display, {XK_b});
    EXPECT_TRUE(gtkTest::awaited("the key in Lexicon's field", [&] { return lexiconField->getText()->toStdString() == "b"; }));
    EXPECT_EQ(atlasField->getText()->toStdString(), "a");
    EXPECT_EQ(lexiconField->getText()->toStdString(), "b");
}

// A window shown, and made key as it shows, asks the window manager for the focus once, with its
// show: a second ask, made later in the same turn (a busy program's), could reach the window
// manager after the user gave another program's window the focus, and take it back.
TEST_F(GtkWindowSmoke, AWindowShownAndMadeKeyAsksForTheFocusOnce)
{
    Display* root = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(root, nullptr);
    XSelectInput(root, DefaultRootWindow(root), SubstructureNotifyMask);
    XSync(root, False);
    frame->getDisplayable()->set(true);
    const Window atlas = shownWindow();
    ASSERT_NE(atlas, 0u);
    ASSERT_TRUE(gtkTest::awaited("the focus on Atlas", [&] { return programWindows::hasFocus(display, atlas); }));
    EXPECT_EQ(askedForTheFocus(root, atlas), 1);
    XCloseDisplay(root);
}

// The user gives one window the focus and, at once, another: the second keeps it, as the program
// asks the window manager for no focus meanwhile (a window that asked for it as it got it would
// take it back from the next). What the program asks of the window manager is seen on the root
// window, as the window manager sees it; the focus itself may pass by the first window for a
// moment, as its answer to the window manager's own notice comes late (the server takes it when
// both carry the same millisecond).
TEST_F(GtkWindowSmoke, TheFocusGivenToAnotherWindowAtOnceStaysThere)
{
    windowTest::setBounds(frame.get(), 20, 40, 280, 150);
    other = new cFrame(zebCore::cString("Lexicon"));
    windowTest::setBounds(other.get(), 330, 40, 280, 150);
    Display* root = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(root, nullptr);
    XSelectInput(root, DefaultRootWindow(root), SubstructureNotifyMask);
    XSync(root, False);
    frame->getDisplayable()->set(true);
    other->getDisplayable()->set(true);
    const Window atlas = shownWindow();
    Window lexicon = 0;
    ASSERT_TRUE(pumpUntil([&] { return (lexicon = findWindow(display, "Lexicon")) != 0 && mapped(display, lexicon); }));
    const zebPlatform::KitWindow* lexiconKit = windowTest::peerOf(other.get())->getNSWindow();
    const auto asked = [&](Window window) { return askedForTheFocus(root, window); };
    // Shown, each window asked for the focus once.
    asked(0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        gtkTest::askToFocus(display, atlas);
        ASSERT_TRUE(gtkTest::awaited("the focus on Atlas", [&] { return programWindows::hasFocus(display, atlas); }));
        gtkTest::askToFocus(display, lexicon);
        ASSERT_TRUE(gtkTest::awaited("the focus on Lexicon", [&] { return programWindows::hasFocus(display, lexicon); }));
        EXPECT_EQ(asked(0), 0) << "the program asked for the focus";
        EXPECT_TRUE(gtkTest::awaited("the focus kept by Lexicon, the key window", [&] {
            return programWindows::hasFocus(display, lexicon) &&
                   zebPlatform::KitApplication::shared().keyWindow() == lexiconKit;
        }));
    }
    XCloseDisplay(root);
}

// Another start of the program, started by the desktop with a startup notification, hands it to
// this one, which comes to the front: the program asks the window manager for the focus with the
// time of the user's action the notification carries (not the time of now, which would pass a
// later start for the user's latest action), and completes the notification, so that the desktop
// stops showing the start as under way. What the program asks and says is seen on the root
// window, as the window manager and the desktop see it.
TEST_F(GtkWindowSmoke, AnActivationWithAStartupNotificationAsksWithItsTimeAndCompletesIt)
{
    Display* root = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(root, nullptr);
    // Notifications go to the root window for those that watch its properties.
    XSelectInput(root, DefaultRootWindow(root), SubstructureNotifyMask | PropertyChangeMask);
    XSync(root, False);
    frame->getDisplayable()->set(true);
    const Window atlas = shownWindow();
    ASSERT_NE(atlas, 0u);
    const Atom activate = XInternAtom(root, "_NET_ACTIVE_WINDOW", False);
    const Atom begin = XInternAtom(root, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(root, "_NET_STARTUP_INFO", False);
    // The focus asked for Atlas and its times, and the startup messages, that reached the server.
    std::vector<long> times;
    std::vector<std::string> messages;
    const auto read = [&] {
        gdk_display_sync(gdk_display_get_default());
        EXPECT_TRUE(onScreen->settled());
        XSync(root, False);
        while (XPending(root) > 0) {
            XEvent event;
            XNextEvent(root, &event);
            if (event.type != ClientMessage)
                continue;
            const XClientMessageEvent& message = event.xclient;
            if (message.message_type == activate && message.data.l[0] == 1 && message.window == atlas)
                times.push_back(message.data.l[1]);
            if (message.message_type == begin)
                messages.emplace_back();
            if ((message.message_type == begin || message.message_type == more) && !messages.empty())
                for (int i = 0; i < 20 && message.data.b[i] != 0; ++i)
                    messages.back().push_back(message.data.b[i]);
        }
    };
    read();
    times.clear();
    messages.clear();
    const std::string notification = "zeb-test-start-1_TIME424242";
    zebPlatform::KitApplication::shared().activate(notification);
    EXPECT_TRUE(gtkTest::awaited("the startup notification completed", [&] {
        read();
        return !messages.empty();
    }));
    EXPECT_EQ(messages, std::vector<std::string>{"remove: ID=\"" + notification + "\""});
    EXPECT_EQ(times, std::vector<long>{424242}) << "the focus was asked for with another time";
    XCloseDisplay(root);
}

TEST_F(GtkWindowSmoke, TheSizeLimitsLeaveRoomForTheToolbarBandAboveTheContent)
{
    // The frame (title bar, toolbar and content) at most 500 by 400 and at least 200 by 150.
    frame->setUserMaximumSize(new zebMath::cDimension2<int>(500, 400));
    frame->setUserMinimumSize(new zebMath::cDimension2<int>(200, 150));
    tPointer<cToolbar> toolbar(new cToolbar());
    toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    tPointer<cToolbarButton> rotate(new cToolbarButton(zebCore::cString("Rotate")));
    toolbar->getItems()->add(rotate.get());
    frame->setToolbar(toolbar.get());
    frame->getDisplayable()->set(true);
    const cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    ASSERT_TRUE(kit->toolbar());
    ASSERT_GT(kit->toolbarHeight(), 0);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    // The window system sizes what lies below the title bar: the band and the content.
    XSizeHints hints{};
    long supplied = 0;
    EXPECT_TRUE(pumpUntil([&] {
        return XGetWMNormalHints(display, window, &hints, &supplied) && (hints.flags & PMaxSize) && hints.max_height == 400 - titleBar();
    })) << hints.max_height << " with a band of " << kit->toolbarHeight();
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(hints.max_width, 500);
    EXPECT_EQ(hints.max_height, 400 - titleBar());
    EXPECT_EQ(hints.min_width, 200);
    EXPECT_EQ(hints.min_height, 150 - titleBar());
    // At its largest the window shows the whole content below the band.
    XResizeWindow(display, window, 500, 400 - titleBar());
    XFlush(display);
    EXPECT_TRUE(pumpUntil([&] { return windowTest::text(frame->getBounds()).ends_with(" 500 400"); }))
        << windowTest::text(frame->getBounds());
    EXPECT_EQ(kit->contentRect().size.height, 400 - titleBar() - kit->toolbarHeight());
}

TEST_F(GtkWindowSmoke, TheToolbarBandShowsTheButtonUnderThePointer)
{
    tPointer<cToolbar> toolbar(new cToolbar());
    toolbar->setDisplayMode(cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get());
    tPointer<cToolbarButton> rotate(new cToolbarButton(zebCore::cString("Rotate")));
    toolbar->getItems()->add(rotate.get());
    frame->setToolbar(toolbar.get());
    frame->getDisplayable()->set(true);
    const cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    ASSERT_TRUE(kit->toolbar());
    int ox = 0, oy = 0;
    ASSERT_TRUE(onScreen->placed(*kit, ox, oy));
    const std::shared_ptr<zebPlatform::KitView> view = kit->toolbar()->items().at(0)->view();
    auto* button = dynamic_cast<zebPlatform::KitControl*>(view.get());
    ASSERT_NE(button, nullptr);
    const zebPlatform::KitRect f = view->frame();
    // The band lies just above the content, its y running up from the content's top.
    auto moveTo = [&](double x, double y) {
        XTestFakeMotionEvent(display, -1, ox + int(x), oy - int(y), 0);
        XFlush(display);
    };
    moveTo(f.minX() + f.size.width / 2, f.minY() + f.size.height / 2);
    EXPECT_TRUE(pumpUntil([&] { return button->cell()->isHovered(); }));
    moveTo(f.maxX() + 40, f.minY() + f.size.height / 2);
    EXPECT_TRUE(pumpUntil([&] { return !button->cell()->isHovered(); }));
    moveTo(f.minX() + 4, f.minY() + 4);
    EXPECT_TRUE(pumpUntil([&] { return button->cell()->isHovered(); }));
    // Out of the window altogether.
    moveTo(-60, 200);
    EXPECT_TRUE(pumpUntil([&] { return !button->cell()->isHovered(); }));
}

// A window taken off the screen and shown again at once (no turn of the loop between) is
// unmanaged and managed again by the window manager, which frames it anew and places the frame
// afterwards. Until the server shows it again, the presenter reports no place for it, and the
// kit hears of no move: the new frame's first place is not the window's.
TEST_F(GtkWindowSmoke, AWindowShownAgainAtOnceIsPlacedOnlyWhereTheServerShowsIt)
{
    frame->getDisplayable()->set(true);
    frame->getVisible()->set(true);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    zebPlatform::KitWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    int ox = 0, oy = 0;
    ASSERT_TRUE(onScreen->placed(*kit, ox, oy));
    const std::string bounds = windowTest::text(frame->getBounds());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::string> wrong;
        kit->orderOut();
        kit->makeKeyAndOrderFront();
        // At every turn of the loop: a place reported is where the server shows the content.
        const auto check = [&] {
            int x = 0, y = 0;
            if (windowTest::text(frame->getBounds()) != bounds)
                wrong.push_back("the frame at " + windowTest::text(frame->getBounds()));
            if (!onScreen->presenter->contentOrigin(*kit, x, y))
                return false;
            programWindows::sShownWindow shown;
            if (!programWindows::describe(display, window, false, shown))
                wrong.push_back("an origin reported while the window is not shown");
            else if (x != ox || y != oy)
                wrong.push_back("the origin " + std::to_string(x) + "," + std::to_string(y));
            return programWindows::hasFocus(display, window) && x == ox && y == oy;
        };
        EXPECT_TRUE(gtkTest::awaited("the window shown again with the focus", check));
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
}
