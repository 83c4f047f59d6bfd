/*
 * Checks a controller that keeps a group of boolean flags exclusive, so that switching one on
 * switches the active one off. Tests change the flags directly or through the selected index, then
 * compare the flags, the index and the current and previous state. Switching the active flag off
 * leads to a fallback: the default state, or the previous one if the controller was constructed
 * with true. Without a fallback the flag comes back on. Insertions and removals have to move the
 * index while the active state stays the same.
 */
#include <gtest/gtest.h>

#include "Utilities/Controllers/cController.h"
#include "Utilities/Controllers/cStateExclusivityController.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUtilities;
using zebCore::cBoolean;
using B = zebTypes::tPointer<cBoolean>;

class StateExclusivityControllerTest : public MemoryPoolFixture
{
protected:
    void SetUp() override
    {
        // The base runs first, so that the pool is prepared before the controller and the flags
        // are created.
        MemoryPoolFixture::SetUp();
        controller = new cStateExclusivityController();
        for (B* state : {&a, &b, &c})
            *state = new cBoolean(false);
    }
    int index() const { return controller->getSelectedIndex()->get(); }
    zebTypes::tPointer<cStateExclusivityController> controller;
    B a, b, c;
};

TEST_F(StateExclusivityControllerTest, AddingAndSwitching)
{
    EXPECT_EQ(index(), -1);
    // The first state added is switched on although it was off, so the group starts with an active
    // state.
    controller->addState(a.get());
    EXPECT_TRUE(a->get());
    EXPECT_EQ(index(), 0);
    b->set(true);
    // b joins while on, but a is already active: the newcomer is switched off and the index stays
    // at 0.
    controller->addState(b.get());
    EXPECT_FALSE(b->get());
    EXPECT_EQ(index(), 0);
    b->set(true);
    EXPECT_FALSE(a->get());
    EXPECT_EQ(index(), 1);
    EXPECT_EQ(controller->getPreviousState(), a.get());
    // The active state cannot be switched off without a fallback.
    b->set(false);
    EXPECT_TRUE(b->get());
    EXPECT_EQ(index(), 1);
    // A state already in the group and a null are both ignored, so the size stays at 2.
    controller->addState(a.get());
    controller->addState(nullptr);
    EXPECT_EQ(controller->getStates()->size(), 2);
}

TEST_F(StateExclusivityControllerTest, DefaultAndPreviousFallbacks)
{
    controller->addState(a.get());
    controller->addState(b.get());
    controller->addState(c.get());
    controller->setDefaultState(a.get());
    c->set(true);
    // Switching off the active c brings on the default a, not a state chosen by order or history.
    c->set(false);
    EXPECT_TRUE(a->get());
    EXPECT_EQ(index(), 0);
    // The default is its own fallback, so switching it off turns it on again at once.
    a->set(false);
    EXPECT_TRUE(a->get());

    zebTypes::tPointer<cStateExclusivityController> back(new cStateExclusivityController(true));
    B x(new cBoolean(false)), y(new cBoolean(false));
    back->addState(x.get());
    back->addState(y.get());
    y->set(true);
    y->set(false);
    EXPECT_TRUE(x->get());
    // Falling back counts as a switch too: x is active again, and y, just left, becomes the
    // previous state.
    EXPECT_EQ(back->getPreviousState(), y.get());
}

TEST_F(StateExclusivityControllerTest, TheIndexSelects)
{
    controller->addState(a.get());
    controller->addState(b.get());
    controller->addState(c.get());
    controller->getSelectedIndex()->set(2);
    EXPECT_TRUE(c->get());
    EXPECT_FALSE(a->get());
    // Neither 3, one past the last index, nor -1 names a state, so c stays on. The number keeps
    // the 3 that was written and is not set back to 2.
    controller->getSelectedIndex()->set(3);
    EXPECT_TRUE(c->get());
    EXPECT_EQ(index(), 3);
    controller->getSelectedIndex()->set(-1);
    EXPECT_TRUE(c->get());
}

TEST_F(StateExclusivityControllerTest, InsertingAndRemovingMoveTheIndex)
{
    controller->addState(a.get());
    controller->addState(b.get());
    b->set(true);
    // c enters in front of the active b, whose index goes from 1 to 2 and back to 1 after the
    // removal. The changing index must not be taken as a choice of another state.
    controller->insertState(0, c.get());
    EXPECT_EQ(index(), 2);
    controller->removeState(c.get());
    EXPECT_EQ(index(), 1);
    EXPECT_TRUE(b->get());
    EXPECT_FALSE(a->get());
}

