#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Objects/cDataType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Geometry/cBoundingBox.h"
#include "Imaging/Color/cColorSpace.h"
#include "IO/Streams/cInputStream.h"
#include "Volume/BrickReader.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cSlicedVolume.h"
#include "Volume/cVolumeBrowserType.h"
#include "Volume/cVolumeError.h"
#include "Volume/VolumeSampling.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/HostileVolumes.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/VolumeFiles.h"
#include "Utilities/Models/cBoundedRangeModel.h"

using namespace zebImaging;
using volumeFixtures::sVolume;

// Apart from the helpers of the test files compiled with this one.
namespace brickVolumeTestFile {
namespace {

class BrickVolumeTest : public cPoolFixture
{
protected:

    // A volume over folder/volumes/name, with the log listening.
    template <class V>
    zebTypes::tPointer<V> open(const std::string& name)
    {
        zebTypes::tPointer<V> volume(new V());
        volumeFiles::point(volume.get(), folder.path(), "volumes", name);
        volume->addErrorListener(&log);
        return volume;
    }

    // The same as a colour or a label volume.
    zebTypes::tPointer<cVolume> openAs(bool color, const std::string& name)
    {
        if (color)
            return open<cColor6BitVolume>(name).get();
        return open<cMBVVolume>(name).get();
    }

    imageFiles::cTemporaryFolder folder;
    volumeFiles::cErrorLog log;
};

// A row-major transform whose third column is the normal of the axis and whose translation is t.
zebMath::Matrix4<float> planeOf(int axis, float t)
{
    zebMath::Matrix4<float> m;
    if (axis == 1) { // a quarter turn about x: the normal becomes y
        m(1, 1) = 0;
        m(1, 2) = -1;
        m(2, 1) = 1;
        m(2, 2) = 0;
    } else if (axis == 0) { // the normal becomes x
        m(0, 0) = 0;
        m(0, 2) = 1;
        m(2, 0) = -1;
        m(2, 2) = 0;
    }
    m(axis, 3) = t;
    return m;
}

void expected(const sVolume& v, int x, int y, int z, unsigned char* out)
{
    if (v.color)
        volumeFixtures::roundTrip(v.at(x, y, z), out);
    else
        std::memcpy(out, v.at(x, y, z), 2);
}

// An oblique plane of samples: pixel (x, r) at start + r · row + x · column.
struct sPlane
{
    const char* name;
    float start[3];
    float column[3];
    float row[3];
    int width;
    int height;
};

// What samplePlane should write at column x of row r of a plane from start by column and row
// steps (no offset), computed the plain way; false for a point outside the volume.
bool expectedSample(const sVolume& v, const float start[3], const float column[3], const float rowStep[3], int x, int r,
                    bool interpolate, unsigned char* want)
{
    // The point's coordinates, by the same operations as the sampler.
    float q[3];
    for (int a = 0; a < 3; ++a) {
        const float p = start[a] + static_cast<float>(r) * rowStep[a] - 0.0f;
        q[a] = p + static_cast<float>(x) * column[a];
        const float h = q[a] + 0.5f;
        if (!(h >= 0.0f && h < static_cast<float>(v.dim[a])))
            return false;
    }
    if (!interpolate || !v.color) {
        expected(v, static_cast<int>(q[0] + 0.5f), static_cast<int>(q[1] + 0.5f), static_cast<int>(q[2] + 0.5f), want);
        return true;
    }
    int lo[3], hi[3];
    float f[3];
    for (int a = 0; a < 3; ++a) {
        const int below = static_cast<int>(std::floor(q[a]));
        f[a] = std::clamp(q[a] - static_cast<float>(below), 0.0f, 1.0f);
        lo[a] = std::clamp(below, 0, v.dim[a] - 1);
        hi[a] = std::clamp(below + 1, 0, v.dim[a] - 1);
    }
    unsigned char corners[2][2][2][3];
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                expected(v, i ? hi[0] : lo[0], j ? hi[1] : lo[1], k ? hi[2] : lo[2], corners[k][j][i]);
    sampling::blendColor(corners, f, want);
    return true;
}

} // namespace

TEST_F(BrickVolumeTest, BrickFilesOfEveryProfileReadBackThroughTheirNamedInput)
{
    struct sCase
    {
        const char* name;
        bool color;
        volumepack::eProfile profile;
        std::uint64_t partSize;
    };
    const sCase cases[] = {
        {"c.c6bv", true, volumepack::eProfile::FAST, 1ull << 31},
        {"cs.c6bv", true, volumepack::eProfile::SMALL, 1ull << 31},
        {"parts.c6bv", true, volumepack::eProfile::FAST, 4096},
        {"l.vbbv", false, volumepack::eProfile::FAST, 1ull << 31},
        {"ls.vbbv", false, volumepack::eProfile::SMALL, 1ull << 31},
        {"parts.vbbv", false, volumepack::eProfile::SMALL, 2048},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sVolume v = c.color ? volumeFixtures::makeColor(20, 12, 9) : volumeFixtures::makeLabels(20, 12, 9);
        volumepack::sOptions options;
        options.brickEdge = 8;
        options.profile = c.profile;
        options.partSize = c.partSize;
        ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), c.name, v, options));
        zebTypes::tPointer<cVolume> volume = openAs(c.color, c.name);
        const float given[3] = {0.5f, 0.5f, 1.5f};
        volume->setScale(new zebMath::cVector3<float>(given[0], given[1], given[2]));
        const zebMath::cPoint3<int> offset(3, -2, 5);
        volume->setOffset(&offset);

        ASSERT_TRUE(volume->readHeader());
        EXPECT_EQ(volume->getDimension().x, 20);
        EXPECT_EQ(volume->getDimension().y, 12);
        EXPECT_EQ(volume->getDimension().z, 9);
        EXPECT_EQ(volume->getColorSpace(), c.color ? cColorSpace::RGB_COLOR_SPACE.get() : cColorSpace::G_COLOR_SPACE.get());
        EXPECT_EQ(volume->getBytesPerVoxel(), c.color ? 3 : 2);
        EXPECT_EQ(volume->getDataType(),
                  c.color ? zebCore::cDataType::UINT8_DATA_TYPE.get() : zebCore::cDataType::INT16_DATA_TYPE.get());
        EXPECT_FLOAT_EQ(volume->getScale()->z, 1.5f);

        // Every voxel through axial extraction, the slice chosen by the plane's translation.
        const int bytes = v.bytes();
        std::vector<unsigned char> image(20 * 12 * bytes);
        const zebMath::cDimension2<int> size(20, 12);
        int wrong = 0;
        for (int z = 0; z < 9; ++z) {
            const zebMath::Matrix4<float> plane = planeOf(2, (z + 5) * 1.5f + 0.7f);
            ASSERT_TRUE(volume->extractAxisPlane(image.data(), &plane, &size)) << z;
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 20; ++x) {
                    unsigned char want[3];
                    expected(v, x, y, z, want);
                    wrong += std::memcmp(&image[(y * 20 + x) * bytes], want, bytes) != 0;
                }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(log.reports.empty());
    }
}

