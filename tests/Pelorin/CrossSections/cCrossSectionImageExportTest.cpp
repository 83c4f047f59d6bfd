// The exported cross sections: the highlight composited over the slice with the label mask,
// the integer resample to the voxels' aspect, and the files read back by libpng and libjpeg;
// JPEG and BMP without alpha, a failed write reported, and the saved cross sections of the demo
// body matching what their views show.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "Core/Application/cErrorListener.h"
#include "Imaging/Color/cPixelConversion.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaActionListener.h"
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"
#include "Pelorin/CrossSections/cCrossSectionImageExport.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Pelorin/support/PictureFiles.h"
#include "UI/Application/cApplication.h"
#include "UI/Windows/cFrame.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace imageExportTest {

using pictureFiles::readJPEG;
using pictureFiles::readPNG;
using pictureFiles::sPicture;

// Hears the errors of a producer.
class cErrorLog : public zebCore::cErrorListener
{
public:
    bool errorOccurred(zebCore::cError* error) override
    {
        errors.push_back(error);
        return true;
    }
    std::vector<tPointer<zebCore::cError>> errors;
};

class ImageExportTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("xsect-export-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        CrossSectionFixture::TearDown();
    }
    std::string file(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// A 4 x 2 slice: (10x, 20 row, 30) opaque; a highlight red at x 1 and 2 (alpha 255), clear
// elsewhere; labels 0 in column 3.
zebImaging::cImage<unsigned char>* slice()
{
    return crossSectionTest::colorImage(4, 2, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), [](int x, int row) {
        return std::vector<int>{10 * x, 20 * row, 30};
    });
}

zebImaging::cImage<unsigned char>* highlight()
{
    return crossSectionTest::colorImage(4, 2, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int x, int) {
        return x == 1 || x == 2 ? std::vector<int>{255, 0, 0, 255} : std::vector<int>{0, 0, 0, 0};
    });
}

zebImaging::cImage<short>* labels()
{
    return crossSectionTest::labelImage(4, 2, [](int x, int) { return static_cast<short>(x == 3 ? 0 : 5); });
}

TEST_F(ImageExportTest, TheCompositeBlendsTheHighlightAndMasksOutsideTheBody)
{
    tPointer<zebImaging::cImage<unsigned char>> s(slice()), h(highlight());
    tPointer<zebImaging::cImage<short>> l(labels());
    const float weight = 100.0f / 255.0f;
    tPointer<zebImaging::cImage<unsigned char>> out(cCrossSectionImageExport::composite(h, s, weight, l));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->getColorSpace(), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    EXPECT_EQ(crossSectionTest::pixelOf(out, 0, 1), (std::vector<int>{0, 20, 30, 255}));
    const auto blend = [weight](int hv, int sv) { return static_cast<int>(hv * weight + sv * (1 - weight)); };
    EXPECT_EQ(crossSectionTest::pixelOf(out, 1, 0),
              (std::vector<int>{blend(255, 10), blend(0, 0), blend(0, 30), 255}));
    EXPECT_EQ(crossSectionTest::pixelOf(out, 3, 0)[3], 0); // label 0: transparent
    // Images of other sizes or without RGB make nothing.
    tPointer<zebImaging::cImage<short>> small(crossSectionTest::labelImage(3, 2, [](int, int) { return short(1); }));
    EXPECT_FALSE(tPointer<zebImaging::cImage<unsigned char>>(cCrossSectionImageExport::composite(h, s, weight, small)));
}

