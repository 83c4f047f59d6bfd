/*
 * Checks that a controller can exchange its enabled flag while the listener following it moves
 * from the old flag to the new one.
 */
#include <gtest/gtest.h>

#include "Core/Events/cEventListener.h"
#include "Utilities/Controllers/cController.h"
#include "Utilities/support/MemoryPoolFixture.h"

using zebCore::cBoolean;
using B = zebTypes::tPointer<cBoolean>;

namespace {

// A controller that follows the value of its enabled flag, whichever flag it is given.
class cFollowing : public zebUtilities::cController, public zebCore::cPropertyChangeListener
{
public:
    cFollowing() { getEnabled()->addPropertyChangeListener(this); }
    // Unregisters from the flag held at that time, which need not be the one from the constructor;
    // this relies on setEnabled() having moved the registration along.
    ~cFollowing() override { getEnabled()->removePropertyChangeListener(this); }
    const zebCore::cClass* getClass() const override { return cController::getClass(); }
    bool setEnabled(cBoolean* enabled) override { return setEnabledFollowedBy(enabled, this); }
    void propertyChange(zebCore::cPropertyChangeEvent*) override { ++changes; }
    int changes = 0;
};

void toggle(cBoolean* flag)
{
    flag->set(!flag->get());
}

} // namespace

class ControllerTest : public MemoryPoolFixture
{
};

TEST_F(ControllerTest, AFollowedFlagTakesTheListenerAlong)
{
    zebTypes::tPointer<cFollowing> controller(new cFollowing());
    // Held here so that the flag can still be toggled after the controller has given it up.
    const B first(controller->getEnabled());
    toggle(first.get());
    EXPECT_EQ(controller->changes, 1);

    const B second(new cBoolean(true));
    EXPECT_TRUE(controller->setEnabled(second.get()));
    EXPECT_EQ(controller->getEnabled(), second.get());
    // The old flag must no longer reach the listener, so the count stays at 1.
    toggle(first.get());
    EXPECT_EQ(controller->changes, 1);
    toggle(second.get());
    EXPECT_EQ(controller->changes, 2);

    // The same flag again keeps one registration; null is refused and changes nothing.
    EXPECT_TRUE(controller->setEnabled(second.get()));
    EXPECT_FALSE(controller->setEnabled(nullptr));
    EXPECT_EQ(controller->getEnabled(), second.get());
    toggle(second.get());
    // One more than before: a doubled registration would have counted this toggle twice and given
    // 4.
    EXPECT_EQ(controller->changes, 3);
}