TEST_F(BrickVolumeTest, SagittalAndCoronalSlicesAreNotMirrored)
{
    const sVolume v = volumeFixtures::makeLabels(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "l.vbbv", v, options));
    auto volume = open<cMBVVolume>("l.vbbv");
    // Sagittal: columns y, rows z, at x = 11.
    std::vector<short> sagittal(12 * 9);
    const zebMath::cDimension2<int> sagittalSize(12, 9);
    const zebMath::Matrix4<float> atX = planeOf(0, 11 * 0.5f);
    ASSERT_TRUE(volume->extractAxisPlane(reinterpret_cast<unsigned char*>(sagittal.data()), &atX, &sagittalSize));
    for (int z = 0; z < 9; ++z)
        for (int y = 0; y < 12; ++y)
            ASSERT_EQ(static_cast<std::uint16_t>(sagittal[z * 12 + y]), v.label(11, y, z)) << y << "," << z;
    // Coronal: columns x, rows z, at y = 7; the normal pointing the other way selects the same slice.
    std::vector<short> coronal(20 * 9);
    const zebMath::cDimension2<int> coronalSize(20, 9);
    zebMath::Matrix4<float> atY = planeOf(1, 7 * 0.5f);
    atY(1, 2) = 1;
    ASSERT_TRUE(volume->extractAxisPlane(reinterpret_cast<unsigned char*>(coronal.data()), &atY, &coronalSize));
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(static_cast<std::uint16_t>(coronal[z * 20 + x]), v.label(x, 7, z));

    // Refusals: an oblique plane, a slice outside, nothing to write into.
    zebMath::Matrix4<float> tilted = planeOf(2, 1.5f);
    tilted(0, 2) = 0.01f;
    EXPECT_FALSE(volume->extractAxisPlane(reinterpret_cast<unsigned char*>(coronal.data()), &tilted, &coronalSize));
    const zebMath::Matrix4<float> outside = planeOf(2, 9 * 1.5f);
    EXPECT_FALSE(volume->extractAxisPlane(reinterpret_cast<unsigned char*>(coronal.data()), &outside, &coronalSize));
    const zebMath::Matrix4<float> below = planeOf(2, -1.5f);
    EXPECT_FALSE(volume->extractAxisPlane(reinterpret_cast<unsigned char*>(coronal.data()), &below, &coronalSize));
    EXPECT_FALSE(volume->extractAxisPlane(nullptr, &atX, &sagittalSize));
    EXPECT_FALSE(volume->extractAxisPlane(reinterpret_cast<unsigned char*>(coronal.data()), &atX, nullptr));
}

