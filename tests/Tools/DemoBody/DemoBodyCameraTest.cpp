// The generator's private copy of the render-parameter matrices: the worked example of the
// render parameters, bit-for-bit agreement with the framework's matrix arithmetic, and the
// demo camera's orientation.

#include <gtest/gtest.h>

#include "Math/Matrices/Matrix.h"
#include "demobody/Camera.h"
#include "demobody/Generator.h"
#include "demobody/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace demobody;

namespace {

// A view simple enough to check by hand: at a 90 degree field of view 1 / tan(45) is 1, so the
// scale to pixels is half of 512, which is 256. The eye lies 10 in front of the target, so a world
// point gets w = 10 - z. The volume transform keeps its default, on which the identity test
// relies.
Camera workedExample()
{
    Camera c;
    c.width = 512;
    c.height = 512;
    c.fieldOfView = 90;
    c.nearPlane = 1;
    c.farPlane = 100;
    c.eye = Vec3{0, 0, 10};
    c.target = Vec3{0, 0, 0};
    c.up = Vec3{0, 1, 0};
    return c;
}

zebMath::Matrix4<float> framework(const Matrix& m) { return zebMath::Matrix4<float>(m.m); }

// Stricter than comparing floats: 0 and -0 differ here. It reads b from its first byte, so Matrix4
// has to begin with its sixteen floats, in the order of Matrix.
bool sameBits(const Matrix& a, const zebMath::Matrix4<float>& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

} // namespace

TEST(DemoBodyCameraTest, WorldToImageMatchesTheWorkedExample)
{
    const Matrix m = workedExample().worldToImage();
    // Row by row, for a column (x, y, z, 1): the first and last rows give the image x as (256x -
    // 256z + 2560) / (10 - z).
    const float expected[16] = {256, 0, -256, 2560, 0, 256, -256, 2560, 0, 0, -1.010101f, 9.090910f, 0, 0, -1, 10};
    // The tolerance grows with the element: 0.256 for 2560, but 1e-4 for the zeros.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m.m[i], expected[i], 1e-4f * std::max(1.0f, std::fabs(expected[i]))) << "element " << i;

    struct Case
    {
        Vec3 world;
        Vec3 image; // a NaN component is not checked
    };
    const float any = std::nanf("");
    const Case cases[] = {
        {{0, 0, 0}, {256, 256, 0.9090910f}},
        {{1, 2, 0}, {281.6f, 307.2f, any}},
        {{0, 0, 9}, {any, any, 0}},   // on the near plane
        {{0, 0, -90}, {any, any, 1}}, // on the far plane
    };
    for (const Case& c : cases) {
        // The mapped point is already divided by w. For (1, 2, 0), w is 10, so x = (256 + 2560) /
        // 10 = 281.6 and y = (512 + 2560) / 10 = 307.2.
        const Vec3 p = m.map(c.world);
        const float got[3] = {p.x, p.y, p.z};
        const float want[3] = {c.image.x, c.image.y, c.image.z};
        for (int a = 0; a < 3; ++a) {
            if (!std::isnan(want[a])) {
                EXPECT_NEAR(got[a], want[a], 1e-4f * std::max(1.0f, std::fabs(want[a])))
                    << "(" << c.world.x << ", " << c.world.y << ", " << c.world.z << ") axis " << a;
            }
        }
    }
}

TEST(DemoBodyCameraTest, AnIdentityVolumeTransformGivesTheWorldToImageMatrix)
{
    const Camera c = workedExample();
    EXPECT_EQ(std::memcmp(c.volumeToImage().m, c.worldToImage().m, sizeof(Matrix::m)), 0);
}

TEST(DemoBodyCameraTest, ProductsAndInversesAreTheFrameworksBitForBit)
{
    const Profile demo = demoProfile();
    const SceneCamera scene = sceneCamera(demo.grid, demo.imageWidth, demo.imageHeight);
    for (int degrees : demo.angles) {
        const Camera c = cameraOf(scene, degrees);
        // W (P (L X)), formed in that order by the framework's product.
        const zebMath::Matrix4<float> lx = framework(c.lookAt()) * framework(c.volumeTransform);
        // Float products round at each step, so another grouping of the same factors could differ
        // in the last bits and fail the comparison.
        const zebMath::Matrix4<float> plx = framework(c.perspective()) * lx;
        const zebMath::Matrix4<float> wplx = framework(c.viewport()) * plx;
        const Matrix m = c.volumeToImage();
        ASSERT_TRUE(sameBits(m, wplx)) << "angle " << degrees;
        // invert() works in place, hence the copy.
        zebMath::Matrix4<float> inverse = wplx;
        inverse.invert();
        EXPECT_TRUE(sameBits(m.inverse(), inverse)) << "angle " << degrees;
    }
}

TEST(DemoBodyCameraTest, ASingularMatrixInvertsToZeros)
{
    Matrix m = Matrix::identity();
    // Clears the third diagonal element, which leaves a row of zeros and a determinant of 0.
    m.m[10] = 0;
    const Matrix inverse = m.inverse();
    for (float v : inverse.m)
        EXPECT_EQ(v, 0.0f);
}

TEST(DemoBodyCameraTest, TheDemoCameraSeesTheBodyUprightFromEachSide)
{
    const Profile demo = demoProfile();
    const Grid& g = demo.grid;
    const SceneCamera scene = sceneCamera(g, demo.imageWidth, demo.imageHeight);
    // Voxel indices run from 0 to n - 1, so the middle is (n - 1) / 2, between two voxels when n
    // is even.
    const Vec3 centre{(g.nx - 1) / 2.0f, (g.ny - 1) / 2.0f, (g.nz - 1) / 2.0f};
    auto image = [&](int degrees, Vec3 voxel) { return cameraOf(scene, degrees).volumeToImage().map(voxel); };

    for (int degrees : demo.angles) {
        const Vec3 c = image(degrees, centre);
        EXPECT_NEAR(c.x, demo.imageWidth / 2.0f, 1e-3f) << degrees;
        EXPECT_NEAR(c.y, demo.imageHeight / 2.0f, 1e-3f) << degrees;
        EXPECT_GT(c.z, 0.0f);
        EXPECT_LT(c.z, 1.0f);
        // The head (slice 0) is at the top of every image; the knees at the bottom.
        EXPECT_GT(image(degrees, Vec3{centre.x, centre.y, 0}).y, c.y);
        // Image y grows upwards, so the last slice, at the bottom, has the smaller y.
        EXPECT_LT(image(degrees, Vec3{centre.x, centre.y, float(g.nz - 1)}).y, c.y);
    }
    // x runs from the body's right to its left and y from its back to its front.
    const Vec3 left{float(g.nx - 1), centre.y, centre.z};
    const Vec3 front{centre.x, float(g.ny - 1), centre.z};
    EXPECT_GT(image(0, left).x, image(0, centre).x) << "anterior view: the body's left on the image's right";
    EXPECT_LT(image(180, left).x, image(180, centre).x) << "posterior view: the body's left on the image's left";
    // Depth runs from 0 at the near plane to 1 at the far plane, so smaller means nearer.
    EXPECT_LT(image(0, front).z, image(0, centre).z) << "anterior view: the front is nearer";
    EXPECT_LT(image(90, left).z, image(90, centre).z) << "the left side faces the camera at 90 degrees";
    EXPECT_GT(image(180, front).z, image(180, centre).z) << "posterior view: the front is farther";
}
