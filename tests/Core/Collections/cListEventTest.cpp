#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace listEventTestFile {

namespace {

using tList = cArrayList<cItem*>;

// "<ADD(1,2)" for a changing call, ">ADD(1,2)" for a changed call.
std::string describe(char phase, cListEvent<cItem*>* event)
{
    return phase + typeName(event->getType()) + "(" + std::to_string(event->getFromIndex()) + "," +
           std::to_string(event->getToIndex()) + ")";
}

std::vector<std::string> pair(const std::string& type, int from, int to)
{
    const std::string range = "(" + std::to_string(from) + "," + std::to_string(to) + ")";
    return {"<" + type + range, ">" + type + range};
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Records each call in a shared log; optional actions run inside the calls.
class cRecorder : public cListEventListener<cItem*>
{
public:
    explicit cRecorder(std::vector<std::string>* log, std::string name = "")
        : mLog(log)
        , mName(std::move(name))
    {
    }
    void listChanging(cListEvent<cItem*>* event) override
    {
        mLog->push_back(mName + describe('<', event));
        lastEvent = event;
        if (onChanging)
            onChanging(event);
    }
    void listChanged(cListEvent<cItem*>* event) override
    {
        mLog->push_back(mName + describe('>', event));
        lastEvent = event;
        if (onChanged)
            onChanged(event);
    }

    std::function<void(cListEvent<cItem*>*)> onChanging;
    std::function<void(cListEvent<cItem*>*)> onChanged;
    cListEvent<cItem*>* lastEvent = nullptr;

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

class cSizeRecorder : public cPropertyChangeListener
{
public:
    explicit cSizeRecorder(std::vector<std::string>* log)
        : mLog(log)
    {
    }
    void propertyChange(cPropertyChangeEvent* event) override
    {
        auto* number = dynamic_cast<cNumber<int>*>(event->getSource());
        mLog->push_back("size " + std::to_string(number != nullptr ? number->get() : -1));
        if (onChange)
            onChange();
    }
    std::function<void()> onChange;

private:
    std::vector<std::string>* mLog;
};

class ListEventTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        manager = cMemoryManager::getInstance();
        manager->recyclePool();
        list = new tList();
        for (int i = 0; i < 5; ++i) {
            items.push_back(new cItem(i));
            list->add(items.back());
        }
    }
    void TearDown() override
    {
        list = nullptr;
        items.clear();
        manager->recyclePool();
    }

    // A list holding the items at the given positions of `items`.
    tPointer<tList> listOf(std::initializer_list<int> positions)
    {
        tPointer<tList> other(new tList());
        for (int i : positions)
            other->add(items[static_cast<std::size_t>(i)]);
        return other;
    }

    cMemoryManager* manager = nullptr;
    tPointer<tList> list;
    std::vector<cItem*> items;
    std::vector<std::string> log;
};

} // namespace

// --- what each operation fires ------------------------------------------------------------

