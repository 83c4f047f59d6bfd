/*
 * Checks a listener that follows the active flag of another object. The flag is a boolean object
 * with listeners of its own, so the listener has to watch two things: the boolean for changes of
 * its value, and the owner for the boolean being replaced. Two switches decide whether it hears
 * changes, is asked beforehand, or both. The later tests end or exchange each partner in turn and
 * check that no registration is left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Events/cActivatableObject.h"
#include "Core/Values/cBoolean.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

using namespace zebCore;

namespace {

// Logs the two callbacks by name, so their order can be compared as well as their number. The
// events are kept as bare pointers, which hold no reference.
class cRecordingActivatableListener : public cActivatableObjectListener
{
public:
    void activeChanged(cPropertyChangeEvent* event) override
    {
        log.push_back("changed");
        events.push_back(event);
    }
    bool activeChanging(cPropertyChangeEvent*) override
    {
        log.push_back("changing");
        // Returning true stops the change; false, the default here, lets it through.
        return veto;
    }
    std::vector<std::string> log;
    std::vector<cPropertyChangeEvent*> events;
    bool veto = false;
};

// Draining the pool on both sides of a test keeps leftover objects of one test from being
// destroyed in the middle of another.
class ActivatableTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// One combination of the two switches and the callbacks it should lead to. The name becomes the
// last part of the test's name.
struct FlagCase
{
    const char* name;
    bool property;
    bool vetoable;
    std::vector<std::string> expected;
};

class ActivatableFlagTest : public ::testing::TestWithParam<FlagCase>
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(ActivatableTest, ActiveFlagIsABooleanObjectProperty)
{
    cActivatableObject inactive;
    cActivatableObject active(true);
    EXPECT_FALSE(inactive.getActive()->get());
    EXPECT_TRUE(active.getActive()->get());
    EXPECT_EQ(inactive.getPropertyValue(cActivatableObject::ACTIVE_PROPERTY), inactive.getActive());
    EXPECT_EQ(cActivatableObject::ACTIVE_PROPERTY->getName(), "active");
    EXPECT_EQ(cActivatableObject::ACTIVE_PROPERTY->getValueClass(), cBoolean::ZEB_CLASS);

    cBoolean* original = inactive.getActive();
    // The flag always has to be a boolean object. Null and objects of another class are refused
    // with false, and the boolean already in place stays, which the comparison with original
    // confirms.
    EXPECT_FALSE(inactive.setActive(nullptr));
    cString notABoolean("x");
    EXPECT_FALSE(inactive.setPropertyValue(cActivatableObject::ACTIVE_PROPERTY, &notABoolean));
    EXPECT_FALSE(inactive.setPropertyValue(cActivatableObject::ACTIVE_PROPERTY, nullptr));
    EXPECT_EQ(inactive.getActive(), original);

    auto* replacement = new cBoolean(true);
    EXPECT_TRUE(inactive.setPropertyValue(cActivatableObject::ACTIVE_PROPERTY, replacement));
    EXPECT_EQ(inactive.getActive(), replacement);
    // VALUE_PROPERTY belongs to strings and is unknown to this object, so setting it fails and
    // reading it gives null, even though the value offered would suit the active flag.
    EXPECT_FALSE(inactive.setPropertyValue(cString::VALUE_PROPERTY, replacement));
    EXPECT_EQ(inactive.getPropertyValue(cString::VALUE_PROPERTY), nullptr);
    // Drops the pool's reference to the new boolean, so the count of 1 that follows is the
    // object's own.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(replacement->getRetainCount(), 1);
}

TEST_P(ActivatableFlagTest, FlagsChooseWhatTheListenerHears)
{
    const FlagCase& c = GetParam();
    cActivatableObject object;
    cRecordingActivatableListener listener;
    // The switches are set before there is an object to watch, so they must be remembered and
    // applied when setActivatableObject is called.
    listener.setListensToPropertyChanges(c.property);
    listener.setListensToVetoableChanges(c.vetoable);
    EXPECT_EQ(listener.getListensToPropertyChanges(), c.property);
    EXPECT_EQ(listener.getListensToVetoableChanges(), c.vetoable);
    listener.setActivatableObject(&object);
    EXPECT_EQ(listener.getActivatableObject(), &object);
    object.getActive()->set(true);
    EXPECT_EQ(listener.log, c.expected);
}

// Covers all four combinations. Only "Both" says something about order: the question comes before
// the report.
INSTANTIATE_TEST_SUITE_P(
    Flags, ActivatableFlagTest,
    ::testing::Values(FlagCase{"None", false, false, {}}, FlagCase{"Property", true, false, {"changed"}},
                      FlagCase{"Vetoable", false, true, {"changing"}},
                      FlagCase{"Both", true, true, {"changing", "changed"}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(ActivatableTest, VetoKeepsTheValue)
{
    cActivatableObject object;
    cRecordingActivatableListener listener;
    listener.setListensToPropertyChanges(true);
    listener.setListensToVetoableChanges(true);
    listener.veto = true;
    listener.setActivatableObject(&object);
    // The veto shows up as false from set. The listener also wants change reports, so a log with
    // "changing" alone shows that a stopped change is not reported.
    EXPECT_FALSE(object.getActive()->set(true));
    EXPECT_FALSE(object.getActive()->get());
    EXPECT_EQ(listener.log, std::vector<std::string>{"changing"});
}

TEST_F(ActivatableTest, FlagsAreIndependentAndApplyAtOnceWhileWatching)
{
    cActivatableObject object;
    cRecordingActivatableListener listener;
    listener.setListensToPropertyChanges(true);
    listener.setActivatableObject(&object);
    // Asked of the boolean directly: turning a switch while watching must add or remove the
    // registration there at once, without setting the object again, and must leave the other kind
    // as it is.
    listener.setListensToVetoableChanges(true);
    EXPECT_TRUE(object.getActive()->hasVetoableChangeListeners());
    EXPECT_TRUE(object.getActive()->hasPropertyChangeListeners());
    listener.setListensToPropertyChanges(false);
    EXPECT_FALSE(object.getActive()->hasPropertyChangeListeners());
    EXPECT_TRUE(object.getActive()->hasVetoableChangeListeners());
    listener.setListensToVetoableChanges(false);
    EXPECT_FALSE(object.getActive()->hasVetoableChangeListeners());
}

TEST_F(ActivatableTest, ReplacingTheBooleanMovesTheListener)
{
    cActivatableObject object;
    cRecordingActivatableListener listener;
    listener.setListensToPropertyChanges(true);
    listener.setListensToVetoableChanges(true);
    listener.setActivatableObject(&object);
    cBoolean* old = object.getActive();
    // setActive drops the object's reference to the old boolean, so the test takes one of its own
    // to examine it afterwards and gives it back at the end.
    old->retain();
    auto* replacement = new cBoolean(true);
    object.setActive(replacement);
    // Both switches are on, yet only "changed" is logged: replacing the boolean is reported but
    // the listener is not asked first. The assertion ends the test on failure, because the next
    // lines read events[0].
    ASSERT_EQ(listener.log, std::vector<std::string>{"changed"});
    EXPECT_EQ(listener.events[0]->getOldValue(), old);
    EXPECT_EQ(listener.events[0]->getNewValue(), replacement);
    EXPECT_FALSE(old->hasChangeListeners());
    old->set(true);
    EXPECT_EQ(listener.log.size(), 1u);
    // The replacement started as true, so false is a real change. It adds "changing" and
    // "changed", which shows that both registrations moved over.
    replacement->set(false);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"changed", "changing", "changed"}));
    old->release();
}

TEST_F(ActivatableTest, WatchingAnotherObjectLeavesTheFirst)
{
    cActivatableObject first, second;
    cRecordingActivatableListener listener;
    listener.setListensToPropertyChanges(true);
    listener.setActivatableObject(&first);
    // Setting the same object again must not register twice, or one removal would leave a
    // registration behind on the first object.
    listener.setActivatableObject(&first);
    listener.setActivatableObject(&second);
    // The listener is registered with the object as well as with its boolean, and has to leave
    // both.
    EXPECT_FALSE(first.hasPropertyChangeListeners());
    EXPECT_FALSE(first.getActive()->hasPropertyChangeListeners());
    // This must go unheard; the single "changed" in the log comes from the second object.
    first.getActive()->set(true);
    second.getActive()->set(true);
    EXPECT_EQ(listener.log, std::vector<std::string>{"changed"});
    listener.setActivatableObject(nullptr);
    EXPECT_EQ(listener.getActivatableObject(), nullptr);
    EXPECT_FALSE(second.getActive()->hasPropertyChangeListeners());
}

TEST_F(ActivatableTest, DestroyedObjectIsDropped)
{
    cRecordingActivatableListener listener;
    listener.setListensToPropertyChanges(true);
    {
        // Ends at the closing brace by scope alone, without any reference count, and the listener
        // must then forget it.
        cActivatableObject onStack;
        listener.setActivatableObject(&onStack);
    }
    EXPECT_EQ(listener.getActivatableObject(), nullptr);

    auto* counted = new cActivatableObject();
    cBoolean* active = counted->getActive();
    // Keeps the boolean alive past its owner, so that it can be asked for leftover listeners.
    active->retain();
    listener.setActivatableObject(counted);
    // Destroys the counted object, since the pool held the only reference to it. Watching an
    // object therefore does not keep it alive.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener.getActivatableObject(), nullptr);
    EXPECT_FALSE(active->hasPropertyChangeListeners());
    active->release();
}

// An object that is not counted reports its end after its members went; a boolean that
// someone else keeps must still lose the listener, which then watches nothing.
TEST_F(ActivatableTest, DestroyedObjectWhoseBooleanLivesOnIsLeftEntirely)
{
    cRecordingActivatableListener listener;
    listener.setListensToPropertyChanges(true);
    listener.setListensToVetoableChanges(true);
    zebTypes::tPointer<cBoolean> kept;
    {
        cActivatableObject onStack;
        kept = onStack.getActive();
        listener.setActivatableObject(&onStack);
        EXPECT_TRUE(kept->hasPropertyChangeListeners());
    }
    EXPECT_EQ(listener.getActivatableObject(), nullptr);
    EXPECT_FALSE(kept->hasPropertyChangeListeners());
    EXPECT_FALSE(kept->hasVetoableChangeListeners());
    // A registration left behind would be called here and fill the log, although the switches and
    // the listener itself are still in use.
    kept->set(true);
    EXPECT_TRUE(listener.log.empty());

    // The same after the boolean was replaced while watched: the new one is left.
    zebTypes::tPointer<cBoolean> replacement(new cBoolean(false));
    {
        cActivatableObject onStack;
        listener.setActivatableObject(&onStack);
        // The registrations move to the new boolean, so that is the one to be cleaned up when the
        // object ends, not the one found when watching began.
        onStack.setActive(replacement);
        EXPECT_TRUE(replacement->hasVetoableChangeListeners());
    }
    EXPECT_FALSE(replacement->hasPropertyChangeListeners());
    EXPECT_FALSE(replacement->hasVetoableChangeListeners());
}

TEST_F(ActivatableTest, DestroyedListenerLeavesTheObject)
{
    cActivatableObject object;
    {
        cRecordingActivatableListener listener;
        listener.setListensToPropertyChanges(true);
        listener.setListensToVetoableChanges(true);
        listener.setActivatableObject(&object);
    }
    // The listener's own end has to undo both registrations, with the object and with its boolean.
    EXPECT_FALSE(object.hasPropertyChangeListeners());
    EXPECT_FALSE(object.getActive()->hasChangeListeners());
    // With a registration left over, this change would call a listener that no longer exists.
    object.getActive()->set(true);
}
