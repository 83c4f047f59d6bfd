/*
 * Checks the functions that convert one pixel between colour spaces. getConverter takes the target
 * first and the source second and answers a function pointer, or null for a pair it does not
 * support; getPackedConverter does the same for 16-bit words. The tests fill a pixel by the
 * source's channel positions, convert it and read it back through components(), so they do not
 * depend on a byte order written out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Color/cPixelConversion.h"

using namespace zebImaging;

namespace {

// The components red, green, blue, alpha of a pixel in a space (-1 where it has none).
std::array<int, 4> components(const cColorSpace* space, const unsigned char* pixel)
{
    // Grey spaces have none of these channels, so they give -1 four times.
    const int at[4] = {space->getRedIndex(), space->getGreenIndex(), space->getBlueIndex(), space->getAlphaIndex()};
    std::array<int, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] = at[i] < 0 ? -1 : pixel[at[i]];
    return out;
}

// Takes the list from the library, so a colour space added there is also covered by the tests that
// loop over this.
std::vector<const cColorSpace*> allSpaces()
{
    std::vector<const cColorSpace*> out;
    for (int i = 0; i < cColorSpace::getValues()->getCount(); ++i)
        out.push_back(cColorSpace::getValues()->get(i));
    return out;
}

const cColorSpace* const FOUR[] = {cColorSpace::RGB_COLOR_SPACE.get(), cColorSpace::RGBA_COLOR_SPACE.get(),
                                   cColorSpace::BGR_COLOR_SPACE.get(), cColorSpace::BGRA_COLOR_SPACE.get()};

} // namespace

TEST(PixelConversion, EveryPairOfTheFourRGBSpacesKeepsEachChannel)
{
    for (const cColorSpace* from : FOUR)
        for (const cColorSpace* to : FOUR) {
            SCOPED_TRACE(from->toString().toStdString() + " -> " + to->toString().toStdString());
            auto convert = cPixelConversion::getConverter(to, from);
            ASSERT_NE(convert, nullptr);
            unsigned char source[4];
            const int at[4] = {from->getRedIndex(), from->getGreenIndex(), from->getBlueIndex(), from->getAlphaIndex()};
            // A different value for each channel makes a swap show up. From RGB to BGRA the source
            // 10, 20, 30 must become 30, 20, 10, 99.
            const unsigned char value[4] = {10, 20, 30, 40};
            for (int c = 0; c < 4; ++c)
                if (at[c] >= 0)
                    source[at[c]] = value[c];
            // One byte longer than the widest pixel, so that an overrun of a four-byte target is
            // seen too.
            unsigned char destination[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
            // The last argument is the alpha to use when the source has none. It must not replace
            // an alpha the source does have, which is why 40 is expected there and 99 elsewhere.
            convert(destination, source, 99);
            const auto got = components(to, destination);
            EXPECT_EQ(got[0], 10);
            EXPECT_EQ(got[1], 20);
            EXPECT_EQ(got[2], 30);
            if (to->getAlphaIndex() >= 0) {
                EXPECT_EQ(got[3], from->getAlphaIndex() >= 0 ? 40 : 99);
            }
            // Nothing beyond the target pixel is written.
            for (int i = to->getComponentCount(); i < 5; ++i)
                EXPECT_EQ(destination[i], 0xEE);

            // In place: source and destination the same pixel.
            unsigned char pixel[4];
            std::copy(source, source + 4, pixel);
            // In place is tried only where the target pixel is no wider than the source. From RGB
            // to BGR a converter that wrote the first byte before reading it would lose red.
            if (from->getComponentCount() >= to->getComponentCount()) {
                convert(pixel, pixel, 99);
                EXPECT_EQ(components(to, pixel)[0], 10);
                EXPECT_EQ(components(to, pixel)[2], 30);
            }
        }
}

TEST(PixelConversion, EquivalentSpacesCopyExactlyTheTargetsComponents)
{
    // A grey pixel is one byte and a grey-alpha pixel two: the bytes after them stay untouched.
    for (const cColorSpace* space : {cColorSpace::G_COLOR_SPACE.get(), cColorSpace::GA_COLOR_SPACE.get(),
                                     cColorSpace::ARGB_COLOR_SPACE.get(), cColorSpace::RGB_COLOR_SPACE.get()}) {
        SCOPED_TRACE(space->toString().toStdString());
        auto copy = cPixelConversion::getConverter(space, space);
        ASSERT_NE(copy, nullptr);
        const unsigned char source[6] = {1, 2, 3, 4, 5, 6};
        unsigned char destination[6] = {0, 0, 0, 0, 0, 0};
        copy(destination, source, 0);
        const int n = space->getComponentCount();
        // For GA the result must be 1, 2, 0, 0, 0, 0.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(destination[i], i < n ? source[i] : 0) << i;
    }
}

TEST(PixelConversion, ARGBAndGreyConvertOnlyToThemselves)
{
    // Both directions are refused, even from ARGB to RGBA, which hold the same channels. Callers
    // must therefore be ready for a null converter.
    for (const cColorSpace* odd : {cColorSpace::ARGB_COLOR_SPACE.get(), cColorSpace::G_COLOR_SPACE.get(),
                                   cColorSpace::GA_COLOR_SPACE.get()})
        for (const cColorSpace* other : allSpaces()) {
            if (other == odd)
                continue;
            EXPECT_EQ(cPixelConversion::getConverter(odd, other), nullptr);
            EXPECT_EQ(cPixelConversion::getConverter(other, odd), nullptr);
        }
    EXPECT_EQ(cPixelConversion::getConverter(nullptr, cColorSpace::RGB_COLOR_SPACE.get()), nullptr);
}

TEST(PixelConversion, NamedConvertersAreThoseTheChooserGives)
{
    const cColorSpace* rgb = cColorSpace::RGB_COLOR_SPACE.get();
    // Comparing function pointers ties the chooser to the named functions, which a result check
    // alone could not do.
    EXPECT_EQ(cPixelConversion::getConverter(cColorSpace::RGBA_COLOR_SPACE.get(), rgb), &cPixelConversion::convertRGB24ToRGBA32);
    EXPECT_EQ(cPixelConversion::getConverter(cColorSpace::BGRA_COLOR_SPACE.get(), rgb), &cPixelConversion::convertRGB24ToBGRA32);
    EXPECT_EQ(cPixelConversion::getConverter(cColorSpace::BGR_COLOR_SPACE.get(), rgb), &cPixelConversion::convertRGB24ToBGR24);
    EXPECT_EQ(cPixelConversion::getConverter(rgb, rgb), &cPixelConversion::convert24To24);
    EXPECT_EQ(cPixelConversion::getConverter(cColorSpace::BGRA_COLOR_SPACE.get(), cColorSpace::BGRA_COLOR_SPACE.get()),
              &cPixelConversion::convert32To32);
}

TEST(PixelConversion, PackedWordsUnpackInTheTargetsOrder)
{
    struct sCase
    {
        unsigned short word;
        int red, green, blue;
    };
    // The words hold five bits each of red, green and blue from the top, and each value is shifted
    // up by three: full scale is 31 * 8 = 248, not 255. In 0x8421 each field is 16, giving 128.
    // The lowest bit belongs to no colour, so 0x0001 is black.
    const sCase cases[] = {{0xFFFF, 248, 248, 248}, {0xF800, 248, 0, 0}, {0x8421, 128, 128, 128}, {0x0001, 0, 0, 0}};
    for (const cColorSpace* space : allSpaces()) {
        auto convert = cPixelConversion::getPackedConverter(space);
        if (!space->isRGB()) {
            EXPECT_EQ(convert, nullptr);
            continue;
        }
        ASSERT_NE(convert, nullptr) << space->toString().toStdString();
        for (const sCase& c : cases) {
            // The starting value 1 is not among the expected results, so a component left
            // unwritten fails the check.
            unsigned char pixel[4] = {1, 1, 1, 1};
            convert(c.word, pixel, 255);
            const auto got = components(space, pixel);
            EXPECT_EQ(got[0], c.red);
            EXPECT_EQ(got[1], c.green);
            EXPECT_EQ(got[2], c.blue);
            if (space->getAlphaIndex() >= 0) {
                // Alpha comes from the argument and not from the word's lowest bit, which is clear
                // in 0xF800 and set in 0xFFFF.
                EXPECT_EQ(got[3], 255);
            }
        }
    }
}
