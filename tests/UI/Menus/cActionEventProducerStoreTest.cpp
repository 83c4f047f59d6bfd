// The store of named actions: listeners meet producers by action command in either order of
// registration, by exact name or prefix, and leave with removal, destruction or the store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"

using namespace zebUI;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace actionEventProducerStoreTestFile {
namespace {

// Keeps the command of each event in the order of firing, so a test can check which producers were
// heard and how often.
class cHeard : public cActionEventListener
{
public:
    void actionPerformed(const cActionEvent* event) override { heard.push_back(event->getActionCommand()->toStdString()); }
    std::vector<std::string> heard;
};

// The new producer belongs to nobody yet; callers put it straight into a tPointer.
cActionEventProducer* producer(const char* command)
{
    auto* p = new cActionEventProducer();
    p->setActionCommand(new zebCore::cString(command));
    return p;
}

class cActionStoreTest : public ::testing::Test
{
protected:
    // Each test starts with a store that has no registrations.
    void SetUp() override { store = new cActionEventProducerStore(); }
    void TearDown() override
    {
        // The store is let go before the pool is recycled, so that its destruction is finished
        // within the test that used it.
        store = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    tPointer<cActionEventProducerStore> store;
};

} // namespace

TEST_F(cActionStoreTest, ListenersMeetProducersByCommandInEitherOrder)
{
    struct Case
    {
        const char* name;
        bool prefix;
        std::vector<std::string> heard; // of "Add", "Add & Highlight", "add" fired in turn
    };
    // Matching is case-sensitive, so "Add" never reaches "add", not even as a prefix. An empty
    // name without the prefix flag matches no producer at all.
    const Case cases[] = {
        {"Add", false, {"Add"}},
        {"Add", true, {"Add", "Add & Highlight"}},
        {"add", false, {"add"}},
        {"", false, {}},
    };
    // Four cases in two orders make eight runs. The expected lists are the same for both orders: a
    // listener stored first has to be attached when a producer arrives later, and the other way
    // round.
    for (bool listenerFirst : {true, false})
        for (const Case& c : cases) {
            // A store of its own for each run, so that no registration from an earlier case can
            // add to what is heard.
            tPointer<cActionEventProducerStore> local(new cActionEventProducerStore());
            tPointer<cHeard> listener(new cHeard());
            tPointer<cActionEventProducer> add(producer("Add")), highlight(producer("Add & Highlight")),
                lower(producer("add"));
            if (listenerFirst)
                local->addActionEventListener(zebCore::cString(c.name), listener.get(), c.prefix);
            for (cActionEventProducer* p : {add.get(), highlight.get(), lower.get()})
                local->addActionEventProducer(p);
            if (!listenerFirst)
                local->addActionEventListener(zebCore::cString(c.name), listener.get(), c.prefix);
            // Fired in the order of registration, which fixes the order of the expected commands.
            for (cActionEventProducer* p : {add.get(), highlight.get(), lower.get()})
                p->fireActionPerformed();
            EXPECT_EQ(listener->heard, c.heard) << c.name << (c.prefix ? " prefix" : "") << " " << listenerFirst;
        }
}

TEST_F(cActionStoreTest, ProducersAreFoundByIndexAndCountedPerRegistration)
{
    tPointer<cActionEventProducer> undo(producer("Undo"));
    store->addActionEventProducer(undo.get());
    // The index counts among the producers that match the name: 0 is the first match and 1 is
    // already past the end. A negative index or an empty name gives null as well.
    EXPECT_EQ(store->getActionEventProducer(zebCore::cString("Undo"), 0, false), undo.get());
    EXPECT_EQ(store->getActionEventProducer(zebCore::cString("Undo"), 1, false), nullptr);
    EXPECT_EQ(store->getActionEventProducer(zebCore::cString(""), 0, false), nullptr);
    EXPECT_EQ(store->getActionEventProducer(zebCore::cString("Undo"), -1, false), nullptr);
    // Registering the same producer again makes a second entry, so index 1 now finds it too.
    store->addActionEventProducer(undo.get());
    EXPECT_EQ(store->getActionEventProducer(zebCore::cString("Undo"), 1, false), undo.get());
    tPointer<cHeard> listener(new cHeard());
    store->addActionEventListener(zebCore::cString("Undo"), listener.get(), false);
    // Although the producer has two entries, the listener was attached to it once: one firing is
    // heard once, not twice.
    undo->fireActionPerformed();
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(cActionStoreTest, RemovalAndDestructionTakeListenersAway)
{
    tPointer<cActionEventProducer> save(producer("Save Lesson"));
    store->addActionEventProducer(save.get());
    tPointer<cHeard> twice(new cHeard());
    // The same listener under the same name is stored twice, without merging, which gives the
    // count of 2.
    store->addActionEventListener(zebCore::cString("Save Lesson"), twice.get(), false);
    store->addActionEventListener(zebCore::cString("Save Lesson"), twice.get(), false);
    EXPECT_EQ(store->getActionEventListeners(zebCore::cString("Save Lesson"))->size(), 2);
    // One removal detaches from the producers and drops the first entry only.
    store->removeActionEventListener(zebCore::cString("Save Lesson"), twice.get());
    // No entry in the store speaks for this producer any more: the removal detached the listener
    // from it completely, although one entry is left.
    save->fireActionPerformed();
    EXPECT_TRUE(twice->heard.empty());
    // The remaining entry shows its effect only on a producer that arrives now. It attaches the
    // listener to this one, which is then heard once.
    tPointer<cActionEventProducer> later(producer("Save Lesson"));
    store->addActionEventProducer(later.get());
    later->fireActionPerformed();
    EXPECT_EQ(twice->heard.size(), 1u);
    // A destroyed listener leaves the store.
    tPointer<cHeard> gone(new cHeard());
    store->addActionEventListener(zebCore::cString("Save Lesson"), gone.get(), false);
    // The store does not keep its listeners alive. Once this pointer is dropped and the pool
    // recycled, the listener is destroyed and the count falls back from 2 to 1.
    gone = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(store->getActionEventListeners(zebCore::cString("Save Lesson"))->size(), 1);
    // The surviving listener is still attached and goes from 1 to 2.
    later->fireActionPerformed();
    EXPECT_EQ(twice->heard.size(), 2u);
    // A name nobody used gives an empty list, not null, so callers can ask for its size directly.
    EXPECT_EQ(store->getActionEventListeners(zebCore::cString("Nothing"))->size(), 0);
    // The store's end leaves every producer without the stored listeners.
    store = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // The producer outlives the store because the test holds it. Firing it now reaches nobody, and
    // the count stays at 2.
    later->fireActionPerformed();
    EXPECT_EQ(twice->heard.size(), 2u);
}

TEST_F(cActionStoreTest, AStoreWithNothingRegisteredAnswersNothing)
{
    tPointer<cHeard> listener(new cHeard());
    tPointer<cActionEventProducer> undo(producer("Undo"));
    // A new store, and one whose registrations have all gone again.
    tPointer<cActionEventProducerStore> emptied(new cActionEventProducerStore());
    // Registered and then withdrawn, listener first and producer second, so that this store ends
    // as empty as the new one but by another path.
    emptied->addActionEventProducer(undo.get());
    emptied->addActionEventListener(zebCore::cString("Undo"), listener.get(), true);
    emptied->removeActionEventListener(zebCore::cString("Undo"), listener.get());
    emptied->removeActionEventProducer(undo.get());
    // Besides the name that was registered, the list has the empty name, a mere beginning of it
    // ("U") and names never used.
    const char* names[] = {"", "Undo", "U", "About", "Add & Highlight"};
    // One index below the range, the first two, and one far beyond any entry; each must give null.
    const int indices[] = {-1, 0, 1, 1000};
    for (cActionEventProducerStore* s : {store.get(), emptied.get()})
        for (const char* name : names) {
            // Names the lookup and the store in failure messages, since all the combinations run
            // through the same expectations.
            SCOPED_TRACE(std::string(name) + (s == store.get() ? " (new)" : " (emptied)"));
            for (bool prefix : {false, true})
                for (int index : indices)
                    EXPECT_EQ(s->getActionEventProducer(zebCore::cString(name), index, prefix), nullptr)
                        << index << (prefix ? " prefix" : "");
            zebCore::cArrayList<cActionEventListener*>* listeners = s->getActionEventListeners(zebCore::cString(name));
            // Ends the test if the list is null, because the next line follows the pointer.
            ASSERT_NE(listeners, nullptr);
            EXPECT_EQ(listeners->size(), 0);
            // Removing what was never there changes nothing.
            s->removeActionEventListener(zebCore::cString(name), listener.get());
            s->removeActionEventListener(zebCore::cString(name), nullptr);
        }
    // Here the producer is known to the other store only. Removing it, or null, must be accepted
    // without effect.
    store->removeActionEventProducer(undo.get());
    store->removeActionEventProducer(nullptr);
    EXPECT_EQ(store->getActionEventProducer(zebCore::cString("Undo"), 0, false), nullptr);
    // The producer left the emptied store without the listener.
    undo->fireActionPerformed();
    EXPECT_TRUE(listener->heard.empty());
}

}  // namespace actionEventProducerStoreTestFile
