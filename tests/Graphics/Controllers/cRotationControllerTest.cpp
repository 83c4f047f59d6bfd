/*
 * Checks when cRotationController asks for a rotation and when it reports a changed property. A
 * counting subclass stands in for a real rotation, and a recorder attached to a fresh controller
 * for each test collects the property events. The two are kept apart: changed coordinates of the
 * current point show up in the counter, replaced property objects in the log.
 */
#include <gtest/gtest.h>

#include "Graphics/Controllers/cRotationController.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

// The base class is expected not to be instantiable, so the tests need a subclass; counting alone
// keeps transforms out of the results.
class cCountingController : public cRotationController
{
public:
    void rotate() override { ++rotations; }
    int rotations = 0;
};

class RotationControllerTest : public sceneTest::cPoolTest
{
protected:
    void SetUp() override
    {
        sceneTest::cPoolTest::SetUp();
        controller = new cCountingController();
        controller->addPropertyChangeListener(&recorder);
    }
    void TearDown() override
    {
        // The recorder is taken off while the controller still exists, and the controller is
        // released before the base fixture tears down.
        controller->removePropertyChangeListener(&recorder);
        controller = nullptr;
        sceneTest::cPoolTest::TearDown();
    }
    static void place(zebMath::cPoint3<float>* point, float x, float y, float z)
    {
        // Assigning a whole point changes its coordinates in one step: going from (0, 0, 0) to (1,
        // 2, 0) is expected to cause one rotation, not one for x and another for y.
        const zebMath::cPoint3<float> location(x, y, z);
        point->assign(&location);
    }

    tPointer<cCountingController> controller;
    zebMathTest::cRecorder recorder;
};

} // namespace

TEST_F(RotationControllerTest, ANewControllerIsEnabledFreeAndAtTheOrigin)
{
    EXPECT_TRUE(controller->getEnabled()->get());
    EXPECT_EQ(controller->getManipulationConstraint(), cManipulationConstraint::XYZ_AXIS.get());
    EXPECT_EQ(controller->getCurrentPoint()->x, 0.0f);
    EXPECT_EQ(controller->getPreviousPoint()->z, 0.0f);
    EXPECT_NE(controller->getCurrentPoint(), controller->getPreviousPoint());
    EXPECT_FALSE(controller->getIsAbsolutePosition()->get());
    EXPECT_EQ(controller->getGraphicsObject(), nullptr);
    EXPECT_EQ(controller->getEffectiveTransform(), nullptr);
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGraphics::cRotationController");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isInstantiable());
}

TEST_F(RotationControllerTest, EveryChangeOfTheCurrentPointRotatesOnceWhileEnabled)
{
    place(controller->getCurrentPoint(), 1, 2, 0);
    EXPECT_EQ(controller->rotations, 1);
    place(controller->getCurrentPoint(), 1, 2, 0); // the same coordinates: no event
    EXPECT_EQ(controller->rotations, 1);
    // The flag is switched on the object the controller already holds. The move to (3, 2, 0) is
    // not made up for after re-enabling: the count goes from 1 to 2 through the new y alone, where
    // a catch-up would give 3.
    controller->getEnabled()->set(false);
    place(controller->getCurrentPoint(), 3, 2, 0);
    EXPECT_EQ(controller->rotations, 1);
    controller->getEnabled()->set(true);
    controller->getCurrentPoint()->setValue(1, 5.0f);
    EXPECT_EQ(controller->rotations, 2);
    // The previous point does not rotate.
    place(controller->getPreviousPoint(), 9, 9, 9);
    EXPECT_EQ(controller->rotations, 2);
}

TEST_F(RotationControllerTest, ANewCurrentPointTakesTheListening)
{
    // This reference lets the test change the first point after the controller has gone over to
    // the second.
    tPointer<zebMath::cPoint3<float>> first(controller->getCurrentPoint());
    tPointer<zebMath::cPoint3<float>> second(new zebMath::cPoint3<float>());
    EXPECT_FALSE(controller->setCurrentPoint(nullptr));
    EXPECT_TRUE(controller->setCurrentPoint(first));
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(controller->setCurrentPoint(second));
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].property, cRotationController::CURRENT_POINT_PROPERTY);
    // The replaced point is changed first, so that a count of 0 shows it is no longer listened to.
    place(first, 1, 1, 1);
    EXPECT_EQ(controller->rotations, 0);
    place(second, 1, 1, 1);
    EXPECT_EQ(controller->rotations, 1);
    // The previous point: null ignored, no event.
    controller->setPreviousPoint(nullptr);
    EXPECT_NE(controller->getPreviousPoint(), nullptr);
    controller->setPreviousPoint(first);
    EXPECT_EQ(controller->getPreviousPoint(), first.get());
    EXPECT_EQ(recorder.log.size(), 1u);
}

TEST_F(RotationControllerTest, SettersFireOnlyForAnotherObject)
{
    // True means accepted, not changed: the graphics object is null already, so no event follows.
    // The constraint and the flag refuse null instead.
    EXPECT_TRUE(controller->setGraphicsObject(nullptr));
    EXPECT_TRUE(controller->setManipulationConstraint(cManipulationConstraint::XYZ_AXIS.get()));
    EXPECT_FALSE(controller->setManipulationConstraint(nullptr));
    EXPECT_FALSE(controller->setIsAbsolutePosition(nullptr));
    EXPECT_TRUE(controller->setIsAbsolutePosition(controller->getIsAbsolutePosition()));
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(controller->setManipulationConstraint(cManipulationConstraint::Z_AXIS.get()));
    EXPECT_TRUE(controller->setIsAbsolutePosition(new zebCore::cBoolean(true)));
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0].property, cManipulationConstrainable::MANIPULATION_CONSTRAINT_PROPERTY);
    EXPECT_EQ(recorder.log[1].property, cRotationController::IS_ABSOLUTE_POSITION_PROPERTY);

    tPointer<zebUI::cComponent> view(new zebUI::cComponent(false));
    controller->setComponent(view);
    EXPECT_EQ(controller->getComponent(), view.get());
    view = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(controller->getComponent(), nullptr); // a weak pointer
}

TEST_F(RotationControllerTest, TheGraphicsObjectsTransformComesFirst)
{
    tPointer<zebMath::cComponentTransform<float>> own(new zebMath::cComponentTransform<float>());
    EXPECT_TRUE(controller->setTransform(own));
    EXPECT_EQ(controller->getEffectiveTransform(), own.get());
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    // The node's transform takes over although the controller's own one is still set; each of the
    // two setters adds one log entry.
    EXPECT_TRUE(controller->setGraphicsObject(node));
    EXPECT_EQ(controller->getEffectiveTransform(), node->getComponentTransform());
    EXPECT_EQ(recorder.log.size(), 2u);
}
