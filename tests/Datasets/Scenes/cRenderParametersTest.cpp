/*
 * Checks the matrices and the camera that render parameters produce, and how parameter sets are
 * combined and copied. Most tests start from one worked example whose image coordinates can be
 * computed by hand, then change single values. Matrices are made anew by each create call and are
 * null while inputs are missing, whereas the camera is made at the first request and kept, so
 * parameters have to be set before it is asked for.
 */
#include <gtest/gtest.h>

#include "Datasets/Scenes/cRenderParameters.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using zebMath::Vector3;

namespace {

class RenderParametersTest : public sceneTest::PoolFixture
{
protected:
    // The worked example: 512 × 512, 90 degrees, planes 1 and 100, eye (0, 0, 10) looking at
    // the origin with y up.
    static cRenderParameters* worked()
    {
        auto* p = new cRenderParameters();
        p->setDimension(new zebMath::cDimension2<int>(512, 512));
        // Given in degrees. Half of 90 has a tangent of 1, so 256 pixels span as many units as the
        // distance from the eye: at distance 10, one unit is 25.6 pixels.
        p->setFieldOfView(new cNumber<float>(90.0f));
        p->setNearPlane(new cNumber<float>(1.0f));
        p->setFarPlane(new cNumber<float>(100.0f));
        p->setEye(new zebMath::cPoint3<float>(0, 0, 10));
        p->setTarget(new zebMath::cPoint3<float>(0, 0, 0));
        p->setUp(new zebMath::cVector3<float>(0, 1, 0));
        return p;
    }
};

TEST_F(RenderParametersTest, ANewObjectHasScaleOneAndNoMatrices)
{
    zebTypes::tPointer<cRenderParameters> p(new cRenderParameters());
    // The scale is the one value preset; with the others absent, each create method answers null
    // instead of a partial matrix.
    EXPECT_EQ(p->getScale()->get(), 1.0f);
    EXPECT_EQ(p->getDimension(), nullptr);
    EXPECT_EQ(p->createWorldToImageTransform(), nullptr);
    EXPECT_EQ(p->createImageToWorldTransform(), nullptr);
    EXPECT_EQ(p->createVolumeToImageTransform(), nullptr);
    EXPECT_EQ(p->createImageToVolumeTransform(), nullptr);
    EXPECT_EQ(p->createVolumeTransform(), nullptr);
    // Null and a value of the wrong type are both refused with false, and the old scale stays.
    EXPECT_FALSE(p->setScale(nullptr));
    EXPECT_FALSE(p->setPropertyValue(cRenderParameters::SCALE_PROPERTY, new cString("x")));
    EXPECT_EQ(p->getScale()->get(), 1.0f);
}

TEST_F(RenderParametersTest, ReproducesTheWorkedExample)
{
    zebTypes::tPointer<cRenderParameters> p(worked());
    zebTypes::tPointer<zebMath::cTransform<float>> m(p->createWorldToImageTransform());
    ASSERT_NE(m.get(), nullptr);
    // Stored row by row. The last row gives w = 10 - z, the distance from the eye, by which the
    // other rows are divided. For (1, 2, 0) that is (256 + 2560) / 10 = 281.6 and (512 + 2560) /
    // 10 = 307.2.
    const float expected[16] = {256, 0, -256, 2560, 0, 256, -256, 2560, 0, 0, -1.010101f, 9.090910f, 0, 0, -1, 10};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m->getMatrix().m[i], expected[i], 1e-3f) << i;