TEST_F(ListEventTest, EachOperationFiresItsPairsWithTheRightRanges)
{
    struct sCase
    {
        const char* name;
        std::function<void(ListEventTest&)> run;
        std::vector<std::string> events;
    };
    const std::vector<sCase> cases = {
        {"add", [](ListEventTest& t) { t.list->add(new cItem(9)); }, pair("ADD", 5, 5)},
        {"insert 2", [](ListEventTest& t) { t.list->insert(2, new cItem(9)); }, pair("ADD", 2, 2)},
        {"insertAll 1", [](ListEventTest& t) { t.list->insertAll(1, t.listOf({0, 1, 2})); }, pair("ADD", 1, 3)},
        {"addAll", [](ListEventTest& t) { t.list->addAll(t.listOf({3, 4})); }, pair("ADD", 5, 6)},
        {"removeAt 3", [](ListEventTest& t) { t.list->removeAt(3); }, pair("REMOVE", 3, 3)},
        {"remove", [](ListEventTest& t) { t.list->remove(t.items[4]); }, pair("REMOVE", 4, 4)},
        {"set 1", [](ListEventTest& t) { t.list->set(1, new cItem(9)); }, pair("CHANGE", 1, 1)},
        {"clear", [](ListEventTest& t) { t.list->clear(); }, pair("REMOVE", 0, 4)},
        {"removeAll", [](ListEventTest& t) { t.list->removeAll(t.listOf({0, 3, 4})); },
         concat({pair("REMOVE", 3, 4), pair("REMOVE", 0, 0)})},
        {"retainAll", [](ListEventTest& t) { t.list->retainAll(t.listOf({1, 4})); },
         concat({pair("REMOVE", 0, 0), pair("REMOVE", 1, 1), pair("REMOVE", 1, 1)})},
        {"swap 3 1", [](ListEventTest& t) { t.list->swap(3, 1); },
         concat({pair("REMOVE", 3, 3), pair("REMOVE", 1, 1), pair("ADD", 1, 1), pair("ADD", 3, 3)})},
        {"insert 6", [](ListEventTest& t) { t.list->insert(6, new cItem(9)); }, {}},
        {"removeAt 5", [](ListEventTest& t) { t.list->removeAt(5); }, {}},
        {"set -1", [](ListEventTest& t) { t.list->set(-1, new cItem(9)); }, {}},
        {"addAll empty", [](ListEventTest& t) { t.list->addAll(tPointer<tList>(new tList())); }, {}},
        {"swap 2 2", [](ListEventTest& t) { t.list->swap(2, 2); }, {}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        log.clear();
        cRecorder recorder(&log);
        list->addListEventListener(&recorder);
        c.run(*this);
        EXPECT_EQ(log, c.events) << c.name;
        list->removeListEventListener(&recorder);
    }
}

TEST_F(ListEventTest, ChangingSeesTheListBeforeAndChangedAfter)
{
    struct sCase
    {
        const char* name;
        std::function<void(ListEventTest&)> run;
        int sizeBefore;
        int sizeAfter;
    };
    const std::vector<sCase> cases = {
        {"insert", [](ListEventTest& t) { t.list->insert(1, new cItem(9)); }, 5, 6},
        {"removeAt", [](ListEventTest& t) { t.list->removeAt(1); }, 5, 4},
        {"set", [](ListEventTest& t) { t.list->set(1, new cItem(9)); }, 5, 5},
        {"clear", [](ListEventTest& t) { t.list->clear(); }, 5, 0},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        cRecorder recorder(&log);
        std::vector<int> sizes;
        std::vector<int> tagsAtOne;
        auto look = [&](cListEvent<cItem*>* event) {
            auto* source = dynamic_cast<tList*>(event->getSource());
            ASSERT_EQ(source, list.get());
            sizes.push_back(source->size());
            sizes.push_back(source->getSize()->get());
            cItem* at = source->get(1);
            tagsAtOne.push_back(at != nullptr ? at->mTag : -1);
        };
        recorder.onChanging = look;
        recorder.onChanged = look;
        list->addListEventListener(&recorder);
        c.run(*this);
        EXPECT_EQ(sizes, (std::vector<int>{c.sizeBefore, c.sizeBefore, c.sizeAfter, c.sizeAfter})) << c.name;
        ASSERT_EQ(tagsAtOne.size(), 2u) << c.name;
        EXPECT_EQ(tagsAtOne[0], 1) << c.name; // the old element still stands at 1
        list->removeListEventListener(&recorder);
    }
}

TEST_F(ListEventTest, EventCarriesItsSourceTypeAndRange)
{
    cRecorder recorder(&log);
    list->addListEventListener(&recorder);
    list->insert(2, new cItem(9));
    cListEvent<cItem*>* event = recorder.lastEvent;
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getSource(), static_cast<cEventProducer*>(list.get()));
    EXPECT_EQ(event->getType(), cCollectionEventType::ADD.get());
    EXPECT_EQ(event->getFromIndex(), 2);
    EXPECT_EQ(event->getToIndex(), 2);
    EXPECT_TRUE(event->isInstanceOf(cEvent::ZEB_CLASS));
    EXPECT_TRUE(event->getClass()->isKindOf(cCollectionEvent<cItem*>::ZEB_CLASS));
}