TEST_F(ImageExportTest, TheResampleWeighsTheFourNeighboursInIntegers)
{
    tPointer<zebImaging::cImage<unsigned char>> s(slice());
    tPointer<zebImaging::cImage<unsigned char>> tall(cCrossSectionImageExport::resample(s, 0.5f, 1.5f));
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->getDimensions()->x, 2);
    EXPECT_EQ(tall->getDimensions()->y, 3);
    // Output (1, 1) samples (2, 2/3): between rows 0 and 1 of column 2 (and 3).
    const float fy = 1 / 1.5f;
    const int top = static_cast<int>((1 - 0.0f) * (1 - fy) * 256);
    const int bottom = static_cast<int>((1 - 0.0f) * fy * 256);
    EXPECT_EQ(crossSectionTest::pixelOf(tall, 1, 1)[1], (0 * top + 20 * bottom) >> 8);
    EXPECT_EQ(crossSectionTest::pixelOf(tall, 1, 1)[0], (20 * top + 20 * bottom) >> 8);
    // The last row repeats at the edge.
    // Output (0, 2) samples row 4/3: rows 1 and 2, the second repeating the last (weights 170, 85).
    EXPECT_EQ(crossSectionTest::pixelOf(tall, 0, 2)[1], (20 * 170 + 20 * 85) >> 8);
    EXPECT_FALSE(tPointer<zebImaging::cImage<unsigned char>>(cCrossSectionImageExport::resample(s, 0, 1)));
}

TEST_F(ImageExportTest, ExportedFilesReadBackWithTheirPixelsJPEGAndBMPWithoutAlpha)
{
    tPointer<zebImaging::cImage<unsigned char>> s(slice()), h(highlight());
    tPointer<zebImaging::cImage<short>> l(labels());
    tPointer<zebImaging::cImage<unsigned char>> out(cCrossSectionImageExport::composite(h, s, 100.0f / 255.0f, l));
    ASSERT_TRUE(cCrossSectionImageExport::write(out, zebCore::cString(file("slice.PNG")), nullptr));
    const sPicture png = readPNG(file("slice.PNG"));
    ASSERT_EQ(png.channels, 4);
    ASSERT_EQ(png.width, 4);
    // Rows go top first: the image's stored rows are top down.
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(png.at(x, row), crossSectionTest::pixelOf(out, x, row)) << x << "," << row;

    ASSERT_TRUE(cCrossSectionImageExport::write(out, zebCore::cString(file("slice.jpeg")), nullptr));
    const sPicture jpeg = readJPEG(file("slice.jpeg"));
    EXPECT_EQ(jpeg.channels, 3);
    EXPECT_EQ(jpeg.width, 4);
    EXPECT_NEAR(jpeg.at(0, 1)[2], 30, 12);

    ASSERT_TRUE(cCrossSectionImageExport::write(out, zebCore::cString(file("slice.bmp")), nullptr));
    std::FILE* bmp = std::fopen(file("slice.bmp").c_str(), "rb");
    ASSERT_NE(bmp, nullptr);
    unsigned char header[30] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof(header), bmp), sizeof(header));
    std::fclose(bmp);
    EXPECT_EQ(header[28], 24) << "bits per pixel: RGB, no alpha";
}

TEST_F(ImageExportTest, AFailedWriteIsReportedToTheUser)
{
    tPointer<zebImaging::cImage<unsigned char>> s(slice());
    tPointer<zebCore::cErrorProducer> reporter(new zebCore::cErrorProducer());
    tPointer<cErrorLog> log(new cErrorLog());
    reporter->addErrorListener(log);
    // A folder stands where the file should go: nothing can be written there.
    std::filesystem::create_directories(folder / "taken.png");
    EXPECT_FALSE(cCrossSectionImageExport::write(s, zebCore::cString(file("taken.png")), reporter));
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(dynamic_cast<cPelorinError*>(log->errors[0].get()), nullptr) << "an error the user sees";
    // Another extension writes nothing and is no write failure.
    EXPECT_FALSE(cCrossSectionImageExport::write(s, zebCore::cString(file("slice.tif")), reporter));
    EXPECT_EQ(log->errors.size(), 1u);
}

