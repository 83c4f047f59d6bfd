// On screen: a 3D view in a kit window shown by the GTK presenter under Xvfb. The screen shows
// the frame the view's pbuffer drew (the same picture as the offscreen reference of this
// scene), and an XTest click and key reach the view's model.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Graphics/View3D/cMacOpenGLView.h"
#include "Graphics/support/ReferenceImage.h"
#include "Graphics/support/SceneView3D.h"
#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebTypes::tPointer;

namespace {

constexpr int SIDE = 96;

struct cTypedCodes : zebUI::cKeyEventListener
{
    bool keyEventOccurred(const zebUI::cKeyEvent* e) override
    {
        if (e->getType() == zebUI::cKeyEventType::TYPED.get())
            codes.push_back(e->getKeyCode());
        return true;
    }
    std::vector<int> codes;
};

} // namespace

TEST(GtkView3DSmoke, AThreeDViewShowsItsSceneAndTakesClicksAndKeys)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    const gtkTest::Xvfb& server = screen.server;
    const std::shared_ptr<zebPlatform::GtkPresenter>& presenter = screen.presenter;
    auto pump = [&](const std::function<bool()>& done) { return screen.pump(done); };
    {
        auto window = zebPlatform::KitWindow::create({100, 200, SIDE, SIDE});
        tPointer<cRootPanel> root(new cRootPanel());
        setBounds(root.get(), 0, 0, SIDE, SIDE);
        tPointer<glTest::cSceneView3D> view(new glTest::cSceneView3D());
        setBounds(view.get(), 0, 0, SIDE, SIDE);
        add(root.get(), view.get());
        std::vector<sSeen> log;
        cRecorder recorder(&log, "view");
        recorder.listenTo(view.get());
        cTypedCodes typed;
        view->addKeyEventListener(&typed);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();

        auto* kitView = dynamic_cast<zebGraphics::cMacOpenGLView*>(view->getNativeComponent()->getNativeView().get());
        ASSERT_NE(kitView, nullptr);
        int ox = 0, oy = 0;
        ASSERT_TRUE(pump([&] {
            return presenter->paintCount() > 0 && kitView->getFrameImage() != nullptr &&
                   presenter->contentOrigin(*window, ox, oy);
        }));

        Display* display = XOpenDisplay(server.display().c_str());
        ASSERT_NE(display, nullptr);
        // The screen against the pbuffer's frame and against the offscreen reference.
        XImage* shot = XGetImage(display, DefaultRootWindow(display), ox, oy, SIDE, SIDE, AllPlanes, ZPixmap);
        ASSERT_NE(shot, nullptr);
        const zebPlatform::KitImage* frame = kitView->getFrameImage();
        std::vector<std::uint8_t> screen;
        int differing = 0;
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                const unsigned long p = XGetPixel(shot, x, y);
                const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                screen.insert(screen.end(), {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255});
                const zebPlatform::KitPixel k = frame->pixel(x, y);
                if (std::abs(r - k.red) > 2 || std::abs(g - k.green) > 2 || std::abs(b - k.blue) > 2)
                    ++differing;
            }
        XDestroyImage(shot);
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(glTest::matchesReference("View3DScene", SIDE, SIDE, screen, 8, SIDE * SIDE / 200));

        // A click on the sphere and a key reach the view's model (y from the top). The view
        // takes no click that activates its window: the window is made key first.
        window->makeKeyWindow();
        EXPECT_TRUE(pump([&] { return window->isKeyWindow(); }));
        XTestFakeMotionEvent(display, -1, ox + 66, oy + 30, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        EXPECT_TRUE(pump([&] { return !log.empty() && log.back().type == "clicked"; }));
        ASSERT_FALSE(log.empty()) << "no mouse event";
        EXPECT_EQ(log.back().x, 66);
        EXPECT_EQ(log.back().y, 30);
        const KeyCode a = XKeysymToKeycode(display, XK_a);
        XTestFakeKeyEvent(display, a, True, 0);
        XTestFakeKeyEvent(display, a, False, 0);
        XFlush(display);
        EXPECT_TRUE(pump([&] { return !typed.codes.empty(); }));
        EXPECT_EQ(typed.codes, std::vector<int>{'a'});
        XCloseDisplay(display);
        root->getDisplayable()->set(false);
    }
}
