// The demo scene as stored, against the body it shows: the anterior view puts the body's left
// on the image's right, the side views put the spine behind, the head is up, and a layer's
// stored depth, taken back through the camera, lands on a voxel of the layer's own label.

#include <gtest/gtest.h>

#include "Core/Objects/cPoolScope.h"
#include "Tools/support/DemoBodyTestSupport.h"
#include "Tools/support/DemoBodyVolumes.h"
#include "demobody/Generator.h"

#include <cstdio>

using namespace demobodyTest;

namespace {

// Tests stored scene records by label and position, without drawing an image. The suite setup
// loads the demo profile, the dataset folder and the unzipped scene once, and both tests share
// them through static pointers. For a given angle, three archive entries are parsed into layers
// per pixel. One test averages the pixel positions of chosen labels and compares them with the
// image's middle, while the other maps single layers back into the label volume.
class DemoBodyOrientationTest : public ::testing::Test
{
protected:
    // The order matters: the dataset path is built from the profile, and the archive is read from
    // that path. GoogleTest runs this once before the suite's first test, so the tests must leave
    // the shared objects unchanged.
    static void SetUpTestSuite()
    {
        profile = new demobody::Profile(demobody::demoProfile());
        dataset = new fs::path(demoFolder() / "data" / profile->datasets[0].identifier);
        scene = new std::map<std::string, std::vector<std::uint8_t>>(readZip(readBytes(*dataset / "scene.zip")));
    }
    static void TearDownTestSuite()
    {
        delete profile;
        delete dataset;
        delete scene;
    }

    // Entry names carry the angle padded to three digits, so 90 reads 090.sample, 090.depth and
    // 090.slice. A missing entry makes at() throw, which fails the test instead of parsing empty
    // data.
    static AngleRecords angle(int degrees)
    {
        char name[32];
        AngleFiles f;
        std::snprintf(name, sizeof(name), "%03d.sample", degrees);
        f.sample = scene->at(name);
        std::snprintf(name, sizeof(name), "%03d.depth", degrees);
        f.depth = scene->at(name);
        std::snprintf(name, sizeof(name), "%03d.slice", degrees);
        f.slice = scene->at(name);
        return parseAngle(f, profile->imageWidth * profile->imageHeight);
    }

    // The mean column and row (from the bottom) of the pixels whose ray meets a label in
    // [first, last]; -1 when none does.
    static std::pair<double, double> centroid(const AngleRecords& records, int first, int last)
    {
        double x = 0, y = 0;
        int n = 0;
        // The break counts a pixel once however many of its layers fall in the range; otherwise
        // rays crossing several vertebrae would pull the mean towards themselves.
        for (int p = 0; p < records.pixels; ++p)
            for (const Layer& l : records.records[std::size_t(p)])
                if (l.id >= first && l.id <= last) {
                    x += p % profile->imageWidth;
                    y += p / profile->imageWidth;
                    ++n;
                    break;
                }
        return n ? std::pair{x / n, y / n} : std::pair{-1.0, -1.0};
    }

    static demobody::Profile* profile;
    static fs::path* dataset;
    static std::map<std::string, std::vector<std::uint8_t>>* scene;
};

demobody::Profile* DemoBodyOrientationTest::profile = nullptr;
fs::path* DemoBodyOrientationTest::dataset = nullptr;
std::map<std::string, std::vector<std::uint8_t>>* DemoBodyOrientationTest::scene = nullptr;

enum Half { LeftHalf, RightHalf };

} // namespace

