/*
 * Drives an event producer through a small observable integer and checks what its listeners are
 * told and in which order. The cell's setter offers a new value to modifiable listeners, then asks
 * the vetoable ones, then assigns and reports the change; recorders append to one shared log that
 * the fixture empties before a test runs. Later tests cover the static setter helpers, owning and
 * weak pointers, and listeners removed in the middle of a dispatch. Objects made with new are held
 * by the memory manager's pool until recyclePool, so several checks drain it first to see who
 * still holds a reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebTest {

// A boxed integer used as the value object of the test producer.
class cInt : public virtual zebCore::cObject
{
public:
    explicit cInt(int v = 0)
        : value(v)
    {
    }
    zebCore::cStringBase toString() const override { return zebCore::cStringBase(std::to_string(value)); }
    int value;
};

// An observable holder of one integer, with a setter that follows the framework's order:
// modifiable passes on a private copy, veto, assign, property change.
class cCell : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cCell)
    static const zebCore::cProperty* VALUE_PROPERTY;

    // Returns true when the cell holds the accepted value afterwards, also when v was already
    // there. False means that a listener vetoed or that the modifiable listeners steered the
    // proposal back to the current value.
    bool set(int v)
    {
        if (v == mValue.value)
            return true;
        // With nobody registered the value is written directly, and no copies or events are
        // created.
        if (!hasChangeListeners()) {
            mValue.value = v;
            return true;
        }
        // Modifiable listeners edit this copy in place, so mValue stays as it was until the veto
        // round is over.
        cInt* proposed = new cInt(v);
        fireModifiableChange(VALUE_PROPERTY, &mValue, proposed);
        // The listeners may have undone the change. With 10 in the cell and a clamp at 10, set(50)
        // turns the proposal from 50 into 10, and neither the veto nor the change event is fired.
        if (proposed->value == mValue.value)
            return false;
        if (fireVetoableChange(VALUE_PROPERTY, &mValue, proposed))
            return false;
        // mValue is overwritten in place and then handed out as the new value, so the old number
        // must be copied first. Without the copy, a step from 0 to 7 would be reported as 7->7.
        cInt* old = new cInt(mValue.value);
        mValue.value = proposed->value;
        firePropertyChange(VALUE_PROPERTY, old, &mValue);
        return true;
    }
    int get() const { return mValue.value; }

private:
    cInt mValue;
};

} // namespace zebTest

ZEB_DEFINE_CLASS(zebTest::cCell, ZEB_FACTORY(zebTest::cCell), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebTest::cCell, VALUE_PROPERTY, "value", zebTest::cInt, nullptr, nullptr)

using namespace zebCore;
using zebTest::cCell;
using zebTest::cInt;

namespace {

// Shared by the recorders of a test, so the entries show the order of calls across listeners and
// not just within one.
std::vector<std::string> gLog;

// Listens in all three roles and logs each call under its own name. mVeto and mClampAt decide how
// it answers, so one class can play observer, vetoer or modifier.
class cProducerRecorder : public cPropertyChangeListener, public cVetoableChangeListener, public cModifiableChangeListener
{
public:
    explicit cProducerRecorder(std::string name)
        : mName(std::move(name))
    {
    }
    void propertyChange(cPropertyChangeEvent* e) override
    {
        gLog.push_back(mName + ":change " + value(e->getOldValue()) + "->" + value(e->getNewValue()));
    }
    // Returning true vetoes the change. The event is not read, which lets a test fire with null
    // values.
    bool vetoableChange(cPropertyChangeEvent*) override
    {
        gLog.push_back(mName + ":ask");
        return mVeto;
    }
    void vetoableChangeCancelled(cPropertyChangeEvent*) override { gLog.push_back(mName + ":cancelled"); }
    // Lowers a proposal above mClampAt in the event's own value object. The true it then returns
    // asks for another pass over the modifiable listeners; false leaves the proposal alone.
    bool modifiableChange(cModifiableChangeEvent* e) override
    {
        auto* v = dynamic_cast<cInt*>(e->getModifiedValue());
        gLog.push_back(mName + ":modify " + std::to_string(v->value));
        if (v->value > mClampAt) {
            v->value = mClampAt;
            return true;
        }
        return false;
    }
    // Accepts null and objects that are not a cInt, so changes between cCell objects can be logged
    // too, through toString.
    static std::string value(cObject* o)
    {
        if (o == nullptr)
            return "null";
        auto* i = dynamic_cast<cInt*>(o);
        return i != nullptr ? std::to_string(i->value) : o->toString().toStdString();
    }

    std::string mName;
    bool mVeto = false;
    int mClampAt = 1000;
};

class EventProducerTest : public ::testing::Test
{
protected:
    void SetUp() override { gLog.clear(); }
    // Drains the pool after each test, so that its events and copies do not live on into the next
    // one.
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(EventProducerTest, SecondVetoerCancelsFirstAndStopsThird)
{
    cProducerRecorder a("a"), b("b"), c("c");
    b.mVeto = true;
    cCell cell;
    for (cProducerRecorder* r : {&a, &b, &c}) {
        cell.addVetoableChangeListener(r);
        cell.addPropertyChangeListener(r);
    }
    EXPECT_FALSE(cell.set(5));
    EXPECT_EQ(cell.get(), 0);
    // b is the one that refuses: a, asked earlier, is told of the cancellation, b itself is not,
    // and c is never asked. No change entry appears, because the setter returns before assigning.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:ask", "b:ask", "a:cancelled"}));
}

TEST_F(EventProducerTest, FirstVetoerTellsNobody)
{
    cProducerRecorder a("a"), b("b");
    a.mVeto = true;
    cCell cell;
    cell.addVetoableChangeListener(&a);
    cell.addVetoableChangeListener(&b);
    // Fires directly, without the setter, so the result is the raw answer: true for vetoed. Nobody
    // was asked before a, hence no cancelled entry.
    EXPECT_TRUE(cell.fireVetoableChange(cCell::VALUE_PROPERTY, nullptr, nullptr));
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:ask"}));
}

TEST_F(EventProducerTest, ModifiablePassesRestartUntilNobodyChanges)
{
    cProducerRecorder a("a"), clamp("clamp");
    clamp.mClampAt = 10;
    cCell cell;
    cell.addModifiableChangeListener(&a);
    cell.addModifiableChangeListener(&clamp);
    cell.addPropertyChangeListener(&a);
    EXPECT_TRUE(cell.set(50));
    EXPECT_EQ(cell.get(), 10);
    // Pass one shows 50 to both, and clamp cuts it to 10 and returns true. Pass two starts again
    // at a with 10; now 10 is not above the limit, nobody changes anything, and the passes end.
    // The change event carries the clamped 10, not the 50 that was asked for.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:modify 50", "clamp:modify 50", "a:modify 10", "clamp:modify 10",
                                               "a:change 0->10"}));
}

TEST_F(EventProducerTest, ListenerRegistrationRules)
{
    cProducerRecorder a("a");
    cCell cell;
    EXPECT_FALSE(cell.hasPropertyChangeListeners());
    cell.addPropertyChangeListener(nullptr);
    EXPECT_FALSE(cell.hasPropertyChangeListeners());
    cell.addPropertyChangeListener(&a);
    // The second registration of the same listener is dropped: set(1) below logs one entry, not
    // two.
    cell.addPropertyChangeListener(&a);
    cell.set(1);
    EXPECT_EQ(gLog.size(), 1u);
    cell.removePropertyChangeListener(&a);
    EXPECT_FALSE(cell.hasPropertyChangeListeners());
    cell.set(2);
    EXPECT_EQ(gLog.size(), 1u);
    cell.removePropertyChangeListener(&a); // not there: nothing happens

    // The arguments are the property, vetoable and modifiable listener in that order. A null one
    // is skipped, as the three checks below show.
    cell.addChangeListeners(&a, &a, nullptr);
    EXPECT_TRUE(cell.hasPropertyChangeListeners());
    EXPECT_TRUE(cell.hasVetoableChangeListeners());
    EXPECT_FALSE(cell.hasModifiableChangeListeners());
    // The modifiable listener passed here was never registered; removing it does no harm, and the
    // other two still go.
    cell.removeChangeListeners(&a, &a, &a);
    EXPECT_FALSE(cell.hasChangeListeners());
}

TEST_F(EventProducerTest, DestroyedListenerIsDroppedAndNeverCalled)
{
    cCell cell;
    {
        // The listener's scope ends before the cell's, and no remove call is made: its destruction
        // alone must take it out of both lists.
        cProducerRecorder temporary("t");
        cell.addPropertyChangeListener(&temporary);
        cell.addVetoableChangeListener(&temporary);
        EXPECT_TRUE(cell.hasPropertyChangeListeners());
    }
    EXPECT_FALSE(cell.hasPropertyChangeListeners());
    EXPECT_FALSE(cell.hasVetoableChangeListeners());
    EXPECT_TRUE(cell.set(3));
    EXPECT_TRUE(gLog.empty());

    // Registration does not retain a listener. Only the pool holds this one, so draining the pool
    // destroys it and the cell loses its last listener.
    auto* counted = new cProducerRecorder("counted");
    cell.addPropertyChangeListener(counted);
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(cell.hasPropertyChangeListeners());
}

TEST_F(EventProducerTest, EqualValueFiresNothingAndEventsCarryOldAndNew)
{
    cProducerRecorder a("a");
    cCell cell;
    cell.addPropertyChangeListener(&a);
    // A new cell holds 0, so this is an equal value: accepted with true, but nothing is fired.
    EXPECT_TRUE(cell.set(0));
    EXPECT_TRUE(gLog.empty());
    cell.set(7);
    cell.set(9);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:change 0->7", "a:change 7->9"}));
}

TEST_F(EventProducerTest, EventsAndTheirText)
{
    cCell cell;
    cInt oldValue(1), newValue(2);
    auto* event = new cPropertyChangeEvent(&cell, cCell::VALUE_PROPERTY, &oldValue, &newValue);
    EXPECT_EQ(event->getSource(), &cell);
    EXPECT_EQ(event->getProperty(), cCell::VALUE_PROPERTY);
    // The text uses the class name without its namespace, the property's name and the toString of
    // both values.
    EXPECT_EQ(event->toString().toStdString(), "Property value of cCell changed from 1 to 2.");
    // A null source is refused and the earlier source stays in place.
    EXPECT_FALSE(event->setSource(nullptr));
    EXPECT_EQ(event->getSource(), &cell);
    auto* modifiable = new cModifiableChangeEvent(&cell, cCell::VALUE_PROPERTY, &oldValue, &newValue);
    // Before any listener acts, the modified value is the new value object itself, not a copy of
    // it.
    EXPECT_EQ(modifiable->getModifiedValue(), modifiable->getNewValue());
    EXPECT_EQ(cClass::getClassForName("zebCore::cEvent")->getProperty("source"), cEvent::SOURCE_PROPERTY);
}

// --- the setter family --------------------------------------------------------------------

namespace {
// A bare producer with one retained member. It defines no property of its own; the tests pass the
// cell's descriptor to the setters to label the events.
class cOwner : public cEventProducer
{
public:
    zebTypes::tPointer<cCell> member;
};
} // namespace

TEST_F(EventProducerTest, SetObjectPropertyFamily)
{
    cOwner owner;
    cProducerRecorder watcher("w");
    owner.addPropertyChangeListener(&watcher);
    cCell* first = new cCell();
    cCell* second = new cCell();

    // The helper compares, fires through the owner and assigns the member it gets by reference.
    // The watcher sits on the owner, so it hears of the member being replaced, not of changes
    // inside the cell.
    EXPECT_TRUE(cEventProducer::setObjectProperty(&owner, cCell::VALUE_PROPERTY, owner.member, first));
    EXPECT_EQ(owner.member.get(), first);
    EXPECT_EQ(first->getRetainCount(), 3); // the pool, the member and the change event
    EXPECT_EQ(gLog.size(), 1u);
    EXPECT_TRUE(cEventProducer::setObjectProperty(&owner, cCell::VALUE_PROPERTY, owner.member, first));
    EXPECT_EQ(gLog.size(), 1u); // same value: nothing fired

    // The non-null variant refuses null before anything happens: the member stays and no event is
    // logged.
    EXPECT_FALSE(cEventProducer::setNonNullObjectProperty(&owner, cCell::VALUE_PROPERTY, owner.member,
                                                          static_cast<cCell*>(nullptr)));
    EXPECT_EQ(owner.member.get(), first);
    EXPECT_EQ(gLog.size(), 1u);

    // Observed: the three listeners move from the old value to the new one.
    cProducerRecorder follower("f");
    // Put on by hand, because the plain setter used for first does not register anyone on the
    // value.
    first->addChangeListeners(&follower, &follower, &follower);
    EXPECT_TRUE(cEventProducer::setObservedObjectProperty(&owner, cCell::VALUE_PROPERTY, owner.member, second,
                                                          &follower, &follower, &follower));
    EXPECT_FALSE(first->hasChangeListeners());
    EXPECT_TRUE(second->hasPropertyChangeListeners());
    EXPECT_TRUE(second->hasVetoableChangeListeners());
    EXPECT_TRUE(second->hasModifiableChangeListeners());
    // Only the pool and the change events still hold the old value: it goes with them.
    zebTypes::tSoftPointer<cCell> oldValue(first);
    // Soft pointers do not retain, so they can watch both cells without changing the counts under
    // test.
    zebTypes::tSoftPointer<cCell> newValue(second);
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(oldValue.get(), nullptr);
    EXPECT_EQ(newValue.get(), second);
    // The pool's and the events' references are gone; the member's is the one left.
    EXPECT_EQ(second->getRetainCount(), 1);

    EXPECT_FALSE(cEventProducer::setNonNullObservedObjectProperty(&owner, cCell::VALUE_PROPERTY, owner.member,
                                                                  static_cast<cCell*>(nullptr), &follower,
                                                                  &follower, &follower));
    EXPECT_EQ(owner.member.get(), second);
    // The observed setter without the non-null rule does take null: the member is emptied and the
    // follower is taken off second.
    EXPECT_TRUE(cEventProducer::setObservedObjectProperty(&owner, cCell::VALUE_PROPERTY, owner.member,
                                                          static_cast<cCell*>(nullptr), &follower, &follower,
                                                          &follower));
    EXPECT_EQ(owner.member.get(), nullptr);
    EXPECT_FALSE(second->hasChangeListeners());
    // Three entries for three real changes: null to first, first to second, second to null. The
    // equal value and the two refused nulls added none.
    EXPECT_EQ(gLog.size(), 3u);
}

// --- owning and weak pointers -------------------------------------------------------------

namespace {
// Number of living cCountedThing objects; it shows the exact moment at which one is destroyed.
int gAlive = 0;
class cCountedThing : public virtual cObject
{
public:
    cCountedThing() { ++gAlive; }
    ~cCountedThing() override { --gAlive; }
};
} // namespace

TEST_F(EventProducerTest, OwningAndWeakPointers)
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    gAlive = 0;
    zebTypes::tPointer<cCountedThing> owner = new cCountedThing();
    zebTypes::tSoftPointer<cCountedThing> weak = owner.get();
    // Drops the pool's reference, so that the owner's is the only one and clearing the owner
    // destroys the object at once.
    manager->recyclePool();
    EXPECT_EQ(gAlive, 1);
    EXPECT_EQ(owner->getRetainCount(), 1);
    owner = owner.get(); // same object: count unchanged
    EXPECT_EQ(owner->getRetainCount(), 1);
    EXPECT_EQ(weak.get(), owner.get());
    owner = nullptr;
    EXPECT_EQ(gAlive, 0);
    EXPECT_EQ(weak.get(), nullptr);

    // A weak pointer that goes first leaves no listener behind.
    zebTypes::tPointer<cCountedThing> kept = new cCountedThing();
    {
        zebTypes::tSoftPointer<cCountedThing> shortLived(kept.get());
    }
    manager->recyclePool();
    kept = nullptr; // would call the dead weak pointer's listener if it were still registered
    EXPECT_EQ(gAlive, 0);

    // Reassigning a weak pointer moves its watch from the old object to the new one.
    zebTypes::tPointer<cCountedThing> first = new cCountedThing();
    zebTypes::tPointer<cCountedThing> second = new cCountedThing();
    zebTypes::tSoftPointer<cCountedThing> follower = first.get();
    // first is still alive here, so the pointer has to end its watch on it itself; no destruction
    // does that for it.
    follower = second.get();
    manager->recyclePool();
    first = nullptr; // would clear (or call into) the follower if it still watched the first
    EXPECT_EQ(follower.get(), second.get());
    second = nullptr;
    EXPECT_EQ(follower.get(), nullptr);
    EXPECT_EQ(gAlive, 0);

    // Holding a stack object that goes away before the pointer does not touch it again.
    auto* holder = new zebTypes::tPointer<cCountedThing>();
    {
        cCountedThing onStack;
        *holder = &onStack;
        // Stack objects have no real count but this marker, so retaining and releasing cannot
        // delete them.
        EXPECT_EQ(onStack.getRetainCount(), cObject::NOT_COUNTED);
    }
    delete holder;
    EXPECT_EQ(gAlive, 0);
}

namespace {
// Removes itself (or another listener) while being told.
class cLeaver : public cPropertyChangeListener
{
public:
    cLeaver(std::string name, cCell* cell)
        : mName(std::move(name))
        , mCell(cell)
    {
    }
    void propertyChange(cPropertyChangeEvent*) override
    {
        // Logs before removing, so a listener that removes itself still leaves its entry.
        gLog.push_back(mName);
        if (mRemove != nullptr)
            mCell->removePropertyChangeListener(mRemove);
    }
    std::string mName;
    cCell* mCell;
    cPropertyChangeListener* mRemove = nullptr;
};
} // namespace

TEST_F(EventProducerTest, RemovalsDuringDispatchSkipNobodyAndCallNobodyRemoved)
{
    cCell cell;
    cLeaver a("a", &cell), b("b", &cell), c("c", &cell);
    // Once a is out, b moves from index 0+1 to 0. A plain index loop would go on at 1, reach c and
    // skip b.
    a.mRemove = &a; // a leaves: b must still be told
    b.mRemove = &c; // b removes c before its turn: c is not told
    cell.addPropertyChangeListener(&a);
    cell.addPropertyChangeListener(&b);
    cell.addPropertyChangeListener(&c);
    cell.set(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a", "b"}));
}
