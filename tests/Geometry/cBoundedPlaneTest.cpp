/*
 * Checks a rectangle placed in space by a parent and a child transform, with a size of its own,
 * and the listener that hears changes of these parts. Most planes come from a helper that puts the
 * translation into the child transform; the tests then turn, copy or move them and compare
 * matrices, corners or recorded events. The event checks depend on order: listeners are attached
 * before the change, logs are cleared between steps, and recorders on the stack are removed before
 * they go out of scope.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cOrientedPlaneListener.h"
#include "Math/support/EventRecorder.h"

using namespace zebGeometry;
using zebTypes::tPointer;

namespace {

class BoundedPlaneTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tFloat3 = std::array<float, 3>;

tFloat3 valuesOf(const zebMath::Vector3<float>& v) { return {v.x, v.y, v.z}; }

// Rows of the upper-left block and the translation of a matrix, rounded to 1e-6.
std::array<float, 12> rotationAndTranslation(const zebMath::Matrix4<float>& m)
{
    // Entry 3 * r + c holds the rotation cell (r, c), and entries 9 to 11 the translation.
    // Rounding drops tiny errors so that whole arrays can be compared with ==, and adding 0.0f
    // turns a rounded -0 into 0.
    std::array<float, 12> out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[3 * r + c] = std::round(m(r, c) * 1e6f) / 1e6f + 0.0f;
    for (int r = 0; r < 3; ++r)
        out[9 + r] = std::round(m(r, 3) * 1e6f) / 1e6f + 0.0f;
    return out;
}

// Returns a bare pointer, which the callers put straight into a tPointer.
cBoundedPlane* planeAt(const tFloat3& translation, float width, float height)
{
    auto* plane = new cBoundedPlane();
    // Only the last column is written below. The rest must start as the identity, or the plane
    // would be turned or scaled as well.
    zebMath::Matrix4<float> matrix;
    matrix(0, 3) = translation[0];
    matrix(1, 3) = translation[1];
    matrix(2, 3) = translation[2];
    plane->getChildTransform()->setMatrix(matrix);
    const float size[2] = {width, height};
    plane->getSize()->setValues(size, 2);
    return plane;
}

} // namespace

TEST_F(BoundedPlaneTest, ANewPlaneHasNoSizeAndAnEmptyLocalBox)
{
    tPointer<cBoundedPlane> plane(new cBoundedPlane());
    EXPECT_EQ(plane->getSize()->x, 0.0f);
    EXPECT_EQ(plane->getSize()->y, 0.0f);
    tPointer<cBoundingBox> box(plane->createLocalBoundingBox());
    EXPECT_EQ(valuesOf(*box->getMinimumPoint()), (tFloat3{0, 0, 0}));
    EXPECT_EQ(valuesOf(*box->getMaximumPoint()), (tFloat3{0, 0, 0}));
    const float size[2] = {3, 4};
    plane->getSize()->setValues(size, 2);
    // A box reflects the size at the time of the call, so a second one is made after the size has
    // changed. It lies in the plane's own coordinates, from the origin and flat at z = 0.
    tPointer<cBoundingBox> sized(plane->createLocalBoundingBox());
    EXPECT_EQ(valuesOf(*sized->getMaximumPoint()), (tFloat3{3, 4, 0}));
    EXPECT_TRUE(plane->isOrientedToXY());
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGeometry::cBoundedPlane");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isSubclassOf(cOrientedPlane::ZEB_CLASS));
}

TEST_F(BoundedPlaneTest, SetSizeFiresOnlyForAnotherObject)
{
    tPointer<cBoundedPlane> plane(new cBoundedPlane());
    zebMathTest::cRecorder recorder;
    plane->addPropertyChangeListener(&recorder);
    // Setting the size object the plane already holds succeeds without an event; null and a value
    // of another type are refused, also without one.
    EXPECT_TRUE(plane->setSize(plane->getSize()));
    EXPECT_FALSE(plane->setSize(nullptr));
    EXPECT_FALSE(plane->setPropertyValue(cBoundedPlane::SIZE_PROPERTY, new zebCore::cString("no size")));
    EXPECT_TRUE(recorder.log.empty());
    tPointer<zebMath::cDimension2<float>> other(new zebMath::cDimension2<float>(5, 6));
    EXPECT_TRUE(plane->setPropertyValue(cBoundedPlane::SIZE_PROPERTY, other));
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].property, cBoundedPlane::SIZE_PROPERTY);
    EXPECT_EQ(plane->getPropertyValue(cBoundedPlane::SIZE_PROPERTY), other.get());
    EXPECT_EQ(plane->getPropertyValue(cOrientedPlane::TRANSFORM_PROPERTY), plane->getTransform());
    // The recorder was declared after the plane and is destroyed before it, so it has to come off
    // the plane first.
    plane->removePropertyChangeListener(&recorder);
}

TEST_F(BoundedPlaneTest, SetCopiesTheSizeOnlyFromABoundedPlane)
{
    tPointer<cBoundedPlane> plane(planeAt({0, 0, 0}, 3, 7));
    zebMathTest::cRecorder sizeEvents;
    plane->getSize()->addPropertyChangeListener(&sizeEvents);

    tPointer<cOrientedPlane> oriented(new cOrientedPlane());
    oriented->getChildTransform()->getPosition()->setValue(2, 9.0f);
    // A plane without a size hands over only its transform: the height stays 7 while z = 9
    // arrives.
    plane->set(oriented.get());
    EXPECT_EQ(plane->getSize()->y, 7.0f);
    EXPECT_TRUE(sizeEvents.log.empty());
    EXPECT_EQ(plane->getTransform()->getMatrix()(2, 3), 9.0f);

    tPointer<cBoundedPlane> other(planeAt({1, 1, 1}, 3, 4));
    // The cast hides the bounded type from the compiler, so copying the size depends on the
    // run-time type. The values go into the existing size object, whose listener hears only the
    // height going from 7 to 4.
    plane->set(static_cast<cOrientedPlane*>(other.get()));
    EXPECT_EQ(plane->getSize()->x, 3.0f);
    EXPECT_EQ(plane->getSize()->y, 4.0f);
    EXPECT_EQ(sizeEvents.log.size(), 1u); // one change, the width did not differ
    // Copies, not shared transforms.
    other->getChildTransform()->getPosition()->setValue(0, 50.0f);
    EXPECT_EQ(plane->getTransform()->getMatrix()(0, 3), 1.0f);
    plane->getSize()->removePropertyChangeListener(&sizeEvents);

    tPointer<cBoundedPlane> copy(new cBoundedPlane(*plane));
    EXPECT_NE(copy->getSize(), plane->getSize());
    EXPECT_EQ(copy->getSize()->y, 4.0f);
    EXPECT_EQ(copy->getTransform()->getMatrix()(1, 3), 1.0f);
}

TEST_F(BoundedPlaneTest, ReversedOrientationsTurnTheChildAndMoveItsOrigin)
{
    struct sCase
    {
        const char* name;
        bool sagittal;
        std::array<float, 12> expected; // rotation rows, then translation
    };
    // Column c of the rotation tells where axis c goes. In the coronal case y turns to -z and the
    // origin moves by the height, 7 + 20 = 27, so the edge at y = 20 comes back to z = 7.
    const sCase cases[] = {
        {"sagittal", true, {0, 0, -1, -1, 0, 0, 0, 1, 0, 2, 10, 7}},
        {"coronal", false, {1, 0, 0, 0, 0, 1, 0, -1, 0, 2, 5, 27}},
    };
    for (const sCase& c : cases) {
        tPointer<cBoundedPlane> plane(planeAt({2, 5, 7}, 10, 20));
        if (c.sagittal)
            plane->setReversedSagittalOrientation();
        else
            plane->setReversedCoronalOrientation();
        EXPECT_EQ(rotationAndTranslation(plane->getChildTransform()->getMatrix()), c.expected) << c.name;
    }
}

TEST_F(BoundedPlaneTest, CornersFollowTheWholeTransform)
{
    tPointer<cBoundedPlane> plane(planeAt({0, 0, 0}, 2, 3));
    zebMath::cTuple3<float> origin;
    zebMath::cTuple3<float> x;
    zebMath::cTuple3<float> y;
    plane->getCorners(&origin, &x, &y);
    EXPECT_EQ(valuesOf(origin), (tFloat3{0, 0, 0}));
    EXPECT_EQ(valuesOf(x), (tFloat3{2, 0, 0}));
    EXPECT_EQ(valuesOf(y), (tFloat3{0, 3, 0}));

    // Parent moved, child turned coronal-reversed (x stays x, y becomes -z).
    plane->getParentTransform()->getPosition()->setValue(0, 1.0f);
    plane->setReversedCoronalOrientation();
    // The results are points, not directions. The turn lifts the origin to z = 3, the height, and
    // the parent adds 1 to x. The x corner is then at 1 + 2 = 3, and the y corner runs down from z
    // = 3 to 0.
    plane->getCorners(&origin, &x, &y);
    EXPECT_NEAR(origin.x, 1, 1e-6);
    EXPECT_NEAR(origin.z, 3, 1e-6);
    EXPECT_NEAR(x.x, 3, 1e-6);
    EXPECT_NEAR(y.z, 0, 1e-6);
    EXPECT_NEAR(y.y, 0, 1e-6);

    // A scaled parent scales the rectangle.
    const float scale[3] = {2, 2, 2};
    tPointer<cBoundedPlane> scaled(planeAt({0, 0, 0}, 2, 3));
    scaled->getParentTransform()->getScale()->setValues(scale, 3);
    scaled->getCorners(&origin, &x, &y);
    EXPECT_EQ(valuesOf(x), (tFloat3{4, 0, 0}));
    EXPECT_EQ(valuesOf(y), (tFloat3{0, 6, 0}));
}

namespace {

class cPlaneLog : public cOrientedPlaneListener
{
public:
    void transformChanged(zebCore::cPropertyChangeEvent* event) override { calls.push_back("transform"); }
    void parentTransformChanged(zebCore::cPropertyChangeEvent* event) override { calls.push_back("parent"); }
    // Returning false does not stop the change: in the tests below the transform event still
    // follows.
    bool parentTransformModifiableChange(zebCore::cModifiableChangeEvent* event) override
    {
        calls.push_back("parent modifiable");
        return false;
    }
    void childTransformChanged(zebCore::cPropertyChangeEvent* event) override { calls.push_back("child"); }
    bool childTransformModifiableChange(zebCore::cModifiableChangeEvent* event) override
    {
        calls.push_back("child modifiable");
        return false;
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(BoundedPlaneTest, APlaneListenerFollowsTheSourcesItsFlagsName)
{
    tPointer<cBoundedPlane> plane(new cBoundedPlane());
    tPointer<cPlaneLog> listener(new cPlaneLog());
    listener->setListeningToTransform(true);
    listener->setListeningToParentTransformModifiable(true);
    listener->setListeningToChildTransformModifiable(true);
    // The flags were set while there was no plane yet; they take effect for the plane given here.
    listener->setOrientedPlane(plane);

    plane->getChildTransform()->getPosition()->setValue(0, 1.0f);
    // The child moved, yet no "child" entry is expected, because only its modifiable flag is set.
    // The modifiable call comes before the transform has changed.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"child modifiable", "transform"}));
    listener->calls.clear();
    zebMath::Matrix4<float> moved;
    moved(1, 3) = 4.0f;
    plane->getParentTransform()->setMatrix(moved);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"parent modifiable", "transform"}));

    // A flag set twice registers once; a cleared flag stops the calls.
    listener->setListeningToTransform(true);
    listener->calls.clear();
    plane->getChildTransform()->getPosition()->setValue(0, 2.0f);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"child modifiable", "transform"}));
    listener->setListeningToChildTransformModifiable(false);
    listener->setListeningToChildTransform(true);
    listener->calls.clear();
    plane->getChildTransform()->getPosition()->setValue(0, 3.0f);
    // The transform follows its parts before this later listener of the child hears it.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"transform", "child"}));

    // Another plane: the old one is no longer heard.
    tPointer<cBoundedPlane> other(new cBoundedPlane());
    listener->setOrientedPlane(other);
    listener->calls.clear();
    plane->getChildTransform()->getPosition()->setValue(0, 4.0f);
    EXPECT_TRUE(listener->calls.empty());
    other->getChildTransform()->getPosition()->setValue(0, 4.0f);
    // The flags carry over to the new plane: with transform and child switched on, one move gives
    // two calls.
    EXPECT_EQ(listener->calls.size(), 2u);
}

TEST_F(BoundedPlaneTest, APlaneListenerLetsGoOfADestroyedPlane)
{
    tPointer<cPlaneLog> listener(new cPlaneLog());
    listener->setListeningToChildTransform(true);
    tPointer<zebMath::cComponentTransform<float>> child;
    {
        tPointer<cBoundedPlane> plane(new cBoundedPlane());
        child = plane->getChildTransform();
        listener->setOrientedPlane(plane);
        plane = nullptr;
        // The recycle after dropping the pointer completes the plane's destruction before the
        // checks; the pointer taken above keeps only the child transform alive.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    EXPECT_EQ(listener->getOrientedPlane(), nullptr);
    // A registration left behind on the child would show up as a "child" entry here.
    child->getPosition()->setValue(0, 1.0f); // a transform that outlived its plane
    EXPECT_TRUE(listener->calls.empty());
}