TEST_F(BrickVolumeTest, AnAxialPlaneOnVoxelCentresReproducesTheAxialSlice)
{
    for (bool color : {true, false}) {
        SCOPED_TRACE(color ? "colour" : "labels");
        const sVolume v = color ? volumeFixtures::makeColor(20, 12, 9) : volumeFixtures::makeLabels(20, 12, 9);
        volumepack::sOptions options;
        options.brickEdge = 8;
        options.profile = volumepack::eProfile::SMALL;
        const std::string name = color ? "c.c6bv" : "l.vbbv";
        ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), name, v, options));
        zebTypes::tPointer<cVolume> volume = openAs(color, name);
        const zebMath::cPoint3<int> offset(3, -2, 5);
        volume->setOffset(&offset);
        const int bytes = v.bytes();
        const zebMath::cDimension2<int> size(20, 12);
        std::vector<unsigned char> slice(20 * 12 * bytes);
        ASSERT_TRUE(volume->extractSlice(slice.data(), 2, 5 + 4, 20, 12));
        for (bool interpolate : {false, true}) {
            std::vector<unsigned char> sampled(20 * 12 * bytes, 0xEE);
            const float start[3] = {3, -2, 9};
            const float column[3] = {1, 0, 0};
            const float row[3] = {0, 1, 0};
            // Two bands, as two workers would cut them.
            volume->samplePlane(sampled.data(), start, column, row, 20, 0, 5, interpolate);
            const float bandStart[3] = {3, -2 + 5, 9};
            volume->samplePlane(sampled.data(), bandStart, column, row, 20, 5, 7, interpolate);
            EXPECT_EQ(sampled, slice) << interpolate;
        }
    }
}

TEST_F(BrickVolumeTest, SliceRowsCutInBandsMakeTheSliceAndAreRefusedAsTheSliceIs)
{
    const sVolume v = volumeFixtures::makeLabels(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "l.vbbv", v, options));
    zebTypes::tPointer<cMBVVolume> volume = open<cMBVVolume>("l.vbbv");
    const int offset[3] = {3, -2, 5};
    const zebMath::cPoint3<int> offsetPoint(offset[0], offset[1], offset[2]);
    volume->setOffset(&offsetPoint);
    const std::vector<unsigned char> blank(20 * 12 * 2, 0xEE);
    // Workers never read the header: before it, nothing is cut.
    std::vector<unsigned char> early = blank;
    EXPECT_FALSE(volume->extractSliceRows(early.data(), 2, offset[2], 20, 12, 0, 12));
    EXPECT_EQ(early, blank);
    ASSERT_TRUE(volume->readHeader());
    EXPECT_TRUE(volume->canExtractSliceRows());

    // Sagittal (columns y, rows z), coronal (x, z), axial (x, y); two bands split inside a brick.
    const int sizes[3][2] = {{12, 9}, {20, 9}, {20, 12}};
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        const int w = sizes[axis][0];
        const int h = sizes[axis][1];
        const int slice = offset[axis] + v.dim[axis] - 2;
        std::vector<unsigned char> whole(static_cast<std::size_t>(w) * h * 2, 0xAB);
        ASSERT_TRUE(volume->extractSlice(whole.data(), axis, slice, w, h));
        std::vector<unsigned char> bands(whole.size(), 0xCD);
        ASSERT_TRUE(volume->extractSliceRows(bands.data(), axis, slice, w, h, 0, 5));
        ASSERT_TRUE(volume->extractSliceRows(bands.data(), axis, slice, w, h, 5, h - 5));
        EXPECT_EQ(bands, whole);
    }

    const struct
    {
        const char* name;
        bool nullDestination;
        int axis;
        int slice;
        int width;
        int firstRow;
        int rowCount;
    } refused[] = {
        {"no destination", true, 2, offset[2], 20, 0, 12},
        {"axis below 0", false, -1, offset[2], 20, 0, 12},
        {"axis past 2", false, 3, offset[2], 20, 0, 12},
        {"slice below the offset", false, 2, offset[2] - 1, 20, 0, 12},
        {"slice past the volume", false, 2, offset[2] + 9, 20, 0, 12},
        {"negative width", false, 2, offset[2], -1, 0, 12},
        {"negative first row", false, 2, offset[2], 20, -1, 12},
        {"negative row count", false, 2, offset[2], 20, 0, -1},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> untouched = blank;
        EXPECT_FALSE(volume->extractSliceRows(c.nullDestination ? nullptr : untouched.data(), c.axis, c.slice,
                                              c.width, 12, c.firstRow, c.rowCount));
        EXPECT_EQ(untouched, blank);
    }
}

