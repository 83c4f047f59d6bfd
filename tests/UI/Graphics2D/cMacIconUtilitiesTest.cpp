#include <gtest/gtest.h>

#include "Platform/Kit/KitImage.h"
#include "UI/Graphics2D/cMacIconUtilities.h"

using namespace zebUI;
using zebPlatform::KitImage;
using zebPlatform::KitPixel;

TEST(MacIconUtilitiesTest, AProgressBarFillsToItsFraction)
{
    // Rows from the top: the bar lies from 5 to 25 points above the bottom of a 64 x 64 icon.
    const struct
    {
        float fraction;
        int lastBlue; // the last column still blue on the bar's middle row
    } cases[] = {{0.5f, 31}, {1.0f, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        KitImage icon(64, 64);
        cMacIconUtilities::drawProgress(&icon, c.fraction);
        const int row = 64 - 16;
        EXPECT_EQ(icon.pixel(10, row), (KitPixel{0, 0, 255, 255}));
        EXPECT_EQ(icon.pixel(c.lastBlue - 2, row), (KitPixel{0, 0, 255, 255}));
        EXPECT_NE(icon.pixel(c.lastBlue + 2, row).blue, 255);
        // The outline is white, above the bar the icon is untouched.
        EXPECT_GT(icon.pixel(32, 64 - 26).red, 200);
        EXPECT_EQ(icon.pixel(32, 64 - 30).alpha, 0);
    }
    KitImage icon(64, 64);
    cMacIconUtilities::drawProgress(&icon, 0.0f);
    EXPECT_EQ(icon.pixel(10, 64 - 16), (KitPixel{128, 128, 128, 255}));
    cMacIconUtilities::drawProgress(nullptr, 0.5f);
}