TEST_F(ImageExportTest, ThePixelAspectOfEachOrientation)
{
    tPointer<zebImaging::cVolume> volume(crossSectionTest::demoVolume("zebImaging::cColor6BitVolume", "color.c6bv"));
    tPointer<zebMath::cVector3<float>> voxel(new zebMath::cVector3<float>(0.5f, 0.5f, 1.5f));
    // Read first: at its check-in the file's own scale replaces one given earlier.
    ASSERT_NE(volume->getScale(), nullptr);
    volume->setScale(voxel);
    float sx = 0, sy = 0;
    cCrossSectionImageExport::pixelAspect(volume, zebImaging::cVolumeBrowserType::AXIAL, sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_FLOAT_EQ(sy, 1);
    cCrossSectionImageExport::pixelAspect(volume, zebImaging::cVolumeBrowserType::CORONAL, sx, sy);
    EXPECT_FLOAT_EQ(sy, 3);
    cCrossSectionImageExport::pixelAspect(volume, zebImaging::cVolumeBrowserType::OBLIQUE, sx, sy);
    EXPECT_FLOAT_EQ(sy, 1);
}

// Keeps, at each image the view draws, its pixels as pictured (top row first, RGBA) and the
// stored row each picture row comes from.
class cPictureLog : public dissectionTest::cRecordingGraphics
{
public:
    using cRecordingGraphics::cRecordingGraphics;
    struct sLayer
    {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        std::vector<int> storedRow;
    };
    void drawImage(zebImaging::cImage<unsigned char>* image, const zebUI::cImageDrawOptions& options) override
    {
        cRecordingGraphics::drawImage(image, options);
        sLayer layer;
        layer.width = image->getDimensions()->x;
        layer.height = image->getDimensions()->y;
        zebImaging::cPixelConversion::tConverter convert = zebImaging::cPixelConversion::getConverter(
            zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), image->getColorSpace());
        for (int y = 0; y < layer.height; ++y) {
            const int from = layer.height - 1 - y;
            layer.storedRow.push_back(image->getSampleModel()->getStoredRow(from));
            const unsigned char* row = image->getSampleModel()->getRowAddress(image->getDataBuffer(), from);
            for (int x = 0; x < layer.width; ++x) {
                unsigned char p[4] = {0, 0, 0, 255};
                convert(p, row + x * image->getPixelStride(), 255);
                layer.rgba.insert(layer.rgba.end(), p, p + 4);
            }
        }
        layers.push_back(std::move(layer));
    }
    std::vector<sLayer> layers;
};