// Oblique rows in every encoding (bricks read in place, decoded, uniform) against the voxels
// their points fall on: rows that cross bricks on every axis, steps of either sign and of
// more than a voxel, widths that are not a multiple of four, rows that start and end outside.
TEST_F(BrickVolumeTest, ObliqueSamplesAreTheVoxelsTheirPointsFallOnInEveryEncoding)
{
    struct sCase
    {
        const char* name;
        bool color;
        volumepack::eProfile profile;
        int edge;
    };
    const sCase cases[] = {
        {"fast.c6bv", true, volumepack::eProfile::FAST, 8},  {"small.c6bv", true, volumepack::eProfile::SMALL, 8},
        {"edge16.c6bv", true, volumepack::eProfile::FAST, 16}, {"fast.vbbv", false, volumepack::eProfile::FAST, 8},
        {"small.vbbv", false, volumepack::eProfile::SMALL, 8},
    };
    const sPlane planes[] = {
        {"oblique", {-3.2f, 0.3f, 0.6f}, {0.83f, 0.41f, 0.13f}, {-0.2f, 0.55f, 0.47f}, 37, 19},
        {"oblique backwards", {21.0f, 11.4f, 8.2f}, {-0.61f, -0.37f, -0.29f}, {0.11f, -0.43f, 0.05f}, 41, 23},
        {"steep", {0.5f, -1.0f, 4.49f}, {1.37f, 0.52f, 0.0f}, {0.0f, 0.77f, 0.25f}, 18, 17},
        {"between bricks", {7.5f, 7.5f, -0.5f}, {0.25f, 0.0f, 0.5f}, {0.0f, 0.5f, 0.0f}, 35, 26},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sVolume v = c.color ? volumeFixtures::makeColor(20, 12, 9) : volumeFixtures::makeLabels(20, 12, 9);
        volumepack::sOptions options;
        options.brickEdge = c.edge;
        options.profile = c.profile;
        ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), c.name, v, options));
        zebTypes::tPointer<cVolume> volume = openAs(c.color, c.name);
        ASSERT_TRUE(volume->readHeader());
        const int bytes = v.bytes();
        for (const sPlane& plane : planes)
            for (bool interpolate : {false, true})
                for (bool clear : {false, true}) {
                    SCOPED_TRACE(testing::Message() << plane.name << " interpolate " << interpolate << " clear " << clear);
                    std::vector<unsigned char> image(static_cast<std::size_t>(plane.width) * plane.height * bytes, 0xEE);
                    volume->samplePlane(image.data(), plane.start, plane.column, plane.row, plane.width, 0,
                                        plane.height, interpolate, clear);
                    int wrong = 0;
                    int inside = 0;
                    for (int r = 0; r < plane.height; ++r)
                        for (int x = 0; x < plane.width; ++x) {
                            // Outside: left as it was, or 0 when cleared.
                            unsigned char want[3] = {0xEE, 0xEE, 0xEE};
                            if (expectedSample(v, plane.start, plane.column, plane.row, x, r, interpolate, want))
                                ++inside;
                            else if (clear)
                                std::memset(want, 0, 3);
                            const unsigned char* got = &image[(static_cast<std::size_t>(r) * plane.width + x) * bytes];
                            wrong += std::memcmp(got, want, bytes) != 0;
                        }
                    EXPECT_EQ(wrong, 0);
                    EXPECT_GT(inside, plane.width) << "the plane crosses the volume";
                }
    }
    EXPECT_TRUE(log.reports.empty());
}

