// The named pictures that the controls, the toolbar and the table headers ask the bundle for,
// read from the build tree's bundle as the kit reads them: each is there at single and double
// scale, at its size in points, shows the same shape at both scales, a picture that controls
// colour themselves is a black mask, and the glyphs of one ink are the symbolic pictures. The
// tool itself draws exactly these, and the same bytes at every run.

#include <gtest/gtest.h>

#include "Imaging/support/ImageFiles.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitPicture.h"
#include "Tools/support/DemoBodyTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using zebPlatform::KitImage;
using zebPlatform::KitPicture;

namespace {

struct NamedPicture
{
    const char* name;
    int width;
    int height;
};

// Toolbar buttons' pictures are as large as a button of the large toolbar (38 by 23); the
// small picture of a pull-down's face fits the face of either toolbar (18 by 18).
const NamedPicture PICTURES[] = {
    // The stop button beside progress displays is exactly 14 by 14, its picture too.
    {"StopProgressFreestandingTemplate", 14, 14},
    // The sort indicators of table headers.
    {"NSAscendingSortIndicator", 9, 9},
    {"NSDescendingSortIndicator", 9, 9},
    // Image buttons.
    {"Speaker", 16, 16},
    {"DisabledSpeaker", 16, 16},
    // The toolbar's command buttons, the buttons of the side panels, and the choices of its
    // dataset and view-template pull-downs.
    {"clear", 38, 23},
    {"clearToggled", 38, 23},
    {"reset", 38, 23},
    {"resetToggled", 38, 23},
    {"undo", 38, 23},
    {"undoToggled", 38, 23},
    {"undoDisabled", 38, 23},
    {"redo", 38, 23},
    {"redoToggled", 38, 23},
    {"redoDisabled", 38, 23},
    {"share", 38, 23},
    {"shareToggled", 38, 23},
    // The picture of the dialog that shares the current view.
    {"ShareIcon", 64, 64},
    {"list", 38, 23},
    {"listToggled", 38, 23},
    {"tree", 38, 23},
    {"treeToggled", 38, 23},
    {"fullView", 38, 23},
    {"fullViewToggled", 38, 23},
    {"fullViewSmall", 18, 18},
    {"atlasView", 38, 23},
    {"atlasViewToggled", 38, 23},
    {"atlasViewSmall", 18, 18},
    {"classicView", 38, 23},
    {"classicViewToggled", 38, 23},
    {"classicViewSmall", 18, 18},
    {"crossSectionView", 38, 23},
    {"crossSectionViewToggled", 38, 23},
    {"crossSectionViewSmall", 18, 18},
    {"3dView", 38, 23},
    {"3dViewToggled", 38, 23},
    {"3dViewSmall", 18, 18},
    {"touchView", 38, 23},
    {"touchViewToggled", 38, 23},
    {"touchViewSmall", 18, 18},
    {"male", 38, 23},
    {"maleToggled", 38, 23},
    {"maleSmall", 18, 18},
    {"female", 38, 23},
    {"femaleToggled", 38, 23},
    {"femaleSmall", 18, 18},
    // Tool toggle buttons.
    {"ZoomNormal", 24, 24},
    {"ZoomToggled", 24, 24},
    {"MoveNormal", 24, 24},
    {"MoveToggled", 24, 24},
    {"HighlightNormal", 24, 24},
    {"HighlightToggled", 24, 24},
    {"DissectNormal", 24, 24},
    {"DissectToggled", 24, 24},
    {"RotateNormal", 24, 24},
    {"RotateToggled", 24, 24},
    {"SkinNormal", 24, 24},
    {"SkinToggled", 24, 24},
    {"PlaneNormal", 24, 24},
    {"PlaneToggled", 24, 24},
    {"PlanesNormal", 24, 24},
    {"PlanesToggled", 24, 24},
    {"ArrowKeysNormal", 24, 24},
    {"ArrowKeysToggled", 24, 24},
    // The plane switches of the planes dock, one family per browser type.
    {"AxialPlaneFilledOverlay", 24, 24},
    {"AxialPlaneLeftOverlay", 24, 24},
    {"AxialPlaneRightOverlay", 24, 24},
    {"CoronalPlaneFilledOverlay", 24, 24},
    {"CoronalPlaneLeftOverlay", 24, 24},
    {"CoronalPlaneRightOverlay", 24, 24},
    {"SagittalPlaneFilledOverlay", 24, 24},
    {"SagittalPlaneLeftOverlay", 24, 24},
    {"SagittalPlaneRightOverlay", 24, 24},
    {"ObliquePlaneFilledOverlay", 24, 24},
    {"ObliquePlaneLeftOverlay", 24, 24},
    {"ObliquePlaneRightOverlay", 24, 24},
    // The tools' mouse cursors.
    {"DissectPlusCursor", 24, 24},
    {"DissectMinusCursor", 24, 24},
    {"DissectInvalidCursor", 24, 24},
    {"HighlightPlusCursor", 24, 24},
    {"HighlightMinusCursor", 24, 24},
    {"HighlightInvalidCursor", 24, 24},
    {"RotateLeftRightCursor", 24, 24},
};

// The thumbnails' template pictures (160 by 100, with their view-rectangle files): one per
// template name the thumbnail generator forms.
const char* const THUMBNAILS[] = {
    "fullThumbnailTemplate", "atlasThumbnailTemplate", "classicThumbnailTemplate", "crossSectionThumbnailTemplate",
    "3dThumbnailTemplate", "touchThumbnailTemplate-all", "touchThumbnailTemplate-all_expanded",
    "touchThumbnailTemplate-mpr_3d", "touchThumbnailTemplate-mpr_3d_expanded", "touchThumbnailTemplate-3d_lesson",
    "touchThumbnailTemplate-mpr_lesson", "touchThumbnailTemplate-mpr_lesson_expanded", "touchThumbnailTemplate-3d",
    "touchThumbnailTemplate-mpr", "touchThumbnailTemplate-mpr_expanded", "touchThumbnailTemplate-lesson",
};

void PrintTo(const NamedPicture& picture, std::ostream* out)
{
    *out << picture.name << " " << picture.width << "x" << picture.height;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The bitmap of the picture at exactly that scale, or null.
const KitImage* bitmapAt(const KitPicture& picture, double scale)
{
    for (const auto& image : picture.representations())
        if (image->scale() == scale)
            return image.get();
    return nullptr;
}

class ArtworkTest : public ::testing::TestWithParam<NamedPicture>
{
protected:
    void SetUp() override
    {
        picture = KitPicture::named(GetParam().name);
        ASSERT_NE(picture, nullptr) << "no picture of that name in the bundle";
        single = bitmapAt(*picture, 1);
        twice = bitmapAt(*picture, 2);
        ASSERT_NE(single, nullptr) << "no single-scale picture";
        ASSERT_NE(twice, nullptr) << "no double-scale picture";
    }

    std::shared_ptr<const KitPicture> picture;
    const KitImage* single = nullptr;
    const KitImage* twice = nullptr;
};

TEST_P(ArtworkTest, IsThereAtBothScalesAtItsSize)
{
    const NamedPicture& p = GetParam();
    EXPECT_EQ(picture->size().width, p.width);
    EXPECT_EQ(picture->size().height, p.height);
    EXPECT_EQ(single->pixelWidth(), p.width);
    EXPECT_EQ(single->pixelHeight(), p.height);
    EXPECT_EQ(twice->pixelWidth(), 2 * p.width);
    EXPECT_EQ(twice->pixelHeight(), 2 * p.height);
}

// Each single-scale pixel against the mean of the four double-scale pixels over it: a glyph
// placed or sized by pixels rather than points, or missing at one scale, shows here.
TEST_P(ArtworkTest, ShowsOneShapeAtBothScales)
{
    const NamedPicture& p = GetParam();
    long difference = 0;
    int seen = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const int fine = twice->pixel(2 * x, 2 * y).alpha + twice->pixel(2 * x + 1, 2 * y).alpha +
                             twice->pixel(2 * x, 2 * y + 1).alpha + twice->pixel(2 * x + 1, 2 * y + 1).alpha;
            const int coarse = single->pixel(x, y).alpha;
            difference += std::abs(4 * coarse - fine);
            seen += coarse > 0 ? 1 : 0;
        }
    EXPECT_GT(seen, 0) << "the picture is empty";
    EXPECT_LT(seen, p.width * p.height) << "the picture covers all of its square";
    // Edges are smoothed differently at the two scales; the shapes themselves agree.
    EXPECT_LT(double(difference) / (4.0 * 255.0 * p.width * p.height), 0.03);
}

INSTANTIATE_TEST_SUITE_P(Bundle, ArtworkTest, ::testing::ValuesIn(PICTURES),
                         [](const ::testing::TestParamInfo<NamedPicture>& info) { return std::string(info.param.name); });

// Pictures that a control or an image set paints in its own colour (a "Template" name, the
// plane switches' silhouettes) are black with alpha; the light stop button inverts the stop
// picture's colours, which makes it white.
TEST(ArtworkMaskTest, MasksAreBlack)
{
    int masks = 0;
    for (const NamedPicture& p : PICTURES) {
        const std::string name = p.name;
        if (!endsWith(name, "Template") && !endsWith(name, "Overlay"))
            continue;
        SCOPED_TRACE(name);
        ++masks;
        std::shared_ptr<const KitPicture> picture = KitPicture::named(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->isTemplate(), endsWith(name, "Template"));
        for (const auto& image : picture->representations()) {
            int coloured = 0;
            for (int y = 0; y < image->pixelHeight(); ++y)
                for (int x = 0; x < image->pixelWidth(); ++x) {
                    const zebPlatform::KitPixel px = image->pixel(x, y);
                    coloured += px.alpha > 0 && px.red + px.green + px.blue > 0 ? 1 : 0;
                }
            EXPECT_EQ(coloured, 0) << "pixels not black at scale " << image->scale();
        }
    }
    EXPECT_EQ(masks, 13);
}

// The bundle lists its glyphs as symbolic, and the kit takes each for a picture of one ink (a
// dark theme recolours them); the masks, the plane switches' silhouettes and the cursors it does
// not list, and they keep their colours.
TEST(ArtworkSymbolicTest, TheGlyphsOfOneInkAreTheSymbolicPictures)
{
    int symbolic = 0;
    for (const NamedPicture& p : PICTURES) {
        const std::string name = p.name;
        SCOPED_TRACE(name);
        std::shared_ptr<const KitPicture> picture = KitPicture::named(name);
        ASSERT_NE(picture, nullptr);
        const bool glyph = !endsWith(name, "Template") && !endsWith(name, "Overlay") && !endsWith(name, "Cursor");
        EXPECT_EQ(picture->ink().has_value(), glyph);
        symbolic += glyph ? 1 : 0;
    }
    EXPECT_EQ(symbolic, 63);
}

// Two runs of the tool into folders of their own: each writes a single- and a double-scale file
// of every picture listed above and of the product picture, the cursors' definitions, the list of
// the symbolic pictures and the bundle's documents, nothing else; both write the same bytes, and so did the build that made the bundle.
TEST(ArtworkToolTest, DrawsEveryListedPictureAndTheSameBytesAtEveryRun)
{
    using namespace demobodyTest;
    TemporaryFolder first, second;
    ASSERT_EQ(imageFiles::run({ZEB_ARTWORK_TOOL, "--out", first.path().string()}), 0);
    ASSERT_EQ(imageFiles::run({ZEB_ARTWORK_TOOL, "--out", second.path().string()}), 0);
    std::vector<std::string> listed;
    for (const NamedPicture& p : PICTURES) {
        listed.push_back(std::string(p.name) + ".png");
        listed.push_back(std::string(p.name) + "@2x.png");
    }
    for (const char* name : THUMBNAILS)
        for (const char* end : {".png", "@2x.png", ".json"})
            listed.push_back(std::string(name) + end);
    listed.push_back("CustomCursors.xml");
    listed.push_back("SymbolicPictures.txt");
    listed.push_back("About.png");
    listed.push_back("About@2x.png");
    // The documents: the agreement as HTML and PDF, the what's-new and acknowledgments pages.
    listed.push_back("Acknowledgments.html");
    listed.push_back("Halvane Labs, Inc. End User License Agreement.html");
    listed.push_back("Halvane Labs, Inc. End User License Agreement.pdf");
    listed.push_back("whats-new/index.html");
    std::sort(listed.begin(), listed.end());
    const std::vector<std::string> drawn = filesBelow(first.path());
    EXPECT_EQ(drawn, listed);
    EXPECT_EQ(filesBelow(second.path()), drawn);
    for (const std::string& file : drawn) {
        const std::vector<std::uint8_t> bytes = readBytes(first.path() / file);
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_TRUE(readBytes(second.path() / file) == bytes) << file << " differs between two runs";
        EXPECT_TRUE(readBytes(demoFolder() / file) == bytes) << file << " differs from the bundle's";
    }
}

// The application icon alone: the desktop's three sizes, each the same bytes at every run and
// as the build's icon themes hold them.
TEST(ArtworkToolTest, DrawsTheApplicationIconAtTheDesktopsSizes)
{
    using namespace demobodyTest;
    TemporaryFolder first, second;
    ASSERT_EQ(imageFiles::run({ZEB_ARTWORK_TOOL, "--icons", first.path().string()}), 0);
    ASSERT_EQ(imageFiles::run({ZEB_ARTWORK_TOOL, "--icons", second.path().string()}), 0);
    const std::vector<std::string> listed = {"hicolor/128x128/apps/net.halvane.Pelorin.png",
                                             "hicolor/256x256/apps/net.halvane.Pelorin.png",
                                             "hicolor/48x48/apps/net.halvane.Pelorin.png"};
    EXPECT_EQ(filesBelow(first.path()), listed);
    for (const std::string& file : listed) {
        const std::vector<std::uint8_t> bytes = readBytes(first.path() / file);
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_TRUE(readBytes(second.path() / file) == bytes) << file << " differs between two runs";
        EXPECT_TRUE(readBytes(demoFolder().parent_path() / "icons" / file) == bytes) << file << " differs from the build's";
    }
}

} // namespace