    struct Case
    {
        Vector3<float> world;
        float x, y, depth;
    };
    // The last two points lie on the near and far planes, at distances 1 and 100 from the eye, and
    // pin the depth range to 0 and 1. Depth is not linear: the origin, at distance 10, is already
    // at 0.909.
    const Case cases[] = {{{0, 0, 0}, 256, 256, 0.9090910f},
                          {{1, 2, 0}, 281.6f, 307.2f, 0.9090910f},
                          {{0, 0, 9}, 256, 256, 0.0f},
                          {{0, 0, -90}, 256, 256, 1.0f}};
    for (const Case& c : cases) {
        const Vector3<float> image = cRenderParameters::mapPoint(m->getMatrix(), c.world);
        EXPECT_NEAR(image.x, c.x, 1e-3f);
        EXPECT_NEAR(image.y, c.y, 1e-3f);
        EXPECT_NEAR(image.z, c.depth, 1e-5f);
    }
    // Without a volume transform there is no volume matrix; with the identity it is the same.
    EXPECT_EQ(p->createVolumeToImageTransform(), nullptr);
    p->setVolumeTransform(new zebMath::cTransform<float>());
    zebTypes::tPointer<zebMath::cTransform<float>> v(p->createVolumeToImageTransform());
    ASSERT_NE(v.get(), nullptr);
    EXPECT_EQ(v->getMatrix(), m->getMatrix());
    // The inverse takes the image point back.
    zebTypes::tPointer<zebMath::cTransform<float>> back(p->createImageToVolumeTransform());
    // The z tolerance is wider because depth is compressed: at distance 10, one unit changes it by
    // only about 0.01, so going back magnifies a rounding error about a hundredfold.
    const Vector3<float> world = cRenderParameters::mapPoint(back->getMatrix(), {281.6f, 307.2f, 0.9090910f});
    EXPECT_NEAR(world.x, 1.0f, 1e-3f);
    EXPECT_NEAR(world.y, 2.0f, 1e-3f);
    EXPECT_NEAR(world.z, 0.0f, 1e-2f);
}

TEST_F(RenderParametersTest, TheCameraIsMadeOnceAndProjectsAsTheImageMatrix)
{
    struct sCase
    {
        const char* name;
        zebMath::Vector3<float> eye;
        zebMath::Vector3<float> target;
        int width;
    };
    // The second case moves eye and target off the axis and makes the image 768 by 512. Aspect
    // ratio 1.5 and a turned view would show errors that the symmetric case hides.
    const sCase cases[] = {{"straight down -z", {0, 0, 10}, {0, 0, 0}, 512},
                           {"from the side, a wide image", {3, 4, 10}, {1, 2, 0}, 768}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cRenderParameters> p(worked());
        p->setEye(new zebMath::cPoint3<float>(c.eye.x, c.eye.y, c.eye.z));
        p->setTarget(new zebMath::cPoint3<float>(c.target.x, c.target.y, c.target.z));
        p->setDimension(new zebMath::cDimension2<int>(c.width, 512));
        // Asked for only after eye, target and dimension are set, since the camera takes its
        // values when it is made.
        zebGraphics::cPerspectiveCamera* camera = p->getCamera();
        ASSERT_NE(camera, nullptr);
        const zebMath::cPoint3<float>* position = camera->getComponentTransform()->getPosition();
        EXPECT_EQ(position->x, c.eye.x);
        EXPECT_EQ(position->z, c.eye.z);
        EXPECT_FLOAT_EQ(camera->getNearDistance()->get(), 1.0f);
        EXPECT_FLOAT_EQ(camera->getFarDistance()->get(), 100.0f);
        EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), static_cast<float>(c.width) / 512.0f);
        // The camera works in radians, the parameters in degrees; the factor is pi / 180.
        EXPECT_FLOAT_EQ(camera->getFieldOfView()->get(), 90.0f * 0.017453292f);

        // Projection after view, taken to pixels, lands where the image matrix puts a point.
        zebTypes::tPointer<zebMath::cTransform<float>> projection(camera->getProjectionTransform());
        zebTypes::tPointer<zebMath::cTransform<float>> view(camera->getCameraTransform());
        zebTypes::tPointer<zebMath::cTransform<float>> image(p->createWorldToImageTransform());
        for (const zebMath::Vector3<float>& world :
             {zebMath::Vector3<float>{0, 0, 0}, zebMath::Vector3<float>{1, 2, 0}, zebMath::Vector3<float>{-2, 1, 3}}) {
            // The view matrix goes first, taking the world point into the camera's space, then the
            // projection with its division by w. Swapping them would project untransformed points.
            const zebMath::Vector3<float> eyeSpace = cRenderParameters::mapPoint(view->getMatrix(), world);
            const zebMath::Vector3<float> ndc = cRenderParameters::mapPoint(projection->getMatrix(), eyeSpace);
            const zebMath::Vector3<float> expected = cRenderParameters::mapPoint(image->getMatrix(), world);
            // The camera's projection gives -1 to 1 on each axis, the image matrix pixels and a
            // depth of 0 to 1. Adding 1 and halving bridges the two: an x of 0 lands at 256 in an
            // image 512 wide.
            EXPECT_NEAR((ndc.x + 1) * 0.5f * static_cast<float>(c.width), expected.x, 1e-2f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * 512.0f, expected.y, 1e-2f);
            EXPECT_NEAR((ndc.z + 1) * 0.5f, expected.z, 1e-5f);
        }
        // Kept as made.
        p->setEye(new zebMath::cPoint3<float>(5, 5, 5));
        EXPECT_EQ(p->getCamera(), camera);
        EXPECT_EQ(camera->getComponentTransform()->getPosition()->z, c.eye.z);
    }
    // Missing values leave the camera's own; a zero side leaves the aspect ratio.
    zebTypes::tPointer<cRenderParameters> empty(new cRenderParameters());
    // A height of 0 would make width / height a division by zero, so the ratio stays at the
    // camera's own 1.
    empty->setDimension(new zebMath::cDimension2<int>(512, 0));
    zebGraphics::cPerspectiveCamera* camera = empty->getCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), 1.0f);
    EXPECT_FLOAT_EQ(camera->getFarDistance()->get(), 10.0f);
    EXPECT_EQ(camera->getComponentTransform()->getPosition()->z, 1.0f);
}

