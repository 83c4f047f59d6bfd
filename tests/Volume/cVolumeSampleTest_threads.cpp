/*
 * Compares images sampled by four threads with the same images sampled by one. Each test writes a
 * volume to a temporary folder, reads its header on the main thread and samples one tilted plane
 * through the helpers, with and without interpolation. The workers share the volume and the output
 * buffer without a lock, which works only because their rows do not overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cSlicedVolume.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/PNGFiles.h"
#include "Imaging/support/VolumeFiles.h"

using namespace zebImaging;

// Four workers sample disjoint bands of one oblique plane at once, as the oblique slicer does
// (each band at once, or as runs of rows through one walker): the result equals one thread's, and no worker makes a framework object (none of them gets a
// memory manager).
namespace {

constexpr int SIZE = 96;

// Pixel (x, y) lies at origin + x * column + y * row: column is the step along an image row, row
// the step to the next image row.
struct sPlane
{
    float origin[3];
    float column[3];
    float row[3];
};

// Both steps change all three coordinates and the origin has a negative x, so the plane follows no
// axis and also covers positions before the volume's first voxel.
sPlane oblique()
{
    const float a = 0.6f;
    const float b = 0.35f;
    sPlane p{{-4.0f, 3.0f, 2.0f},
             {std::cos(a) * 0.7f, std::sin(a) * 0.7f, 0.1f},
             {-std::sin(a) * std::cos(b) * 0.6f, std::cos(a) * std::cos(b) * 0.6f, std::sin(b) * 0.6f}};
    return p;
}

std::vector<unsigned char> sampleOnce(cVolume& volume, int bytes, bool interpolate)
{
    const sPlane p = oblique();
    // Zero filled here and in sampleInBands, so pixels that the sampler leaves unwritten compare
    // as equal.
    std::vector<unsigned char> image(SIZE * SIZE * bytes, 0);
    volume.samplePlane(image.data(), p.origin, p.column, p.row, SIZE, 0, SIZE, interpolate);
    return image;
}

enum eBands
{
    WHOLE_BANDS,
    RUNS_ONE_BY_ONE, // each worker cuts its band as runs of 7 rows, a samplePlane each
    RUNS_IN_ONE_WALK // the same runs in one call of samplePlaneRuns
};

// Samples the same plane with four workers and returns the joint image. managersMade receives the
// number of workers that had a memory manager when they finished.
std::vector<unsigned char> sampleInBands(cVolume& volume, int bytes, bool interpolate, int& managersMade,
                                         eBands how = WHOLE_BANDS)
{
    const sPlane p = oblique();
    std::vector<unsigned char> image(SIZE * SIZE * bytes, 0);
    std::atomic<int> managers{0};
    std::vector<std::thread> workers;
    const int band = SIZE / 4;
    // i is captured by value because the loop changes it while workers start. The rest is captured
    // by reference and stays alive because the threads are joined before this function returns.
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&, i] {
            const int first = i * band;
            // The last worker takes what the division leaves. With SIZE 96 a band has 24 rows and
            // nothing is left over: 0-23, 24-47, 48-71 and 72-95.
            const int count = i == 3 ? SIZE - first : band;
            // samplePlane wants the position of the first row it writes, not of the plane's row 0,
            // so the start moves by first steps of row. For the second worker that is origin + 24
            // * row.
            float start[3];
            for (int a = 0; a < 3; ++a)
                start[a] = p.origin[a] + static_cast<float>(first) * p.row[a];
            // The passes write the same values to the same rows again, so they prolong the overlap
            // of the workers without changing the result.
            for (int repeat = 0; repeat < 3; ++repeat) {
                if (how == WHOLE_BANDS) {
                    volume.samplePlane(image.data(), start, p.column, p.row, SIZE, first, count, interpolate);
                    continue;
                }
                int next = first;
                // Hands out the band in pieces of at most 7 rows and returns false once it is used
                // up. A band of 24 rows gives 7, 7, 7 and 3; the second worker gets rows 24-30,
                // 31-37, 38-44 and 45-47. next lives outside the lambda and starts afresh in each
                // pass.
                const auto nextRun = [&](int& runFirst, int& runCount, int& baseRow) {
                    if (next >= first + count)
                        return false;
                    runFirst = next;
                    baseRow = next;
                    runCount = std::min(7, first + count - next);
                    next += runCount;
                    return true;
                };
                if (how == RUNS_IN_ONE_WALK) {
                    // One call gets the plane's own origin and pulls its runs from nextRun, while
                    // the loop below computes a start for each run itself. Both ways must give the
                    // same bytes.
                    volume.samplePlaneRuns(image.data(), p.origin, p.column, p.row, SIZE, interpolate, false, nextRun);
                    continue;
                }
                int runFirst = 0;
                int runCount = 0;
                int baseRow = 0;
                while (nextRun(runFirst, runCount, baseRow)) {
                    float runStart[3];
                    for (int a = 0; a < 3; ++a)
                        runStart[a] = p.origin[a] + static_cast<float>(runFirst) * p.row[a];
                    volume.samplePlane(image.data(), runStart, p.column, p.row, SIZE, runFirst, runCount, interpolate);
                }
            }
            // Asked on the worker itself after its last pass, so a manager it got during any pass
            // is counted.
            if (zebCore::cMemoryManager::peekInstance() != nullptr)
                ++managers;
        });
    // The joins must come before the return: the workers write into image and refer to the locals
    // above.
    for (std::thread& t : workers)
        t.join();
    managersMade = managers.load();
    return image;
}

class VolumeThreadsTest : public cPoolFixture
{
protected:

    imageFiles::cTemporaryFolder folder;
};

} // namespace

TEST_F(VolumeThreadsTest, FourWorkersOnDisjointBandsOfABrickVolume)
{
    for (bool color : {true, false}) {
        for (volumepack::eProfile profile : {volumepack::eProfile::FAST, volumepack::eProfile::SMALL}) {
            SCOPED_TRACE(std::string(color ? "colour " : "labels ") + (profile == volumepack::eProfile::FAST ? "fast" : "small"));
            const volumeFixtures::sVolume v =
                color ? volumeFixtures::makeColor(60, 50, 40) : volumeFixtures::makeLabels(60, 50, 40);
            volumepack::sOptions options;
            options.brickEdge = 8;
            options.profile = profile;
            // Gives cf, cs, lf and ls, so that no combination overwrites the file of another.
            const std::string name = std::string(color ? "c" : "l") + (profile == volumepack::eProfile::FAST ? "f" : "s");
            ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), name, v, options));
            zebTypes::tPointer<cVolume> volume;
            if (color)
                volume = new cColor6BitVolume();
            else
                volume = new cMBVVolume();
            volumeFiles::point(volume.get(), folder.path(), "volumes", name);
            // The header is read on this (framework) thread before any worker starts.
            ASSERT_TRUE(volume->readHeader());
            // Must match the voxel size of the volume, since the image buffers are sized by it: 3
            // bytes for colour, 2 for labels.
            const int bytes = color ? 3 : 2;
            for (bool interpolate : {false, true}) {
                // Starts at -1 so that a count that was never set cannot pass for 0.
                int managers = -1;
                const std::vector<unsigned char> banded = sampleInBands(*volume, bytes, interpolate, managers);
                EXPECT_EQ(banded, sampleOnce(*volume, bytes, interpolate));
                EXPECT_EQ(sampleInBands(*volume, bytes, interpolate, managers, RUNS_IN_ONE_WALK),
                          sampleInBands(*volume, bytes, interpolate, managers, RUNS_ONE_BY_ONE));
                // Two images without any content would be equal as well, so the plane must really
                // have hit the volume.
                EXPECT_NE(banded, std::vector<unsigned char>(banded.size(), 0));
                EXPECT_EQ(managers, 0);
            }
        }
    }
}

TEST_F(VolumeThreadsTest, FourWorkersOnDisjointBandsOfASlicedVolume)
{
    std::filesystem::create_directories(folder.file("slices"));
    const volumeFixtures::sVolume v = volumeFixtures::makeColor(40, 30, 24);
    for (int z = 0; z < 24; ++z) {
        // Slice 7 gets no file, and the slice list set below leaves it out as well. The plane
        // crosses several slices, so sampling has to cope with the hole in the same way on every
        // thread.
        if (z == 7)
            continue; // a gap
        // One slice is 40 * 30 pixels of 3 bytes, 3600 bytes in a row, copied out of the volume.
        std::vector<unsigned char> plane(v.at(0, 0, z), v.at(0, 0, z) + 40 * 30 * 3);
        char name[32];
        // The three digits match the ### in the volume's name: z = 5 is written as slices/005.png.
        std::snprintf(name, sizeof(name), "slices/%03d.png", z);
        ASSERT_TRUE(pngFiles::write(folder.file(name), 40, 30, 3, 8, plane));
    }
    zebTypes::tPointer<cSlicedPNGVolume> volume(new cSlicedPNGVolume());
    volumeFiles::point(volume.get(), folder.path(), "", "slices/###.png");
    volume->setPropertyValue(cSlicedVolume::SLICES_PROPERTY, new zebCore::cString("0-6,8-23"));
    volume->setScale(new zebMath::cVector3<float>(1, 1, 1));
    // Read here, before sampleInBands starts any worker.
    ASSERT_TRUE(volume->readHeader());
    for (bool interpolate : {false, true}) {
        int managers = -1;
        const std::vector<unsigned char> banded = sampleInBands(*volume, 3, interpolate, managers);
        EXPECT_EQ(banded, sampleOnce(*volume, 3, interpolate));
        EXPECT_EQ(sampleInBands(*volume, 3, interpolate, managers, RUNS_IN_ONE_WALK),
                  sampleInBands(*volume, 3, interpolate, managers, RUNS_ONE_BY_ONE));
        EXPECT_EQ(managers, 0);
    }
}
