/*
 * Checks that cubes and spheres keep their bounding box in step with their sizes, and that a
 * cCubeListener hears the numbers it is switched on for. Each size is a number object that the
 * shape follows, so the box changes when that number is written in place and also when a setter
 * puts another number in. Two logs serve as evidence: cRecorder takes the events fired by the
 * cube, and cHookLog takes the listener hooks in the order they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cCubeListener.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using sceneTest::boxOf;
using sceneTest::tBox;
using zebTypes::tPointer;

namespace {

class CubeTest : public sceneTest::cPoolTest
{
};

// Writes down which hooks ran.
class cHookLog : public cCubeListener
{
public:
    void xLengthChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("x"); }
    void yLengthChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("y"); }
    void zLengthChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("z"); }
    void resolutionChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("resolution"); }
    // This hook has an enable bit of its own, apart from the one for xLengthChanged, and logs a
    // different word, so the log tells the two notifications apart.
    bool modifyXLength(zebCore::cModifiableChangeEvent*) override
    {
        calls.push_back("modify x");
        return false;
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(CubeTest, BoxesFollowTheSizes)
{
    struct sCase
    {
        const char* name;
        tPointer<cGraphicsObject> shape;
        tBox box;
    };
    // Boxes are centred on the origin and reach half a length each way, or one radius for a
    // sphere: lengths 2, 4, 6 give -1, -2, -3 to 1, 2, 3. Lengths are halved as they are, without
    // sorting or clamping, so a z length of -2 puts the minimum at 1 and the maximum at -1.
    const sCase cases[] = {
        {"default cube", new cCube(), {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f}},
        {"cube 2, 4, 6", new cCube(2, 4, 6), {-1, -2, -3, 1, 2, 3}},
        {"default sphere", new cSphere(), {-1, -1, -1, 1, 1, 1}},
        {"sphere 2.5", new cSphere(2.5f), {-2.5f, -2.5f, -2.5f, 2.5f, 2.5f, 2.5f}},
        {"flat cube", new cCube(2, 0, -2), {-1, 0, 1, 1, 0, -1}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(boxOf(c.shape->getBoundingBox()), c.box) << c.name;

    tPointer<cCube> cube(new cCube());
    EXPECT_EQ(cube->getResolution()->get(), 1);
    cube->getXLength()->set(3.0f); // the number's value, in place
    // The extra parentheses around tBox{...} are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas.
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-1.5f, -0.5f, -0.5f, 1.5f, 0.5f, 0.5f}));
    cube->getResolution()->set(4); // not the box's business
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-1.5f, -0.5f, -0.5f, 1.5f, 0.5f, 0.5f}));
    tPointer<cSphere> sphere(new cSphere());
    sphere->getRadius()->set(0.5f);
    EXPECT_EQ(boxOf(sphere->getBoundingBox()), (tBox{-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(sphere->getPropertyValue(cSphere::RADIUS_PROPERTY), sphere->getRadius());
    EXPECT_EQ(cube->getPropertyValue(cCube::RESOLUTION_PROPERTY), cube->getResolution());
}

TEST_F(CubeTest, ANewNumberTakesOverAndTheOldOneNoLongerCounts)
{
    tPointer<cCube> cube(new cCube());
    zebMathTest::cRecorder recorder;
    cube->addPropertyChangeListener(&recorder);
    // Holding the old number keeps it alive after the cube has dropped it, so it can still be
    // written to below.
    tPointer<zebCore::cNumber<float>> old(cube->getXLength());
    // Null is ignored: the cube keeps its number and fires nothing.
    cube->setXLength(nullptr);
    EXPECT_EQ(cube->getXLength(), old.get());
    EXPECT_EQ(recorder.count("property"), 0);

    tPointer<zebCore::cNumber<float>> four(new zebCore::cNumber<float>(4));
    cube->setXLength(four);
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-2, -0.5f, -0.5f, 2, 0.5f, 0.5f}));
    ASSERT_EQ(recorder.count("property"), 1);
    EXPECT_EQ(recorder.log[0].property, cCube::X_LENGTH_PROPERTY);
    EXPECT_EQ(recorder.log[0].oldValue, old.get());
    // If the cube still followed this number, the box would now reach from -5 to 5 in x.
    old->set(10.0f);
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-2, -0.5f, -0.5f, 2, 0.5f, 0.5f}));
    four->set(6.0f);
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-3, -0.5f, -0.5f, 3, 0.5f, 0.5f}));

    EXPECT_FALSE(cube->setResolution(nullptr));
    EXPECT_TRUE(cube->setResolution(new zebCore::cNumber<int>(3)));
    EXPECT_EQ(recorder.log.back().property, cCube::RESOLUTION_PROPERTY);

    // Without a box the next update makes one, announced as a new bounding box.
    cube->setBoundingBox(nullptr);
    // Counted first, so that the check below sees only what the next write adds. The single new
    // event is the one for the box; the write to the y number brings no Y length event from the
    // cube.
    const int before = recorder.count("property");
    cube->getYLength()->set(2.0f);
    ASSERT_NE(cube->getBoundingBox(), nullptr);
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-3, -1, -0.5f, 3, 1, 0.5f}));
    EXPECT_EQ(recorder.count("property"), before + 1);
    EXPECT_EQ(recorder.log.back().property, cGraphicsObject::BOUNDING_BOX_PROPERTY);
    EXPECT_EQ(recorder.count("vetoable"), 0);
    cube->removePropertyChangeListener(&recorder);

    tPointer<cSphere> sphere(new cSphere());
    tPointer<zebCore::cNumber<float>> radius(new zebCore::cNumber<float>(3));
    sphere->setRadius(radius);
    EXPECT_EQ(boxOf(sphere->getBoundingBox()), (tBox{-3, -3, -3, 3, 3, 3}));
}

TEST_F(CubeTest, ClonesHaveTheirOwnNumbers)
{
    tPointer<cCube> cube(new cCube(1, 2, 3));
    cube->getEnabled()->set(false);
    tPointer<cGraphicsObject> made(cube->clone());
    auto* copy = dynamic_cast<cCube*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_NE(copy->getXLength(), cube->getXLength());
    // The new x length of 8 gives -4 to 4, while y and z keep the copied lengths 2 and 3. The
    // source's box must stay at half a unit in x.
    copy->getXLength()->set(8.0f);
    EXPECT_EQ(boxOf(copy->getBoundingBox()), (tBox{-4, -1, -1.5f, 4, 1, 1.5f}));
    EXPECT_EQ(boxOf(cube->getBoundingBox()), (tBox{-0.5f, -1, -1.5f, 0.5f, 1, 1.5f}));

    tPointer<cSphere> sphere(new cSphere(2));
    tPointer<cGraphicsObject> sphereCopy(sphere->clone());
    static_cast<cSphere*>(sphereCopy.get())->getRadius()->set(1.0f);
    EXPECT_EQ(boxOf(sphere->getBoundingBox()), (tBox{-2, -2, -2, 2, 2, 2}));
}

TEST_F(CubeTest, ACubeListenerHearsTheNumbersItsMaskNames)
{
    tPointer<cCube> cube(new cCube());
    tPointer<cHookLog> log(new cHookLog());
    // The bit is set before the cube is handed over; switching bits while a cube is followed is
    // tried further down.
    log->setXLengthListenerEnabled(true);
    log->setCube(cube);
    cube->getXLength()->set(2.0f);
    cube->getYLength()->set(2.0f);
    cube->getResolution()->set(2);
    // The y length and the resolution changed as well, but their bits are off, so one entry is
    // expected.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"x"}));

    // A replaced number: the hook runs once for the replacement, and the new number is
    // followed while the old one is not.
    tPointer<zebCore::cNumber<float>> old(cube->getXLength());
    tPointer<zebCore::cNumber<float>> replacement(new zebCore::cNumber<float>(5));
    cube->setXLength(replacement);
    replacement->set(6.0f);
    old->set(7.0f);
    // The first entry is from the write of 2 above, the second from the replacement and the third
    // from writing 6 to the new number. Writing 7 to the old one adds nothing.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"x", "x", "x"}));

    // Bits switched while a cube is followed attach and detach at once.
    log->calls.clear();
    log->setXLengthListenerEnabled(false);
    log->setResolutionListenerEnabled(true);
    log->setXLengthModifiableListenerEnabled(true);
    // With the plain x bit off and the modifiable one on, this write runs the modify hook alone.
    replacement->set(1.0f);
    cube->getResolution()->set(3);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"modify x", "resolution"}));
    EXPECT_TRUE(log->isResolutionListenerEnabled());
    EXPECT_FALSE(log->isXLengthListenerEnabled());

    // The released cube is let go.
    log->calls.clear();
    cube = nullptr;
    replacement = nullptr;
    old = nullptr;
    // The test has dropped its own pointers, and recycling the pool lets the cube go. That
    // getCube() then answers null shows that the listener neither keeps the cube alive nor holds
    // on to its address.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log->getCube(), nullptr);
    EXPECT_TRUE(log->calls.empty());
}
