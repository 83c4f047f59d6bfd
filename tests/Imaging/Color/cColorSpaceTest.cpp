/*
 * Checks the colour space constants against a table written out by hand. spaces() gives the
 * expected name, family, component count and channel positions; the tests walk it singly for the
 * properties and in pairs for the relations. Spaces are compared by pointer, since each constant
 * is expected to be one shared object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Text/cString.h"
#include "Imaging/Color/cColorSpace.h"

using namespace zebImaging;

namespace {

// A position is the byte index of a channel inside one pixel, or -1 where the space has no such
// channel.
struct sSpace
{
    const cColorSpace* space;
    const char* name;
    bool rgb;
    int components;
    int red, green, blue, alpha, gray;
};

// The order matters: the first test compares this table with getValues() index by index, so a new
// constant needs its row at the same place.
std::vector<sSpace> spaces()
{
    return {
        {cColorSpace::RGB_COLOR_SPACE.get(), "RGB", true, 3, 0, 1, 2, -1, -1},
        {cColorSpace::RGBA_COLOR_SPACE.get(), "RGBA", true, 4, 0, 1, 2, 3, -1},
        {cColorSpace::BGR_COLOR_SPACE.get(), "BGR", true, 3, 2, 1, 0, -1, -1},
        {cColorSpace::BGRA_COLOR_SPACE.get(), "BGRA", true, 4, 2, 1, 0, 3, -1},
        {cColorSpace::ARGB_COLOR_SPACE.get(), "ARGB", true, 4, 1, 2, 3, 0, -1},
        {cColorSpace::G_COLOR_SPACE.get(), "G", false, 1, -1, -1, -1, -1, 0},
        {cColorSpace::GA_COLOR_SPACE.get(), "GA", false, 2, -1, -1, -1, 1, 0},
    };
}

} // namespace

TEST(ColorSpace, TheSevenConstantsInOrderWithTheirPositions)
{
    const auto* values = cColorSpace::getValues();
    const auto expected = spaces();
    // Has to stop the test on a mismatch, because the loop indexes the table with the other list's
    // count.
    ASSERT_EQ(values->getCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < values->getCount(); ++i) {
        const sSpace& e = expected[static_cast<std::size_t>(i)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(values->get(i), e.space);
        EXPECT_EQ(e.space->getName()->toStdString(), e.name);
        EXPECT_EQ(e.space->isRGB(), e.rgb);
        EXPECT_EQ(e.space->getComponentCount(), e.components);
        EXPECT_EQ(e.space->getRedIndex(), e.red);
        EXPECT_EQ(e.space->getGreenIndex(), e.green);
        EXPECT_EQ(e.space->getBlueIndex(), e.blue);
        EXPECT_EQ(e.space->getAlphaIndex(), e.alpha);
        EXPECT_EQ(e.space->getGrayIndex(), e.gray);
        EXPECT_EQ(dynamic_cast<const cColorSpaceRGB*>(e.space) != nullptr, e.rgb);
        // Looks the constant up again through the class's reflection data, under a name such as
        // "RGBA_COLOR_SPACE", and expects the very same object.
        EXPECT_EQ(cColorSpace::ZEB_CLASS->getField(zebCore::cStringBase(std::string(e.name) + "_COLOR_SPACE"))->getObject(),
                  static_cast<const zebCore::cObject*>(e.space));
    }
}

TEST(ColorSpace, ValuesAreFoundByNameIgnoringCaseButNothingElse)
{
    EXPECT_EQ(cColorSpace::getValue("rgba"), cColorSpace::RGBA_COLOR_SPACE.get());
    EXPECT_EQ(cColorSpace::getValue("Ga"), cColorSpace::GA_COLOR_SPACE.get());
    // Near misses: stray spaces, a prefix, an extra letter and the empty name must not match.
    for (const char* miss : {"RGB ", " RGB", "RG", "RGBAA", "", "Grey"})
        EXPECT_EQ(cColorSpace::getValue(miss), nullptr) << '"' << miss << '"';
    // Each family finds only its own constants.
    EXPECT_EQ(cColorSpaceRGB::getValue("bgr"), cColorSpace::BGR_COLOR_SPACE.get());
    EXPECT_EQ(cColorSpaceRGB::getValue("G"), nullptr);
    EXPECT_EQ(cColorSpaceGrayscale::getValue("g"), cColorSpace::G_COLOR_SPACE.get());
    EXPECT_EQ(cColorSpaceGrayscale::getValue("RGB"), nullptr);
}

TEST(ColorSpace, EquivalenceCompatibilityAndPositions)
{
    for (const sSpace& a : spaces())
        for (const sSpace& b : spaces()) {
            SCOPED_TRACE(std::string(a.name) + " / " + b.name);
            EXPECT_EQ(a.space->isEquivalent(b.space), a.space == b.space);
            // The RGB family is compatible throughout, so RGB with BGRA is true, while G with GA
            // is false although both are grey.
            EXPECT_EQ(a.space->isCompatible(b.space), (a.rgb && b.rgb) || a.space == b.space);
        }
    EXPECT_FALSE(cColorSpace::RGB_COLOR_SPACE->isEquivalent(nullptr));
    const cColorSpace* bgra = cColorSpace::BGRA_COLOR_SPACE.get();
    const cColorSpace* argb = cColorSpace::ARGB_COLOR_SPACE.get();
    const cColorSpace* rgb = cColorSpace::RGB_COLOR_SPACE.get();
    // getPositionOf takes a component index of the other space and answers where this space keeps
    // that channel. ARGB's index 0 is alpha, which BGRA holds at 3.
    EXPECT_EQ(bgra->getPositionOf(argb, 0), 3); // ARGB's alpha
    EXPECT_EQ(bgra->getPositionOf(argb, 1), 2); // ARGB's red
    EXPECT_EQ(rgb->getPositionOf(argb, 0), -1); // RGB has no alpha
    // ARGB has indices 0 to 3, so 4 is one past its last component.
    EXPECT_EQ(rgb->getPositionOf(argb, 4), -1);
    EXPECT_EQ(rgb->getPositionOf(nullptr, 0), -1);
}
