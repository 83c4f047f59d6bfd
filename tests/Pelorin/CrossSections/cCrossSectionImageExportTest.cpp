// The exported cross sections: the highlight composited over the slice with the label mask,
// the integer resample to the voxels' aspect, and the files read back by libpng and libjpeg;
// JPEG and BMP without alpha, and a failed write reported.

#include <gtest/gtest.h>

#include <filesystem>

#include "Core/Application/cErrorListener.h"
#include "Pelorin/CrossSections/cCrossSectionImageExport.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/PictureFiles.h"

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

} // namespace imageExportTest