TEST_F(RenderParametersTest, DegenerateInputsStillGiveMatrices)
{
    zebTypes::tPointer<cRenderParameters> p(worked());
    // Target and eye coincide, so there is no viewing direction to normalise. Only the existence
    // of a matrix is checked, not its values.
    p->setTarget(new zebMath::cPoint3<float>(0, 0, 10));
    zebTypes::tPointer<zebMath::cTransform<float>> m(p->createWorldToImageTransform());
    ASSERT_NE(m.get(), nullptr);
    // The second row is twice the first, so the determinant is 0 and no inverse exists; the answer
    // is then a matrix of zeros, not null.
    float flat[16] = {1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1};
    p->setVolumeTransform(new zebMath::cTransform<float>(zebMath::Matrix4<float>(flat)));
    zebTypes::tPointer<zebMath::cTransform<float>> inverse(p->createInverseVolumeTransform());
    for (float value : inverse->getMatrix().m)
        EXPECT_EQ(value, 0.0f);
}

TEST_F(RenderParametersTest, CombineAndCopyMakeNewValueObjects)
{
    // The secondary set has everything but a volume transform, while the primary has only an eye
    // besides its preset scale. Each value below therefore shows which side it came from.
    zebTypes::tPointer<cRenderParameters> secondary(worked());
    secondary->setScale(new cNumber<float>(2.5f));
    zebTypes::tPointer<cRenderParameters> primary(new cRenderParameters());
    primary->setEye(new zebMath::cPoint3<float>(1, 2, 3));

    zebTypes::tPointer<cRenderParameters> combined(new cRenderParameters());
    combined->combine(*primary, *secondary);
    // A primary scale of 1, the preset, counts as not given, so the secondary's 2.5 comes through.
    // Once the primary has 2.0, that wins.
    EXPECT_EQ(combined->getScale()->get(), 2.5f);
    EXPECT_EQ(combined->getEye()->x, 1.0f);
    EXPECT_NE(combined->getEye(), primary->getEye());
    EXPECT_EQ(combined->getTarget()->z, 0.0f);
    EXPECT_NE(combined->getTarget(), secondary->getTarget());
    // What neither side has stays null.
    EXPECT_EQ(combined->getVolumeTransform(), nullptr);
    primary->setScale(new cNumber<float>(2.0f));
    // Combining into the same object again replaces the values of the earlier call.
    combined->combine(*primary, *secondary);
    EXPECT_EQ(combined->getScale()->get(), 2.0f);

    zebTypes::tPointer<cRenderParameters> copy(new cRenderParameters(*secondary));
    // Changes the point itself instead of setting a new one; only a copy with its own point keeps
    // x at 0.
    secondary->getEye()->x = 50.0f;
    EXPECT_EQ(copy->getEye()->z, 10.0f);
    EXPECT_EQ(copy->getEye()->x, 0.0f);
    EXPECT_EQ(copy->getScale()->get(), 2.5f);
    // A setter shares the object it is given.
    zebMath::cPoint3<float>* eye = new zebMath::cPoint3<float>(0, 0, 1);
    copy->setEye(eye);
    eye->z = 7.0f;
    EXPECT_EQ(copy->getEye()->z, 7.0f);
}

} // namespace
