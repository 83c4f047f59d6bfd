// The conversion between the window system's screen space (y down from its top left) and the
// kit's global points (y up from the bottom left of the primary monitor), without a display,
// for monitor layouts whose primary monitor lies above, below, left or right of another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gtk/GtkScreenSpace.h"

using namespace zebPlatform;

namespace {

std::string text(const KitRect& r)
{
    return std::to_string(int(r.minX())) + " " + std::to_string(int(r.minY())) + " " + std::to_string(int(r.size.width)) +
           " " + std::to_string(int(r.size.height));
}

// A monitor with a panel 30 pixels high along its top.
GtkMonitorLayout monitor(int x, int y, int width, int height)
{
    return {{x, y, width, height}, {x, y + 30, width, height - 30}, 1};
}

} // namespace

TEST(GtkScreenSpaceTest, ScreensAndWindowsMapBothWaysWhereverThePrimaryMonitorLies)
{
    struct Case
    {
        const char* name;
        std::vector<GtkMonitorLayout> monitors;
        std::size_t primary;
        std::vector<std::string> frames;        // the kit's screens, the primary one first
        std::vector<std::string> visibleFrames; // their work areas
        GtkScreenRect window;                   // a window, in screen pixels
        std::string kitWindow;                  // the same in kit points
        std::size_t on;                         // the kit screen it lies on
    };
    const Case cases[] = {
        {"one monitor", {monitor(0, 0, 1920, 1080)}, 0, {"0 0 1920 1080"}, {"0 0 1920 1050"}, {100, 50, 400, 300},
         "100 730 400 300", 0},
        {"primary on the left, the other beside it",
         {monitor(0, 0, 1920, 1080), monitor(1920, 0, 1280, 1024)},
         0,
         {"0 0 1920 1080", "1920 56 1280 1024"},
         {"0 0 1920 1050", "1920 56 1280 994"},
         {2000, 100, 400, 300},
         "2000 680 400 300",
         1},
        {"primary on the right of the other",
         {monitor(0, 0, 1280, 1024), monitor(1280, 0, 1920, 1080)},
         1,
         {"0 0 1920 1080", "-1280 56 1280 1024"},
         {"0 0 1920 1050", "-1280 56 1280 994"},
         {1380, 50, 400, 300},
         "100 730 400 300",
         0},
        {"primary below the other",
         {monitor(0, 0, 1920, 1080), monitor(0, 1080, 1920, 1080)},
         1,
         {"0 0 1920 1080", "0 1080 1920 1080"},
         {"0 0 1920 1050", "0 1080 1920 1050"},
         {100, 50, 400, 300},
         "100 1810 400 300",
         1},
        {"primary below and right of the other, offset",
         {monitor(0, 0, 1280, 1024), monitor(1280, 600, 1920, 1080)},
         1,
         {"0 0 1920 1080", "-1280 656 1280 1024"},
         {"0 0 1920 1050", "-1280 656 1280 994"},
         {200, 100, 400, 300},
         "-1080 1280 400 300",
         1},
        {"primary above the other",
         {monitor(0, 0, 1920, 1080), monitor(320, 1080, 1280, 1024)},
         0,
         {"0 0 1920 1080", "320 -1024 1280 1024"},
         {"0 0 1920 1050", "320 -1024 1280 994"},
         {400, 1200, 400, 300},
         "400 -420 400 300",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GtkScreenSpace space(c.monitors[c.primary].geometry);
        const std::vector<KitScreen> screens = space.kitScreens(c.monitors, c.primary);
        ASSERT_EQ(screens.size(), c.frames.size());
        for (std::size_t i = 0; i < screens.size(); ++i) {
            EXPECT_EQ(text(screens[i].frame), c.frames[i]) << i;
            EXPECT_EQ(text(screens[i].visibleFrame), c.visibleFrames[i]) << i;
        }
        // The window lies on its monitor's screen in kit points too, and comes back whole.
        const KitRect kit = space.kitRect(c.window);
        EXPECT_EQ(text(kit), c.kitWindow);
        EXPECT_EQ(screens.at(c.on).frame.intersection(kit), kit);
        EXPECT_EQ(space.screenRect(kit), c.window);
    }
}

TEST(GtkScreenSpaceTest, KitRectanglesLandOnWholePixels)
{
    const GtkScreenSpace space(GtkScreenRect{0, 1080, 1920, 1080});
    EXPECT_EQ(space.screenRect({10.4, 20.6, 99.6, 50.2}), (GtkScreenRect{10, 2160 - 71, 100, 50}));
}
