/*
 * Drives KitImage from raw bytes to finished pixels, and KitGraphics drawing into one. Source
 * bytes go in through fromPixels, which is checked for its premultiplied words, its reading of
 * component positions and row padding, and its refusal of unusable layouts. An image made by wrap
 * is checked to write straight into the caller's buffer. The last test reads its target only after
 * the graphics object on it is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"

using namespace zebPlatform;

TEST(KitImageTest, PixelsOfEveryLayoutArePremultipliedExactly)
{
    // Every alpha with every component value: premultiplied, then read back un-premultiplied,
    // each stored word is c * a / 255 rounded.
    std::vector<std::uint8_t> rows(256 * 256 * 4);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            std::uint8_t* p = &rows[static_cast<std::size_t>((a * 256 + c) * 4)];
            // Red and blue run in opposite directions, so a mix-up of the two shows at nearly
            // every value.
            p[0] = static_cast<std::uint8_t>(c), p[1] = 0, p[2] = static_cast<std::uint8_t>(255 - c);
            p[3] = static_cast<std::uint8_t>(a);
        }
    auto image = KitImage::fromPixels(rows.data(), 256, 256, 256 * 4, KitPixelLayout{4, 0, 1, 2, 3});
    ASSERT_TRUE(image);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) {
            // Rows are found by the image's own stride, which need not be the source's. Reading a
            // whole word keeps the checks below on bit positions, whatever the machine's byte
            // order.
            const std::uint32_t word =
                *reinterpret_cast<const std::uint32_t*>(image->data() + a * image->stride() + c * 4);
            ASSERT_EQ(word >> 24, static_cast<std::uint32_t>(a));
            // Adding 127 before the division rounds to the nearest value: c = 200 with a = 128
            // gives (25600 + 127) / 255 = 100.
            ASSERT_EQ((word >> 16) & 0xff, static_cast<std::uint32_t>((c * a + 127) / 255)) << a << " " << c;
            ASSERT_EQ(word & 0xff, static_cast<std::uint32_t>(((255 - c) * a + 127) / 255)) << a << " " << c;
        }
}

TEST(KitImageTest, LayoutsAreReadByTheirComponentPositions)
{
    struct sCase
    {
        const char* name;
        std::vector<std::uint8_t> pixel;
        // Bytes per pixel, then the positions of red, green, blue and alpha; -1 stands for no
        // alpha, and such pixels read as opaque.
        KitPixelLayout layout;
    };
    // Each pixel is red at full alpha in its own layout.
    const sCase cases[] = {
        {"RGBA", {200, 0, 0, 255}, {4, 0, 1, 2, 3}},
        {"BGRA", {0, 0, 200, 255}, {4, 2, 1, 0, 3}},
        {"ARGB", {255, 200, 0, 0}, {4, 1, 2, 3, 0}},
        {"RGB", {200, 0, 0}, {3, 0, 1, 2, -1}},
        {"BGR", {0, 0, 200}, {3, 2, 1, 0, -1}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> rows;
        for (int i = 0; i < 6; ++i)
            rows.insert(rows.end(), c.pixel.begin(), c.pixel.end());
        // Three pixels a row, rows padded by two bytes.
        std::vector<std::uint8_t> padded;
        for (int y = 0; y < 2; ++y) {
            padded.insert(padded.end(), rows.begin() + y * 3 * c.layout.bytesPerPixel,
                          rows.begin() + (y + 1) * 3 * c.layout.bytesPerPixel);
            padded.insert(padded.end(), {9, 9});
        }
        auto image = KitImage::fromPixels(padded.data(), 3, 2, 3 * c.layout.bytesPerPixel + 2, c.layout);
        ASSERT_TRUE(image);
        // The last pixel of the second row is found only if the padding is honoured: for RGB it
        // starts at byte 11 + 6 = 17, not at 9 + 6 = 15.
        EXPECT_EQ(image->pixel(2, 1), (KitPixel{200, 0, 0, 255}));
    }
    // Layouts that cannot be read.
    const std::uint8_t bytes[16] = {};
    // Rows of 8 bytes are long enough here and in the next case, so the layout alone is refused:
    // first two bytes a pixel, then a blue position of 4 where a pixel has bytes 0 to 3.
    EXPECT_FALSE(KitImage::fromPixels(bytes, 2, 2, 8, KitPixelLayout{2, 0, 1, 0, -1}));
    EXPECT_FALSE(KitImage::fromPixels(bytes, 2, 2, 8, KitPixelLayout{4, 0, 1, 4, 3}));
    EXPECT_FALSE(KitImage::fromPixels(bytes, 2, 2, 4, KitPixelLayout{4, 0, 1, 2, 3})); // rows too short
}

TEST(KitImageTest, WrappedBytesAreTheImagesOwn)
{
    std::vector<std::uint8_t> bytes(4 * 4 * 2, 0);
    auto image = KitImage::wrap(bytes.data(), 4, 2, 16);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->data(), bytes.data());
    image->setPixel(1, 1, {0, 0, 255, 255});
    // Row 1 starts at byte 16 and pixel 1 four bytes on; on a little-endian machine that first
    // byte is blue.
    EXPECT_EQ(bytes[16 + 4], 255);
    // Cairo takes no stride shorter than a row or out of step with its words.
    EXPECT_FALSE(KitImage::wrap(bytes.data(), 4, 2, 12));
    // 18 bytes would hold a row of 16, but is no multiple of the four-byte word.
    EXPECT_FALSE(KitImage::wrap(bytes.data(), 4, 2, 18));
    EXPECT_FALSE(KitImage::wrap(nullptr, 4, 2, 16));
}

TEST(KitImageTest, AnImageWithoutAFiniteExtentIsNotDrawnAndLaterDrawingGoesOn)
{
    KitImage target(10, 10);
    KitImage red(2, 2);
    for (int i = 0; i < 4; ++i)
        red.setPixel(i % 2, i / 2, {255, 0, 0, 255});
    {
        KitGraphics graphics(target);
        // A Cairo context keeps its first error and ignores later drawing, so a bad extent that
        // reached it would also lose the fill below.
        graphics.drawImage(red, {0, 0, std::numeric_limits<double>::infinity(), 2}, 1.0, true);
        graphics.drawImage(red, {0, 0, std::nan(""), 2}, 1.0, true);
        graphics.setFillColor({0, 0, 1, 1});
        graphics.fillRect({0, 0, 10, 10});
    }
    EXPECT_EQ(target.pixel(5, 5), (KitPixel{0, 0, 255, 255}));
}