// Bricks read from a plain file sit in the decoded-brick cache, which a small budget makes
// evict them while a row still blends their voxels: every trilinear pixel stays the plain
// blend of its eight voxels, on oblique planes, on planes along the volume's faces and edges,
// on the centres of voxels and between bricks, with the processor's widest instructions and
// with the baseline's.
TEST_F(BrickVolumeTest, TrilinearSamplesAcrossBricksAreThePlainBlendWhileTheCacheEvictsThem)
{
    struct sBudget
    {
        std::size_t saved = cBrickVolume::getCacheBudget(true);
        ~sBudget()
        {
            cBrickVolume::setCacheBudget(true, saved);
            brick::ColorBrickSource::setPlainRows(false);
        }
    } budget;
    // About one brick of edge 8 a shard of the cache.
    cBrickVolume::setCacheBudget(true, 64 * 1200);
    const sPlane planes[] = {
        {"oblique", {-2.7f, 1.3f, 0.4f}, {0.91f, 0.37f, 0.21f}, {-0.23f, 0.61f, 0.52f}, 53, 41},
        {"oblique backwards", {43.2f, 29.1f, 25.3f}, {-0.77f, -0.45f, -0.31f}, {0.17f, -0.52f, -0.09f}, 61, 47},
        {"steep, several voxels a pixel", {5.5f, -0.5f, 0.5f}, {2.3f, 0.9f, 1.7f}, {0.1f, 0.8f, 0.2f}, 23, 37},
        {"voxel centres across brick borders", {3.0f, 2.0f, 7.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 40, 27},
        {"between bricks on every axis", {7.5f, 7.5f, 7.5f}, {0.25f, 0.0f, 0.5f}, {0.0f, 0.5f, 0.125f}, 70, 40},
        {"along the faces x = -0.5 and z = 0", {-0.5f, -0.5f, 0.0f}, {0.0f, 0.75f, 0.0f}, {0.0f, 0.0f, 0.5f}, 41, 52},
        {"along the last voxels' far edge", {43.49f, 0.2f, 25.49f}, {0.0f, 0.58f, 0.0f}, {-0.33f, 0.0f, -0.41f}, 52, 80},
        {"rows of several hundred columns", {-0.5f, 3.3f, 2.2f}, {0.149f, 0.011f, 0.023f}, {0.02f, 0.9f, 0.3f}, 301, 9},
    };
    const volumepack::eProfile profiles[] = {volumepack::eProfile::FAST, volumepack::eProfile::SMALL};
    const sVolume v = volumeFixtures::makeColor(44, 30, 26);
    for (const volumepack::eProfile profile : profiles) {
        const std::string name = profile == volumepack::eProfile::FAST ? "raw.c6bv" : "zlib.c6bv";
        SCOPED_TRACE(name);
        volumepack::sOptions options;
        options.brickEdge = 8;
        options.profile = profile;
        ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), name, v, options));
        zebTypes::tPointer<cVolume> volume = openAs(true, name);
        ASSERT_TRUE(volume->readHeader());
        for (const bool plain : {false, true})
            for (const sPlane& plane : planes) {
                SCOPED_TRACE(testing::Message() << plane.name << (plain ? ", baseline instructions" : ""));
                brick::ColorBrickSource::setPlainRows(plain);
                std::vector<unsigned char> image(static_cast<std::size_t>(plane.width) * plane.height * 3, 0xEE);
                volume->samplePlane(image.data(), plane.start, plane.column, plane.row, plane.width, 0, plane.height, true,
                                    true);
                int wrong = 0;
                int inside = 0;
                for (int r = 0; r < plane.height; ++r)
                    for (int x = 0; x < plane.width; ++x) {
                        unsigned char want[3] = {0, 0, 0};
                        inside += expectedSample(v, plane.start, plane.column, plane.row, x, r, true, want);
                        wrong += std::memcmp(&image[(static_cast<std::size_t>(r) * plane.width + x) * 3], want, 3) != 0;
                    }
                EXPECT_EQ(wrong, 0);
                EXPECT_GT(inside, plane.width) << "the plane crosses the volume";
            }
    }
    EXPECT_TRUE(log.reports.empty());
}

