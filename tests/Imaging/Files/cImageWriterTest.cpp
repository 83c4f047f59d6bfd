/*
 * Pushes one small synthetic picture through the PNG, BMP and JPEG writers and compares what comes
 * back, first through the matching readers and then through ImageMagick's convert. The function
 * rgba() is the one source of expected values: picture() stores them in a chosen colour space and
 * row layout, and the comparisons compute them again at the same coordinates. Writers and readers
 * are reached through function pointers for in-memory streams, and through the factory for files
 * on disk. The last two tests cover which writer an extension selects, what a refused write leaves
 * on disk, and how pictures are found in a bundle.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Files/cImageWriterFactory.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cJPEGImageWriter.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Imaging/Files/cPNGImageWriter.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"
#include "Platform/Bundle.h"

using namespace zebImaging;
using imageFiles::cTemporaryFolder;

// Apart from the helpers of the test files compiled with this one.
namespace imageWriterTestFile {
namespace {

// The width is no power of two, so power-of-two padding really adds bytes: a row of 11 pixels
// grows to 16, which for RGB is 48 bytes instead of 33. Unequal sides also expose swapped axes.
constexpr int W = 11;
constexpr int H = 6;

// The picture's red, green, blue and alpha at (x, y), y from the top.
void rgba(int x, int y, unsigned char* out)
{
    // Red depends on x alone and green on y alone, so a mirrored or flipped picture changes a
    // known channel. The largest values, at (10, 5), are 220, 205 and 205, so the casts never
    // wrap. Keep that in mind when changing W, H or the factors.
    out[0] = static_cast<unsigned char>(20 + 20 * x);
    out[1] = static_cast<unsigned char>(30 + 35 * y);
    out[2] = static_cast<unsigned char>(90 + 9 * x + 5 * y);
    // Alpha falls from 255 at (0, 0) to 70 at (10, 5): it varies from pixel to pixel but never
    // reaches 0.
    out[3] = static_cast<unsigned char>(255 - 17 * x - 3 * y);
}

// The picture in a space, optionally bottom-up and with padded rows.
cImage<unsigned char>* picture(const cColorSpace* space, bool bottomUp, bool padded)
{
    cImage<unsigned char>* image = cDefaultImageFactory<unsigned char>().createImage(space, W, H);
    cSampleModel<unsigned char>* model = image->getSampleModel();
    // The flag and the padding are set before any pixel is stored, because both decide where
    // getPixelAddress() points. Setting the flag after the loop would turn the picture upside
    // down.
    model->getBottomUp()->set(bottomUp);
    if (padded)
        image->setPaddingRules(cPaddingRuleType::POWER_OF_2_PADDING_RULE.get(), cPaddingRuleType::NONE_PADDING_RULE.get());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned char c[4];
            rgba(x, y, c);
            // The model counts rows from the bottom of the picture while rgba() counts from the
            // top, so y = 0 asks for row 5. The model applies its own bottom-up flag, so this line
            // serves both storage orders.
            unsigned char* p = model->getPixelAddress(image->getDataBuffer(), x, H - 1 - y);
            if (space->isRGB()) {
                p[space->getRedIndex()] = c[0];
                p[space->getGreenIndex()] = c[1];
                p[space->getBlueIndex()] = c[2];
            } else {
                // Grey images carry the red ramp; the round-trip test spreads want[0] over green
                // and blue to match.
                p[space->getGrayIndex()] = c[0];
            }
            // A negative index marks a space without alpha.
            if (space->getAlphaIndex() >= 0)
                p[space->getAlphaIndex()] = c[3];
        }
    return image;
}

// Encodes into a buffer that starts out empty and returns a copy of its bytes, so the result does
// not depend on how long the stream or its buffer lives. A failed write is recorded but does not
// stop the function.
std::vector<unsigned char> written(cImageWriter* (*make)(zebIO::cOutputStream*), const cImage<unsigned char>* image)
{
    auto* out = new zebIO::cBufferOutputStream(new zebCore::cBuffer<unsigned char>(0), 0);
    EXPECT_TRUE(make(out)->write(image));
    zebCore::cBuffer<unsigned char>* buffer = out->getBuffer();
    return std::vector<unsigned char>(buffer->getData(), buffer->getData() + buffer->getSize());
}

// Decodes from memory, so the round trip needs no file. The result may be null, which the caller
// checks before using it.
cImage<unsigned char>* readBack(cImageReader* (*make)(zebIO::cInputStream*), const std::vector<unsigned char>& bytes)
{
    auto* buffer = new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(bytes.data()),
                                                       static_cast<int>(bytes.size()), true);
    return make(new zebIO::cBufferInputStream(buffer))->read();
}

// Pairs a writer with the reader for the same format. Plain function pointers are enough because
// the lambdas in the table capture nothing.
struct sFormat
{
    const char* name;
    cImageWriter* (*writer)(zebIO::cOutputStream*);
    cImageReader* (*reader)(zebIO::cInputStream*);
    bool alpha;    // keeps alpha
    int tolerance; // largest difference per component
};

// PNG and BMP must come back exact, alpha included. JPEG has no alpha channel and is lossy, hence
// false and a tolerance above 0. The round-trip test loops over this table, so a new row is tested
// in all spaces and layouts.
const sFormat FORMATS[] = {
    {"png", [](zebIO::cOutputStream* s) -> cImageWriter* { return new cPNGImageWriter(s); },
     [](zebIO::cInputStream* s) -> cImageReader* { return new cPNGImageReader(s); }, true, 0},
    {"bmp", [](zebIO::cOutputStream* s) -> cImageWriter* { return new cBMPImageWriter(s); },
     [](zebIO::cInputStream* s) -> cImageReader* { return new cBMPImageReader(s); }, true, 0},
    // Quality 90 at full colour resolution keeps this smooth picture within 6 of every value.
    {"jpg", [](zebIO::cOutputStream* s) -> cImageWriter* { return new cJPEGImageWriter(s); },
     [](zebIO::cInputStream* s) -> cImageReader* { return new cJPEGImageReader(s); }, false, 6},
};

class ImageWriterTest : public cPoolFixture
{
};

} // namespace

// Runs 3 formats, 7 spaces, 2 row orders and 2 paddings, 84 round trips in all. The layout in
// memory must leave no trace in the decoded picture.
TEST_F(ImageWriterTest, ImagesOfEverySpaceAndLayoutRoundTrip)
{
    const cColorSpace* spaces[] = {cColorSpace::RGB_COLOR_SPACE.get(),  cColorSpace::RGBA_COLOR_SPACE.get(),
                                   cColorSpace::BGR_COLOR_SPACE.get(),  cColorSpace::BGRA_COLOR_SPACE.get(),
                                   cColorSpace::ARGB_COLOR_SPACE.get(), cColorSpace::G_COLOR_SPACE.get(),
                                   cColorSpace::GA_COLOR_SPACE.get()};
    for (const sFormat& f : FORMATS)
        for (const cColorSpace* space : spaces)
            for (bool bottomUp : {false, true})
                for (bool padded : {false, true}) {
                    // The trace names the combination, as in "png ... bottom-up padded"; without
                    // it a failure deep in the loops could not be told from the others.
                    SCOPED_TRACE(std::string(f.name) + " " + space->toString().toStdString() + (bottomUp ? " bottom-up" : "") +
                                 (padded ? " padded" : ""));
                    zebTypes::tPointer<cImage<unsigned char>> image(picture(space, bottomUp, padded));
                    const std::vector<unsigned char> bytes = written(f.writer, image);
                    cImage<unsigned char>* back = readBack(f.reader, bytes);
                    ASSERT_NE(back, nullptr);
                    const bool alpha = f.alpha && space->getAlphaIndex() >= 0;
                    // The readers answer in RGB or RGBA whatever the source was: BGR comes back as
                    // RGB, GA as RGBA with three equal colour channels.
                    ASSERT_EQ(back->getColorSpace(),
                              alpha ? cColorSpace::RGBA_COLOR_SPACE.get() : cColorSpace::RGB_COLOR_SPACE.get());
                    const int channels = alpha ? 4 : 3;
                    // Collecting the worst difference gives one check per picture instead of one
                    // per component.
                    int worst = 0;
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            unsigned char want[4];
                            rgba(x, y, want);
                            if (!space->isRGB())
                                want[1] = want[2] = want[0];
                            // The reader gives the top row first.
                            const unsigned char* got = back->getBytes() + (y * W + x) * channels;
                            // The decoded rows are expected without padding: in RGBA, pixel (2, 1)
                            // starts at byte (11 + 2) * 4 = 52. The subtraction is done in int, so
                            // differences may be negative before abs().
                            for (int k = 0; k < channels; ++k)
                                worst = std::max(worst, std::abs(got[k] - want[k]));
                        }
                    EXPECT_LE(worst, f.tolerance);
                }
}

// An independent decoder catches mistakes that a writer and its own reader would share, such as
// both flipping the rows. It needs ImageMagick's convert command on the machine.
TEST_F(ImageWriterTest, ImageMagickReadsTheWrittenFilesUpright)
{
    cTemporaryFolder folder;
    // BGRA, bottom-up and padded at once: channel order, row order and row length all differ from
    // plain top-down RGB.
    zebTypes::tPointer<cImage<unsigned char>> image(picture(cColorSpace::BGRA_COLOR_SPACE.get(), true, true));
    for (const char* extension : {"png", "jpg", "bmp"}) {
        SCOPED_TRACE(extension);
        const std::string file = folder.file(std::string("out.") + extension);
        cImageWriter* writer = cImageWriterFactory::getImageWriter(zebCore::cStringBase(file));
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->write(image));
        const std::string pam = folder.file("back.pam");
        // A depth of 8 gives one byte per sample, which the offsets below rely on.
        ASSERT_EQ(imageFiles::run({"convert", file, "-depth", "8", "PAM:" + pam}), 0);
        // The PAM's pixels follow its text header; the first is the picture's top-left.
        const std::vector<unsigned char> bytes = imageFiles::readFile(pam);
        const std::string text(bytes.begin(), bytes.end());
        // Seven is the length of the marker with its newline, so start is the first pixel byte.
        const std::size_t start = text.find("ENDHDR\n") + 7;
        // The number of channels depends on whether the decoded file has alpha, and it sets the
        // distance between pixels.
        const int depth = text.find("DEPTH 4") != std::string::npos ? 4 : 3;
        unsigned char want[4];
        rgba(0, 0, want);
        // Only colour is compared, (20, 30, 90) in this corner. The 'j' of "jpg" selects the same
        // tolerance of 6 as in the format table.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(bytes[start + k], want[k], extension[0] == 'j' ? 6 : 0);
        rgba(W - 1, H - 1, want);
        // The bottom-right pixel is number 65 counting from 0: 260 bytes on with four channels,
        // 195 with three. Checking opposite corners shows flips in either direction.
        const std::size_t last = start + static_cast<std::size_t>((H * W - 1) * depth);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(bytes[last + k], want[k], extension[0] == 'j' ? 6 : 0);
    }
}

TEST_F(ImageWriterTest, TheFactoryPicksByExtensionAndAFailedWriteKeepsTheOldFile)
{
    cTemporaryFolder folder;
    // The mixed-case names show that the extension is matched without regard to case; an unknown
    // one yields null.
    EXPECT_NE(dynamic_cast<cBMPImageWriter*>(cImageWriterFactory::getImageWriter(zebCore::cStringBase(folder.file("a.BMP")))),
              nullptr);
    EXPECT_NE(dynamic_cast<cJPEGImageWriter*>(cImageWriterFactory::getImageWriter(zebCore::cStringBase(folder.file("a.Jpeg")))),
              nullptr);
    EXPECT_NE(dynamic_cast<cPNGImageWriter*>(cImageWriterFactory::getImageWriter(zebCore::cStringBase(folder.file("a.png")))),
              nullptr);
    EXPECT_EQ(cImageWriterFactory::getImageWriter(zebCore::cStringBase(folder.file("a.tiff"))), nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();

    const std::string file = folder.file("keep.png");
    // Three bytes that are no PNG stand in for the old file, so any truncation or rewrite would
    // show.
    ASSERT_TRUE(imageFiles::writeFile(file, {1, 2, 3}));
    cImageWriter* writer = cImageWriterFactory::getImageWriter(zebCore::cStringBase(file));
    ASSERT_NE(writer, nullptr);
    EXPECT_FALSE(writer->write(nullptr));
    // Recycling the pool before reading the file brings in whatever the writer does to the file
    // when it is let go, not just what write() does.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(imageFiles::readFile(file), (std::vector<unsigned char>{1, 2, 3}));
    // An empty image is no picture either.
    zebTypes::tPointer<cImage<unsigned char>> empty(
        cDefaultImageFactory<unsigned char>().createImage(cColorSpace::RGB_COLOR_SPACE.get(), 0, 0));
    EXPECT_FALSE(cImageWriterFactory::getImageWriter(zebCore::cStringBase(file))->write(empty));
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(imageFiles::readFile(file), (std::vector<unsigned char>{1, 2, 3}));
}

TEST_F(ImageWriterTest, BundlePicturesPreferTheDoubleResolutionOne)
{
    cTemporaryFolder bundle;
    zebTypes::tPointer<cImage<unsigned char>> image(picture(cColorSpace::RGB_COLOR_SPACE.get(), false, false));
    // An ASSERT inside the lambda leaves only the lambda, not the test. It compiles here because
    // the lambda returns void.
    auto save = [&](const std::string& name) {
        cImageWriter* writer = cImageWriterFactory::getImageWriter(zebCore::cStringBase(bundle.file(name)));
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->write(image));
    };
    save("plain.png");
    save("both.png");
    save("both@2x.png");
    zebPlatform::Bundle::setMainBundlePath(bundle.path());
    // Starts out as true so that the false after loading "plain" must have been written by the
    // call. The "missing" lookup below uses the same trick.
    bool found2x = true;
    EXPECT_NE(cNativeImageLocalization::loadScaledImage("plain", found2x), nullptr);
    EXPECT_FALSE(found2x);
    EXPECT_NE(cNativeImageLocalization::loadImagePreferring2x("both", found2x, nullptr), nullptr);
    EXPECT_TRUE(found2x);
    EXPECT_NE(loadResourceImage("both", found2x), nullptr);
    EXPECT_TRUE(found2x);
    EXPECT_EQ(cNativeImageLocalization::loadScaledImage("missing", found2x), nullptr);
    EXPECT_FALSE(found2x);
    EXPECT_EQ(cNativeImageLocalization::loadImage("../plain"), nullptr);
    cImage<unsigned char>* loaded = cNativeImageLocalization::loadImage("plain");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getDimensions()->x, W);
    // The path was set through a static function and would carry over into later tests, while the
    // folder it names belongs to this one.
    zebPlatform::Bundle::setMainBundlePath("");
}

}  // namespace imageWriterTestFile