TEST_F(ListEventTest, EachCallMakesItsOwnEvent)
{
    std::vector<cListEvent<cItem*>*> events;
    cRecorder recorder(&log);
    recorder.onChanging = [&](cListEvent<cItem*>* e) { events.push_back(e); };
    recorder.onChanged = recorder.onChanging;
    list->addListEventListener(&recorder);
    list->removeAt(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0], events[1]);
}

TEST_F(ListEventTest, SizeListenersLearnTheCountBetweenTheChangeAndTheChangedEvent)
{
    cRecorder recorder(&log);
    cSizeRecorder sizes(&log);
    std::vector<int> seenBySize;
    sizes.onChange = [&] {
        for (int i = 0; i < list->size(); ++i)
            seenBySize.push_back(list->get(i)->mTag);
    };
    list->addListEventListener(&recorder);
    list->getSize()->addPropertyChangeListener(&sizes);
    list->insert(0, new cItem(9));
    EXPECT_EQ(log, (std::vector<std::string>{"<ADD(0,0)", "size 6", ">ADD(0,0)"}));
    EXPECT_EQ(seenBySize, (std::vector<int>{9, 0, 1, 2, 3, 4}));
    log.clear();
    list->set(0, new cItem(8)); // the count does not change
    EXPECT_EQ(log, pair("CHANGE", 0, 0));
}

TEST_F(ListEventTest, AListWithoutListenersMakesNoEventObject)
{
    auto* item = new cItem(9);
    const int top = manager->getPoolStackTop();
    const int before = manager->getPoolObjectCountAt(top);
    list->add(item);
    list->removeAt(0);
    list->set(0, item);
    list->clear();
    EXPECT_EQ(manager->getPoolObjectCountAt(top), before);

    cRecorder recorder(&log);
    list->addListEventListener(&recorder); // makes the listener list
    const int withListener = manager->getPoolObjectCountAt(top);
    list->add(item);
    EXPECT_EQ(manager->getPoolObjectCountAt(top), withListener + 2);
    list->removeListEventListener(&recorder);
    list->add(item);
    EXPECT_EQ(manager->getPoolObjectCountAt(top), withListener + 2);
}

// --- the listener list ---------------------------------------------------------------------

TEST_F(ListEventTest, AListenerRegisteredTwiceIsCalledOncePerEvent)
{
    cRecorder recorder(&log);
    list->addListEventListener(&recorder);
    list->addListEventListener(&recorder);
    list->addListEventListener(nullptr);
    list->removeAt(0);
    EXPECT_EQ(log, pair("REMOVE", 0, 0));
    list->removeListEventListener(&recorder);
    list->removeAt(0);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(list->hasListEventListeners());
}

TEST_F(ListEventTest, RemovingAListenerFromAListWithoutListenersIsHarmless)
{
    tPointer<tList> fresh(new tList());
    cRecorder recorder(&log);
    fresh->removeListEventListener(&recorder);
    fresh->removeListEventListener(nullptr);
    EXPECT_FALSE(fresh->hasListEventListeners());
}

TEST_F(ListEventTest, ListenersAreCalledInRegistrationOrder)
{
    cRecorder a(&log, "a"), b(&log, "b"), c(&log, "c");
    list->addListEventListener(&a);
    list->addListEventListener(&b);
    list->addListEventListener(&c);
    list->removeAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a<REMOVE(0,0)", "b<REMOVE(0,0)", "c<REMOVE(0,0)", "a>REMOVE(0,0)",
                                             "b>REMOVE(0,0)", "c>REMOVE(0,0)"}));
}

TEST_F(ListEventTest, AListenerThatRemovesItselfWhileChangingIsNotToldOfTheChangedList)
{
    cRecorder a(&log, "a"), b(&log, "b"), c(&log, "c");
    b.onChanging = [&](cListEvent<cItem*>*) { list->removeListEventListener(&b); };
    list->addListEventListener(&a);
    list->addListEventListener(&b);
    list->addListEventListener(&c);
    list->removeAt(0);
    // Its removal does not make the walk pass over c either.
    EXPECT_EQ(log, (std::vector<std::string>{"a<REMOVE(0,0)", "b<REMOVE(0,0)", "c<REMOVE(0,0)", "a>REMOVE(0,0)",
                                             "c>REMOVE(0,0)"}));
}

