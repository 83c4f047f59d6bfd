#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Volume/cBrickVolume.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/VolumeFiles.h"

using namespace zebImaging;

// The orientation phantom: marker blocks near (x min, y min, z min) in red, (x max, y min,
// z min) in green and (x min, y max, z min) in blue. Slice images hold row-axis index r in row r
// and column-axis index c in column c, counted from storage index 0 (axial: columns x, rows y;
// coronal: columns x, rows z; sagittal: columns y, rows z), and the volume never mirrors. The
// corners below are corners of the image as stored, row 0 first; images are made top row
// first, so "first row" is the top edge of the picture before the browser's sagittal mirror.
namespace {

enum eCorner
{
    FIRST_ROW_FIRST_COLUMN,
    FIRST_ROW_LAST_COLUMN,
    LAST_ROW_FIRST_COLUMN,
    LAST_ROW_LAST_COLUMN,
    NOT_IN_SLICE
};

const char* cornerName(int corner)
{
    const char* names[] = {"first row, first column", "first row, last column", "last row, first column",
                           "last row, last column", "not in the slice"};
    return names[corner];
}

constexpr int DX = 32;
constexpr int DY = 24;
constexpr int DZ = 20;
const unsigned char MARKERS[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

volumeFixtures::sVolume phantom()
{
    volumeFixtures::sVolume v;
    v.dim[0] = DX;
    v.dim[1] = DY;
    v.dim[2] = DZ;
    v.color = true;
    v.voxels.assign(DX * DY * DZ * 3, 60);
    const int corners[3][3] = {{0, 0, 0}, {DX - 3, 0, 0}, {0, DY - 3, 0}};
    for (int m = 0; m < 3; ++m)
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x)
                    std::memcpy(v.at(corners[m][0] + x, corners[m][1] + y, corners[m][2] + z), MARKERS[m], 3);
    return v;
}

// Where a marker's colour shows in the image, or NOT_IN_SLICE.
int cornerOf(const std::vector<unsigned char>& image, int w, int h, int marker)
{
    const int at[4][2] = {{0, 0}, {0, w - 1}, {h - 1, 0}, {h - 1, w - 1}};
    for (int c = 0; c < 4; ++c) {
        const unsigned char* p = &image[(static_cast<std::size_t>(at[c][0]) * w + at[c][1]) * 3];
        if (p[0] == MARKERS[marker][0] && p[1] == MARKERS[marker][1] && p[2] == MARKERS[marker][2])
            return c;
    }
    return NOT_IN_SLICE;
}

} // namespace

TEST(VolumeOrientation, MarkersAppearInTheCornersTheConventionsDecide)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    imageFiles::cTemporaryFolder folder;
    volumepack::sOptions options;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "phantom.c6bv", phantom(), options));
    zebTypes::tPointer<cColor6BitVolume> volume(new cColor6BitVolume());
    volumeFiles::point(volume.get(), folder.path(), "volumes", "phantom.c6bv");

    struct sView
    {
        const char* name;
        int axis;
        int slice;
        int width, height;
        int corners[3]; // red, green, blue
    };
    const sView views[] = {
        {"axial", 2, 1, DX, DY, {FIRST_ROW_FIRST_COLUMN, FIRST_ROW_LAST_COLUMN, LAST_ROW_FIRST_COLUMN}},
        {"coronal", 1, 1, DX, DZ, {FIRST_ROW_FIRST_COLUMN, FIRST_ROW_LAST_COLUMN, NOT_IN_SLICE}},
        {"sagittal", 0, 1, DY, DZ, {FIRST_ROW_FIRST_COLUMN, NOT_IN_SLICE, FIRST_ROW_LAST_COLUMN}},
    };
    for (const sView& view : views) {
        SCOPED_TRACE(view.name);
        std::vector<unsigned char> image(static_cast<std::size_t>(view.width) * view.height * 3);
        ASSERT_TRUE(volume->extractSlice(image.data(), view.axis, view.slice, view.width, view.height));
        for (int m = 0; m < 3; ++m)
            EXPECT_STREQ(cornerName(cornerOf(image, view.width, view.height, m)), cornerName(view.corners[m]))
                << "marker " << m;
    }
}
