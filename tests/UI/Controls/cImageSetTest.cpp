/*
 * Checks the sets that map a button state to a picture, given as an image or as a name to look up,
 * and the tinting that makes a whole set from one source image. Where the colour space has alpha,
 * tinting paints the pixels that are not clear and keeps their alpha, so the sources carry four
 * alphas. A colour cache lets states of equal colour share a picture, which is checked by
 * comparing pointers. The factory tests read PNG files from a temporary bundle folder and change
 * the global overlay colour table, so each of them sets both up anew.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImageFactory.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlColorDefines.h"
#include "UI/support/KeptOverlayColors.h"

using zebImaging::cColorSpace;
using zebTypes::tPointer;
using zebUI::cImageButtonImageSet;
using zebUI::cImageButtonImageSetType;
using zebUI::cImageSet;
using zebUI::cImageToggleButtonImageSet;
using zebUI::cImageToggleButtonImageSetType;
using tImage = zebImaging::cImage<unsigned char>;
using tColor = zebMath::cColor3<float>;

namespace {

// The alphas of the four pixels of every test source: clear, faint, half and opaque.
constexpr unsigned char ALPHAS[4] = {0, 1, 128, 255};

// A 4 x 1 source in a colour space: pixel i has the colour (10 + i, 20 + i, 30 + i) and, in a
// space with alpha, ALPHAS[i]; a grey source has grey 50 + i.
tImage* makeSource(const cColorSpace* space)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(4, 1), space);
    auto* image = new tImage(model, model->createDataBuffer());
    for (int i = 0; i < 4; ++i) {
        // The byte positions come from the colour space's indices, so the same loop fills RGBA,
        // BGRA and ARGB layouts with the same colours.
        unsigned char* p = model->getPixelAddress(image->getDataBuffer(), i, 0);
        if (!space->isRGB()) {
            p[space->getGrayIndex()] = static_cast<unsigned char>(50 + i);
            // A negative index means that the space has no alpha channel; writing there would land
            // outside the pixel.
            if (space->getAlphaIndex() >= 0)
                p[space->getAlphaIndex()] = ALPHAS[i];
            continue;
        }
        p[space->getRedIndex()] = static_cast<unsigned char>(10 + i);
        p[space->getGreenIndex()] = static_cast<unsigned char>(20 + i);
        p[space->getBlueIndex()] = static_cast<unsigned char>(30 + i);
        if (space->getAlphaIndex() >= 0)
            p[space->getAlphaIndex()] = ALPHAS[i];
    }
    // Returned as a raw pointer to a new image. The callers put it into a tPointer at once, which
    // then looks after its life.
    return image;
}

// Pixel i of an image as (red, green, blue, alpha), alpha 255 in a space without one.
std::vector<int> pixelOf(const tImage* image, int i)
{
    // Reads through the image's own colour space, so the result is in the same order whatever the
    // layout in memory. It needs a space with red, green and blue; the tint test returns before
    // calling it for grey sources.
    const auto* model = image->getSampleModel();
    const cColorSpace* space = model->getColorSpace();
    const unsigned char* p = model->getPixelAddress(image->getDataBuffer(), i, 0);
    const int alpha = space->getAlphaIndex() >= 0 ? p[space->getAlphaIndex()] : 255;
    return {p[space->getRedIndex()], p[space->getGreenIndex()], p[space->getBlueIndex()], alpha};
}

// One colour space to tint in, with what is expected of it: a space that is not rgb gives no
// pictures, an rgb space without alpha gives plain copies, and one with alpha gives painted
// pixels.
struct sSpaceCase
{
    const char* name;
    const cColorSpace* space;
    bool hasAlpha;
    bool rgb;
};

class TintTest : public ::testing::TestWithParam<sSpaceCase>
{
protected:
    // Runs after every colour space, so that what one case left in the pool does not pile up for
    // the next.
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// The toggle set's twelve states, coloured as its factories do: one cache, a colour per kind.
TEST_P(TintTest, TwelveStatesColouredFromOneSource)
{
    const sSpaceCase& c = GetParam();
    tPointer<tImage> source(makeSource(c.space));
    tPointer<cImageSet::tCache> cache(cImageSet::createColorCache());
    tPointer<cImageToggleButtonImageSet> set(new cImageToggleButtonImageSet());
    const auto* kinds = cImageToggleButtonImageSetType::getValues();
    // The loops and the grouping by three below count on twelve states, so the test stops here if
    // the list has another length.
    ASSERT_EQ(kinds->getCount(), 12);
    for (int k = 0; k < 12; ++k) {
        // Three values share one colour per look: checked 0, unchecked 1, indeterminate 2 ...
        const float level = static_cast<float>(k / 3) / 4.0f;
        // For k = 4 the integer division gives look 1, so level is 0.25 and the colour is (0.25,
        // 0.75, 0.5).
        tPointer<tColor> color(new tColor(level, 1.0f - level, 0.5f));
        // A grey source yields a null image, and addImage refuses null, so the set then stays
        // empty; the hasImages check below relies on this.
        set->addImage(kinds->get(k), cImageSet::createTintedImage(source.get(), color.get(), cache.get()));
    }
    if (!c.rgb) {
        EXPECT_FALSE(set->hasImages()) << "grey sources give no pictures";
        return;
    }
    std::set<const tImage*> distinct;
    for (int k = 0; k < 12; ++k) {
        const tImage* image = set->getImage(kinds->get(k));
        ASSERT_NE(image, nullptr) << k;
        // Even where nothing is painted, the picture must be an image of its own and not the
        // caller's source.
        ASSERT_NE(image, source.get());
        EXPECT_EQ(image->getSampleModel()->getColorSpace(), c.space);
        distinct.insert(image);
        const float level = static_cast<float>(k / 3) / 4.0f;
        // Truncated, not rounded, to match the tinting: level 0.25 gives 63.75 and so 63 for red,
        // and 191.25 and so 191 for green. The constant blue of 0.5 gives 127 in the same way.
        const int red = static_cast<int>(level * 255.0f);
        const int green = static_cast<int>((1.0f - level) * 255.0f);
        for (int i = 0; i < 4; ++i) {
            const std::vector<int> p = pixelOf(image, i);
            if (!c.hasAlpha) {
                // Without alpha the copy is the source.
                EXPECT_EQ(p, (std::vector<int>{10 + i, 20 + i, 30 + i, 255}));
            } else if (ALPHAS[i] == 0) {
                EXPECT_EQ(p, (std::vector<int>{10 + i, 20 + i, 30 + i, 0})) << "clear pixels stay as they were";
            } else {
                // The faint pixel with alpha 1 must get the full colour too, so the colour is not
                // scaled by alpha.
                EXPECT_EQ(p, (std::vector<int>{red, green, 127, ALPHAS[i]})) << c.name << " state " << k << " pixel " << i;
            }
        }
    }
    // Equal colours of one cache share a picture: four looks, four pictures.
    EXPECT_EQ(distinct.size(), 4u);
}

// The first field of each row ends up in the test's name. GoogleTest accepts only letters, digits
// and underscores there, and the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Controls, TintTest,
                         ::testing::Values(sSpaceCase{"RGBA", cColorSpace::RGBA_COLOR_SPACE.get(), true, true},
                                           sSpaceCase{"BGRA", cColorSpace::BGRA_COLOR_SPACE.get(), true, true},
                                           sSpaceCase{"ARGB", cColorSpace::ARGB_COLOR_SPACE.get(), true, true},
                                           sSpaceCase{"RGB", cColorSpace::RGB_COLOR_SPACE.get(), false, true},
                                           sSpaceCase{"BGR", cColorSpace::BGR_COLOR_SPACE.get(), false, true},
                                           sSpaceCase{"Grey", cColorSpace::G_COLOR_SPACE.get(), false, false},
                                           sSpaceCase{"GreyAlpha", cColorSpace::GA_COLOR_SPACE.get(), true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing colour gives null, and so does a missing source when there is no cache. With a cache
// that already knows the colour, the stored picture is returned and the source is not needed.
TEST(ImageSetTintTest, NullsTheCacheAndFloatColours)
{
    tPointer<tImage> source(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    tPointer<cImageSet::tByteColor> red(new cImageSet::tByteColor(255, 0, 0));
    // The cast picks the byte colour form; a bare nullptr would fit the float colour form just as
    // well and the call would be ambiguous.
    EXPECT_EQ(cImageSet::createTintedImage(source.get(), static_cast<cImageSet::tByteColor*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(cImageSet::createTintedImage(nullptr, red.get(), nullptr), nullptr);
    tPointer<cImageSet::tCache> cache(cImageSet::createColorCache());
    tImage* first = cImageSet::createTintedImage(source.get(), red.get(), cache.get());
    EXPECT_EQ(cImageSet::createTintedImage(source.get(), red.get(), cache.get()), first);
    EXPECT_EQ(cImageSet::createTintedImage(nullptr, red.get(), cache.get()), first) << "a null source answers the cache";
    // Float colours: each component times 255, truncated.
    tColor half(0.5f, 1.0f, 0.0f);
    tPointer<tImage> tinted(cImageSet::createTintedImage(source.get(), &half, nullptr));
    // Pixel 3 is the opaque one. Its red is 0.5 times 255, which is 127.5 and is cut to 127.
    EXPECT_EQ(pixelOf(tinted.get(), 3), (std::vector<int>{127, 255, 0, 255}));
    tPointer<cImageSet::tByteColor> bytes(cImageSet::toByteColor(&half));
    EXPECT_EQ(bytes->x, 127);
    EXPECT_EQ(cImageSet::toByteColor(nullptr), nullptr);
}

// A caller's own byte colour finds the picture made for an equal colour, whichever made the key.
TEST(ImageSetTintTest, TheCacheAnswersEqualColoursOfAnyCaller)
{
    tPointer<tImage> source(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    tPointer<cImageSet::tCache> cache(cImageSet::createColorCache());
    tPointer<cImageSet::tByteColor> first(new cImageSet::tByteColor(40, 50, 60));
    tImage* made = cImageSet::createTintedImage(source.get(), first.get(), cache.get());
    ASSERT_NE(made, nullptr);
    tPointer<cImageSet::tByteColor> again(new cImageSet::tByteColor(40, 50, 60));
    EXPECT_EQ(cImageSet::createTintedImage(source.get(), again.get(), cache.get()), made);
    // Each component lies half a step above its byte value, so truncation lands on 40, 50 and 60
    // even with small float errors. Exactly 40 / 255 could come out just below 40 and be cut to
    // 39.
    const tColor floats(40.5f / 255.0f, 50.5f / 255.0f, 60.5f / 255.0f);
    EXPECT_EQ(cImageSet::createTintedImage(source.get(), &floats, cache.get()), made);
    // Three requests leave one entry, so the float colour was looked up by its byte value and not
    // stored as a second key.
    EXPECT_EQ(cache->size(), 1);
}

// A state can have one entry: adding gives false if it already has one or if the value is null,
// while setting replaces the value and moves the entry. The steps work on one set and build on
// each other, so their order matters.
TEST(ImageSetTest, EntriesByIdentityFirstAddedWinsAndSetMovesToTheEnd)
{
    tPointer<cImageButtonImageSet> set(new cImageButtonImageSet());
    const auto* up = cImageButtonImageSetType::UP_IMAGE.get();
    const auto* down = cImageButtonImageSetType::DOWN_IMAGE.get();
    EXPECT_FALSE(set->hasImages());
    // An empty set still answers with a size object, holding 0, so the result can be read without
    // a null check.
    tPointer<zebMath::cDimension2<int>> none(set->getDimensions());
    EXPECT_EQ(none->x, 0);
    EXPECT_TRUE(set->addImageName(up, "Speaker"));
    EXPECT_FALSE(set->addImageName(up, "Other"));
    EXPECT_EQ(set->getImageName(up)->toStdString(), "Speaker");
    EXPECT_FALSE(set->addImageName(down, static_cast<const zebCore::cString*>(nullptr)));
    tPointer<tImage> picture(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    EXPECT_TRUE(set->addImage(down, picture.get()));
    EXPECT_FALSE(set->addImage(cImageButtonImageSetType::DISABLED_IMAGE.get(), nullptr));
    set->setImageName(up, "DisabledSpeaker");
    EXPECT_EQ(set->getEntries()->get(0)->getIdentifier(), down) << "the set entry went to the end";
    tPointer<zebMath::cDimension2<int>> size(set->getDimensions());
    EXPECT_EQ(size->x, 4);
    EXPECT_TRUE(set->removeImage(down));
    EXPECT_FALSE(set->removeImage(down));
    // Up has only a name. With down already removed, clearing that name leaves the set without any
    // picture.
    set->setImageName(up, static_cast<const zebCore::cString*>(nullptr));
    EXPECT_FALSE(set->hasImages());
}

// A plain copy shares the original's entries, so a picture read through one of them appears in the
// other. A suffix copy renames: DisabledSpeaker with the suffix Small becomes
// DisabledSpeakerSmall, which leaves the original's names alone.
TEST(ImageSetTest, CopiesShareEntriesAndSuffixCopiesRenameThem)
{
    tPointer<cImageButtonImageSet> set(new cImageButtonImageSet("Speaker", "DisabledSpeaker", "", ""));
    EXPECT_EQ(set->getEntries()->size(), 4);
    EXPECT_EQ(set->getImageName(cImageButtonImageSetType::DISABLED_IMAGE.get())->toStdString(), "");
    tPointer<cImageButtonImageSet> copy(new cImageButtonImageSet(*set));
    EXPECT_EQ(copy->findImage(cImageButtonImageSetType::UP_IMAGE.get()),
              set->findImage(cImageButtonImageSetType::UP_IMAGE.get()));
    tPointer<cImageButtonImageSet> small(new cImageButtonImageSet(*set, zebCore::cStringBase("Small")));
    EXPECT_EQ(small->getImageName(cImageButtonImageSetType::DOWN_IMAGE.get())->toStdString(), "DisabledSpeakerSmall");
    // A named picture is read on first request and kept.
    tImage* speaker = set->getUpImage();
    ASSERT_NE(speaker, nullptr) << "drawn into the bundle by the artwork tool";
    EXPECT_EQ(set->getUpImage(), speaker);
    // The copy did not ask for this picture before; it finds the one the original has read,
    // because the entry is the same.
    EXPECT_EQ(copy->getUpImage(), speaker);
    EXPECT_EQ(small->getUpImage(), nullptr) << "no such picture";
    // An entry with a picture and no name keeps its picture in a suffix copy.
    tPointer<tImage> picture(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    tPointer<cImageButtonImageSet> pictures(new cImageButtonImageSet(picture.get(), nullptr, nullptr, nullptr));
    tPointer<cImageButtonImageSet> renamed(new cImageButtonImageSet(*pictures, zebCore::cStringBase("X")));
    EXPECT_EQ(renamed->getUpImage(), picture.get());
}

// A bundle folder of test sources, made for the test and removed after it. The default colours
// come from the overlay colour table: each test starts with the table a run starts with, every
// colour (0, 0, 0, 0), and gives back the one it found.
class ImageSetFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::fill(std::begin(zebUI::OVERLAY_COLORS), std::end(zebUI::OVERLAY_COLORS), zebMath::cColor4<float>(0, 0, 0, 0));
        // The process number in the folder's name keeps test runs that go on at the same time from
        // writing into each other's folder.
        folder = std::filesystem::temp_directory_path() / ("pelorin-imageset-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // Four pixels: clear, faint, half and opaque, all mid grey.
        std::vector<std::uint8_t> rgba;
        for (unsigned char a : ALPHAS)
            rgba.insert(rgba.end(), {90, 90, 90, a});
        // Both files get the same pixels, so when a test finds different pictures for Source and
        // Other, the source made the difference and not the content.
        writePNG("Source", rgba);
        writePNG("Other", rgba);
        zebPlatform::Bundle::setMainBundlePath(folder.string());
        // Done after the path has changed, since a picture remembered from the former bundle could
        // otherwise still answer to the same name.
        zebPlatform::KitPicture::forgetNamed();
    }
    void TearDown() override
    {
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::KitPicture::forgetNamed();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::error_code error;
        // Passing an error code makes a failed removal report through it instead of throwing, so a
        // leftover folder does not disturb the result of the test.
        std::filesystem::remove_all(folder, error);
    }
    // Needs sixteen bytes, four channels for each of four pixels, because the size is fixed at 4 x
    // 1. The name is given without its extension, which is added here.
    void writePNG(const std::string& name, const std::vector<std::uint8_t>& rgba)
    {
        // Cleared first, as the simplified libpng interface expects the fields that are not set
        // below to be zero.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 4;
        image.height = 1;
        image.format = PNG_FORMAT_RGBA;
        // The writer returns 0 on failure. The assertion leaves only this helper, so SetUp goes on
        // with the failure recorded. The row stride of 0 lets libpng work it out from the width.
        ASSERT_NE(png_image_write_to_file(&image, (folder / (name + ".png")).c_str(), 0, rgba.data(), 0, nullptr), 0);
    }
    // Looks at pixel 3, the opaque one, whose painted colour comes with alpha 255.
    static std::vector<int> visible(const tImage* image) { return pixelOf(image, 3); }

    // A member rather than a local of SetUp: it is built before SetUp overwrites the table and
    // destroyed after TearDown, so it spans every change that a test makes.
    overlayTest::cKeptOverlayColors colors;
    std::filesystem::path folder;
};

// Goes through the button factories in turn. A grey level of -1 or NAN leaves its state out, so
// the levels 1, 0.5, -1 and NAN give a set of two entries.
TEST_F(ImageSetFactoryTest, ButtonSetsFromGreyLevelsColoursAndDefaults)
{
    tPointer<cImageButtonImageSet> grey(cImageButtonImageSet::createFromGrayLevels("Source", 1.0f, 0.5f, -1, NAN));
    ASSERT_NE(grey.get(), nullptr);
    EXPECT_EQ(grey->getEntries()->size(), 2);
    EXPECT_EQ(visible(grey->getUpImage()), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(visible(grey->getDownImage()), (std::vector<int>{127, 127, 127, 255}));
    EXPECT_EQ(grey->getDisabledImage(), nullptr);
    // Four equal colours: one picture; one source per state: one picture each.
    tColor blue(0, 0, 1);
    tPointer<cImageButtonImageSet> same(cImageButtonImageSet::createFromColors("Source", &blue, &blue, &blue, &blue));
    EXPECT_EQ(same->getUpImage(), same->getMouseOverImage());
    tPointer<cImageButtonImageSet> apart(cImageButtonImageSet::createFromSourcesAndColors(
        "Source", &blue, "Source", &blue, "Missing", &blue, "Other", &blue));
    EXPECT_NE(apart->getUpImage(), apart->getDownImage());
    EXPECT_EQ(apart->getDisabledImage(), nullptr) << "its source is missing";
    EXPECT_NE(apart->getMouseOverImage(), nullptr);
    // No source: no set.
    EXPECT_EQ(cImageButtonImageSet::createFromColors("Missing", &blue, &blue, &blue, &blue), nullptr);
    EXPECT_EQ(cImageButtonImageSet::createFromSourcesAndGrayLevels("Missing", "Missing", "Missing", "Missing", 1, 1, 1, 1),
              nullptr);
    // Default colours: the overlay table at the call; false flags leave their state out.
    tPointer<cImageButtonImageSet> none(cImageButtonImageSet::createWithDefaultColors("Source", false, false, false, false));
    // With every state left out there is still a set, only an empty one, unlike the null returned
    // for a missing source.
    ASSERT_NE(none.get(), nullptr);
    EXPECT_FALSE(none->hasImages());
    // This entry colours the up state. Its alpha of 0.5 does not reach the picture, where the
    // opaque pixel keeps 255. The down state takes its colour from another entry, still black from
    // SetUp.
    zebUI::OVERLAY_COLORS[2] = zebMath::cColor4<float>(1, 0, 0, 0.5f);
    tPointer<cImageButtonImageSet> defaults(cImageButtonImageSet::createWithDefaultColors("Source", true, true, false, false));
    EXPECT_EQ(visible(defaults->getUpImage()), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(visible(defaults->getDownImage()), (std::vector<int>{0, 0, 0, 255}));
    // The faint pixel takes the full colour and keeps alpha 1; the clear one stays clear.
    EXPECT_EQ(pixelOf(defaults->getUpImage(), 1), (std::vector<int>{255, 0, 0, 1}));
    EXPECT_EQ(pixelOf(defaults->getUpImage(), 0)[3], 0);
}

// Makes every picture in one colour space, whatever the reader asks for.
class cSpaceFactory : public zebImaging::cDefaultImageFactory<unsigned char>
{
public:
    explicit cSpaceFactory(const cColorSpace* space)
        : mSpace(space)
    {
    }
    // The requested space is left unnamed and ignored. Whoever fills the image must therefore go
    // by the space the image really has, which the toggle test below checks with BGRA and BGR.
    tImage* createImage(const cColorSpace*, const int& width, const int& height) override
    {
        return cDefaultImageFactory::createImage(mSpace, width, height);
    }

private:
    // Not owned. The test passes the library's shared colour spaces, which outlive the factory.
    const cColorSpace* mSpace;
};

// Read as BGRA, the source is tinted as usual; read as BGR, it has no alpha and keeps the grey of
// 90 from the file. The four levels of -1 leave their states out, so only checked and unchecked
// have entries.
TEST_F(ImageSetFactoryTest, ToggleSetsFromSourcesReadInTheFactorysLayout)
{
    for (const cColorSpace* space : {cColorSpace::BGRA_COLOR_SPACE.get(), cColorSpace::BGR_COLOR_SPACE.get()}) {
        tPointer<cSpaceFactory> factory(new cSpaceFactory(space));
        tPointer<cImageToggleButtonImageSet> set(
            cImageToggleButtonImageSet::createFromGrayLevels(factory.get(), "Source", 1.0f, 0.0f, -1, -1, -1, -1));
        ASSERT_NE(set.get(), nullptr);
        EXPECT_EQ(set->getEntries()->size(), 2);
        EXPECT_EQ(set->getCheckedImage()->getSampleModel()->getColorSpace(), space);
        if (space->getAlphaIndex() >= 0) {
            EXPECT_EQ(visible(set->getCheckedImage()), (std::vector<int>{255, 255, 255, 255}));
            // A level of 0 is a colour like any other and gives black; it is the -1 levels that
            // leave a state out.
            EXPECT_EQ(visible(set->getUncheckedImage()), (std::vector<int>{0, 0, 0, 255}));
        } else {
            EXPECT_EQ(visible(set->getCheckedImage()), (std::vector<int>{90, 90, 90, 255})) << "copied unchanged";
        }
    }
}

// While the table is all zero, the twelve states have one colour and the cache gives them one
// picture. The second half sets reds of 0, 0.25, 0.5 and 0.75, which become the bytes 0, 63, 127
// and 191, so the states split into four groups.
TEST_F(ImageSetFactoryTest, DefaultColoursShareOnePictureWhileTheOverlayColoursAreEqual)
{
    tPointer<cImageToggleButtonImageSet> black(cImageToggleButtonImageSet::createWithDefaultColors("Source"));
    ASSERT_NE(black.get(), nullptr);
    EXPECT_EQ(black->getEntries()->size(), 12);
    // Holds pointers, so its size is the number of different pictures and not the number of
    // states.
    std::set<const tImage*> pictures;
    for (int k = 0; k < 12; ++k)
        pictures.insert(black->getImage(cImageToggleButtonImageSetType::getValues()->get(k)));
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(visible(*pictures.begin()), (std::vector<int>{0, 0, 0, 255}));
    // Four different colours: checked with the down states, unchecked, indeterminate with the
    // mouse-over states, and the disabled states.
    for (int i = 0; i < 4; ++i)
        zebUI::OVERLAY_COLORS[i] = zebMath::cColor4<float>(0.25f * i, 0, 0, 1);
    tPointer<cImageToggleButtonImageSet> set(cImageToggleButtonImageSet::createWithDefaultColors("Source"));
    EXPECT_EQ(set->getCheckedImage(), set->getDownUncheckedImage());
    EXPECT_EQ(set->getCheckedImage(), set->getDownIndeterminateImage());
    EXPECT_EQ(set->getIndeterminateImage(), set->getMouseOverCheckedImage());
    EXPECT_EQ(set->getDisabledCheckedImage(), set->getDisabledIndeterminateImage());
    EXPECT_NE(set->getUncheckedImage(), set->getCheckedImage());
    pictures.clear();
    for (int k = 0; k < 12; ++k)
        pictures.insert(set->getImage(cImageToggleButtonImageSetType::getValues()->get(k)));
    EXPECT_EQ(pictures.size(), 4u);
}

// The value of a state picks its source. With only the unchecked source present, the four looks of
// unchecked get entries and the checked and indeterminate ones get none.
TEST_F(ImageSetFactoryTest, ToggleSetsWithASourcePerValue)
{
    tColor white(1, 1, 1);
    tPointer<cImageToggleButtonImageSet> only(cImageToggleButtonImageSet::createFromSourcesAndColors(
        "Missing", &white, "Source", &white, "Missing", &white, &white, &white, &white));
    ASSERT_NE(only.get(), nullptr);
    EXPECT_EQ(only->getEntries()->size(), 4);
    EXPECT_NE(only->getUncheckedImage(), nullptr);
    EXPECT_EQ(only->getCheckedImage(), nullptr);
    // Within one source equal colours share a picture; sources never do.
    tPointer<cImageToggleButtonImageSet> both(cImageToggleButtonImageSet::createFromSourcesAndColors(
        "Source", &white, "Other", &white, "Missing", &white, &white, &white, &white));
    EXPECT_EQ(both->getCheckedImage(), both->getDownCheckedImage());
    EXPECT_NE(both->getCheckedImage(), both->getUncheckedImage());
    // As with the button sets, a set for which no source can be read is null and not empty.
    EXPECT_EQ(cImageToggleButtonImageSet::createFromSourcesAndGrayLevels("Missing", "Missing", "Missing", 1, 1, 1, 1, 1,
                                                                         1),
              nullptr);
}

// The first part checks which entries the constructors make, the rest how a state picks its
// picture. The images are filled with the same pixels, so only their pointers tell them apart.
TEST(ImageToggleSetTest, NamedConstructorsAndTheChoiceOfThePicture)
{
    tPointer<cImageToggleButtonImageSet> named(
        new cImageToggleButtonImageSet("ZoomToggled", "ZoomNormal", "", "ZoomToggled"));
    // The fourth name serves as the pressed picture of both checked and unchecked, so four names
    // make five entries, and the pressed indeterminate state gets none.
    EXPECT_EQ(named->getEntries()->size(), 5);
    EXPECT_EQ(named->getImageName(cImageToggleButtonImageSetType::DOWN_UNCHECKED_IMAGE.get())->toStdString(),
              "ZoomToggled");
    EXPECT_EQ(named->getImageName(cImageToggleButtonImageSetType::INDETERMINATE_IMAGE.get())->toStdString(), "");
    EXPECT_EQ(named->findImage(cImageToggleButtonImageSetType::DOWN_INDETERMINATE_IMAGE.get()), nullptr);
    tPointer<cImageToggleButtonImageSet> optional(
        new cImageToggleButtonImageSet(new zebCore::cString("a"), nullptr, nullptr, nullptr));
    // A null name makes no entry, so one name out of four gives a set of one.
    EXPECT_EQ(optional->getEntries()->size(), 1);

    tPointer<tImage> checked(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    tPointer<tImage> unchecked(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    tPointer<cImageToggleButtonImageSet> set(new cImageToggleButtonImageSet(checked.get(), unchecked.get(), nullptr));
    EXPECT_EQ(set->getEntries()->size(), 2);
    // A checked two-state toggle asks for its down picture, pressed or not (kept on purpose).
    EXPECT_EQ(set->getImageForCheckedState(true, true, false, false), nullptr);
    // The arguments are the value, then whether the button is enabled, whether the pointer is over
    // it and whether it is pressed. In the three-state form the value is 0 for unchecked, 1 for
    // checked and 2 for indeterminate.
    EXPECT_EQ(set->getImageForCheckedState(false, true, false, false), unchecked.get());
    // The three-state form falls back to the checked picture.
    EXPECT_EQ(set->getImageForToggleState(1, true, false, false), checked.get());
    // The set does have a picture for unchecked, yet a pressed button does not fall back to it and
    // gets null.
    EXPECT_EQ(set->getImageForToggleState(0, true, false, true), nullptr) << "no down picture for unchecked";
    // Disabled: the disabled picture of the value, whatever the pointer does.
    tPointer<tImage> disabled(makeSource(cColorSpace::RGBA_COLOR_SPACE.get()));
    set->addImage(cImageToggleButtonImageSetType::DISABLED_INDETERMINATE_IMAGE.get(), disabled.get());
    EXPECT_EQ(set->getImageForToggleState(2, false, true, true), disabled.get());
    // The same image now serves a second state. The button in the next check is enabled with the
    // pointer over it, so the image is found as the mouse-over picture and not as a disabled one.
    set->addImage(cImageToggleButtonImageSetType::MOUSE_OVER_UNCHECKED_IMAGE.get(), disabled.get());
    EXPECT_EQ(set->getImageForCheckedState(false, true, true, false), disabled.get());
}

} // namespace
