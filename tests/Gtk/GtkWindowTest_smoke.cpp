// On screen: framework windows shown by the GTK presenter under an Xvfb server of their own.
// The server runs no window manager, so the test plays one from a second X connection: it
// moves and resizes the window and asks it to close as a window manager would.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/RunLoop.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// The top-level X window whose name is the title, or 0.
Window findWindow(Display* display, Window parent, const std::string& title)
{
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr) {
            if (title == name)
                found = children[i];
            XFree(name);
        }
        if (found == 0)
            found = findWindow(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

bool mapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Asks the window to close as a window manager does: WM_DELETE_WINDOW in a WM_PROTOCOLS message.
void askToClose(Display* display, Window window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

class GtkWindowSmoke : public gtkTest::cOnScreenSuite
{
protected:
    void SetUp() override
    {
        cOnScreenSuite::SetUp();
        if (HasFatalFailure())
            return;
        display = XOpenDisplay(onScreen->server.display().c_str());
        ASSERT_NE(display, nullptr);
        frame = new cFrame(zebCore::cString("Atlas"));
        windowTest::setBounds(frame.get(), 100, 50, 400, 322);
        red = new cBackgroundPanel();
        windowTest::setBounds(red.get(), 0, 22, 80, 60);
        red->setBackgroundColor(new zebMath::cColor4<unsigned char>(200, 30, 40, 255));
        frame->getComponents()->add(red.get());
    }
    void TearDown() override
    {
        if (frame)
            frame->getDisplayable()->set(false);
        red = nullptr;
        frame = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        if (display != nullptr)
            XCloseDisplay(display);
    }
    // Runs the main loop (which handles GTK's events while it waits) until the condition holds.
    static bool waitFor(const std::function<bool()>& done)
    {
        return zebPlatform::RunLoop::main().runUntil(done, std::chrono::seconds(5));
    }
    Window shownWindow()
    {
        Window found = 0;
        waitFor([&] { return (found = findWindow(display, DefaultRootWindow(display), "Atlas")) != 0; });
        return found;
    }

    Display* display = nullptr;
    tPointer<cFrame> frame;
    tPointer<cBackgroundPanel> red;
};

} // namespace

TEST_F(GtkWindowSmoke, AFramesContentAppearsAtTheModelsContentRectangle)
{
    frame->getDisplayable()->set(true);
    const cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    int ox = 0, oy = 0;
    ASSERT_TRUE(waitFor([&] { return onScreen->presenter->paintCount() > 0 && onScreen->presenter->contentOrigin(*kit, ox, oy); }));
    // Below the 22-point title bar of the model's frame, which the window system draws.
    EXPECT_EQ(ox, 100);
    EXPECT_EQ(oy, 50 + 22);
    XImage* shot = XGetImage(display, DefaultRootWindow(display), ox, oy, 400, 300, AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    const zebPlatform::KitImage& image = const_cast<cMacWindow*>(kit)->image();
    int differing = 0;
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3) {
            const unsigned long p = XGetPixel(shot, x, y);
            const zebPlatform::KitPixel k = image.pixel(x, y);
            if (std::abs(int((p >> 16) & 0xff) - k.red) > 2 || std::abs(int((p >> 8) & 0xff) - k.green) > 2 ||
                std::abs(int(p & 0xff) - k.blue) > 2)
                ++differing;
        }
    // The panel at the content's top left, red on screen.
    const unsigned long corner = XGetPixel(shot, 40, 30);
    XDestroyImage(shot);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ((corner >> 16) & 0xff, 200u);
    EXPECT_NE(shownWindow(), 0u);
}

TEST_F(GtkWindowSmoke, AResizeByTheWindowSystemReachesTheModel)
{
    frame->getDisplayable()->set(true);
    const Window window = shownWindow();
    ASSERT_NE(window, 0u);
    XMoveResizeWindow(display, window, 150, 100, 300, 200);
    XFlush(display);
    // The content moved to (150, 100) and is 300 x 200: the frame 22 points higher and taller.
    EXPECT_TRUE(waitFor([&] { return windowTest::text(frame->getBounds()) == "150 78 300 222"; }))
        << windowTest::text(frame->getBounds());
    // The model's own move reaches the screen.
    windowTest::setBounds(frame.get(), 60, 40, 300, 222);
    int ox = 0, oy = 0;
    EXPECT_TRUE(waitFor([&] {
        return onScreen->presenter->contentOrigin(*windowTest::peerOf(frame.get())->getNSWindow(), ox, oy) && ox == 60 &&
               oy == 62;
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
    askToClose(display, window);
    EXPECT_TRUE(waitFor([&] { return asked > 0; }));
    EXPECT_FALSE(frame->getClosed()->get());
    EXPECT_TRUE(mapped(display, window));
    frame->getClosed()->removeVetoableChangeListener(&veto);
    askToClose(display, window);
    EXPECT_TRUE(waitFor([&] { return frame->getClosed()->get() && !mapped(display, window); }));
    // Closed by the user, the model stays displayable.
    EXPECT_TRUE(frame->getDisplayable()->get());
    frame->getClosed()->removeVetoableChangeListener(counter.get());
}
