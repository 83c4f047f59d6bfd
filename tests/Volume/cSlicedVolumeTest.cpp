/*
 * These tests write small PNG stacks with computable pixel values to a temporary folder, read them
 * back through a sliced volume and compare voxels, ranges and error reports. The fixture creates
 * the files before each test, and its open helper returns a configured volume that reports to the
 * fixture's log. Expected values come from the same formulas that filled the files, so a wrong
 * slice, axis or channel shows up as a mismatch. Gaps come in two kinds, numbers left out of the
 * slice list and listed files that cannot be read, and both must read as absent slices.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Color/cColorSpace.h"
#include "Volume/cSlicedVolume.h"
#include "Volume/cVolumeBrowserType.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/PNGFiles.h"
#include "Imaging/support/VolumeFiles.h"
#include "Utilities/Models/cNoncontiguousBoundedRangeModel.h"

using namespace zebImaging;

namespace {

// Width, height and the stack depth of 9 all differ, so swapped axes cannot pass unnoticed.
constexpr int W = 7;
constexpr int H = 5;

// Channel 0 depends on x and n, channel 1 on y, channel 2 on n alone. For x up to 6, y up to 4 and
// n up to 18 the results stay within a byte (78, 161 and 146 at most). Channel 1 is at least 1, so
// a zero there can only mean that no slice data was stored.
unsigned char colorOf(int x, int y, int n, int k)
{
    return static_cast<unsigned char>(k == 0 ? 10 * x + n : k == 1 ? 40 * y + 1 : 200 - 3 * n);
}

// Each voxel gets its own number: x=5, y=3, n=12 gives 12035. The largest, 18046, exceeds a byte
// but still fits a signed short.
std::uint16_t labelOf(int x, int y, int n)
{
    return static_cast<std::uint16_t>(1000 * n + 10 * y + x);
}

class SlicedVolumeTest : public cPoolFixture
{
protected:
    void SetUp() override
    {
        cPoolFixture::SetUp();
        std::filesystem::create_directories(folder.file("slices/color"));
        std::filesystem::create_directories(folder.file("slices/labels"));
        // Slices 10 to 18; 14 is left out of the list and 17 is missing on disk.
        for (int n = 10; n <= 18; ++n) {
            if (n == 17)
                continue;
            std::vector<unsigned char> rgb(W * H * 3);
            std::vector<unsigned char> labels(W * H * 2);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    for (int k = 0; k < 3; ++k)
                        rgb[(y * W + x) * 3 + k] = colorOf(x, y, n, k);
                    const std::uint16_t l = labelOf(x, y, n);
                    // The sample is copied in the host's byte order, two bytes per pixel.
                    std::memcpy(&labels[(y * W + x) * 2], &l, 2);
                }
            char name[32];
            std::snprintf(name, sizeof(name), "%04d.png", n);
            ASSERT_TRUE(pngFiles::write(folder.file(std::string("slices/color/") + name), W, H, 3, 8, rgb));
            ASSERT_TRUE(pngFiles::write(folder.file(std::string("slices/labels/") + name), W, H, 1, 16, labels));
        }
    }

    // Slice numbers in the pattern replace the run of # signs, so 12 names 0012.png. The default
    // list omits 14 but still includes 17, which has no file. Nothing is read explicitly here,
    // which lets a test choose the call that triggers loading.
    zebTypes::tPointer<cSlicedPNGVolume> open(const std::string& pattern, const char* slices = "10-13,15-18",
                                              bool scale = true)
    {
        zebTypes::tPointer<cSlicedPNGVolume> volume(new cSlicedPNGVolume());
        volumeFiles::point(volume.get(), folder.path(), "", pattern);
        volume->setPropertyValue(cSlicedVolume::SLICES_PROPERTY, new zebCore::cString(slices));
        if (scale)
            volume->setScale(new zebMath::cVector3<float>(2, 2, 8));
        // The z offset equals the first slice number, so tests address slices by their file
        // numbers.
        const zebMath::cPoint3<int> offset(0, 0, 10);
        volume->setOffset(&offset);
        volume->addErrorListener(&log);
        return volume;
    }

    imageFiles::cTemporaryFolder folder;
    volumeFiles::cErrorLog log;
};

} // namespace

TEST_F(SlicedVolumeTest, PNGSlicesWithAGapReadAsAStackWithGaps)
{
    auto volume = open("slices/color/####.png");
    ASSERT_TRUE(volume->readHeader());
    EXPECT_EQ(volume->getDimension().x, W);
    EXPECT_EQ(volume->getDimension().y, H);
    // Depth spans 10 to 18 inclusive, gaps counted, hence 9 rather than the 8 listed slices.
    EXPECT_EQ(volume->getDimension().z, 9);
    EXPECT_EQ(volume->getColorSpace(), cColorSpace::RGB_COLOR_SPACE.get());
    EXPECT_EQ(volume->getBytesPerVoxel(), 3);
    EXPECT_FLOAT_EQ(volume->getScale()->z, 8.0f);

    std::vector<unsigned char> slice(W * H * 3);
    ASSERT_TRUE(volume->extractSlice(slice.data(), 2, 12, W, H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(slice[(y * W + x) * 3 + k], colorOf(x, y, 12, k));
    // The declared gap, and the slice whose file is missing.
    EXPECT_FALSE(volume->extractSlice(slice.data(), 2, 14, W, H));
    EXPECT_FALSE(volume->extractSlice(slice.data(), 2, 17, W, H));
    // The warning for slice 17 may have arrived already or may still be pending. After the
    // following getDimension call, whose result is not needed, exactly one must be in the log.
    EXPECT_TRUE(log.reports.empty() || log.reports.size() == 1u);
    volume->getDimension();
    ASSERT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 1);
    EXPECT_NE(log.reports[0].message.find("slice 17"), std::string::npos) << log.reports[0].message;

    // A coronal slice: rows z, the gaps left zero.
    std::vector<unsigned char> coronal(W * 9 * 3, 0xEE);
    ASSERT_TRUE(volume->extractSlice(coronal.data(), 1, 3, W, 9));
    // Row 2 is slice 12, as rows start at slice 10; with x=4 the expected value is 40 + 12 = 52.
    EXPECT_EQ(coronal[(2 * W + 4) * 3], colorOf(4, 3, 12, 0));
    // The buffer started as 0xEE and real data at y=3 would give 121, so zero proves that the gap
    // row was cleared.
    EXPECT_EQ(coronal[(4 * W + 4) * 3 + 1], 0);
    EXPECT_EQ(coronal[(7 * W + 4) * 3 + 1], 0);
    // Crossing slice 17 again must not repeat its warning.
    EXPECT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 1);

    // Slices of files are cut whole, never in bands of rows.
    EXPECT_FALSE(volume->canExtractSliceRows());
    EXPECT_FALSE(volume->extractSliceRows(slice.data(), 2, 12, W, H, 0, H));
}

TEST_F(SlicedVolumeTest, TheAxialRangeIsNonContiguous)
{
    auto volume = open("slices/color/####.png");
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> range(volume->createSliceRange(cVolumeBrowserType::AXIAL.get()));
    auto* pieces = dynamic_cast<zebUtilities::cNoncontiguousBoundedRangeModel<int>*>(range.get());
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->getMinimum()->get(), 10);
    EXPECT_EQ(pieces->getMaximum()->get(), 18);
    // The list alone decides the count: 10-13 and 15-18 give 8 values, including 17 although its
    // file is absent.
    EXPECT_EQ(pieces->getValueCount(), 8);
    EXPECT_EQ(pieces->indexOfValue(14), 3); // the gap counts as the slice below it
    EXPECT_EQ(pieces->valueAtIndex(3), 13);
    EXPECT_EQ(pieces->valueAtIndex(4), 15);
    // An index past the end is clamped to the last value.
    EXPECT_EQ(pieces->valueAtIndex(99), 18);
    EXPECT_FALSE(pieces->containsValue(14));
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> coronal(
        volume->createSliceRange(cVolumeBrowserType::CORONAL.get()));
    // Gaps exist only along z, so the coronal range is an ordinary one covering rows 0 to 4.
    EXPECT_EQ(dynamic_cast<zebUtilities::cNoncontiguousBoundedRangeModel<int>*>(coronal.get()), nullptr);
    EXPECT_EQ(coronal->getMaximum()->get(), H - 1);
}

TEST_F(SlicedVolumeTest, SamplingSkipsGapsAndLeansOnThePlaneThatIsThere)
{
    auto volume = open("slices/color/####.png");
    ASSERT_TRUE(volume->readHeader());
    const float column[3] = {1, 0, 0};
    const float row[3] = {0, 1, 0};
    // On the gap: nothing written, nearest or blended.
    for (bool interpolate : {false, true}) {
        std::vector<unsigned char> image(W * H * 3, 0xEE);
        const float start[3] = {0, 0, 14};
        volume->samplePlane(image.data(), start, column, row, W, 0, H, interpolate);
        // Unlike a coronal cut, sampling leaves the destination untouched on a gap, so the 0xEE
        // background must survive.
        EXPECT_EQ(image, std::vector<unsigned char>(W * H * 3, 0xEE));
    }
    // Near slice 13, with the gap on the other side: slice 13 alone.
    std::vector<unsigned char> image(W * H * 3, 0xEE);
    // Blending towards the gap would mix in 30 percent of nothing and darken the result; the full
    // value of slice 13 is expected instead.
    const float start[3] = {0, 0, 13.3f};
    volume->samplePlane(image.data(), start, column, row, W, 0, H, true);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(image[(y * W + x) * 3], colorOf(x, y, 13, 0));
    // Between two present slices: blended.
    const float between[3] = {2, 1, 12.5f};
    volume->samplePlane(image.data(), between, column, row, 1, 0, 1, true);
    // One pixel halfway between slices: red is 32 in slice 12 and 33 in slice 13, and (32 + 33 +
    // 1) / 2 rounds the half up to 33.
    EXPECT_EQ(image[0], (colorOf(2, 1, 12, 0) + colorOf(2, 1, 13, 0) + 1) / 2);
}

TEST_F(SlicedVolumeTest, SixteenBitGreySlicesAreLabels)
{
    auto volume = open("slices/labels/####.png");
    ASSERT_TRUE(volume->readHeader());
    EXPECT_EQ(volume->getColorSpace(), cColorSpace::G_COLOR_SPACE.get());
    EXPECT_EQ(volume->getBytesPerVoxel(), 2);
    // A sagittal cut has y across and z down, so the buffer is H wide and 9 high.
    std::vector<short> sagittal(H * 9);
    ASSERT_TRUE(volume->extractSlice(reinterpret_cast<unsigned char*>(sagittal.data()), 0, 5, H, 9));
    for (int z = 0; z < 9; ++z)
        for (int y = 0; y < H; ++y) {
            const int n = 10 + z;
            // Real labels at x=5 start at 10005, so 0 is unmistakably a gap.
            const int want = (n == 14 || n == 17) ? 0 : labelOf(5, y, n);
            ASSERT_EQ(static_cast<std::uint16_t>(sagittal[z * H + y]), want) << y << "," << z;
        }
}

TEST_F(SlicedVolumeTest, BadListsNamesScalesAndFirstSlicesAreRefused)
{
    // Two extra first slices: a valid 8-bit grey image, refused although 16-bit grey is accepted,
    // and four bytes that are not a PNG.
    std::vector<unsigned char> grey(W * H, 9);
    ASSERT_TRUE(pngFiles::write(folder.file("slices/grey0010.png"), W, H, 1, 8, grey));
    imageFiles::writeFile(folder.file("slices/junk0010.png"), {1, 2, 3, 4});
    struct sCase
    {
        const char* pattern;
        const char* slices;
        bool scale;
        int code;
        const char* reason;
    };
    // The lists fail for being empty, descending, repeated, overlapping, spaced or too large. The
    // names fail for having no # run or two of them, and one row omits the scale. In the last
    // group, 9-12 starts at a file the fixture never wrote.
    const sCase cases[] = {
        {"slices/color/####.png", "", true, 20, "bad slice list"},
        {"slices/color/####.png", "13-10", true, 20, "bad slice list"},
        {"slices/color/####.png", "10,10", true, 20, "bad slice list"},
        {"slices/color/####.png", "10-12,11", true, 20, "bad slice list"},
        {"slices/color/####.png", "10 - 12", true, 20, "bad slice list"},
        {"slices/color/####.png", "0-9000", true, 20, "bad slice list"},
        {"slices/color/####.png", "123456789", true, 20, "bad slice list"},
        {"slices/color/0010.png", "10-12", true, 21, "bad slice name or scale"},
        {"slices/##/####.png", "10-12", true, 21, "bad slice name or scale"},
        {"slices/color/####.png", "10-12", false, 21, "bad slice name or scale"},
        {"slices/color/####.png", "9-12", true, 22, "unsupported first slice"},
        {"slices/grey####.png", "10", true, 22, "unsupported first slice"},
        {"slices/junk####.png", "10", true, 22, "unsupported first slice"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.slices);
        // The log is shared by all cases, so it is emptied to let each one prove that it produces
        // exactly one report.
        log.reports.clear();
        auto volume = open(c.pattern, c.slices, c.scale);
        EXPECT_FALSE(volume->readHeader());
        ASSERT_EQ(log.reports.size(), 1u);
        EXPECT_EQ(log.reports[0].code, c.code);
        EXPECT_EQ(log.reports[0].message, "Cannot read volume \"" + std::string(c.pattern) + "\": " + c.reason + ".");
    }
}

TEST_F(SlicedVolumeTest, ADamagedSliceBecomesAGapReportedOnce)
{
    std::vector<unsigned char> bytes = imageFiles::readFile(folder.file("slices/color/0011.png"));
    // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes also damages the chunk before it.
    // Slice 11 is used because an unreadable first slice would make the header fail instead.
    bytes.resize(bytes.size() - 20);
    imageFiles::writeFile(folder.file("slices/color/0011.png"), bytes);
    auto volume = open("slices/color/####.png", "10-13");
    std::vector<unsigned char> slice(W * H * 3);
    EXPECT_FALSE(volume->extractSlice(slice.data(), 2, 11, W, H));
    EXPECT_TRUE(volume->extractSlice(slice.data(), 2, 12, W, H));
    // The second request fails again, with a good slice read in between, yet the warning count
    // stays at one.
    EXPECT_FALSE(volume->extractSlice(slice.data(), 2, 11, W, H));
    EXPECT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 1);
}
