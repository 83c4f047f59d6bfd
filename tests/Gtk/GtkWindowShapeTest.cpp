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

// A change in part of the image reshapes that part alone, to what the whole image computed
// afresh gives; a part drawn the same as before leaves the shape as it was.
TEST(GtkWindowShapeTest, APartThatChangedTakesTheShapeTheWholeImageWouldGive)
{
    struct Case
    {
        const char* name;
        double scale;
        int top;
        // The part updated (points, y down), possibly beyond the image.
        cairo_rectangle_int_t part;
    };
    const Case cases[] = {
        {"at scale 1", 1, 0, {3, 4, 4, 3}},
        {"at scale 2", 2, 0, {3, 4, 4, 3}},
        {"below a band 5 high", 1, 5, {3, 4, 4, 3}},
        {"a part beyond the image's corner", 2, 5, {6, 6, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int s = int(c.scale);
        KitImage image(10 * s, 10 * s, c.scale);
        // Opaque from (2, 3) on; then a hole of (4, 5) to (8, 8) points, its corner cut.
        const auto draw = [&](bool hole) {
            for (int y = 0; y < 10 * s; ++y)
                for (int x = 0; x < 10 * s; ++x) {
                    const int px = x / s, py = y / s;
                    const bool holed = hole && px >= 4 && px < 8 && py >= 5 && py < 8 && !(px == 4 && py == 5);
                    const std::uint8_t alpha = px >= 2 && py >= 3 && !holed ? 255 : 0;
                    image.setPixel(x, y, {alpha, alpha, alpha, alpha});
                }
            image.markDirty();
        };
        draw(false);
        cairo_region_t* shape = GtkWindowShape::opaqueRegion(image, c.top);
        EXPECT_FALSE(GtkWindowShape::updatePart(shape, image, c.top, c.part)) << "nothing changed";
        draw(true);
        EXPECT_TRUE(GtkWindowShape::updatePart(shape, image, c.top, c.part));
        // The hole's part inside the part updated: every case's part holds (6, 6).
        EXPECT_FALSE(cairo_region_contains_point(shape, 6, 6 + c.top));
        cairo_rectangle_int_t moved = c.part;
        moved.y += c.top;
        // Inside the part the shape is the new image's, outside it the one the shape had.
        const auto within = [&](bool inside) {
            cairo_region_t* region = cairo_region_copy(shape);
            if (inside)
                cairo_region_intersect_rectangle(region, &moved);
            else
                cairo_region_subtract_rectangle(region, &moved);
            return region;
        };
        cairo_region_t* inside = within(true);
        cairo_region_t* outside = within(false);
        cairo_region_t* expected = GtkWindowShape::opaqueRegion(image, c.top);
        cairo_region_intersect_rectangle(expected, &moved);
        EXPECT_TRUE(cairo_region_equal(inside, expected)) << "inside the part";
        draw(false);
        cairo_region_t* before = GtkWindowShape::opaqueRegion(image, c.top);
        cairo_region_subtract_rectangle(before, &moved);
        EXPECT_TRUE(cairo_region_equal(outside, before)) << "outside the part";
        for (cairo_region_t* r : {shape, inside, outside, expected, before})
            cairo_region_destroy(r);
    }
}
