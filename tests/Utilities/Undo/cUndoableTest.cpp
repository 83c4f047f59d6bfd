/*
 * Checks how an undoable, the event that carries it and the producer that fires it work together.
 * An undoable saves the value of a tracked flag, and undo() and redo() swap that saved value with
 * the current one; a producer can hand its own flag to an undoable and tells its listeners about
 * the undoable through an event. Ownership is tested through the memory manager's pool: a new
 * object is held by the pool until recyclePool(), and after that it needs another holder to stay
 * alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Utilities/Undo/cUndoable.h"
#include "Utilities/Undo/cUndoableEvent.h"
#include "Utilities/Undo/cUndoableEventProducer.h"
#include "Utilities/support/UndoTestSupport.h"

using namespace zebCore;
using namespace zebUtilities;
using undoTest::cEventLog;
using undoTest::cLogUndoable;

namespace {

// Drains the pool before and after a test, so that objects left over from one test do not live on
// into the next or disturb its counts.
class UndoableTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
    int pooled() const
    {
        // Looks at the pool on top of the stack, where new objects are entered. An unchanged count
        // across a call shows that the call left no new object there.
        cMemoryManager* m = cMemoryManager::getInstance();
        return m->getPoolObjectCountAt(m->getPoolStackTop());
    }
};

} // namespace

TEST_F(UndoableTest, TheBaseUndoAndRedoExchangeTheTrackedFlag)
{
    // Each step: the operation, then the flag's value afterwards.
    struct sStep
    {
        const char* operation;
        bool flag;
    };
    // The saved value starts as false. After "set true", the first undo leaves the flag false and
    // the saved value true, and redo turns both back. The two undos in a row then give false and
    // true, because undo() and redo() make the same swap and neither checks which of them ran
    // last.
    const sStep steps[] = {
        {"set true", true}, {"undo", false}, {"redo", true}, {"undo", false}, {"undo", true}, {"redo", false},
    };
    zebTypes::tPointer<cBoolean> flag(new cBoolean(false));
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(nullptr, "a", 12, nullptr));
    EXPECT_TRUE(undoable->setTrackedFlag(flag.get()));
    EXPECT_EQ(undoable->getTrackedFlag(), flag.get());
    for (const sStep& s : steps) {
        SCOPED_TRACE(s.operation);
        const std::string op = s.operation;
        if (op == "set true")
            flag->set(true);
        else if (op == "undo")
            undoable->undo();
        else
            undoable->redo();
        EXPECT_EQ(flag->get(), s.flag);
    }
}

TEST_F(UndoableTest, WithoutATrackedFlagTheBaseChangesNothing)
{
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(nullptr, "a", 12, nullptr));
    EXPECT_EQ(undoable->getTrackedFlag(), nullptr);
    // With no flag to swap, both calls must do nothing and leave the tracked flag null. Setting
    // null later is accepted as well and returns true.
    undoable->undo();
    undoable->redo();
    EXPECT_EQ(undoable->getTrackedFlag(), nullptr);
    EXPECT_TRUE(undoable->setTrackedFlag(nullptr));
    undoable->undo();
}

TEST_F(UndoableTest, SettingTheSameFlagAgainSavesItsCurrentValue)
{
    zebTypes::tPointer<cBoolean> flag(new cBoolean(false));
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(nullptr, "a", 12, nullptr));
    undoable->setTrackedFlag(flag.get());
    flag->set(true);
    undoable->setTrackedFlag(flag.get()); // saved value now true
    flag->set(false);
    // Swaps in the saved true. If the second setTrackedFlag() had been ignored as a repeat, the
    // saved value would still be the false of the first call and the flag would stay false.
    undoable->undo();
    EXPECT_TRUE(flag->get());
}

TEST_F(UndoableTest, TheFlagIsSetThroughItsObservedSetter)
{
    // Counts how often it is asked. A flag written without going through its setter would leave
    // the count at 0.
    class cVeto : public cVetoableChangeListener
    {
    public:
        bool vetoableChange(cPropertyChangeEvent*) override
        {
            ++asked;
            return false;
        }
        int asked = 0;
    } veto;
    zebTypes::tPointer<cBoolean> flag(new cBoolean(false));
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(nullptr, "a", 12, nullptr));
    undoable->setTrackedFlag(flag.get());
    flag->set(true);
    // Added after set(true), so the count covers just the change made by undo(), from true back to
    // the saved false.
    flag->addVetoableChangeListener(&veto);
    undoable->undo();
    EXPECT_EQ(veto.asked, 1);
}

TEST_F(UndoableTest, TheUndoableKeepsItsProducerAlive)
{
    cUndoableEventProducer* producer = new cUndoableEventProducer();
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(producer, "a", 12, nullptr));
    EXPECT_EQ(undoable->getProducer(), producer);
    // Drops the pool's reference. The one left is the undoable's; without it the raw producer
    // pointer would dangle here.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(producer->getRetainCount(), 1);
    EXPECT_EQ(undoable->getProducer(), producer);
}

TEST_F(UndoableTest, TheBaseSizeIsTwelve)
{
    // Does not override getSize(), so the answer comes from cUndoable itself.
    class cPlain : public cUndoable
    {
    public:
        cPlain()
            : cUndoable(nullptr)
        {
        }
        bool isSignificant() const override { return true; }
        bool isScalarChange() const override { return false; }
        cString* getRedoPresentationName() const override { return new cString(); }
        cString* getUndoPresentationName() const override { return new cString(); }
    };
    zebTypes::tPointer<cPlain> plain(new cPlain());
    EXPECT_EQ(plain->getSize(), 12);
}

// --- producer --------------------------------------------------------------------------------

TEST_F(UndoableTest, AProducerWithoutListenersMakesNoEvent)
{
    zebTypes::tPointer<cUndoableEventProducer> producer(new cUndoableEventProducer());
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(producer.get(), "a", 12, nullptr));
    EXPECT_FALSE(producer->hasUndoableEventListeners());
    // Taken after the producer and the undoable are made, because they enter the pool too.
    int before = pooled();
    producer->fireUndoableEvent(undoable.get());
    EXPECT_EQ(pooled(), before);

    cEventLog listener;
    producer->addUndoableEventListener(&listener);
    producer->removeUndoableEventListener(&listener);
    EXPECT_FALSE(producer->hasUndoableEventListeners());
    // Counted afresh, so that anything pooled while the listener was added and removed is not put
    // down to the firing.
    before = pooled();
    producer->fireUndoableEvent(undoable.get());
    EXPECT_EQ(pooled(), before);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(UndoableTest, ListenersGetTheSameEventInTheOrderAdded)
{
    std::vector<std::string> order;
    // Notes its name in a vector shared by both listeners before it logs the event. Two separate
    // logs could not show which listener was called first.
    class cNamed : public cEventLog
    {
    public:
        cNamed(std::vector<std::string>* order, std::string name)
            : mOrder(order)
            , mName(std::move(name))
        {
        }
        void undoableEventHappened(const cUndoableEvent* event) override
        {
            mOrder->push_back(mName);
            cEventLog::undoableEventHappened(event);
        }

    private:
        std::vector<std::string>* mOrder;
        std::string mName;
    };
    cNamed first(&order, "first"), second(&order, "second");
    zebTypes::tPointer<cUndoableEventProducer> producer(new cUndoableEventProducer());
    producer->addUndoableEventListener(&first);
    producer->addUndoableEventListener(nullptr);
    producer->addUndoableEventListener(&second);
    producer->addUndoableEventListener(&first); // a duplicate is refused
    EXPECT_TRUE(producer->hasUndoableEventListeners());

    auto* undoable = new cLogUndoable(producer.get(), "a", 12, nullptr);
    producer->fireUndoableEvent(undoable);
    // Two names mean that the null was skipped and the second add of first brought no extra call.
    // The assertions stop the test before an empty log is indexed.
    ASSERT_EQ(order, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(first.events.size(), 1u);
    ASSERT_EQ(second.events.size(), 1u);
    // One event object serves the whole round; it is not made anew per listener.
    EXPECT_EQ(first.events[0], second.events[0]);
    EXPECT_EQ(first.events[0]->getSource(), producer.get());
    EXPECT_EQ(first.events[0]->getUndoable(), undoable);
}

TEST_F(UndoableTest, TheEventRetainsItsUndoable)
{
    auto* undoable = new cLogUndoable(nullptr, "a", 12, nullptr);
    zebTypes::tPointer<cUndoableEvent> event(new cUndoableEvent(nullptr, undoable));
    // Afterwards the event's reference is the one that keeps the undoable alive, hence the count
    // of 1 below.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(event->getUndoable(), undoable);
    EXPECT_EQ(undoable->getRetainCount(), 1);
}

TEST_F(UndoableTest, AttachTrackedFlagGivesTheProducersFlag)
{
    zebTypes::tPointer<cBoolean> flag(new cBoolean(true));
    zebTypes::tPointer<cUndoableEventProducer> producer(new cUndoableEventProducer());
    zebTypes::tPointer<cLogUndoable> undoable(new cLogUndoable(producer.get(), "a", 12, nullptr));

    producer->attachTrackedFlag(undoable.get()); // no flag yet: nothing
    EXPECT_EQ(undoable->getTrackedFlag(), nullptr);
    producer->attachTrackedFlag(nullptr);

    EXPECT_TRUE(producer->setTrackedFlag(flag.get()));
    EXPECT_EQ(producer->getTrackedFlag(), flag.get());
    // Attaching also saves the flag's value at this moment, true, which is what undo() brings back
    // after the flag was set to false.
    producer->attachTrackedFlag(undoable.get());
    EXPECT_EQ(undoable->getTrackedFlag(), flag.get());
    flag->set(false);
    undoable->undo();
    EXPECT_TRUE(flag->get());
}

TEST_F(UndoableTest, ClassesAreRegisteredWithTheirBases)
{
    struct sCase
    {
        const char* name;
        const char* base;
    };
    const sCase cases[] = {
        {"zebUtilities::cUndoable", "zebCore::cObject"},
        {"zebUtilities::cUndoableEvent", "zebCore::cEvent"},
        {"zebUtilities::cUndoableEventListener", "zebCore::cEventListener"},
        {"zebUtilities::cUndoableEventProducer", "zebCore::cEventProducer"},
        {"zebUtilities::cGroupUndoable", "zebUtilities::cUndoable"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const cClass* record = cClass::getClassForName(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->isRegistered());
        EXPECT_FALSE(record->isInstantiable());
        // Stops unless there is exactly one base, so that get(0) is valid. The base is compared by
        // address with the record found by name.
        ASSERT_EQ(record->getBaseClasses()->getCount(), 1);
        EXPECT_EQ(record->getBaseClasses()->get(0), cClass::getClassForName(c.base));
    }
}
