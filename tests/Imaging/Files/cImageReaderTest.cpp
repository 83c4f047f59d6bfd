/*
 * Checks the PNG, JPEG and BMP readers and the factory that chooses among them. A picture computed
 * by pixel() is written as a PAM file, ImageMagick's convert turns it into the format under test,
 * and the image read back is compared with the same formula, so no sample files are needed. The
 * other tests cut, alter or slow down such files, through buffers and cShapedStream, and expect
 * either the same picture or null. Tests that make files this way need the convert program and
 * stop when it fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Files/cImageReaderFactory.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "IO/support/IOTestSupport.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"

using namespace zebImaging;
using imageFiles::cTemporaryFolder;

namespace {

// The width is odd, so rows of three-byte pixels (39 bytes) are not a multiple of four and BMP row
// padding is exercised.
constexpr int W = 13;
constexpr int H = 7;

// The test picture: smooth in colour (so that JPEG keeps it close) and different at every pixel.
void pixel(int x, int y, int channels, bool binaryAlpha, unsigned char* out)
{
    // All values stay inside a byte over the 13 x 7 picture: red ends at 190, green at 200, blue
    // at 202, and the smooth alpha falls no lower than 117. Enlarging W or H can make the casts
    // wrap.
    const int r = 10 + 15 * x;
    const int g = 20 + 30 * y;
    const int b = 100 + 5 * x + 7 * y;
    const int alpha = binaryAlpha ? ((x + y) % 3 == 0 ? 0 : 255) : 255 - 10 * x - 3 * y;
    if (channels <= 2) {
        // Two-valued grey is a chessboard of 0 and 255; otherwise grey follows the red ramp. The
        // alpha pattern has a period of three instead of two, so grey and alpha do not coincide.
        out[0] = static_cast<unsigned char>(binaryAlpha ? ((x + y) % 2 ? 255 : 0) : r);
        if (channels == 2)
            out[1] = static_cast<unsigned char>(alpha);
        return;
    }
    out[0] = static_cast<unsigned char>(r);
    out[1] = static_cast<unsigned char>(g);
    out[2] = static_cast<unsigned char>(b);
    if (channels == 4)
        out[3] = static_cast<unsigned char>(alpha);
}

// Rows run from top to bottom without padding, the layout the tests also expect of the images they
// compare.
std::vector<unsigned char> picture(int channels, bool binary)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(W * H * channels));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            pixel(x, y, channels, binary, &pixels[static_cast<std::size_t>((y * W + x) * channels)]);
    return pixels;
}

class ImageReaderTest : public cPoolFixture
{
protected:

    // The test picture as source.pam, and made by ImageMagick into f.png, f.jpg and f.bmp.
    static bool writeTestFiles(const cTemporaryFolder& folder)
    {
        const std::string source = folder.file("source.pam");
        // The PAM file has to come first, since the three conversions read it. The chain stops at
        // the first step that fails and the whole answers false.
        return imageFiles::writePAM(source, W, H, 3, picture(3, false))
               && imageFiles::run({"convert", source, "PNG24:" + folder.file("f.png")}) == 0
               && imageFiles::run({"convert", source, "-quality", "90", "JPEG:" + folder.file("f.jpg")}) == 0
               && imageFiles::run({"convert", source, "BMP3:" + folder.file("f.bmp")}) == 0;
    }

    // Takes the maker as a function pointer, so one helper serves the three formats. The result is
    // null when the reader refuses the file.
    cImage<unsigned char>* readFile(const std::string& path, cImageReader* (*make)(zebIO::cInputStream*))
    {
        auto* stream = new zebIO::cFileInputStream(zebCore::cStringBase(path));
        return make(stream)->read();
    }
};

// Plain functions give the three constructors one common signature, which the tables of cases
// below can store.
cImageReader* png(zebIO::cInputStream* s) { return new cPNGImageReader(s); }
cImageReader* jpeg(zebIO::cInputStream* s) { return new cJPEGImageReader(s); }
cImageReader* bmp(zebIO::cInputStream* s) { return new cBMPImageReader(s); }

struct sCase
{
    const char* name;
    int sourceChannels;  // of the PAM given to convert
    bool binary;         // two-valued grey or alpha (palettes and 1-bit files keep them exactly)
    std::vector<std::string> options;
    std::string output;  // "PNG24:x.png" and so on
    // BMP cases use -1 as well; any negative value skips the check of the PNG header.
    int colorType;       // expected PNG header, -1 for JPEG
    int bitDepth;
    int interlace;
    int tolerance;       // largest difference per component
    // Grey files are expected to come out as RGB, or as RGBA when they carry alpha, so this can
    // differ from sourceChannels.
    int channels;        // of the image read
};

// Lossless cases demand exact values. The palette cases can too, because the picture has only 13 *
// 7 = 91 pixels and so fits a palette of 256 colours. The JPEG cases allow a small difference; the
// colour ones also turn off chroma subsampling with 1x1, which would otherwise blur colours
// between neighbours.
std::vector<sCase> cases()
{
    return {
        {"rgb", 3, false, {}, "PNG24:f.png", 2, 8, 0, 0, 3},
        {"rgba", 4, false, {}, "PNG32:f.png", 6, 8, 0, 0, 4},
        {"grey", 1, false, {"-define", "png:color-type=0", "-define", "png:bit-depth=8"}, "PNG:f.png", 0, 8, 0, 0, 3},
        {"grey alpha", 2, false, {"-define", "png:color-type=4", "-define", "png:bit-depth=8"}, "PNG:f.png", 4, 8, 0, 0, 4},
        {"grey 1-bit", 1, true, {"-define", "png:color-type=0", "-define", "png:bit-depth=1"}, "PNG:f.png", 0, 1, 0, 0, 3},
        {"palette", 3, false, {}, "PNG8:f.png", 3, 8, 0, 0, 3},
        {"palette with transparency", 4, true, {}, "PNG8:f.png", 3, 8, 0, 0, 4},
        {"rgb 16-bit", 3, false, {}, "PNG48:f.png", 2, 16, 0, 0, 3},
        {"rgba 16-bit", 4, false, {}, "PNG64:f.png", 6, 16, 0, 0, 4},
        {"grey 16-bit", 1, false, {"-depth", "16", "-define", "png:color-type=0", "-define", "png:bit-depth=16"},
         "PNG:f.png", 0, 16, 0, 0, 3},
        {"interlaced", 4, false, {"-interlace", "PNG"}, "PNG32:f.png", 6, 8, 1, 0, 4},
        {"jpeg", 3, false, {"-quality", "100", "-sampling-factor", "1x1"}, "JPEG:f.jpg", -1, 0, 0, 6, 3},
        {"jpeg progressive", 3, false, {"-quality", "100", "-sampling-factor", "1x1", "-interlace", "JPEG"},
         "JPEG:f.jpg", -1, 0, 0, 6, 3},
        {"jpeg grey", 1, false, {"-quality", "100", "-type", "Grayscale"}, "JPEG:f.jpg", -1, 0, 0, 4, 3},
        {"jpeg cmyk", 3, false, {"-quality", "100", "-sampling-factor", "1x1", "-colorspace", "CMYK"}, "JPEG:f.jpg",
         -1, 0, 0, 8, 3},
        {"bmp", 3, false, {}, "BMP3:f.bmp", -1, 0, 0, 0, 3},
        {"bmp with alpha", 4, false, {}, "BMP:f.bmp", -1, 0, 0, 0, 4},
        {"bmp palette", 3, false, {"-type", "Palette"}, "BMP3:f.bmp", -1, 0, 0, 0, 3},
    };
}

} // namespace

TEST_F(ImageReaderTest, FilesMadeByImageMagickReadWithTheRightPixels)
{
    for (const sCase& c : cases()) {
        SCOPED_TRACE(c.name);
        cTemporaryFolder folder;
        const std::string source = folder.file("source.pam");
        ASSERT_TRUE(imageFiles::writePAM(source, W, H, c.sourceChannels, picture(c.sourceChannels, c.binary)));
        // "PNG24:f.png" is split into "PNG24:" and "f.png", so that the folder can be put between
        // them. The prefix, not the extension, decides what convert writes.
        const std::string format = c.output.substr(0, c.output.find(':') + 1);
        const std::string file = folder.file(c.output.substr(c.output.find(':') + 1));
        std::vector<std::string> command = {"convert", source};
        command.insert(command.end(), c.options.begin(), c.options.end());
        command.push_back(format + file);
        ASSERT_EQ(imageFiles::run(command), 0) << "ImageMagick's convert (Debian package imagemagick) is needed";

        const std::vector<unsigned char> bytes = imageFiles::readFile(file);
        if (c.colorType >= 0) {
            // The file is of the type the case is about.
            ASSERT_GT(bytes.size(), 29u);
            // In a PNG, 8 bytes of signature and 8 of chunk length and type come before the header
            // data. Width is then at 16, height at 20, bit depth at 24, colour type at 25 and
            // interlace at 28.
            EXPECT_EQ(bytes[24], c.bitDepth);
            EXPECT_EQ(bytes[25], c.colorType);
            EXPECT_EQ(bytes[28], c.interlace);
        }
        cImageReader* (*make)(zebIO::cInputStream*) =
            file.ends_with(".png") ? &png : file.ends_with(".jpg") ? &jpeg : &bmp;
        cImage<unsigned char>* image = readFile(file, make);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->getDimensions()->x, W);
        ASSERT_EQ(image->getDimensions()->y, H);
        // Expected of BMP too, whose files usually store the bottom row first: the reader has to
        // deliver the rows from the top.
        EXPECT_FALSE(image->isBottomUp());
        EXPECT_EQ(image->getColorSpace(),
                  c.channels == 4 ? cColorSpace::RGBA_COLOR_SPACE.get() : cColorSpace::RGB_COLOR_SPACE.get());
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                unsigned char expected[4];
                pixel(x, y, c.sourceChannels, c.binary, expected);
                unsigned char wanted[4];
                // A grey source must come back with the same value in all three colour channels,
                // and opaque when it had no alpha.
                if (c.sourceChannels <= 2) {
                    wanted[0] = wanted[1] = wanted[2] = expected[0];
                    wanted[3] = c.sourceChannels == 2 ? expected[1] : 255;
                } else {
                    std::copy(expected, expected + 4, wanted);
                    if (c.sourceChannels == 3)
                        wanted[3] = 255;
                }
                // Assumes rows without padding, W * channels bytes apart.
                const unsigned char* got = image->getBytes() + (y * W + x) * c.channels;
                for (int k = 0; k < c.channels; ++k) {
                    // Fully transparent pixels may carry any colour.
                    if (c.channels == 4 && k < 3 && wanted[3] == 0)
                        continue;
                    // Only the largest difference is kept, so a failure reports one number for the
                    // whole picture. Alpha is compared even where the colour is skipped.
                    worst = std::max(worst, std::abs(got[k] - wanted[k]));
                }
            }
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST_F(ImageReaderTest, DamagedAndHostileFilesReadAsNull)
{
    cTemporaryFolder folder;
    ASSERT_TRUE(writeTestFiles(folder));

    // Reads from memory, so each damaged variant can be tried without writing another file.
    auto readBytes = [](std::vector<unsigned char> bytes, cImageReader* (*make)(zebIO::cInputStream*)) {
        auto* buffer = new zebCore::cBuffer<unsigned char>(bytes.data(), static_cast<int>(bytes.size()), true);
        return make(new zebIO::cBufferInputStream(buffer))->read();
    };
    struct sKind
    {
        const char* file;
        cImageReader* (*make)(zebIO::cInputStream*);
    };
    for (const sKind& kind : {sKind{"f.png", &png}, sKind{"f.jpg", &jpeg}, sKind{"f.bmp", &bmp}}) {
        SCOPED_TRACE(kind.file);
        const std::vector<unsigned char> whole = imageFiles::readFile(folder.file(kind.file));
        // Shows that the untouched file is readable, so the nulls below come from the damage.
        ASSERT_NE(readBytes(whole, kind.make), nullptr);
        // Cut anywhere: never a picture.
        for (std::size_t cut : {std::size_t(0), std::size_t(10), whole.size() / 2, whole.size() - 3}) {
            std::vector<unsigned char> part(whole.begin(), whole.begin() + static_cast<long>(cut));
            EXPECT_EQ(readBytes(part, kind.make), nullptr) << cut;
        }
        // A reader may be built on a null stream; it is read() that then answers null.
        EXPECT_EQ(kind.make(nullptr)->read(), nullptr);
    }

    // A PNG that declares 100000 x 100000 pixels is refused before anything is allocated.
    std::vector<unsigned char> huge = imageFiles::readFile(folder.file("f.png"));
    // Width and height are stored high byte first: 00 01 86 A0 is 100000. At three bytes a pixel
    // that would be 30 GB, more than a 32-bit size can hold.
    huge[16] = 0;
    huge[17] = 1;
    huge[18] = 0x86;
    huge[19] = 0xA0;
    huge[20] = 0;
    huge[21] = 1;
    huge[22] = 0x86;
    huge[23] = 0xA0;
    EXPECT_EQ(readBytes(huge, &png), nullptr);
    // A bitmap whose header claims a huge size.
    std::vector<unsigned char> bigBmp = imageFiles::readFile(folder.file("f.bmp"));
    // BMP stores the width at offset 18 with the low byte first, so these bytes make it 65535
    // while the height and the pixel data stay as they were.
    bigBmp[18] = 0xFF;
    bigBmp[19] = 0xFF;
    bigBmp[20] = 0;
    EXPECT_EQ(readBytes(bigBmp, &bmp), nullptr);
}

// A stream that fails, rather than ends, gives no picture, wherever it fails; a stream that
// hands out a byte a read gives the picture a buffer gives.
TEST_F(ImageReaderTest, FailedStreamsGiveNoPictureAndSlowStreamsTheSamePicture)
{
    cTemporaryFolder folder;
    ASSERT_TRUE(writeTestFiles(folder));
    ASSERT_EQ(imageFiles::run({"convert", folder.file("source.pam"), "-type", "Palette", "-compress", "RLE",
                               "BMP3:" + folder.file("r.bmp")}),
              0);
    struct sKind
    {
        const char* file;
        cImageReader* (*make)(zebIO::cInputStream*);
        std::size_t trailer; // zero bytes after the picture, as some writers leave them
    };
    // The run-length file gets trailing zeros, so its last bytes lie behind the end of the
    // picture. A failure there must still count, which means a reader has to read on to the end of
    // the stream.
    for (const sKind& kind : {sKind{"f.png", &png, 0}, sKind{"f.jpg", &jpeg, 0}, sKind{"f.bmp", &bmp, 0},
                              sKind{"r.bmp", &bmp, 4}}) {
        SCOPED_TRACE(kind.file);
        const std::vector<unsigned char> file = imageFiles::readFile(folder.file(kind.file));
        std::string bytes(file.begin(), file.end());
        bytes.append(kind.trailer, '\0');
        cImage<unsigned char>* whole = kind.make(new ioTest::cShapedStream(bytes))->read();
        ASSERT_NE(whole, nullptr);
        const std::size_t size = static_cast<std::size_t>(whole->getDataBuffer()->getCount());
        // The pixels of the undisturbed read are copied out as the reference for the slow one.
        const std::string pixels(reinterpret_cast<const char*>(whole->getBytes()), size);
        cImage<unsigned char>* slow = kind.make(new ioTest::cShapedStream(bytes, 1))->read();
        ASSERT_NE(slow, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(slow->getBytes()), size), pixels);
        // The failure is tried in the middle and at the last byte. With failAt equal to the size
        // and a chunk of 1, every byte but the last is delivered first; with the large chunk, the
        // read that would reach the end delivers nothing.
        for (const int chunk : {1, 1 << 20})
            for (const long long failAt : {static_cast<long long>(bytes.size()), static_cast<long long>(bytes.size() / 2)}) {
                auto* failing = new ioTest::cShapedStream(bytes, chunk, -1, failAt);
                EXPECT_EQ(kind.make(failing)->read(), nullptr) << chunk << " " << failAt;
                // Confirms that the reader really came to the failing read, and did not answer
                // null for some earlier reason.
                EXPECT_TRUE(failing->hasFailed());
            }
    }
}

// A small run-length file of a wide picture (10759 × 37) makes a 1.2 MB file when written
// again; read back a byte a read it gives the same picture (reads go through a fixed chunk:
// growing the file's bytes ahead of each read made this take about a minute).
TEST_F(ImageReaderTest, AWideRunLengthPictureReadsBackThroughAByteAReadStream)
{
    // The file of the fuzz seed "wide-rle-bmp-read-back-slowly": headers, one palette entry,
    // a run of 128, a line end, a run of 16 and the end of the picture.
    std::string file = "BM";
    // Writes the low byte first, as BMP fields are stored; at most 4 bytes, the width of the
    // value.
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<char>(value >> (8 * i)));
    };
    // The numbers depend on each other: 14 bytes of file header, 40 of picture header and 4 of
    // palette put the data at 58, and its 8 bytes make the file 66 long.
    put(66, 4), put(0, 4), put(58, 4);                               // file size, reserved, data offset
    put(40, 4), put(10759, 4), put(37, 4), put(1, 2), put(8, 2);     // header size, width, height, planes, bits
    put(1, 4), put(8, 4), put(2835, 4), put(2835, 4), put(1, 4), put(0, 4); // RLE8, data size, resolution, colours
    // Palette entries are stored as blue, green, red and a spare byte, so this one is blue 0x20,
    // green 0x40 and red 0x60.
    put(0x00604020, 4);                                              // the palette
    // The explicit length is needed because the data contains zero bytes, at the first of which
    // the string would otherwise end.
    file += std::string("\x80\x00\x00\x00\x10\x00\x00\x01", 8);
    cImage<unsigned char>* image = bmp(new ioTest::cShapedStream(file))->read();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDimensions()->x, 10759);
    EXPECT_EQ(image->getDimensions()->y, 37);
    auto* out = new zebIO::cBufferOutputStream();
    ASSERT_TRUE(cBMPImageWriter(out).write(image));
    const std::string written(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                              static_cast<std::size_t>(out->getBuffer()->getSize()));
    // 10759 * 37 pixels at three bytes each are 1194249 bytes, so the output is known to be large
    // enough for the slow read to matter.
    EXPECT_GT(written.size(), 1000000u);
    cImage<unsigned char>* again = bmp(new ioTest::cShapedStream(written, 1))->read();
    ASSERT_NE(again, nullptr);
    const std::size_t size = static_cast<std::size_t>(image->getDataBuffer()->getCount());
    // The sizes must agree before memcmp, which would otherwise read past the shorter buffer.
    ASSERT_EQ(static_cast<std::size_t>(again->getDataBuffer()->getCount()), size);
    EXPECT_EQ(std::memcmp(again->getBytes(), image->getBytes(), size), 0);
}

// A JPEG whose scan stops at an early end marker is damaged, not a whole picture.
TEST_F(ImageReaderTest, AJPEGCutShortByAnEndMarkerIsDamaged)
{
    constexpr int SIDE = 64;
    std::vector<unsigned char> pixels(SIDE * SIDE * 3);
    for (int i = 0; i < SIDE * SIDE; ++i) {
        // Red and green are ramps that end at 63 * 4 = 252, while blue jumps by 7 from pixel to
        // pixel, which leaves the scan plenty of data to cut.
        pixels[static_cast<std::size_t>(3 * i)] = static_cast<unsigned char>(i % SIDE * 4);
        pixels[static_cast<std::size_t>(3 * i + 1)] = static_cast<unsigned char>(i / SIDE * 4);
        pixels[static_cast<std::size_t>(3 * i + 2)] = static_cast<unsigned char>((i * 7) % 251);
    }
    cTemporaryFolder folder;
    ASSERT_TRUE(imageFiles::writePAM(folder.file("source.pam"), SIDE, SIDE, 3, pixels));
    // Covers both a baseline file and a progressive one, which spreads the picture over several
    // scans.
    for (const char* interlace : {"None", "JPEG"}) {
        SCOPED_TRACE(interlace);
        ASSERT_EQ(imageFiles::run({"convert", folder.file("source.pam"), "-quality", "90", "-interlace", interlace,
                                   "JPEG:" + folder.file("f.jpg")}),
                  0);
        const std::vector<unsigned char> whole = imageFiles::readFile(folder.file("f.jpg"));
        // The first scan's data, cut in its middle and closed with an end marker.
        std::size_t scan = 0;
        // Looks for the start-of-scan marker FF DA. The two bytes after it hold the length of the
        // scan header, high byte first and counting themselves, so i + 2 plus that length is the
        // first byte of picture data. A length of 00 0C gives i + 14.
        for (std::size_t i = 0; i + 1 < whole.size() && scan == 0; ++i)
            if (whole[i] == 0xFF && whole[i + 1] == 0xDA)
                scan = i + 2 + (whole[i + 2] << 8 | whole[i + 3]);
        ASSERT_GT(scan, 0u);
        // Keeps a quarter of the bytes that follow the scan header.
        std::string cut(whole.begin(), whole.begin() + static_cast<long>(scan + (whole.size() - scan) / 4));
        // With the end marker the file looks properly closed, so the reader has to notice the lack
        // of picture data and cannot rely on the stream running out.
        cut += "\xFF\xD9";
        EXPECT_NE(jpeg(new ioTest::cShapedStream(std::string(whole.begin(), whole.end())))->read(), nullptr);
        EXPECT_EQ(jpeg(new ioTest::cShapedStream(cut))->read(), nullptr);
    }
}

// The choice goes by the name alone: d.txt holds a valid PNG and is still refused. A missing file
// or a null producer already gives null when the reader is created, before any read.
TEST_F(ImageReaderTest, TheFactoryChoosesTheReaderByExtensionIgnoringCase)
{
    cTemporaryFolder folder;
    const std::string source = folder.file("source.pam");
    ASSERT_TRUE(imageFiles::writePAM(source, W, H, 3, picture(3, false)));
    ASSERT_EQ(imageFiles::run({"convert", source, "PNG24:" + folder.file("a.PNG")}), 0);
    ASSERT_EQ(imageFiles::run({"convert", source, "JPEG:" + folder.file("b.Jpeg")}), 0);
    ASSERT_EQ(imageFiles::run({"convert", source, "BMP3:" + folder.file("c.bmp")}), 0);
    ASSERT_EQ(imageFiles::run({"convert", source, "PNG24:" + folder.file("d.txt")}), 0);
    auto* producer = new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder.path() + "/")));
    EXPECT_NE(dynamic_cast<cPNGImageReader*>(cImageReaderFactory::createImageReader(zebIO::cURI("a.PNG"), producer)),
              nullptr);
    EXPECT_NE(dynamic_cast<cJPEGImageReader*>(cImageReaderFactory::createImageReader(zebIO::cURI("b.Jpeg"), producer)),
              nullptr);
    // loadImage goes from the name to the finished picture in one call, so this also covers the
    // BMP reader's choice.
    EXPECT_NE(cImageReaderFactory::loadImage(zebIO::cURI("c.bmp"), producer), nullptr);
    EXPECT_EQ(cImageReaderFactory::createImageReader(zebIO::cURI("d.txt"), producer), nullptr);
    EXPECT_EQ(cImageReaderFactory::createImageReader(zebIO::cURI("missing.png"), producer), nullptr);
    EXPECT_EQ(cImageReaderFactory::createImageReader(zebIO::cURI("a.PNG"), nullptr), nullptr);
}

TEST_F(ImageReaderTest, AFactoryOfAnotherSpaceGetsThePixelsConverted)
{
    // A factory that makes bottom-up BGRA images, as a view that draws that way would.
    class cBGRAFactory : public cImageFactory<unsigned char>
    {
    public:
        // Forwards to the other overload, which ignores the colour space as well, so passing null
        // is enough.
        cImage<unsigned char>* createImage(const cColorSpace*, const zebMath::cDimension2<int>* d) override
        {
            return createImage(nullptr, d->x, d->y);
        }
        cImage<unsigned char>* createImage(const cColorSpace*, const int& w, const int& h) override
        {
            cImage<unsigned char>* image = cDefaultImageFactory<unsigned char>().createImage(
                cColorSpace::BGRA_COLOR_SPACE.get(), w, h);
            // The reader has to ask the image it was given for its colour space and row order, and
            // not assume the ones it requested.
            image->getSampleModel()->getBottomUp()->set(true);
            return image;
        }
    };
    cTemporaryFolder folder;
    const std::string source = folder.file("source.pam");
    ASSERT_TRUE(imageFiles::writePAM(source, W, H, 3, picture(3, false)));
    ASSERT_EQ(imageFiles::run({"convert", source, "PNG24:" + folder.file("f.png")}), 0);
    auto* reader = new cPNGImageReader(new zebIO::cFileInputStream(zebCore::cStringBase(folder.file("f.png"))),
                                       new cBGRAFactory());
    cImage<unsigned char>* image = reader->read();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getColorSpace(), cColorSpace::BGRA_COLOR_SPACE.get());
    // Top-left pixel of the picture: the last stored row of a bottom-up image.
    unsigned char expected[3];
    pixel(0, 0, 3, false, expected);
    // Row 0 of the picture is stored row 6, so its first pixel starts at 6 * 13 * 4 = 312. It is
    // red 10, green 20, blue 100, and must be stored as 100, 20, 10, 255; the file has no alpha,
    // so the reader supplies the 255.
    const unsigned char* topLeft = image->getBytes() + (H - 1) * W * 4;
    EXPECT_EQ(topLeft[0], expected[2]);
    EXPECT_EQ(topLeft[2], expected[0]);
    EXPECT_EQ(topLeft[3], 255);
}