TEST_F(StateExclusivityControllerTest, RemovingAStateBeforeTheCurrentKeepsTheCurrent)
{
    // c is current at the end of the list; removing a state before it must not switch on the state
    // that the lowered index named while the removed one was still counted.
    for (const bool returnToPrevious : {false, true}) {
        SCOPED_TRACE(returnToPrevious);
        zebTypes::tPointer<cStateExclusivityController> group(new cStateExclusivityController(returnToPrevious));
        B x(new cBoolean(false)), y(new cBoolean(false)), z(new cBoolean(false));
        group->addState(x.get());
        group->addState(y.get());
        group->addState(z.get());
        z->set(true);
        group->removeState(x.get());
        EXPECT_TRUE(z->get());
        EXPECT_FALSE(y->get());
        EXPECT_EQ(group->getCurrentState(), z.get());
        // z stays active while its index drops from 2 to 1 and then to 0, once for each state
        // removed before it.
        EXPECT_EQ(group->getSelectedIndex()->get(), 1);
        group->removeState(y.get());
        EXPECT_TRUE(z->get());
        EXPECT_EQ(group->getCurrentState(), z.get());
        EXPECT_EQ(group->getSelectedIndex()->get(), 0);
    }
}

TEST_F(StateExclusivityControllerTest, RemovingTheCurrentFallsBackToThePrevious)
{
    controller->addState(a.get());
    controller->addState(b.get());
    controller->addState(c.get());
    b->set(true);
    c->set(true);
    ASSERT_EQ(controller->getPreviousState(), b.get());
    // The previous state b takes over here even though this controller was not constructed to
    // return to the previous one when a state is switched off.
    controller->removeState(c.get());
    EXPECT_TRUE(b->get());
    EXPECT_EQ(index(), 1);
}

TEST_F(StateExclusivityControllerTest, ARemovedStateIsForgottenAsPreviousAndCurrent)
{
    zebTypes::tPointer<cStateExclusivityController> back(new cStateExclusivityController(true));
    back->addState(a.get());
    back->addState(b.get());
    b->set(true);
    ASSERT_EQ(back->getPreviousState(), a.get());
    // a is the state to return to, so removing it must also clear that reference.
    back->removeState(a.get());
    EXPECT_EQ(back->getPreviousState(), nullptr);
    // With nothing to return to, switching the active state off leaves it on.
    b->set(false);
    EXPECT_TRUE(b->get());
    EXPECT_EQ(back->getCurrentState(), b.get());
    EXPECT_EQ(back->getSelectedIndex()->get(), 0);
    // a is no longer followed: switching it on leaves b active.
    a->set(true);
    EXPECT_TRUE(b->get());

    // Removing the only state leaves no current state; the next one added becomes current.
    back->removeState(b.get());
    EXPECT_EQ(back->getCurrentState(), nullptr);
    EXPECT_EQ(back->getSelectedIndex()->get(), -1);
    // Makes sure that c is off, so that being on afterwards can only come from addState().
    c->set(false);
    back->addState(c.get());
    EXPECT_TRUE(c->get());
    EXPECT_EQ(back->getCurrentState(), c.get());
}

namespace {
// Adds nothing to cController, so the test below sees the flag handling of the base alone.
class Probe : public cController
{
};
class Counter : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        ++count;
        oldValue = event->getOldValue();
        newValue = event->getNewValue();
    }
    int count = 0;
    zebCore::cObject* oldValue = nullptr;
    zebCore::cObject* newValue = nullptr;
};
} // namespace

TEST_F(StateExclusivityControllerTest, ControllersCarryAReplaceableEnabledFlag)
{
    zebTypes::tPointer<Probe> probe(new Probe());
    ASSERT_TRUE(probe->getEnabled());
    EXPECT_TRUE(probe->getEnabled()->get());
    Counter counter;
    probe->addPropertyChangeListener(&counter);
    // Setting the flag already in use succeeds but is no change, so no event is sent.
    EXPECT_TRUE(probe->setEnabled(probe->getEnabled()));
    EXPECT_EQ(counter.count, 0);
    // Keeps hold of the replaced flag so that its address can be compared with the event's old
    // value.
    B old(probe->getEnabled());
    B shared(new cBoolean(false));
    EXPECT_TRUE(probe->setEnabled(shared.get()));
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.oldValue, old.get());
    EXPECT_EQ(counter.newValue, shared.get());
    EXPECT_FALSE(probe->setEnabled(nullptr));
    EXPECT_EQ(probe->getEnabled(), shared.get());
    // counter is destroyed before probe, being declared later, so it has to be unregistered here.
    probe->removePropertyChangeListener(&counter);
}

TEST_F(StateExclusivityControllerTest, ClearedNoStateIsActiveUntilOneIsSwitchedOn)
{
    controller->addState(a.get());
    controller->addState(b.get());
    controller->setDefaultState(b.get());
    // Clearing does not fall back: even with a default set, both flags end up off, the index is -1
    // and the previous state is forgotten.
    controller->clearCurrentState();
    EXPECT_FALSE(a->get());
    EXPECT_FALSE(b->get());
    EXPECT_EQ(index(), -1);
    EXPECT_EQ(controller->getCurrentState(), nullptr);
    EXPECT_EQ(controller->getPreviousState(), nullptr);
    a->set(true);
    EXPECT_TRUE(a->get());
    EXPECT_FALSE(b->get());
    EXPECT_EQ(index(), 0);
    // From then on the group's rules hold again: off falls back to the default.
    a->set(false);
    EXPECT_TRUE(b->get());
    EXPECT_EQ(index(), 1);
}
