// On screen: a file dragged with XTest from a GTK window of this process and dropped on a kit
// view, whose drop handler lets its own window go while the drop is being handled.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gtk/gtk.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Platform/Kit/KitDragging.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace dropSmoke {

// Takes dropped file names, and tells when a drag came in and when it dropped.
class cDropView : public zebPlatform::KitView
{
public:
    using KitView::KitView;
    unsigned draggingEntered(const zebPlatform::KitDraggingInfo&) override
    {
        entered = true;
        return zebPlatform::KitDragOperation::COPY;
    }
    bool performDragOperation(const zebPlatform::KitDraggingInfo& info) override
    {
        dropped = info.pasteboard->filenames();
        if (onDrop)
            onDrop();
        return true;
    }
    std::atomic<bool> entered{false};
    std::vector<std::string> dropped;
    std::function<void()> onDrop;
};

// A plain GTK window of this process that offers a file to drag ("text/uri-list"), and what
// its drag heard at its end.
struct sSource
{
    GtkWidget* window = nullptr;
    bool ended = false;
    bool failed = false;

    sSource()
    {
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_move(GTK_WINDOW(window), 400, 100);
        gtk_window_set_default_size(GTK_WINDOW(window), 80, 80);
        GtkWidget* box = gtk_event_box_new();
        gtk_container_add(GTK_CONTAINER(window), box);
        static const GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
        gtk_drag_source_set(box, GDK_BUTTON1_MASK, targets, 1, GDK_ACTION_COPY);
        g_signal_connect(box, "drag-data-get", G_CALLBACK(giveFile), nullptr);
        g_signal_connect(box, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer self) {
                             static_cast<sSource*>(self)->ended = true;
                         }),
                         this);
        g_signal_connect(box, "drag-failed",
                         G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer self) -> gboolean {
                             static_cast<sSource*>(self)->failed = true;
                             return FALSE;
                         }),
                         this);
        gtk_widget_show_all(window);
    }
    ~sSource() { gtk_widget_destroy(window); }
    static void giveFile(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer)
    {
        gchar* uris[] = {const_cast<gchar*>("file:///tmp/atlas%20notes.txt"), nullptr};
        gtk_selection_data_set_uris(data, uris);
    }
    bool origin(int& x, int& y) const
    {
        GdkWindow* gdk = gtk_widget_get_window(window);
        if (gdk == nullptr || !gtk_widget_get_mapped(window))
            return false;
        gdk_window_get_origin(gdk, &x, &y);
        return true;
    }
};

class GtkDropSmoke : public gtkTest::cOnScreenSuite
{
};

} // namespace dropSmoke

using dropSmoke::GtkDropSmoke;

TEST_F(GtkDropSmoke, ADropHandlerThatLetsItsWindowGoEndsTheDropAndTheWindowQuietly)
{
    gtkTest::cOnScreen& screen = *onScreen;
    dropSmoke::sSource source;
    auto window = zebPlatform::KitWindow::create({100, 100, 200, 100});
    std::weak_ptr<zebPlatform::KitWindow> gone = window;
    auto view = std::make_shared<dropSmoke::cDropView>(zebPlatform::KitRect(0, 0, 200, 100));
    view->registerForDraggedTypes({zebPlatform::KitPasteboardType::FILENAMES});
    view->onDrop = [&] { window.reset(); };
    window->contentView()->addSubview(view);
    window->orderFront();
    int ox = 0, oy = 0, sx = 0, sy = 0;
    ASSERT_TRUE(screen.pump([&] { return screen.presenter->contentOrigin(*window, ox, oy) && source.origin(sx, sy); }));

    // The user presses on the source, drags over the view until it takes the drag, and lets go.
    std::atomic<bool> released{false};
    std::thread user([&] {
        Display* display = XOpenDisplay(screen.server.display().c_str());
        if (display == nullptr)
            return;
        auto moveTo = [&](int x, int y) {
            XTestFakeMotionEvent(display, -1, x, y, 0);
            XFlush(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
        moveTo(sx + 40, sy + 40);
        XTestFakeButtonEvent(display, 1, True, 0);
        for (int step = 1; step <= 10; ++step)
            moveTo(sx + 40 + (ox + 100 - sx - 40) * step / 10, sy + 40 + (oy + 50 - sy - 40) * step / 10);
        // Once the view took it (the file names had to come first), a last move for its answer.
        for (int wait = 0; wait < 100 && !view->entered; ++wait)
            moveTo(ox + 100 + wait % 2, oy + 50);
        moveTo(ox + 101, oy + 51);
        moveTo(ox + 100, oy + 50);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        released = true;
        XCloseDisplay(display);
    });
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return released && gone.expired() && source.ended; },
                                                      std::chrono::seconds(10)));
    user.join();
    EXPECT_TRUE(view->entered);
    EXPECT_EQ(view->dropped, (std::vector<std::string>{"/tmp/atlas notes.txt"}));
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(source.ended);
    EXPECT_FALSE(source.failed);
}