TEST_F(BrickVolumeTest, TheFootprintIsHalfAVoxelAroundTheCentres)
{
    const sVolume v = volumeFixtures::makeColor(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "c.c6bv", v, options));
    auto volume = open<cColor6BitVolume>("c.c6bv");
    ASSERT_TRUE(volume->readHeader());
    for (bool interpolate : {false, true}) {
        // x from -0.5 by 0.5: points -0.5 (written, voxel 0), 0, ..., 19, 19.5 (= dim - 0.5, not written).
        std::vector<unsigned char> row(42 * 3, 0xEE);
        const float start[3] = {-0.5f, 4, 4};
        const float column[3] = {0.5f, 0, 0};
        const float rowStep[3] = {0, 1, 0};
        volume->samplePlane(row.data(), start, column, rowStep, 42, 0, 1, interpolate);
        unsigned char first[3];
        volumeFixtures::roundTrip(v.at(0, 4, 4), first);
        EXPECT_EQ(std::memcmp(&row[0], first, 3), 0);
        unsigned char last[3];
        volumeFixtures::roundTrip(v.at(19, 4, 4), last);
        EXPECT_EQ(std::memcmp(&row[39 * 3], last, 3), 0);
        EXPECT_EQ(row[40 * 3], 0xEE) << "x = dim - 0.5 lies outside";
        EXPECT_EQ(row[41 * 3], 0xEE);
    }
    // Halfway between two voxels of the gradient brick: the rounded mean of each component.
    std::vector<unsigned char> pixel(3, 0);
    const float start[3] = {17.5f, 3, 2};
    const float step[3] = {1, 0, 0};
    volume->samplePlane(pixel.data(), start, step, step, 1, 0, 1, true);
    unsigned char a[3], b[3];
    volumeFixtures::roundTrip(v.at(17, 3, 2), a);
    volumeFixtures::roundTrip(v.at(18, 3, 2), b);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pixel[k], (a[k] + b[k] + 1) / 2) << k;
    // A row wholly outside writes nothing; a huge or odd step too.
    std::vector<unsigned char> untouched(30, 0xEE);
    const float away[3] = {-100, 4, 4};
    const float none[3] = {0, 0, 0};
    volume->samplePlane(untouched.data(), away, none, step, 10, 0, 1, true);
    const float nan[3] = {std::nanf(""), 0, 0};
    volume->samplePlane(untouched.data(), start, nan, step, 10, 0, 1, false);
    EXPECT_EQ(untouched, std::vector<unsigned char>(30, 0xEE));
}

TEST_F(BrickVolumeTest, RangesAndBoxFollowOffsetDimensionAndScale)
{
    const sVolume v = volumeFixtures::makeColor(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "c.c6bv", v, options));
    auto volume = open<cColor6BitVolume>("c.c6bv");
    const zebMath::cPoint3<int> offset(3, -2, 5);
    volume->setOffset(&offset);
    struct sRange
    {
        const cVolumeBrowserType* type;
        int minimum, maximum;
    };
    for (const sRange& r : {sRange{cVolumeBrowserType::AXIAL.get(), 5, 13}, sRange{cVolumeBrowserType::CORONAL.get(), -2, 9},
                            sRange{cVolumeBrowserType::SAGITTAL.get(), 3, 22}}) {
        zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> range(volume->createSliceRange(r.type));
        ASSERT_TRUE(range);
        EXPECT_EQ(range->getMinimum()->get(), r.minimum);
        EXPECT_EQ(range->getMaximum()->get(), r.maximum);
    }
    EXPECT_EQ(volume->createSliceRange(nullptr), nullptr);
    EXPECT_EQ(volume->createSliceRange(cVolumeBrowserType::OBLIQUE.get()), nullptr);
    zebTypes::tPointer<zebGeometry::cBoundingBox> box(volume->createBoundingBox());
    EXPECT_FLOAT_EQ(box->getMinimumPoint()->x, 1.5f);
    EXPECT_FLOAT_EQ(box->getMinimumPoint()->y, -1.0f);
    EXPECT_FLOAT_EQ(box->getMaximumPoint()->z, 14 * 1.5f);
    EXPECT_FLOAT_EQ(box->getMaximumPoint()->x, 23 * 0.5f);
}

TEST_F(BrickVolumeTest, AScaleGivenBeforehandThatDiffersIsReplacedWithAWarning)
{
    const sVolume v = volumeFixtures::makeColor(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "c.c6bv", v, options));
    auto volume = open<cColor6BitVolume>("c.c6bv");
    volume->setScale(new zebMath::cVector3<float>(1, 1, 1));
    ASSERT_TRUE(volume->readHeader());
    EXPECT_FLOAT_EQ(volume->getScale()->x, 0.5f);
    ASSERT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 1);
    EXPECT_NE(log.reports[0].message.find("volumes/c.c6bv"), std::string::npos) << log.reports[0].message;
}

