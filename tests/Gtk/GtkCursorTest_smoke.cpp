// On screen: the X cursor over a 2D view that sets one, read back from the X server.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// The cursor the server shows: its size, hot spot and ARGB pixels.
struct sShown
{
    int width = 0;
    int height = 0;
    int xhot = 0;
    int yhot = 0;
    std::vector<std::uint32_t> pixels;
    // Equality covers size, hot spot and each pixel, so two cursors of the same size but with
    // different pictures count as different.
    bool operator==(const sShown&) const = default;
};

// Returns a zero-sized value with no pixels when the server gives no image, so a width of 0 marks
// a failed read.
sShown shown(Display* display)
{
    sShown s;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
        s = {image->width, image->height, image->xhot, image->yhot, {}};
        // Xlib hands each 32-bit pixel over in an unsigned long, which is 64 bits wide on common
        // 64-bit systems, so the pixels are narrowed one by one rather than copied as a block.
        for (int i = 0; i < image->width * image->height; ++i)
            s.pixels.push_back(static_cast<std::uint32_t>(image->pixels[i]));
        XFree(image);
    }
    return s;
}

} // namespace

TEST(GtkCursorSmoke, TheXCursorChangesOverAViewThatSetsOne)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    int event = 0, error = 0;
    ASSERT_TRUE(XFixesQueryExtension(display, &event, &error));
    {
        // Three views, each 100 wide, fill the 300 wide window side by side, so x = 50, 150 and
        // 250 at y = 50 are their centres.
        auto window = zebPlatform::KitWindow::create({100, 200, 300, 100});
        tPointer<cRootPanel> root(new cRootPanel());
        setBounds(root.get(), 0, 0, 300, 100);
        tPointer<cPaintView> plain(new cPaintView());
        setBounds(plain.get(), 0, 0, 100, 100);
        tPointer<cPaintView> crosshair(new cPaintView());
        setBounds(crosshair.get(), 100, 0, 100, 100);
        crosshair->setMouseCursor(cMouseCursorType::CROSSHAIR.get());
        tPointer<cPaintView> custom(new cPaintView());
        setBounds(custom.get(), 200, 0, 100, 100);
        const cMouseCursorType* target = cMouseCursorType::create(zebCore::cStringBase("smoke target"));
        // The two coordinates differ, so a swap of x and y would show in the checks below.
        zebMath::cPoint2<int> hot(1, 2);
        cComponent::addCustomMouseCursor(
            target,
            makeImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), 8, 8,
                      [](int, int) { return std::vector<unsigned char>{255, 0, 0, 255}; }),
            &hot);
        custom->setMouseCursor(target);
        for (cPaintView* v : {plain.get(), crosshair.get(), custom.get()})
            add(root.get(), v);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        int ox = 0, oy = 0;
        ASSERT_TRUE(screen.show(*window, ox, oy));

        auto moveTo = [&](int x, int y) {
            // Positions are given within the window; ox and oy move them to screen coordinates.
            // The -1 keeps the pointer on its current screen.
            XTestFakeMotionEvent(display, -1, ox + x, oy + y, 0);
            // Xlib buffers requests: unflushed, the motion could stay in this client while the
            // test waits for its effect.
            XFlush(display);
        };
        // Over the view without a cursor of its own: the arrow the presenter gave the window
        // once the kit had the pointer there, on the server.
        moveTo(50, 50);
        GdkWindow* content = gtk_widget_get_window(screen.presenter->contentArea(*window));
        ASSERT_TRUE(screen.pump([&] {
            return window->mouseLocationOutsideOfEventStream() == zebPlatform::KitPoint(50, 50) &&
                   gdk_window_get_cursor(content) != nullptr;
        })) << "the kit never had the pointer over the view without a cursor";
        // GDK talks to the server over another connection than the test's. The sync makes the
        // server handle GDK's cursor request before the read below, which could otherwise return
        // an older cursor.
        gdk_display_sync(gdk_display_get_default());
        const sShown arrow = shown(display);
        // An empty read here would make the later comparisons with the arrow meaningless.
        ASSERT_GT(arrow.width, 0);

        moveTo(150, 50);
        EXPECT_TRUE(screen.pump([&] { return !(shown(display) == arrow); })) << "no new cursor over the view";
        const sShown cross = shown(display);
        EXPECT_FALSE(cross == arrow);

        // The view's own picture, pixel for pixel, with its hot spot.
        moveTo(250, 50);
        EXPECT_TRUE(screen.pump([&] { return shown(display).width == 8; }));
        const sShown picture = shown(display);
        EXPECT_EQ(picture.height, 8);
        EXPECT_EQ(picture.xhot, 1);
        EXPECT_EQ(picture.yhot, 2);
        ASSERT_EQ(picture.pixels.size(), 64u);
        // The opaque red given as RGBA bytes 255, 0, 0, 255 reads back as ARGB: alpha ff, red ff,
        // green 00, blue 00.
        EXPECT_EQ(picture.pixels[0], 0xffff0000u);

        // Back over the view without a cursor of its own: the arrow again.
        moveTo(50, 50);
        EXPECT_TRUE(screen.pump([&] { return shown(display) == arrow; }));
        // The cursor was registered through a static call, not on a view, so it is taken back
        // explicitly.
        cComponent::removeCustomMouseCursor(target);
        root->getDisplayable()->set(false);
    }
    XCloseDisplay(display);
}
