// Where windows go under a window manager, without a display: inside the work area with the
// frame's title bar on it, shrunk only as far as they must and not below their least size, and
// a sheet's dialog centred on its parent's frame.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Gtk/GtkPlacement.h"

using namespace zebPlatform;

namespace {

std::string text(const GtkScreenRect& r)
{
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
           std::to_string(r.height);
}

// Openbox's frame around a normal window: one pixel at the sides, a 20-pixel title bar, a
// 5-pixel handle at the bottom.
constexpr GtkFrameExtents OPENBOX{1, 1, 20, 5};

} // namespace

TEST(GtkPlacementTest, AWindowAndItsFrameLieInsideTheWorkArea)
{
    struct Case
    {
        const char* name;
        GtkScreenRect window;
        GtkFrameExtents frame;
        GtkScreenRect workArea;
        int leastWidth, leastHeight;
        const char* placed;
    };
    const GtkScreenRect screen{0, 0, 1024, 768};
    // A panel 30 pixels high along the top.
    const GtkScreenRect belowPanel{0, 30, 1024, 738};
    const Case cases[] = {
        {"inside already: kept", {100, 100, 400, 300}, OPENBOX, screen, 0, 0, "100 100 400 300"},
        {"at the top left: the title bar comes onto the screen", {0, 0, 846, 600}, OPENBOX, screen, 0, 0,
         "1 20 846 600"},
        {"under a panel", {0, 0, 846, 600}, OPENBOX, belowPanel, 0, 0, "1 50 846 600"},
        {"past the bottom right: moved back", {900, 700, 400, 300}, OPENBOX, screen, 0, 0, "623 463 400 300"},
        {"larger than the screen: as large as the room, at its top left", {0, 0, 1600, 1000}, OPENBOX, screen, 846, 314,
         "1 20 1022 743"},
        {"larger than the room and than its least size: the least size, its title bar on the screen",
         {-50, -50, 1600, 1000}, OPENBOX, {0, 0, 800, 600}, 846, 314, "1 20 846 575"},
        {"without a frame: only the window itself", {-10, 760, 200, 100}, {}, screen, 0, 0, "0 668 200 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(GtkPlacement::inside(c.window, c.frame, c.workArea, c.leastWidth, c.leastHeight)), c.placed);
    }
}

TEST(GtkPlacementTest, ASheetsDialogIsCentredOnItsParentsFrame)
{
    // The parent maximised under its title bar (no side frame), the dialog with a full frame.
    const GtkScreenRect parent{0, 20, 1024, 748};
    const GtkFrameExtents parentFrame{0, 0, 20, 0};
    const GtkScreenRect dialog = GtkPlacement::centredOn({0, 0, 400, 105}, OPENBOX, parent, parentFrame);
    EXPECT_EQ(text(dialog), "312 339 400 105");
    // Frame to frame, as much room left and right, above and below.
    EXPECT_EQ(dialog.x - OPENBOX.left, 1024 - (dialog.x + dialog.width + OPENBOX.right));
    EXPECT_EQ(dialog.y - OPENBOX.top, 768 - (dialog.y + dialog.height + OPENBOX.bottom));
}