// The main window's cross sections over the demo body, each saved as the user saves it with a
// structure highlighted in its colour-table colour: the file shows what the view shows, top row
// first, the highlight on the structure's own pixels, standing clearly off the slice's colours
// there, and the label mask on the slice's.
TEST_F(ImageExportTest, TheSavedCrossSectionsShowTheViewsPicture)
{
    tPointer<cPelorinDataset> body(dissectionTest::demoBody());
    ASSERT_TRUE(body);
    body->setColorTable(dissectionTest::demoColorTable());
    ASSERT_NE(body->getColorTable(), nullptr);
    tPointer<cUIManager> areas(new cUIManager(new zebUI::cFrame(zebCore::cString("Main"))));
    application->setUIManager(areas);
    showDataset(body);
    const char* names[] = {"axial", "coronal", "sagittal"};
    int index = 0;
    for (cCrossSectionArea* area : {areas->getAxialCrossSectionArea(), areas->getCoronalCrossSectionArea(),
                                    areas->getSagittalCrossSectionArea()}) {
        cCrossSectionAreaController* controller = area->getController();
        zebImaging::cThreadedVolumeDatasetBrowser* browser = controller->getVolumeDatasetBrowser();
        SCOPED_TRACE(names[index++]);
        browser->getEnabled()->set(true);
        // The middle slice, through the body in every orientation.
        zebUtilities::cBoundedRangeModel<int>* range = controller->getSliceRange();
        ASSERT_TRUE(waitFor([&] { return range->getMaximum()->get() > 0; }));
        range->getValue()->set((range->getMinimum()->get() + range->getMaximum()->get()) / 2);
        zebImaging::cImage<short>* labels = nullptr;
        auto labelAt = [&](int x, int stored) {
            return static_cast<int>(labels->getDataBuffer()->getData()[stored * (labels->getRowStride() / 2) + x]);
        };
        // The slice finished: its labels hold the body.
        ASSERT_TRUE(waitFor([&] {
            labels = browser->getIdentifiableObjectImage();
            if (browser->getColorImage() == nullptr || labels == nullptr)
                return false;
            for (int i = 0; i < labels->getDataBuffer()->getCount(); ++i)
                if (labels->getDataBuffer()->getData()[i] != 0)
                    return true;
            return false;
        }));
        const int width = labels->getDimensions()->x, height = labels->getDimensions()->y;
        // The structure met first from one edge, so a picture upside down shows.
        int chosen = 0;
        for (int stored = 0; stored < height && chosen == 0; ++stored)
            for (int x = 0; x < width && chosen == 0; ++x)
                chosen = labelAt(x, stored);
        ASSERT_GT(chosen, 0);
        body->getIdentifiableObjectStateModel()->setObjectSelected(chosen, true, false);
        ASSERT_TRUE(waitFor([&] { return controller->getHighlightController()->getHighlightImage() != nullptr; }));
        waitFor([] { return false; }, 200);

        auto* view = dynamic_cast<cCrossSectionView2D*>(area->getView());
        ASSERT_NE(view, nullptr);
        cPictureLog log(800, 600);
        view->paintCrossSection(&log);
        ASSERT_EQ(log.layers.size(), 2u) << "the slice and its highlight";
        const cPictureLog::sLayer& slice = log.layers[0];
        const cPictureLog::sLayer& highlight = log.layers[1];
        ASSERT_EQ(slice.width, width);
        ASSERT_EQ(slice.height, height);
        ASSERT_EQ(slice.storedRow, highlight.storedRow) << "the view lays both layers row on row";

        // The view's picture composited as the export does, then stretched to the voxels' aspect.
        const float weight = 100.0f / 255.0f;
        tPointer<zebImaging::cImage<unsigned char>> expected(crossSectionTest::colorImage(
            width, height, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [&](int x, int y) {
                const unsigned char* s = &slice.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                const unsigned char* h = &highlight.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                std::vector<int> p(4);
                for (int c = 0; c < 4; ++c)
                    p[c] = s[3] == 0 ? h[c]
                           : h[3] == 0 ? s[c]
                                       : static_cast<int>(h[c] * weight + s[c] * (1 - weight));
                p[3] = labelAt(x, slice.storedRow[y]) != 0 ? 255 : 0;
                return p;
            }));
        expected->getSampleModel()->getBottomUp()->set(false);
        float sx = 1, sy = 1;
        cCrossSectionImageExport::pixelAspect(browser->getVolumeDataset()->getColorVolume(), browser->getBrowserType(),
                                              sx, sy);
        if (sx != 1 || sy != 1)
            expected = cCrossSectionImageExport::resample(expected, sx, sy);
        ASSERT_TRUE(expected);

        const std::string path = file("section.png");
        ASSERT_TRUE(area->getActionListener()->exportImage(zebCore::cString(path)));
        const sPicture saved = readPNG(path);
        ASSERT_EQ(saved.width, expected->getDimensions()->x);
        ASSERT_EQ(saved.height, expected->getDimensions()->y);
        ASSERT_EQ(saved.channels, 4);
        int rowsMatching = 0, tinted = 0;
        for (int y = 0; y < saved.height; ++y) {
            bool same = true;
            for (int x = 0; x < saved.width; ++x)
                same = same && saved.at(x, y) == crossSectionTest::pixelOf(expected, x, y);
            rowsMatching += same ? 1 : 0;
        }
        // The blend moves a tinted pixel off the slice's by the weight of the difference.
        int strayTint = 0, standing = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned char* s = &slice.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                const unsigned char* h = &highlight.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                if (h[3] == 0)
                    continue;
                ++tinted;
                strayTint += labelAt(x, slice.storedRow[y]) != chosen ? 1 : 0;
                int apart = 0;
                for (int c = 0; c < 3; ++c)
                    apart = std::max(apart, std::abs(h[c] - s[c]));
                standing += apart * weight > 24 ? 1 : 0;
            }
        EXPECT_GT(tinted, 0) << "the structure shows highlighted";
        EXPECT_EQ(strayTint, 0) << "the highlight lies on the structure's own pixels";
        EXPECT_GT(standing, tinted * 9 / 10) << standing << " of " << tinted << " highlighted pixels stand out";
        EXPECT_EQ(rowsMatching, saved.height) << "every row where the view shows it";
        body->getIdentifiableObjectStateModel()->setObjectSelected(chosen, false, false);
        browser->stop();
    }
    hideDatasets();
    application->setUIManager(nullptr);
}

} // namespace imageExportTest