TEST_F(ListEventTest, AListenerRemovedByAnotherDuringTheWalkIsSkipped)
{
    cRecorder a(&log, "a"), b(&log, "b");
    a.onChanging = [&](cListEvent<cItem*>*) { list->removeListEventListener(&b); };
    list->addListEventListener(&a);
    list->addListEventListener(&b);
    list->removeAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a<REMOVE(0,0)", "a>REMOVE(0,0)"}));
}

TEST_F(ListEventTest, AListenerAddedDuringTheWalkWaitsForTheNextCall)
{
    cRecorder a(&log, "a"), late(&log, "late");
    a.onChanging = [&](cListEvent<cItem*>*) { list->addListEventListener(&late); };
    list->addListEventListener(&a);
    list->removeAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a<REMOVE(0,0)", "a>REMOVE(0,0)", "late>REMOVE(0,0)"}));
}

TEST_F(ListEventTest, ADestroyedListenerIsDropped)
{
    {
        cRecorder gone(&log, "gone");
        list->addListEventListener(&gone);
    }
    cRecorder stays(&log, "stays");
    list->addListEventListener(&stays);
    list->removeAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"stays<REMOVE(0,0)", "stays>REMOVE(0,0)"}));
}

// --- the adapter ---------------------------------------------------------------------------

namespace {

class cAdapter : public cListListener<cItem*>
{
public:
    explicit cAdapter(std::vector<std::string>* log)
        : mLog(log)
    {
    }
    void listAdding(cListEvent<cItem*>* e) override { mLog->push_back("adding" + range(e)); }
    void listAdded(cListEvent<cItem*>* e) override { mLog->push_back("added" + range(e)); }
    void listRemoving(cListEvent<cItem*>* e) override { mLog->push_back("removing" + range(e)); }
    void listRemoved(cListEvent<cItem*>* e) override { mLog->push_back("removed" + range(e)); }
    void listElementChanging(cListEvent<cItem*>* e) override { mLog->push_back("changing" + range(e)); }
    void listElementChanged(cListEvent<cItem*>* e) override { mLog->push_back("changed" + range(e)); }
    void listSizeChanged(cPropertyChangeEvent* e) override
    {
        auto* number = dynamic_cast<cNumber<int>*>(e->getSource());
        mLog->push_back("size " + std::to_string(number != nullptr ? number->get() : -1));
    }

    void setBits(int mask)
    {
        setListensToAdding(mask & 1);
        setListensToAdded(mask & 2);
        setListensToRemoving(mask & 4);
        setListensToRemoved(mask & 8);
        setListensToElementChanging(mask & 16);
        setListensToElementChanged(mask & 32);
        setListensToSizeChanged(mask & 64);
    }

    using cListListener<cItem*>::getChangeListener;

private:
    static std::string range(cListEvent<cItem*>* e)
    {
        return "(" + std::to_string(e->getFromIndex()) + "," + std::to_string(e->getToIndex()) + ")";
    }
    std::vector<std::string>* mLog;
};

} // namespace

