/*
 * Checks the views cCastCollection and cCastList, which present a list of cItem pointers as a
 * collection of another element type without copying it. Reads and changes go through the view to
 * the source, with each element converted on the way; one of the wrong class is refused going in
 * and comes out as null. A view built from a const source accepts no changes, each view keeps its
 * source alive, and a cast list passes on the source's events only while it has listeners itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCastCollection.h"
#include "Core/Collections/cCastList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace castCollectionTestFile {
namespace {

// Gives a downcasting view an element that does convert, next to plain cItem objects that do not.
class cSpecialItem : public cItem
{
public:
    explicit cSpecialItem(int tag)
        : cItem(tag)
    {
    }
};

// A cObject that is not a cItem: an object view accepts it as an argument at compile time, but
// converting it for the source fails at run time.
class cOther : public virtual cObject
{
};

using tItems = cArrayList<cItem*>;
using tObjectView = cCastCollection<const cObject*, cItem*>;
using tObjectListView = cCastList<const cObject*, cItem*>;

// Logs each event as a phase mark, a type and an index range. An insert at index 1 gives
// "<ADD(1,1)" before the change and ">ADD(1,1)" after it. The event's source is kept too, so a
// test can tell who claims to have sent it.
class cObjectRecorder : public cListEventListener<const cObject*>
{
public:
    void listChanging(cListEvent<const cObject*>* event) override { record('<', event); }
    void listChanged(cListEvent<const cObject*>* event) override { record('>', event); }
    std::vector<std::string> log;
    std::vector<cEventProducer*> sources;

private:
    void record(char phase, cListEvent<const cObject*>* event)
    {
        std::string type = event->getType() == cCollectionEventType::ADD      ? "ADD"
                           : event->getType() == cCollectionEventType::REMOVE ? "REMOVE"
                                                                              : "CHANGE";
        log.push_back(phase + type + "(" + std::to_string(event->getFromIndex()) + "," +
                      std::to_string(event->getToIndex()) + ")");
        sources.push_back(event->getSource());
    }
};

class CastCollectionTest : public cPoolTest
{
protected:
    void SetUp() override
    {
        cPoolTest::SetUp();
        // The three items carry tags 0, 1 and 2, equal to their starting indexes, so a list of
        // tags shows both order and membership.
        source = new tItems();
        for (int i = 0; i < 3; ++i)
            source->add(new cItem(i));
    }
    void TearDown() override
    {
        source = nullptr;
        cPoolTest::TearDown();
    }

    // Walks the source itself and not a view, so changes made through a view are checked where
    // they should land. It dereferences each element, so the list must hold no null when this is
    // called.
    std::vector<int> sourceTags() const
    {
        std::vector<int> tags;
        for (auto it = source->begin(); it != source->end(); it.next())
            tags.push_back(it.current()->mTag);
        return tags;
    }

    tPointer<tItems> source;
};

} // namespace

TEST_F(CastCollectionTest, ReadingGoesToTheSource)
{
    tPointer<tObjectView> view(new tObjectView(source.get()));
    EXPECT_EQ(view->size(), 3);
    EXPECT_EQ(view->getSize(), source->getSize());
    EXPECT_EQ(view->getAt(1), static_cast<const cObject*>(source->get(1)));
    EXPECT_TRUE(view->contains(source->get(2)));
    EXPECT_TRUE(view->containsObject(source->get(2)));
    std::vector<const cObject*> seen;
    for (auto it = view->begin(); it != view->end(); it.next())
        seen.push_back(it.current());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], static_cast<const cObject*>(source->get(2)));
    // The view holds no copy, so an element added directly to the source shows at once.
    source->add(new cItem(3));
    EXPECT_EQ(view->size(), 4);
}

TEST_F(CastCollectionTest, ChangingGoesToTheModifiableSource)
{
    tPointer<tObjectView> view(new tObjectView(source.get()));
    auto* item = new cItem(7);
    EXPECT_TRUE(view->add(item));
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 1, 2, 7}));
    EXPECT_TRUE(view->remove(item));
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(view->add(nullptr)); // null stays null
    EXPECT_EQ(source->size(), 4);
    EXPECT_TRUE(view->clear());
    EXPECT_EQ(source->size(), 0);
}

TEST_F(CastCollectionTest, ElementsOfTheWrongClassLeaveTheSourceUntouched)
{
    tPointer<tObjectView> view(new tObjectView(source.get()));
    tPointer<cOther> other(new cOther());
    // The failed conversion must be told apart from a null that was passed in, which add accepts.
    // Otherwise this call would put a null into the source.
    EXPECT_FALSE(view->add(other));
    EXPECT_FALSE(view->remove(other));
    EXPECT_FALSE(view->contains(other));
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CastCollectionTest, AReadOnlyViewChangesNothing)
{
    // The const pointer is what makes the view read-only. The list itself can still be changed
    // directly.
    const tItems* readOnly = source.get();
    tPointer<tObjectView> view(new tObjectView(readOnly));
    EXPECT_FALSE(view->add(new cItem(9)));
    EXPECT_FALSE(view->remove(source->get(0)));
    EXPECT_FALSE(view->clear());
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(view->size(), 3);
}

TEST_F(CastCollectionTest, ElementsHandedOutThatAreNoTComeOutAsNull)
{
    source->add(new cSpecialItem(5));
    tPointer<cCastCollection<cSpecialItem*, cItem*>> view(new cCastCollection<cSpecialItem*, cItem*>(source.get()));
    // Index 0 holds a plain cItem, which is no cSpecialItem and reads as null; the special item
    // was appended at index 3. The view keeps such positions and does not skip them.
    EXPECT_EQ(view->getAt(0), nullptr);
    ASSERT_NE(view->getAt(3), nullptr);
    EXPECT_EQ(view->getAt(3)->mTag, 5);
}

TEST_F(CastCollectionTest, AViewKeepsItsSourceAlive)
{
    tPointer<tObjectView> view(new tObjectView(source.get()));
    // With the fixture's hold dropped and the pool drained, only the view keeps the list. Nothing
    // may be destroyed until the view goes too.
    source = nullptr;
    manager->recyclePool();
    EXPECT_TRUE(destroyedTags().empty());
    EXPECT_EQ(view->size(), 3);
    view = nullptr;
    manager->recyclePool();
    EXPECT_EQ(destroyedTags(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CastCollectionTest, CastListReadsAndWritesThroughConversions)
{
    tPointer<tObjectListView> view(new tObjectListView(source.get()));
    cItem* first = source->get(0);
    EXPECT_EQ(view->get(0), static_cast<const cObject*>(first));
    EXPECT_EQ(view->indexOf(first), 0);
    tPointer<cOther> other(new cOther());
    EXPECT_EQ(view->indexOf(other), -1);
    EXPECT_FALSE(view->insert(0, other));
    // Null here means that the set was refused. The tags checked after the insert below show that
    // index 0 still holds its item.
    EXPECT_EQ(view->set(0, other), nullptr);
    EXPECT_TRUE(view->insert(1, new cItem(8)));
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 8, 1, 2}));
    auto* replacement = new cItem(9);
    // Read before the set, which answers the element it displaced: the one tagged 8.
    const cObject* replaced = view->get(1);
    EXPECT_EQ(view->set(1, replacement), replaced);
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 9, 1, 2}));
    EXPECT_EQ(view->getFromEnd(0), static_cast<const cObject*>(source->get(3)));
    view->swap(0, 3);
    EXPECT_EQ(sourceTags(), (std::vector<int>{2, 9, 1, 0}));
    EXPECT_EQ(view->removeAt(-1), nullptr);
}

TEST_F(CastCollectionTest, CastListRemovalAnswersTheElementConvertedWhileItWasHeld)
{
    manager->recyclePool(); // the source is now the only owner of its elements
    tPointer<tObjectListView> view(new tObjectListView(source.get()));
    // No pool drain follows the removal, yet the next check finds the element destroyed. So
    // removeAt must convert it before the source lets go. The pointer is only compared afterwards,
    // never followed.
    const cObject* expected = source->get(1);
    EXPECT_EQ(view->removeAt(1), expected);
    EXPECT_EQ(destroyedTags(), std::vector<int>{1});
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 2}));
}

TEST_F(CastCollectionTest, ReadOnlyCastListRefusesChanges)
{
    const tItems* readOnly = source.get();
    tPointer<tObjectListView> view(new tObjectListView(readOnly));
    // Refusals answer false where the method returns a success flag and null where it returns an
    // element.
    EXPECT_FALSE(view->add(new cItem(9)));
    EXPECT_FALSE(view->insert(0, new cItem(9)));
    EXPECT_EQ(view->removeAt(0), nullptr);
    EXPECT_EQ(view->set(0, new cItem(9)), nullptr);
    EXPECT_FALSE(view->remove(source->get(0)));
    EXPECT_FALSE(view->clear());
    EXPECT_EQ(sourceTags(), (std::vector<int>{0, 1, 2}));
}

TEST_F(CastCollectionTest, CastListRelaysTheSourcesEventsWhileItHasListeners)
{
    // Built from a const source: being read-only does not stop the view from relaying events.
    tPointer<tObjectListView> view(new tObjectListView(static_cast<const tItems*>(source.get())));
    EXPECT_FALSE(source->hasListEventListeners()); // no relay before the first listener
    cObjectRecorder recorder;
    view->addListEventListener(&recorder);
    EXPECT_TRUE(source->hasListEventListeners());
    source->insert(1, new cItem(5));
    // The insert brought the list to four elements, so clearing reports one removal with the
    // inclusive range 0 to 3.
    source->clear();
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"<ADD(1,1)", ">ADD(1,1)", "<REMOVE(0,3)", ">REMOVE(0,3)"}));
    // Relayed events must name the view as their source, since that is where the listener was
    // registered.
    for (cEventProducer* s : recorder.sources)
        EXPECT_EQ(s, static_cast<cEventProducer*>(view.get()));

    // Removing the last listener ends the relay, so the later add leaves the log at four entries.
    view->removeListEventListener(&recorder);
    EXPECT_FALSE(source->hasListEventListeners());
    source->add(new cItem(6));
    EXPECT_EQ(recorder.log.size(), 4u);
}

TEST_F(CastCollectionTest, DestroyingACastListUnregistersItsRelay)
{
    // Declared outside the block so that it outlives the view it listens to.
    cObjectRecorder recorder;
    {
        tPointer<tObjectListView> view(new tObjectListView(source.get()));
        view->addListEventListener(&recorder);
        EXPECT_TRUE(source->hasListEventListeners());
    }
    manager->recyclePool();
    ASSERT_TRUE(source); // the fixture still holds it
    // A relay left registered would have the source call into a destroyed view at its next change.
    // The add that follows would trigger it.
    EXPECT_FALSE(source->hasListEventListeners());
    source->add(new cItem(4));
    EXPECT_TRUE(recorder.log.empty());
}

}  // namespace castCollectionTestFile