TEST_F(BrickVolumeTest, HostileFilesAreReportedOnceWithTheirCodeAndMessageAndReadAsEmpty)
{
    for (const hostileVolumes::sCase& c : hostileVolumes::cases()) {
        SCOPED_TRACE(c.name);
        const hostileVolumes::tParts good = hostileVolumes::goodLabels(c.twoParts);
        hostileVolumes::tParts spoilt = good;
        c.spoil(spoilt);
        imageFiles::cTemporaryFolder place;
        volumeFiles::writeParts(place.path(), "x.vbbv", spoilt);
        zebTypes::tPointer<cMBVVolume> volume(new cMBVVolume());
        volumeFiles::point(volume.get(), place.path(), "volumes", "x.vbbv");
        volumeFiles::cErrorLog errors;
        volume->addErrorListener(&errors);
        EXPECT_FALSE(volume->readHeader());
        EXPECT_FALSE(volume->readHeader());
        ASSERT_EQ(errors.reports.size(), 1u);
        const auto& report = errors.reports[0];
        EXPECT_EQ(report.type, zebCore::cErrorType::ZEB_ERROR.get());
        EXPECT_EQ(report.code, c.code);
        EXPECT_EQ(report.message,
                  "Cannot read volume \"volumes/x.vbbv\": " + hostileVolumes::expectedReason(c, good) + ".");
        EXPECT_EQ(report.errorClass, cVolumeError::ZEB_CLASS);
        EXPECT_FALSE(report.handled);

        // Empty: no size, nothing sampled or extracted, the range 0..0.
        EXPECT_EQ(volume->getDimension().x, 0);
        EXPECT_EQ(volume->getBytesPerVoxel(), 0);
        std::vector<unsigned char> image(16, 0xEE);
        const float start[3] = {0, 0, 0};
        const float step[3] = {1, 0, 0};
        volume->samplePlane(image.data(), start, step, step, 4, 0, 1, false);
        EXPECT_EQ(image, std::vector<unsigned char>(16, 0xEE));
        EXPECT_FALSE(volume->extractSlice(image.data(), 2, 0, 2, 2));
        zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> range(
            volume->createSliceRange(cVolumeBrowserType::AXIAL.get()));
        EXPECT_EQ(range->getMinimum()->get(), 0);
        EXPECT_EQ(range->getMaximum()->get(), 0);
        EXPECT_EQ(errors.reports.size(), 1u);
    }
}

TEST_F(BrickVolumeTest, NamesThatLeaveTheFolderAreNotOpened)
{
    const sVolume v = volumeFixtures::makeColor(20, 12, 9);
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "c.c6bv", v, options));
    zebTypes::tPointer<cColor6BitVolume> volume(new cColor6BitVolume());
    volumeFiles::point(volume.get(), folder.path(), "other", "../volumes/c.c6bv");
    volume->addErrorListener(&log);
    EXPECT_FALSE(volume->readHeader());
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].code, 1);
}

TEST_F(BrickVolumeTest, ADamagedBrickIsReportedOnceAsAWarning)
{
    hostileVolumes::tParts parts = hostileVolumes::goodLabels(false);
    // Spoil the stored bytes of the zlib brick, not the index: found only when read.
    const std::size_t e = hostileVolumes::firstEntry(parts[0], zebImaging::brick::ZLIB);
    const auto entry = zebImaging::brick::sEntry::read(&parts[0][hostileVolumes::entryAt(parts[0], e)]);
    for (std::uint32_t i = 2; i < entry.lengthOrValue; ++i)
        parts[0][entry.offset + i] ^= 0x5A;
    volumeFiles::writeParts(folder.path(), "d.vbbv", parts);
    auto volume = open<cMBVVolume>("d.vbbv");
    ASSERT_TRUE(volume->readHeader());
    std::vector<short> slice(20 * 12, 7);
    ASSERT_TRUE(volume->extractSlice(reinterpret_cast<unsigned char*>(slice.data()), 2, 0, 20, 12));
    // The brick's voxels read as 0.
    EXPECT_EQ(slice[0 * 20 + 17], 0);
    EXPECT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 0); // reported at the next call
    volume->getDimension();
    volume->getDimension();
    ASSERT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 1);
    EXPECT_NE(log.reports.back().message.find("brick " + std::to_string(e)), std::string::npos);
}

// A file cut by another process while the volume reads it: the bricks past the cut read as 0
// and are reported as damage, on every path (slices, oblique planes); nothing faults the reader.
TEST_F(BrickVolumeTest, AFileCutWhileOpenReadsItsLostBricksAsDamageNotAsACrash)
{
    const sVolume v = volumeFixtures::makeColor(40, 24, 18);
    volumepack::sOptions options;
    options.brickEdge = 8;
    options.profile = volumepack::eProfile::FAST;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "cut.c6bv", v, options));
    auto volume = open<cColor6BitVolume>("cut.c6bv");
    ASSERT_TRUE(volume->readHeader());
    const std::filesystem::path file = folder.path() + "/volumes/cut.c6bv";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

    std::vector<unsigned char> image(40 * 24 * 3);
    int wrong = 0;
    int lost = 0;
    for (int z = 0; z < 18; ++z) {
        ASSERT_TRUE(volume->extractSlice(image.data(), 2, z, 40, 24));
        for (int i = 0; i < 40 * 24; ++i) {
            unsigned char want[3];
            expected(v, i % 40, i / 40, z, want);
            const unsigned char* got = &image[3 * static_cast<std::size_t>(i)];
            if (std::memcmp(got, want, 3) == 0)
                continue;
            const bool zero = got[0] == 0 && got[1] == 0 && got[2] == 0;
            lost += zero;
            wrong += !zero;
        }
    }
    EXPECT_EQ(wrong, 0) << "a voxel is either read or lost, never anything else";
    EXPECT_GT(lost, 0);
    const float start[3] = {-0.3f, 0.2f, 8.6f};
    const float column[3] = {0.9f, 0.1f, 0.05f};
    const float row[3] = {-0.1f, 0.9f, 0.3f};
    std::vector<unsigned char> plane(48 * 30 * 3);
    volume->samplePlane(plane.data(), start, column, row, 48, 0, 30, true);
    volume->getDimension();
    volume->getDimension();
    ASSERT_EQ(log.count(zebCore::cErrorType::ZEB_WARNING.get()), 1);
    EXPECT_NE(log.reports.back().message.find("is damaged"), std::string::npos);
}