TEST_F(DemoBodyOrientationTest, EachViewShowsTheBodyFromItsSide)
{
    struct Case
    {
        int degrees;
        const char* what;
        int first, last; // labels
        Half half;
    };
    // An anterior view faces the body, so the left kidney (12) is expected in the right half at 0
    // degrees and in the left half at 180.
    const Case cases[] = {
        {0, "left kidney, anterior view", 12, 12, RightHalf},
        {0, "right kidney, anterior view", 13, 13, LeftHalf},
        {0, "liver, anterior view", 10, 10, LeftHalf},
        {0, "stomach, anterior view", 11, 11, RightHalf},
        {180, "left kidney, posterior view", 12, 12, LeftHalf},
        {180, "liver, posterior view", 10, 10, RightHalf},
        {90, "spine, left side view", 20, 43, RightHalf},
        {90, "heart, left side view", 9, 9, LeftHalf},
        {270, "spine, right side view", 20, 43, LeftHalf},
    };
    const double middle = profile->imageWidth / 2.0;
    for (const Case& c : cases) {
        const auto [x, y] = centroid(angle(c.degrees), c.first, c.last);
        // This must come before the half check: the -1 for an unseen label would otherwise pass as
        // lying in the left half.
        ASSERT_GE(x, 0) << c.what << ": not seen";
        if (c.half == RightHalf)
            EXPECT_GT(x, middle) << c.what;
        else
            EXPECT_LT(x, middle) << c.what;
    }
    // Rows count from the bottom, so a larger mean row is higher in the picture.
    for (int degrees : {0, 90, 180, 270}) {
        const AngleRecords records = angle(degrees);
        EXPECT_GT(centroid(records, 4, 4).second, profile->imageHeight * 0.75) << "the brain is up, " << degrees;
        EXPECT_LT(centroid(records, 14, 15).second, profile->imageHeight * 0.4) << "the femurs are down, " << degrees;
    }
}

TEST_F(DemoBodyOrientationTest, LayerDepthsPointBackAtTheirLabels)
{
    const demobody::Grid& g = profile->grid;
    zebCore::cPoolScope pool;
    const std::vector<std::int16_t> labels = labelsOf(*dataset);
    ASSERT_EQ(labels.size(), g.voxels());
    // Tells whether a label occurs in the 3 by 3 by 3 voxels around a volume position, which
    // absorbs rounding at surfaces. The grid offset is subtracted because the label array starts
    // at zero: x = 10.6 with offset 4 tries indices 6 to 8. Bounds are tested before indexing, so
    // positions at the edge read nothing outside.
    auto near = [&](int id, demobody::Vec3 p) {
        for (int dz = -1; dz <= 1; ++dz)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int i = int(std::lround(p.x)) - g.offset[0] + dx;
                    const int j = int(std::lround(p.y)) - g.offset[1] + dy;
                    const int k = int(std::lround(p.z)) - g.offset[2] + dz;
                    if (i >= 0 && j >= 0 && k >= 0 && i < g.nx && j < g.ny && k < g.nz && labels[g.index(i, j, k)] == id)
                        return true;
                }
        return false;
    };

    const demobody::SceneCamera camera = demobody::sceneCamera(g, profile->imageWidth, profile->imageHeight);
    for (int degrees : {0, 90, 200, 330}) {
        // The inverse takes column, row and depth back to volume coordinates, which still include
        // the grid offset.
        const demobody::Matrix toVolume = demobody::cameraOf(camera, degrees).volumeToImage().inverse();
        const AngleRecords records = angle(degrees);
        int checked = 0;
        for (int p = 0; p < records.pixels; p += 7)
            for (const Layer& l : records.records[std::size_t(p)]) {
                // Half a pixel is added to use the pixel's centre, so pixel 0 maps from (0.5,
                // 0.5). The row's division stays in integers and drops the column part first.
                const float c = p % profile->imageWidth + 0.5f;
                const float r = p / profile->imageWidth + 0.5f;
                const demobody::Vec3 q = toVolume.map(demobody::Vec3{c, r, float(l.depth)});
                ASSERT_TRUE(near(l.id, q)) << "angle " << degrees << " pixel " << p << " label " << l.id << " at ("
                                           << q.x << ", " << q.y << ", " << q.z << ")";
                EXPECT_NEAR(q.z, l.slice, 1.0) << "the stored slice is the layer's axial coordinate";
                ++checked;
            }
        // Guards against a hollow pass, since an angle with no layers would never enter the checks
        // above.
        EXPECT_GT(checked, 1000) << degrees;
    }
}
