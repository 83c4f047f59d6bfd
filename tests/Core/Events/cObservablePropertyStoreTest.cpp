/*
 * Checks a store that links keys to properties of producers and passes their values on to
 * listeners and to properties of target objects. A test publisher supplies values, a test target
 * records what is written to it, and a follower records the calls it gets, with or without an
 * event. The tests go through the order of delivery, null and const values, and what remains when
 * a producer, target, listener or key goes away. Sources, destinations and listeners can be added
 * in either order, and those already following a key are kept for its next source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

using namespace zebCore;

namespace zebTest {

// A producer with two object properties, and one that answers only the const getter.
class cPublisher : public cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cPublisher)
    static const cProperty* FIRST_PROPERTY;
    static const cProperty* SECOND_PROPERTY;
    static const cProperty* CONST_PROPERTY;

    cObject* getPropertyValue(const cProperty* property) override
    {
        if (property == FIRST_PROPERTY)
            return first.get();
        if (property == SECOND_PROPERTY)
            return second.get();
        return nullptr;
    }
    // Answers for CONST_PROPERTY alone, and the mutable getter gives null for it. That makes the
    // difference between getValue and getAnyValue visible.
    const cObject* getConstPropertyValue(const cProperty* property) const override
    {
        if (property == CONST_PROPERTY)
            return constant;
        return nullptr;
    }
    // Goes through the framework's setter, so replacing the value fires the property change that
    // the store reacts to.
    void setFirst(cObject* value) { setObjectProperty(this, FIRST_PROPERTY, first, value); }
    void setSecond(cObject* value) { setObjectProperty(this, SECOND_PROPERTY, second, value); }

    zebTypes::tPointer<cObject> first;
    zebTypes::tPointer<cObject> second;
    // A plain pointer, set directly by a test: no event is fired when it changes.
    const cObject* constant = nullptr;
};

// A target whose property takes values through one of the two setters, or refuses both.
class cTarget : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cTarget)
    static const cProperty* VALUE_PROPERTY;
    // Mutable takes values through both setters, ConstOnly refuses the mutable one, and Nothing
    // refuses both.
    enum class Accepts { Mutable, ConstOnly, Nothing };

    explicit cTarget(Accepts accepts = Accepts::Mutable)
        : mAccepts(accepts)
    {
    }
    bool setPropertyValue(const cProperty* property, cObject* value) override
    {
        if (property != VALUE_PROPERTY || mAccepts != Accepts::Mutable)
            return false;
        record(value);
        return true;
    }
    bool setConstPropertyValue(const cProperty* property, const cObject* value) override
    {
        if (property != VALUE_PROPERTY || mAccepts == Accepts::Nothing)
            return false;
        record(value);
        return true;
    }
    void record(const cObject* value)
    {
        values.push_back(value);
        current = value;
    }

    Accepts mAccepts;
    // Everything written, in order and including nulls, so a test can count the writes as well as
    // check the last one.
    std::vector<const cObject*> values;
    // Starts as an address that is no object, so that "never written" differs from "set to null".
    // It is compared, never dereferenced.
    const cObject* current = reinterpret_cast<const cObject*>(1);
};

} // namespace zebTest

ZEB_DEFINE_CLASS(zebTest::cPublisher, ZEB_FACTORY(zebTest::cPublisher), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebTest::cPublisher, FIRST_PROPERTY, "first", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebTest::cPublisher, SECOND_PROPERTY, "second", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebTest::cPublisher, CONST_PROPERTY, "const", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebTest::cTarget, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebTest::cTarget, VALUE_PROPERTY, "value", zebCore::cObject, nullptr, nullptr)

using zebTest::cPublisher;
using zebTest::cTarget;

namespace {

// One call to a follower. hadEvent tells a call caused by an event from the immediate one made on
// registration, which has none; newValue is null in the second case whatever the key holds.
struct Call
{
    const cObject* key;
    bool removed;
    bool hadEvent;
    const cObject* newValue;
    bool operator==(const Call& o) const
    {
        return key == o.key && removed == o.removed && hadEvent == o.hadEvent && newValue == o.newValue;
    }
};

class cFollower : public cObservablePropertyListener
{
public:
    void observablePropertyChanged(const cObject* key, cPropertyChangeEvent* event) override
    {
        // Recorded before onChange runs, so a callback that changes the store finds this call
        // already in the list.
        calls.push_back(Call{key, false, event != nullptr, event != nullptr ? event->getNewValue() : nullptr});
        if (onChange)
            onChange();
    }
    void observablePropertyRemoved(const cObject* key) override { calls.push_back(Call{key, true, false, nullptr}); }
    std::vector<Call> calls;
    std::function<void()> onChange;
};

class PropertyStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    // Runs before the members are destroyed, so pooled publishers and followers go while the store
    // still exists.
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }

    // Keys live as long as the test's registrations, as the enumeration constants do.
    cString keyA{"key a"};
    cString keyB{"key b"};
    // Declared after the keys and therefore destroyed before them; the keys stay valid for as long
    // as the store may hold them.
    cObservablePropertyStore store;
};

} // namespace

TEST_F(PropertyStoreTest, InstanceIsOneStoreForTheProcess)
{
    cObservablePropertyStore* instance = cObservablePropertyStore::getInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(cObservablePropertyStore::getInstance(), instance);
    // If the pool held the only reference, this drain would destroy the store and the next
    // getInstance could not return the same one.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(cObservablePropertyStore::getInstance(), instance);
    EXPECT_TRUE(cObservablePropertyStore::ZEB_CLASS->isInstantiable());
}

TEST_F(PropertyStoreTest, SourceFeedsListenersThenDestinations)
{
    cPublisher publisher;
    cString value("v1");
    publisher.setFirst(&value);
    cFollower follower;
    cTarget target;
    std::vector<std::string> order;
    // Notes how many values the target has at the moment the listener is called, which shows who
    // was served first.
    follower.onChange = [&] { order.push_back("listener:" + std::to_string(target.values.size())); };

    store.addObservablePropertyListener(&keyA, &follower, true); // no source yet: no call
    EXPECT_TRUE(follower.calls.empty());
    store.addDestination(&keyA, &target, cTarget::VALUE_PROPERTY);
    EXPECT_EQ(target.values, std::vector<const cObject*>{nullptr}); // no value yet: set to null

    // Adding a source acts like a change: the follower gets an event and the target the value,
    // although it was set on the publisher earlier.
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    EXPECT_EQ(follower.calls, (std::vector<Call>{{&keyA, false, true, &value}}));
    EXPECT_EQ(target.current, &value);
    EXPECT_EQ(store.getValue(&keyA), &value);
    EXPECT_EQ(store.getValueAs<cString>(&keyA), &value);
    // The value is a cString, so asking for another class gives null and not a wrongly typed
    // pointer.
    EXPECT_EQ(store.getValueAs<cPublisher>(&keyA), nullptr);

    cString next("v2");
    publisher.setFirst(&next);
    EXPECT_EQ(follower.calls.back(), (Call{&keyA, false, true, &next}));
    EXPECT_EQ(target.current, &next);
    // The listener ran before the destination was updated, both times.
    EXPECT_EQ(order, (std::vector<std::string>{"listener:1", "listener:2"}));
}

TEST_F(PropertyStoreTest, OtherPropertiesOfTheProducerChangeNothing)
{
    // One producer feeds both keys through different properties, so the store has to match the
    // property of an event and not just its source.
    cPublisher publisher;
    cFollower followA, followB;
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    store.addSource(&keyB, &publisher, cPublisher::SECOND_PROPERTY);
    store.addObservablePropertyListener(&keyA, &followA, false);
    store.addObservablePropertyListener(&keyB, &followB, false);
    cString one("1"), two("2");
    publisher.setSecond(&two);
    EXPECT_TRUE(followA.calls.empty());
    EXPECT_EQ(followB.calls, (std::vector<Call>{{&keyB, false, true, &two}}));
    publisher.setFirst(&one);
    EXPECT_EQ(followA.calls, (std::vector<Call>{{&keyA, false, true, &one}}));
    EXPECT_EQ(followB.calls.size(), 1u);
}

TEST_F(PropertyStoreTest, NullValueReachesListenersAndDestinations)
{
    cPublisher publisher;
    cFollower follower;
    cTarget target;
    cString old("old");
    target.setPropertyValue(cTarget::VALUE_PROPERTY, &old);
    store.addObservablePropertyListener(&keyA, &follower, false);
    store.addDestination(&keyA, &target, cTarget::VALUE_PROPERTY);
    // Forgets the null written by addDestination, so that the check below sees only what addSource
    // wrote.
    target.values.clear();
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    // A null value is still announced with an event; listeners must be ready for a null new value.
    EXPECT_EQ(follower.calls, (std::vector<Call>{{&keyA, false, true, nullptr}}));
    EXPECT_EQ(target.values, std::vector<const cObject*>{nullptr});
}

TEST_F(PropertyStoreTest, ConstValuesAndRefusingTargets)
{
    cPublisher publisher;
    cString constant("const");
    publisher.constant = &constant;
    store.addSource(&keyA, &publisher, cPublisher::CONST_PROPERTY);
    // The property has only a const value, so the mutable getter finds nothing while getAnyValue
    // finds it.
    EXPECT_EQ(store.getValue(&keyA), nullptr);
    EXPECT_EQ(store.getAnyValue(&keyA), &constant);

    cTarget takesMutable(cTarget::Accepts::Mutable), takesConst(cTarget::Accepts::ConstOnly),
        refuses(cTarget::Accepts::Nothing);
    store.addDestination(&keyA, &takesMutable, cTarget::VALUE_PROPERTY);
    store.addDestination(&keyA, &takesConst, cTarget::VALUE_PROPERTY);
    store.addDestination(&keyA, &refuses, cTarget::VALUE_PROPERTY);
    // This target would refuse a const value only under Accepts::Nothing, so it gets the constant
    // through its const setter.
    EXPECT_EQ(takesMutable.current, &constant);
    EXPECT_EQ(takesConst.current, &constant);
    EXPECT_TRUE(refuses.values.empty());

    cFollower follower;
    store.addObservablePropertyListener(&keyA, &follower, true);
    // The const value counts as a value for the immediate call, which is made without an event.
    EXPECT_EQ(follower.calls, (std::vector<Call>{{&keyA, false, false, nullptr}}));

    cPublisher mutablePublisher;
    cString value("m");
    mutablePublisher.setFirst(&value);
    cTarget constTarget(cTarget::Accepts::ConstOnly);
    store.addSource(&keyB, &mutablePublisher, cPublisher::FIRST_PROPERTY);
    store.addDestination(&keyB, &constTarget, cTarget::VALUE_PROPERTY);
    EXPECT_EQ(constTarget.current, &value); // refused by the mutable setter, taken by the const one
}

TEST_F(PropertyStoreTest, ListenersAreAddedOnceAndCalledAtOnceOnlyWithAValue)
{
    cPublisher publisher;
    cString value("v");
    publisher.setFirst(&value);
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    cFollower follower;
    // A null key or a null listener is ignored, even with the immediate call asked for.
    store.addObservablePropertyListener(nullptr, &follower, true);
    store.addObservablePropertyListener(&keyA, nullptr, true);
    store.addObservablePropertyListener(&keyA, &follower, true);
    store.addObservablePropertyListener(&keyA, &follower, true); // already following: nothing
    // One call in all: the first valid registration finds a value and calls at once, the repeated
    // one neither calls nor registers again.
    EXPECT_EQ(follower.calls, (std::vector<Call>{{&keyA, false, false, nullptr}}));
    cString next("n");
    publisher.setFirst(&next);
    EXPECT_EQ(follower.calls.size(), 2u);
    store.removeObservablePropertyListener(&keyA, &follower);
    // The key still has its source and the value does change; the count stays at 2 because nobody
    // listens any more.
    publisher.setFirst(&value);
    EXPECT_EQ(follower.calls.size(), 2u);
}

TEST_F(PropertyStoreTest, DestroyedListenerIsDroppedAndNeverCalled)
{
    cPublisher publisher;
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    cFollower survivor;
    {
        // Destroyed while still registered; the store must forget it without a remove call.
        cFollower gone;
        store.addObservablePropertyListener(&keyA, &gone, false);
    }
    // Held by the pool alone, as the store does not retain listeners. It is registered before
    // survivor, so the value change below must get past its place.
    auto* counted = new cFollower();
    store.addObservablePropertyListener(&keyA, counted, false);
    store.addObservablePropertyListener(&keyA, &survivor, false);
    cMemoryManager::getInstance()->recyclePool(); // the counted follower dies
    cString value("v");
    publisher.setFirst(&value);
    EXPECT_EQ(survivor.calls.size(), 1u);
}

TEST_F(PropertyStoreTest, DestroyedProducerLeavesTheKeyWithoutValue)
{
    cFollower follower;
    cString value("v");
    {
        // Goes out of scope while it is the source of keyA. The key then has no value, but its
        // follower stays registered.
        cPublisher stackPublisher;
        stackPublisher.setFirst(&value);
        store.addSource(&keyA, &stackPublisher, cPublisher::FIRST_PROPERTY);
        store.addObservablePropertyListener(&keyA, &follower, false);
    }
    EXPECT_EQ(store.getValue(&keyA), nullptr);
    EXPECT_EQ(store.getAnyValue(&keyA), nullptr);

    auto* counted = new cPublisher();
    counted->setFirst(&value);
    // The store does not keep a producer alive either: the drain below destroys this one, and keyB
    // loses its value.
    store.addSource(&keyB, counted, cPublisher::FIRST_PROPERTY);
    EXPECT_EQ(store.getValue(&keyB), &value);
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(store.getValue(&keyB), nullptr);
    EXPECT_TRUE(follower.calls.empty()); // a producer that goes calls nobody

    // A new producer gives the key a value again, reaching the same listener.
    cPublisher next;
    next.setFirst(&value);
    store.addSource(&keyA, &next, cPublisher::FIRST_PROPERTY);
    EXPECT_EQ(store.getValue(&keyA), &value);
    EXPECT_EQ(follower.calls, (std::vector<Call>{{&keyA, false, true, &value}}));
}

TEST_F(PropertyStoreTest, DestroyedTargetIsSkipped)
{
    cPublisher publisher;
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    {
        // Its destruction leaves the key's other destinations in place; neither the value change
        // nor the removal may write to it.
        cTarget gone;
        store.addDestination(&keyA, &gone, cTarget::VALUE_PROPERTY);
    }
    cTarget alive;
    store.addDestination(&keyA, &alive, cTarget::VALUE_PROPERTY);
    cString value("v");
    publisher.setFirst(&value);
    store.remove(&keyA);
    // Null on being added, as the publisher has no value yet, then v, then the null that remove
    // writes.
    EXPECT_EQ(alive.values, (std::vector<const cObject*>{nullptr, &value, nullptr}));
}

TEST_F(PropertyStoreTest, RemoveClearsAndKeepsFollowersForTheNextSource)
{
    store.remove(&keyA); // never a source: nothing
    cPublisher publisher;
    cString value("v");
    publisher.setFirst(&value);
    cFollower follower;
    cTarget target;
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    store.addObservablePropertyListener(&keyA, &follower, false);
    store.addDestination(&keyA, &target, cTarget::VALUE_PROPERTY);
    // Clears what the set-up steps recorded, so that the checks below see the effect of remove
    // alone.
    follower.calls.clear();
    target.values.clear();

    store.remove(&keyA);
    EXPECT_EQ(target.values, std::vector<const cObject*>{nullptr});
    // Listeners learn of the removal through their own callback and not through a change to null.
    EXPECT_EQ(follower.calls, (std::vector<Call>{{&keyA, true, false, nullptr}}));
    EXPECT_EQ(store.getValue(&keyA), nullptr);
    publisher.setFirst(nullptr);
    EXPECT_EQ(follower.calls.size(), 1u); // the source is gone

    // The value was set to null above, so it is put back before the publisher becomes the source
    // again.
    publisher.setFirst(&value);
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    // The follower and the target were not added again: remove took away the source, not those
    // waiting on the key.
    EXPECT_EQ(follower.calls.back(), (Call{&keyA, false, true, &value}));
    EXPECT_EQ(target.current, &value);
}

TEST_F(PropertyStoreTest, RemoveSourceRemovesEveryKeyOfThatProperty)
{
    cPublisher publisher;
    cString value("v");
    publisher.setFirst(&value);
    publisher.setSecond(&value);
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    store.addSource(&keyB, &publisher, cPublisher::SECOND_PROPERTY);
    // Both keys share the publisher, so the property decides: keyB loses its source and keyA keeps
    // its value.
    store.removeSource(&publisher, cPublisher::SECOND_PROPERTY);
    EXPECT_EQ(store.getValue(&keyA), &value);
    EXPECT_EQ(store.getValue(&keyB), nullptr);
    // A null producer matches nothing.
    store.removeSource(nullptr, cPublisher::FIRST_PROPERTY);
    store.removeSource(&publisher, cPublisher::FIRST_PROPERTY);
    EXPECT_EQ(store.getValue(&keyA), nullptr);
}

TEST_F(PropertyStoreTest, AddSourceMovesAnExistingSource)
{
    cPublisher first, second;
    cString one("1"), two("2");
    first.setFirst(&one);
    second.setSecond(&two);
    cFollower follower;
    store.addObservablePropertyListener(&keyA, &follower, false);
    store.addSource(&keyA, &first, cPublisher::FIRST_PROPERTY);
    // The key has one source at a time. Adding the second ends the first, and the store also stops
    // listening to that publisher.
    store.addSource(&keyA, &second, cPublisher::SECOND_PROPERTY);
    EXPECT_EQ(store.getValue(&keyA), &two);
    EXPECT_FALSE(first.hasPropertyChangeListeners());
    first.setFirst(&two);
    // Setting a value on the former source reaches nobody, so there are still just the calls made
    // by the two additions.
    EXPECT_EQ(follower.calls.size(), 2u); // the two addSource calls only
    second.setSecond(&one);
    EXPECT_EQ(follower.calls.back(), (Call{&keyA, false, true, &one}));
}

TEST_F(PropertyStoreTest, DestinationsAreRemovedByTargetOrKey)
{
    cPublisher publisher;
    store.addSource(&keyA, &publisher, cPublisher::FIRST_PROPERTY);
    cTarget a, b;
    store.addDestination(&keyA, &a, cTarget::VALUE_PROPERTY);
    store.addDestination(&keyA, &b, cTarget::VALUE_PROPERTY);
    store.removeDestination(&a, cTarget::VALUE_PROPERTY);
    cString value("v");
    publisher.setFirst(&value);
    // a has only the null from being added. Its removal came before the value was set and wrote
    // nothing to it, unlike removing the key.
    EXPECT_EQ(a.values.size(), 1u);
    EXPECT_EQ(b.values.size(), 2u);
    store.removeDestinations(&keyA);
    publisher.setFirst(nullptr);
    // b had null and the value; after removeDestinations the change to null no longer reaches it.
    EXPECT_EQ(b.values.size(), 2u);
}

TEST_F(PropertyStoreTest, ListenerMayRemoveTheKeyWhileBeingCalled)
{
    auto* publisher = new cPublisher();
    // The test's own reference keeps the publisher valid through the dispatch and the checks after
    // it.
    publisher->retain();
    store.addSource(&keyA, publisher, cPublisher::FIRST_PROPERTY);
    cFollower follower;
    // Takes the source away while its event is still being delivered. The removal callback does
    // not run onChange, so this does not call itself again.
    follower.onChange = [&] { store.remove(&keyA); };
    store.addObservablePropertyListener(&keyA, &follower, false);
    cString value("v");
    publisher->setFirst(&value);
    EXPECT_EQ(store.getValue(&keyA), nullptr);
    // The store is off the publisher as soon as the dispatch is over, not merely silent.
    EXPECT_FALSE(publisher->hasPropertyChangeListeners());
    publisher->release();
}

TEST_F(PropertyStoreTest, NullArgumentsAreIgnored)
{
    cPublisher publisher;
    cTarget target;
    store.addSource(nullptr, &publisher, cPublisher::FIRST_PROPERTY);
    store.addSource(&keyA, nullptr, cPublisher::FIRST_PROPERTY);
    store.addSource(&keyA, &publisher, nullptr);
    // An incomplete call must leave nothing half done: the publisher has no listener from any of
    // the three attempts.
    EXPECT_FALSE(publisher.hasPropertyChangeListeners());
    store.addDestination(nullptr, &target, cTarget::VALUE_PROPERTY);
    store.addDestination(&keyA, nullptr, cTarget::VALUE_PROPERTY);
    store.addDestination(&keyA, &target, nullptr);
    // No write at all, not even the null that a valid addDestination gives a target when the key
    // has no value.
    EXPECT_TRUE(target.values.empty());
    EXPECT_EQ(store.getValue(nullptr), nullptr);
    EXPECT_EQ(store.getAnyValue(nullptr), nullptr);
    // The remaining calls have no result to check; the test is that they return normally.
    store.notifyKey(nullptr, nullptr);
    store.remove(nullptr);
    store.removeDestinations(nullptr);
    store.removeDestination(nullptr, cTarget::VALUE_PROPERTY);
    store.removeObservablePropertyListener(nullptr, nullptr);
}