namespace {

// A stream of zeros of a given size.
class cZeroStream : public zebIO::cInputStream
{
public:
    explicit cZeroStream(long long size)
        : mSize(size)
    {
    }
    long long available() override { return mSize - mPosition; }
    int read(unsigned char* buffer, const int& length) override
    {
        if (buffer == nullptr || length < 0 || available() <= 0)
            return -1;
        const int n = static_cast<int>(std::min<long long>(length, available()));
        std::memset(buffer, 0, static_cast<std::size_t>(n));
        mPosition += n;
        return n;
    }

private:
    long long mSize;
    long long mPosition = 0;
};

// A producer that cannot give random access: every name is a stream of zeros of the size
// its name gives in MiB (the leading digits), 300 MiB without one.
class cStreamOnlyProducer : public zebIO::cInputStreamProducer
{
public:
    zebIO::cInputStream* openInputStream(const zebIO::cURI& location) override
    {
        ++opened;
        const std::string name = location.getText().toStdString();
        const long long mebibytes = std::isdigit(static_cast<unsigned char>(name[0])) ? std::stoll(name) : 300;
        return new cZeroStream(mebibytes << 20);
    }
    int opened = 0;
};
} // namespace

TEST_F(BrickVolumeTest, ALargeFileWithoutRandomAccessIsRefused)
{
    zebTypes::tPointer<cColor6BitVolume> volume(new cColor6BitVolume());
    volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY, new cStreamOnlyProducer());
    volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString("big.c6bv"));
    volume->addErrorListener(&log);
    EXPECT_FALSE(volume->readHeader());
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].code, 15);
    EXPECT_EQ(log.reports[0].message, "Cannot read volume \"big.c6bv\": the volume must be an uncompressed file.");
}

TEST_F(BrickVolumeTest, FilesReadIntoMemoryShareOneBoundPerVolume)
{
    // Each file alone fits what may be read into memory; together they do not.
    struct sCase
    {
        const char* name;
        std::vector<std::string> files;
        std::vector<bool> opened; // failure 0, else 15
    };
    const sCase cases[] = {
        {"two of 130 MiB", {"130a", "130b"}, {true, false}},
        {"small ones after a refusal still fit", {"200a", "100b", "40c"}, {true, false, true}},
        {"one of the whole bound", {"256a", "1b"}, {true, false}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const zebTypes::tPointer<cStreamOnlyProducer> producer(new cStreamOnlyProducer());
        zebTypes::tPointer<cMBVVolume> volume(new cMBVVolume());
        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY, producer.get());
        for (std::size_t k = 0; k < c.files.size(); ++k) {
            const cNamedVolumeInput::sOpened opened = volume->openFile(c.files[k]);
            EXPECT_EQ(opened.source != nullptr, c.opened[k]) << c.files[k];
            EXPECT_EQ(opened.failure, c.opened[k] ? 0 : 15) << c.files[k];
        }
    }
}

TEST_F(BrickVolumeTest, ASlicedVolumeWhoseSlicesTogetherExceedTheBoundIsRefused)
{
    zebTypes::tPointer<cSlicedPNGVolume> volume(new cSlicedPNGVolume());
    volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY, new cStreamOnlyProducer());
    // Slices "100-0000" to "100-0002": 100 MiB each.
    volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString("100-####"));
    volume->setSlices(new zebCore::cString("0-2"));
    volume->setScale(new zebMath::cVector3<float>(1, 1, 1));
    volume->addErrorListener(&log);
    EXPECT_FALSE(volume->readHeader());
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].code, 15);
    EXPECT_EQ(log.reports[0].message, "Cannot read volume \"100-####\": the volume must be an uncompressed file.");
}

}  // namespace brickVolumeTestFile
