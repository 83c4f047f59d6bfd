/*
 * Checks that a controller's enabled flag is an object that can be replaced and shared, not a
 * plain boolean. It starts out true, and replacing it fires one event that carries the old and the
 * new flag object.
 */
#include <gtest/gtest.h>

#include "Core/Objects/cMemoryManager.h"
#include "Math/support/EventRecorder.h"
#include "Utilities/Filters/cController.h"

using zebTypes::tPointer;

namespace {

// Adds nothing; it gives the test something to construct, since the class record of cController is
// not instantiable.
class cPlainController : public zebUtilities::cController
{
};

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(ControllerTest, TheEnabledFlagIsAReplaceableObject)
{
    tPointer<cPlainController> controller(new cPlainController());
    ASSERT_NE(controller->getEnabled(), nullptr);
    EXPECT_TRUE(controller->getEnabled()->get());
    zebMathTest::cRecorder recorder;
    controller->addPropertyChangeListener(&recorder);
    tPointer<zebCore::cBoolean> old(controller->getEnabled());
    // Null is refused and the old flag stays. Setting the same flag again succeeds silently, so
    // the log is still empty.
    EXPECT_FALSE(controller->setEnabled(nullptr));
    EXPECT_EQ(controller->getEnabled(), old.get());
    EXPECT_TRUE(controller->setEnabled(old));
    EXPECT_TRUE(recorder.log.empty());
    tPointer<zebCore::cBoolean> shared(new zebCore::cBoolean(false));
    EXPECT_TRUE(controller->setEnabled(shared));
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].property, zebUtilities::cController::ENABLED_PROPERTY);
    EXPECT_EQ(recorder.log[0].oldValue, old.get());
    EXPECT_EQ(recorder.log[0].newValue, shared.get());
    // The recorder is a local object, so it is detached before it goes out of scope.
    controller->removePropertyChangeListener(&recorder);
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebUtilities::cController");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isInstantiable());
}