TEST_F(ListEventTest, AdapterHandsOnlyTheSelectedKindsToItsHandlers)
{
    struct sCase
    {
        int mask;
        std::vector<std::string> expected;
    };
    const std::vector<sCase> cases = {
        {0, {}},
        {8, {"removed(0,0)", "removed(0,4)"}},
        {1 | 2, {"adding(5,5)", "added(5,5)"}},
        {4, {"removing(0,0)", "removing(0,4)"}},
        {16 | 32, {"changing(1,1)", "changed(1,1)"}},
        {63,
         {"adding(5,5)", "added(5,5)", "changing(1,1)", "changed(1,1)", "removing(0,0)", "removed(0,0)",
          "removing(0,4)", "removed(0,4)"}},
        {64, {"size 6", "size 5", "size 0"}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        log.clear();
        cAdapter adapter(&log);
        adapter.setBits(c.mask);
        EXPECT_EQ(adapter.getMask(), c.mask);
        adapter.setList(list);
        EXPECT_EQ(list->hasListEventListeners(), (c.mask & 63) != 0) << c.mask;
        list->add(new cItem(9));
        list->set(1, new cItem(8));
        list->removeAt(0);
        list->clear();
        EXPECT_EQ(log, c.expected) << "mask " << c.mask;
    }
}

TEST_F(ListEventTest, AdapterIsAListEventListenerExactlyWhileAnEventBitIsSet)
{
    cAdapter adapter(&log);
    adapter.setList(list);
    EXPECT_FALSE(list->hasListEventListeners());
    adapter.setListensToRemoved(true);
    EXPECT_TRUE(list->hasListEventListeners());
    adapter.setListensToAdded(true);
    adapter.setListensToRemoved(false);
    EXPECT_TRUE(list->hasListEventListeners());
    adapter.setListensToAdded(false);
    EXPECT_FALSE(list->hasListEventListeners());
    adapter.setListensToAdded(false); // unchanged bit: nothing happens
    EXPECT_EQ(adapter.getMask(), 0);
    adapter.setListensToSizeChanged(true);
    EXPECT_FALSE(list->hasListEventListeners());
    EXPECT_TRUE(list->getSize()->hasPropertyChangeListeners());
    adapter.setListensToSizeChanged(false);
    EXPECT_FALSE(list->getSize()->hasPropertyChangeListeners());
}

TEST_F(ListEventTest, AdapterIgnoresEventsOfAListItDoesNotFollow)
{
    tPointer<tList> other(new tList());
    cAdapter adapter(&log);
    adapter.setBits(63);
    adapter.setList(list);
    other->addListEventListener(adapter.getChangeListener());
    other->add(new cItem(1));
    EXPECT_TRUE(log.empty());
    list->removeAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"removing(0,0)", "removed(0,0)"}));
}

TEST_F(ListEventTest, SwitchingListsDetachesFromTheOldOne)
{
    tPointer<tList> other(new tList());
    cAdapter adapter(&log);
    adapter.setBits(8 | 64);
    adapter.setList(list);
    EXPECT_TRUE(adapter.setList(list)); // the same list: nothing to do
    EXPECT_TRUE(adapter.setList(other));
    EXPECT_EQ(adapter.getList(), other.get());
    EXPECT_FALSE(list->hasListEventListeners());
    EXPECT_FALSE(list->hasPropertyChangeListeners());
    EXPECT_FALSE(list->getSize()->hasPropertyChangeListeners());
    list->removeAt(0);
    EXPECT_TRUE(log.empty());
    other->add(new cItem(1));
    other->removeAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"size 1", "size 0", "removed(0,0)"}));
}

TEST_F(ListEventTest, DestroyingTheFollowedListLeavesTheAdapterWithoutAListAndSilent)
{
    cAdapter adapter(&log);
    adapter.setBits(127);
    adapter.setList(list);
    list = nullptr;
    items.clear();
    manager->recyclePool();
    EXPECT_EQ(adapter.getList(), nullptr);
    EXPECT_TRUE(log.empty());
    adapter.setListensToRemoved(false); // with no list nothing is touched
    EXPECT_TRUE(adapter.setList(nullptr));
}

TEST_F(ListEventTest, AListThatIsNotCountedCanBeFollowedUntilItGoes)
{
    cAdapter adapter(&log);
    adapter.setBits(127);
    {
        tList onStack;
        adapter.setList(&onStack);
        onStack.add(new cItem(1));
        EXPECT_EQ(log, (std::vector<std::string>{"adding(0,0)", "size 1", "added(0,0)"}));
        log.clear();
    }
    EXPECT_EQ(adapter.getList(), nullptr);
    EXPECT_TRUE(log.empty());
    manager->recyclePool();
}

TEST_F(ListEventTest, DestroyingTheAdapterUnregistersIt)
{
    {
        cAdapter adapter(&log);
        adapter.setBits(127);
        adapter.setList(list);
        EXPECT_TRUE(list->hasListEventListeners());
    }
    EXPECT_FALSE(list->hasListEventListeners());
    EXPECT_FALSE(list->hasPropertyChangeListeners());
    EXPECT_FALSE(list->getSize()->hasPropertyChangeListeners());
    list->removeAt(0);
    manager->recyclePool();
    EXPECT_TRUE(log.empty());
}

}  // namespace listEventTestFile
