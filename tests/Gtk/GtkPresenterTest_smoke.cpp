// On screen: a kit window shown by the GTK presenter on an Xvfb server of its own, compared
// with the kit's image, and XTest input reaching the model.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "UI/Component/cNativeBackgroundPanel.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

struct cTyped : cKeyEventListener
{
    bool keyEventOccurred(const cKeyEvent* e) override
    {
        if (e->getType() == cKeyEventType::TYPED.get())
            codes.push_back(e->getKeyCode());
        else
            modifiers.push_back(e->getType()->getName()->toStdString() + " " + e->getKey()->getName()->toStdString());
        return true;
    }
    std::vector<int> codes;
    std::vector<std::string> modifiers;
};

} // namespace

TEST(GtkPresenterSmoke, AKitWindowShowsItsImageAndTakesClicksAndKeys)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    const gtkTest::Xvfb& server = screen.server;
    const std::shared_ptr<zebPlatform::GtkPresenter>& presenter = screen.presenter;
    auto pump = [&](const std::function<bool()>& done) { return screen.pump(done); };
    {
        auto window = zebPlatform::KitWindow::create({100, 200, 200, 100});
        tPointer<cRootPanel> root(new cRootPanel());
        setBounds(root.get(), 0, 0, 200, 100);
        tPointer<cBackgroundPanel> red(new cBackgroundPanel());
        setBounds(red.get(), 10, 10, 80, 80);
        red->setBackgroundColor(new zebMath::cColor4<unsigned char>(200, 30, 40, 255));
        red->setOutlineColor(new zebMath::cColor4<unsigned char>(0, 0, 0, 255));
        tPointer<cInputPanel> input(new cInputPanel());
        setBounds(input.get(), 110, 10, 80, 80);
        add(root.get(), red.get());
        add(root.get(), input.get());
        std::vector<uiTest::sSeen> log;
        cRecorder recorder(&log, "input");
        recorder.listenTo(input.get());
        cTyped typed;
        input->addKeyEventListener(&typed);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();

        int ox = 0, oy = 0;
        ASSERT_TRUE(pump([&] { return presenter->paintCount() > 0 && presenter->contentOrigin(*window, ox, oy); }));
        EXPECT_EQ(ox, 100);
        EXPECT_EQ(oy, 480 - 300);

        Display* display = XOpenDisplay(server.display().c_str());
        ASSERT_NE(display, nullptr);

        // The screen shows exactly the kit's image.
        const zebPlatform::KitImage& image = window->image();
        EXPECT_EQ(gtkTest::pixelsDifferingFromScreen(display, ox, oy, 200, 100, image), 0);
        EXPECT_EQ(image.pixel(50, 50), (zebPlatform::KitPixel{200, 30, 40, 255}));

        // An XTest click and keys reach the model (y turned, Up as its function character).
        XTestFakeMotionEvent(display, -1, ox + 150, oy + 30, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        EXPECT_TRUE(pump([&] { return !log.empty() && log.back().type == "clicked"; }));
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().x, 40);
        EXPECT_EQ(log.back().y, 20);
        for (KeySym key : {KeySym(XK_a), KeySym(XK_Up)}) {
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, 0);
        }
        XFlush(display);
        EXPECT_TRUE(pump([&] { return typed.codes.size() >= 2; }));
        EXPECT_EQ(typed.codes, (std::vector<int>{'a', 0xF700}));
        // Ctrl reports command.
        const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
        XTestFakeKeyEvent(display, control, True, 0);
        XTestFakeKeyEvent(display, control, False, 0);
        XFlush(display);
        EXPECT_TRUE(pump([&] { return typed.modifiers.size() >= 2; }));
        EXPECT_EQ(typed.modifiers, (std::vector<std::string>{"pressed command", "released command"}));
        XCloseDisplay(display);
        root->getDisplayable()->set(false);
    }
}

// A pointer that leaves the view right after a click leaves it for the model too, however late
// the program takes the release: GTK then tells the pointer's leaving as the end of the press's
// grab, not as a plain crossing.
TEST(GtkPresenterSmoke, APointerThatLeavesRightAfterAClickHasLeftTheView)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    {
        auto window = zebPlatform::KitWindow::create({100, 200, 200, 100});
        tPointer<cRootPanel> root(new cRootPanel());
        setBounds(root.get(), 0, 0, 200, 100);
        tPointer<cInputPanel> input(new cInputPanel());
        setBounds(input.get(), 110, 10, 80, 80);
        add(root.get(), input.get());
        std::vector<uiTest::sSeen> log;
        cRecorder recorder(&log, "input");
        recorder.listenTo(input.get());
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        int ox = 0, oy = 0;
        ASSERT_TRUE(screen.show(*window, ox, oy));
        Display* display = XOpenDisplay(screen.server.display().c_str());
        ASSERT_NE(display, nullptr);
        const auto seen = [&](const std::string& type, std::size_t from) {
            return std::any_of(log.begin() + std::ptrdiff_t(from), log.end(), [&](const uiTest::sSeen& s) { return s.type == type; });
        };
        XTestFakeMotionEvent(display, -1, ox + 150, oy + 30, 0);
        XFlush(display);
        EXPECT_TRUE(gtkTest::awaited("the pointer in the view", [&] { return seen("entered", 0); }));
        // The click, let go where it was pressed, and the way out reach the server before the
        // program looks at any of them (the program's loop runs on this thread).
        const std::size_t clicked = log.size();
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        const auto released = [&] {
            Window root = 0, child = 0;
            int rx = 0, ry = 0, wx = 0, wy = 0;
            unsigned mask = 0;
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
            return (mask & Button1Mask) == 0;
        };
        // Asked of the server alone: the main loop must not run meanwhile, or the program would
        // take the release before the pointer goes.
        for (const auto until = std::chrono::steady_clock::now() + gtkTest::ON_SCREEN_WAIT;
             !released() && std::chrono::steady_clock::now() < until;) {
        }
        ASSERT_TRUE(released()) << "the server did not let the button go";
        XTestFakeMotionEvent(display, -1, ox + 150, oy + 300, 0);
        XSync(display, False);
        EXPECT_TRUE(gtkTest::awaited("the click, then the pointer's leaving, told to the view",
                                     [&] { return seen("clicked", clicked) && seen("exited", clicked); }));
        XCloseDisplay(display);
        root->getDisplayable()->set(false);
    }
}
