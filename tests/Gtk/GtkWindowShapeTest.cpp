// The shape a window with transparent parts takes where nothing composes windows, without a
// display: what its image draws at least half opaque, in points whatever the image's scale,
// below what the window shows above its content.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Gtk/GtkWindowShape.h"
#include "Platform/Kit/KitImage.h"

using namespace zebPlatform;

TEST(GtkWindowShapeTest, TheShapeIsWhatTheImageDrawsAtLeastHalfOpaqueInPoints)
{
    struct Point
    {
        int x, y;
        bool inside;
    };
    struct Case
    {
        const char* name;
        double scale;
        int top;
        std::vector<Point> points;
    };
    // Drawn in points: a body from (2, 3) to the bottom right corner of a 10 x 10 point image,
    // one point at (0, 0) at an alpha of 128 and one at (1, 0) at 127; the rest transparent.
    const Case cases[] = {
        {"at scale 1", 1, 0, {{2, 3, true}, {9, 9, true}, {1, 3, false}, {2, 2, false}, {0, 0, true}, {1, 0, false}, {5, 1, false}}},
        {"at scale 2", 2, 0, {{2, 3, true}, {9, 9, true}, {1, 3, false}, {2, 2, false}, {0, 0, true}, {1, 0, false}, {10, 10, false}}},
        {"below a band 5 high", 1, 5, {{2, 8, true}, {2, 7, false}, {9, 14, true}, {0, 0, true}, {9, 4, true}, {0, 5, true}, {1, 5, false}, {1, 8, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int s = int(c.scale);
        KitImage image(10 * s, 10 * s, c.scale);
        for (int y = 0; y < 10 * s; ++y)
            for (int x = 0; x < 10 * s; ++x) {
                const int px = x / s, py = y / s;
                std::uint8_t alpha = 0;
                if (px >= 2 && py >= 3)
                    alpha = 255;
                else if (py == 0 && px == 0)
                    alpha = 128;
                else if (py == 0 && px == 1)
                    alpha = 127;
                image.setPixel(x, y, {alpha, alpha, alpha, alpha});
            }
        image.markDirty();
        cairo_region_t* region = GtkWindowShape::opaqueRegion(image, c.top);
        for (const Point& p : c.points)
            EXPECT_EQ(bool(cairo_region_contains_point(region, p.x, p.y)), p.inside) << p.x << ", " << p.y;
        cairo_rectangle_int_t extents;
        cairo_region_get_extents(region, &extents);
        EXPECT_EQ(extents.x + extents.width, 10);
        EXPECT_EQ(extents.y + extents.height, 10 + c.top);
        cairo_region_destroy(region);
    }
}
