#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Collections/cListProxy.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

namespace {

using tList = cArrayList<cItem*>;
using tProxy = cListProxy<cItem*>;
using tSelection = cSelectionList<cItem*>;

std::string nameOf(const cProperty* property)
{
    return property != nullptr ? property->getName().toStdString() : "?";
}

// Logs property changes by display name, with number and boolean values spelled out.
class cPropertyRecorder : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        journal().push_back(nameOf(event->getProperty()) + " " + text(event->getOldValue()) + " -> " +
                            text(event->getNewValue()));
    }

    static std::string text(cObject* value)
    {
        if (value == nullptr)
            return "null";
        if (auto* number = dynamic_cast<cNumber<int>*>(value))
            return std::to_string(number->get());
        if (auto* flag = dynamic_cast<cBoolean*>(value))
            return flag->get() ? "true" : "false";
        if (auto* item = dynamic_cast<cItem*>(value))
            return "item " + std::to_string(item->mTag);
        if (auto* collection = dynamic_cast<cCollection<cItem*>*>(value))
            return "list of " + std::to_string(collection->getSize()->get());
        return "object";
    }
};

class cListRecorder : public cListEventListener<cItem*>
{
public:
    void listChanging(cListEvent<cItem*>* event) override { record('<', event); }
    void listChanged(cListEvent<cItem*>* event) override { record('>', event); }
    std::vector<cEventProducer*> sources;

private:
    void record(char phase, cListEvent<cItem*>* event)
    {
        sources.push_back(event->getSource());
        journal().push_back(std::string(1, phase) + typeName(event->getType()) + " " +
                            std::to_string(event->getFromIndex()) + ".." + std::to_string(event->getToIndex()));
    }
};

class SelectionListTest : public cJournalTest
{
protected:
    // A selection list holding items tagged 0 .. count - 1, and those items.
    static tSelection* selectionOf(int count, std::vector<cItem*>* items = nullptr, bool automaticSelectionOff = false)
    {
        auto* selection = new tSelection();
        selection->setAutomaticSelectionOff(automaticSelectionOff);
        for (int i = 0; i < count; ++i) {
            auto* item = new cItem(i);
            selection->add(item);
            if (items != nullptr)
                items->push_back(item);
        }
        return selection;
    }

    static int selectedTag(const tSelection* selection)
    {
        cItem* item = selection->getSelectedObject();
        return item != nullptr ? item->mTag : -1;
    }

    // Index and object agree.
    static void expectConsistent(const tSelection* selection)
    {
        EXPECT_EQ(selection->get(selection->getSelectedIndex()->get()), selection->getSelectedObject());
    }
};

} // namespace

// --- proxies -----------------------------------------------------------------------------------

TEST_F(SelectionListTest, ReadOnlyProxyRefusesChangesButAnswersQueries)
{
    tPointer<tList> list(new tList(0));
    auto* a = new cItem(1);
    list->add(a);
    tPointer<tProxy> proxy(new tProxy(list));
    proxy->setReadOnly(true);
    auto* b = new cItem(2);
    EXPECT_FALSE(proxy->add(b));
    EXPECT_FALSE(proxy->insert(0, b));
    EXPECT_EQ(proxy->removeAt(0), nullptr);
    EXPECT_EQ(proxy->set(0, b), nullptr);
    EXPECT_FALSE(proxy->remove(a));
    EXPECT_FALSE(proxy->clear());
    EXPECT_FALSE(proxy->addAll(list));
    EXPECT_TRUE(proxy->contains(a));
    EXPECT_EQ(proxy->get(0), a);
    EXPECT_EQ(proxy->indexOf(a), 0);
    EXPECT_EQ(list->size(), 1);
    proxy->setReadOnly(false);
    EXPECT_TRUE(proxy->add(b));
    EXPECT_EQ(list->get(1), b);
    EXPECT_EQ(proxy->getSize()->get(), 2);
}

TEST_F(SelectionListTest, ProxyWithoutListAnswersNothing)
{
    tPointer<tProxy> proxy(new tProxy(nullptr));
    auto* a = new cItem(1);
    EXPECT_FALSE(proxy->add(a));
    EXPECT_FALSE(proxy->insert(0, a));
    EXPECT_FALSE(proxy->contains(a));
    EXPECT_EQ(proxy->get(0), nullptr);
    EXPECT_EQ(proxy->indexOf(a), -1);
    EXPECT_EQ(proxy->removeAt(0), nullptr);
    EXPECT_EQ(proxy->size(), 0);
    EXPECT_EQ(proxy->getSize()->get(), 0);
    EXPECT_TRUE(proxy->begin() == proxy->end());
}

TEST_F(SelectionListTest, ProxyFollowsTheUnderlyingListAndTellsItsEventsAsItsOwn)
{
    tPointer<tList> list(new tList(0));
    tPointer<tProxy> proxy(new tProxy(list));
    cListRecorder recorder;
    proxy->addListEventListener(&recorder);
    list->add(new cItem(1));
    list->add(new cItem(2));
    list->removeAt(0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"<ADD 0..0", ">ADD 0..0", "<ADD 1..1", ">ADD 1..1", "<REMOVE 0..0",
                                                   ">REMOVE 0..0"}));
    for (cEventProducer* source : recorder.sources)
        EXPECT_EQ(source, static_cast<cEventProducer*>(proxy.get()));
    EXPECT_EQ(proxy->getSize()->get(), 1);
    EXPECT_EQ(walk<cItem*>(proxy).size(), 1u);
    proxy->removeListEventListener(&recorder);
}

TEST_F(SelectionListTest, ReplacingTheListFiresCollectionThenSizeThenUnderlyingList)
{
    tPointer<tList> first(new tList(0));
    first->add(new cItem(1));
    tPointer<tList> second(new tList(0));
    second->add(new cItem(2));
    second->add(new cItem(3));
    tPointer<tProxy> proxy(new tProxy(first));
    cPropertyRecorder properties;
    proxy->addPropertyChangeListener(&properties);
    proxy->getSize()->addPropertyChangeListener(&properties);
    EXPECT_TRUE(proxy->setUnderlyingList(second));
    EXPECT_EQ(journal(), (std::vector<std::string>{"collection list of 1 -> list of 2", "value 1 -> 2",
                                                   "underlying list list of 1 -> list of 2"}));
    EXPECT_EQ(proxy->getUnderlyingList(), second.get());
    EXPECT_EQ(proxy->getPropertyValue(tProxy::COLLECTION_PROPERTY), second.get());
    // Only the new list is followed.
    journal().clear();
    first->add(new cItem(4));
    EXPECT_TRUE(journal().empty());
    second->add(new cItem(5));
    EXPECT_EQ(journal(), (std::vector<std::string>{"value 2 -> 3"}));
    proxy->removePropertyChangeListener(&properties);
    proxy->getSize()->removePropertyChangeListener(&properties);
}

// --- the selection ----------------------------------------------------------------------------

TEST_F(SelectionListTest, StartsEmptyWithoutSelectionAndSelectsTheFirstElementAdded)
{
    tPointer<tSelection> selection(new tSelection());
    EXPECT_EQ(selection->getSelectedIndex()->get(), -1);
    EXPECT_EQ(selection->getSelectedObject(), nullptr);
    EXPECT_FALSE(selection->getSelectedIndexIsAdjusting()->get());
    EXPECT_NE(selection->getUnderlyingList(), nullptr);
    cPropertyRecorder properties;
    selection->addPropertyChangeListener(&properties);
    auto* first = new cItem(7);
    selection->add(first);
    EXPECT_EQ(selection->getSelectedIndex()->get(), 0);
    EXPECT_EQ(selection->getSelectedObject(), first);
    EXPECT_EQ(journal(), (std::vector<std::string>{"selected object null -> item 7"}));
    selection->add(new cItem(8));
    EXPECT_EQ(selection->getSelectedObject(), first);
    selection->removePropertyChangeListener(&properties);

    // With automatic selection off the first element stays unselected.
    tPointer<tSelection> manual(selectionOf(0, nullptr, true));
    manual->add(new cItem(1));
    EXPECT_EQ(manual->getSelectedIndex()->get(), -1);
    EXPECT_EQ(manual->getSelectedObject(), nullptr);
}

TEST_F(SelectionListTest, SelectionKeepsItsElementAcrossInsertsAndRemovals)
{
    struct sCase
    {
        const char* name;
        int count;
        int selected;
        char change; // 'i' insert `n` at `at`, 'r' remove `at` .. `at` + n - 1
        int at;
        int n;
        int indexAfter;
        int tagAfter; // -1: none
    } cases[] = {
        {"insert two before the selection", 5, 3, 'i', 1, 2, 5, 3},
        {"insert at the selection", 5, 3, 'i', 3, 1, 4, 3},
        {"insert after the selection", 5, 3, 'i', 4, 1, 3, 3},
        {"remove before the selection", 5, 3, 'r', 0, 2, 1, 3},
        {"remove after the selection", 5, 3, 'r', 4, 1, 3, 3},
        {"remove the selected element", 5, 2, 'r', 2, 1, 1, 1},
        {"remove the selected first element", 5, 0, 'r', 0, 1, 0, 1},
        {"remove a range around the selection", 5, 2, 'r', 1, 3, 0, 0},
        {"remove the only element", 1, 0, 'r', 0, 1, -1, -1},
    };
    for (const sCase& c : cases) {
        std::vector<cItem*> items;
        tPointer<tSelection> selection(selectionOf(c.count, &items));
        selection->getSelectedIndex()->set(c.selected);
        ASSERT_EQ(selectedTag(selection), c.selected) << c.name;
        if (c.change == 'i') {
            for (int k = 0; k < c.n; ++k)
                selection->insert(c.at + k, new cItem(100 + k));
        } else if (c.n == 1) {
            selection->removeAt(c.at);
        } else {
            // One event for the whole range.
            tPointer<tList> range(new tList(0));
            for (int k = 0; k < c.n; ++k)
                range->add(items[static_cast<std::size_t>(c.at + k)]);
            selection->getUnderlyingList()->removeAll(range);
        }
        EXPECT_EQ(selection->getSelectedIndex()->get(), c.indexAfter) << c.name;
        EXPECT_EQ(selectedTag(selection), c.tagAfter) << c.name;
        expectConsistent(selection);
    }
}

TEST_F(SelectionListTest, InsertingTwoElementsBeforeTheSelectionKeepsTheSelectedObjectWithoutEvent)
{
    std::vector<cItem*> items;
    tPointer<tSelection> selection(selectionOf(5, &items));
    selection->getSelectedIndex()->set(3);
    cPropertyRecorder properties;
    selection->addPropertyChangeListener(&properties);
    selection->getSelectedIndex()->addPropertyChangeListener(&properties);
    tPointer<tList> two(new tList(0));
    two->add(new cItem(10));
    two->add(new cItem(11));
    selection->getUnderlyingList()->insertAll(1, two);
    EXPECT_EQ(selection->getSelectedIndex()->get(), 5);
    EXPECT_EQ(selection->getSelectedObject(), items[3]);
    EXPECT_EQ(journal(), (std::vector<std::string>{"value 3 -> 5"}));
    selection->removePropertyChangeListener(&properties);
    selection->getSelectedIndex()->removePropertyChangeListener(&properties);
}

TEST_F(SelectionListTest, ProposedIndexValuesAreCorrected)
{
    struct sCase
    {
        int count;
        bool automaticSelectionOff;
        int proposed;
        int stored;
    } cases[] = {
        {4, false, 99, 4}, {4, false, -5, 0}, {4, false, -1, 0}, {4, false, 4, 4}, {4, false, 2, 2},
        {0, false, 3, -1}, {0, false, -1, -1},
        {4, true, -5, -1},  {4, true, 4, -1},  {4, true, 99, -1}, {4, true, -1, -1}, {4, true, 3, 3},
        {0, true, 0, -1},
    };
    for (const sCase& c : cases) {
        tPointer<tSelection> selection(selectionOf(c.count, nullptr, c.automaticSelectionOff));
        if (c.count > 0 && !c.automaticSelectionOff)
            selection->getSelectedIndex()->set(1);
        selection->getSelectedIndex()->set(c.proposed);
        EXPECT_EQ(selection->getSelectedIndex()->get(), c.stored)
            << c.count << " " << c.automaticSelectionOff << " " << c.proposed;
        expectConsistent(selection);
    }
}

TEST_F(SelectionListTest, SetSelectedIndexCorrectsAndTakesTheNewNumber)
{
    tPointer<tSelection> selection(selectionOf(4));
    cPropertyRecorder properties;
    selection->addPropertyChangeListener(&properties);
    tPointer<cNumber<int>> high(new cNumber<int>(99));
    EXPECT_TRUE(selection->setSelectedIndex(high));
    EXPECT_EQ(selection->getSelectedIndex(), high.get());
    EXPECT_EQ(high->get(), 4); // one past the last element: no selected object
    EXPECT_EQ(selection->getSelectedObject(), nullptr);
    // The selection list's own listener comes first: the object follows inside the index change.
    EXPECT_EQ(journal(), (std::vector<std::string>{"selected object item 0 -> null", "selected index 0 -> 4"}));
    tPointer<cNumber<int>> low(new cNumber<int>(-5));
    EXPECT_TRUE(selection->setPropertyValue(tSelection::SELECTED_INDEX_PROPERTY, low));
    EXPECT_EQ(low->get(), 0);
    EXPECT_EQ(selectedTag(selection), 0);
    EXPECT_FALSE(selection->setSelectedIndex(nullptr));
    // The old number is no longer followed; the new one is.
    high->set(2);
    EXPECT_EQ(selectedTag(selection), 0);
    low->set(2);
    EXPECT_EQ(selectedTag(selection), 2);
    selection->removePropertyChangeListener(&properties);
}

TEST_F(SelectionListTest, SetSelectedObjectSelectsMembersOnly)
{
    std::vector<cItem*> items;
    tPointer<tSelection> selection(selectionOf(3, &items));
    cPropertyRecorder properties;
    selection->addPropertyChangeListener(&properties);
    EXPECT_FALSE(selection->setSelectedObject(new cItem(9)));
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(selectedTag(selection), 0);
    EXPECT_TRUE(selection->setSelectedObject(items[2]));
    EXPECT_EQ(selection->getSelectedIndex()->get(), 2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"selected object item 0 -> item 2"}));
    EXPECT_TRUE(selection->setSelectedObject(items[2])); // already selected: nothing
    EXPECT_EQ(journal().size(), 1u);
    selection->removePropertyChangeListener(&properties);

    // Without automatic selection, null clears the selection.
    std::vector<cItem*> manualItems;
    tPointer<tSelection> manual(selectionOf(3, &manualItems, true));
    manual->setSelectedObject(manualItems[1]);
    EXPECT_EQ(manual->getSelectedIndex()->get(), 1);
    EXPECT_TRUE(manual->setSelectedObject(nullptr));
    EXPECT_EQ(manual->getSelectedIndex()->get(), -1);
    EXPECT_EQ(manual->getSelectedObject(), nullptr);
    // With it, a non-empty list keeps a selection: index and object still agree.
    EXPECT_TRUE(selection->setSelectedObject(nullptr));
    expectConsistent(selection);
    EXPECT_EQ(selection->getSelectedIndex()->get(), 0);
}

TEST_F(SelectionListTest, ReplacingTheSelectedElementMovesTheSelectedObject)
{
    tPointer<tSelection> selection(selectionOf(3));
    selection->getSelectedIndex()->set(1);
    auto* replacement = new cItem(50);
    selection->set(1, replacement);
    EXPECT_EQ(selection->getSelectedObject(), replacement);
    expectConsistent(selection);
}

TEST_F(SelectionListTest, SetUnderlyingListSelectsItsFirstElementOrNothing)
{
    tPointer<tSelection> selection(selectionOf(3));
    selection->getSelectedIndex()->set(2);
    tPointer<tList> other(new tList(0));
    auto* first = new cItem(20);
    other->add(first);
    other->add(new cItem(21));
    cPropertyRecorder properties;
    selection->addPropertyChangeListener(&properties);
    EXPECT_TRUE(selection->setUnderlyingList(other));
    EXPECT_EQ(selection->getSelectedIndex()->get(), 0);
    EXPECT_EQ(selection->getSelectedObject(), first);
    EXPECT_EQ(journal(), (std::vector<std::string>{"collection list of 3 -> list of 2", "underlying list list of 3 -> list of 2",
                                                   "selected object item 2 -> item 20"}));
    EXPECT_TRUE(selection->setUnderlyingList(nullptr));
    EXPECT_EQ(selection->getSelectedIndex()->get(), -1);
    EXPECT_EQ(selection->getSelectedObject(), nullptr);
    // The same happens through the generic property hook.
    EXPECT_TRUE(selection->setPropertyValue(tSelection::COLLECTION_PROPERTY, other));
    EXPECT_EQ(selection->getSelectedObject(), first);
    selection->removePropertyChangeListener(&properties);
}

TEST_F(SelectionListTest, AdjustingIsSetWhileTheObjectFollowsTheIndex)
{
    struct cAdjustingWatcher : public cPropertyChangeListener
    {
        void propertyChange(cPropertyChangeEvent* event) override
        {
            if (event->getProperty() == tSelection::SELECTED_OBJECT_PROPERTY)
                adjustingSeen.push_back(selection->getSelectedIndexIsAdjusting()->get());
        }
        tSelection* selection = nullptr;
        std::vector<bool> adjustingSeen;
    };
    for (bool adjustingDuringIndexChanges : {false, true}) {
        tPointer<tSelection> selection(new tSelection(adjustingDuringIndexChanges));
        selection->add(new cItem(0));
        selection->add(new cItem(1));
        cAdjustingWatcher watcher;
        watcher.selection = selection;
        selection->addPropertyChangeListener(&watcher);
        selection->getSelectedIndex()->set(1);
        EXPECT_EQ(watcher.adjustingSeen, std::vector<bool>{adjustingDuringIndexChanges});
        EXPECT_FALSE(selection->getSelectedIndexIsAdjusting()->get());
        selection->removePropertyChangeListener(&watcher);
    }
}

TEST_F(SelectionListTest, PropertyHooksAnswerTheSelectionParts)
{
    tPointer<tSelection> selection(selectionOf(2));
    EXPECT_EQ(selection->getPropertyValue(tSelection::SELECTED_INDEX_PROPERTY), selection->getSelectedIndex());
    EXPECT_EQ(selection->getPropertyValue(tSelection::SELECTED_OBJECT_PROPERTY), selection->getSelectedObject());
    EXPECT_EQ(selection->getPropertyValue(tSelection::SELECTED_INDEX_IS_ADJUSTING_PROPERTY),
              selection->getSelectedIndexIsAdjusting());
    EXPECT_EQ(selection->getPropertyValue(tSelection::COLLECTION_PROPERTY), selection->getUnderlyingList());
    EXPECT_EQ(selection->getPropertyValue(tSelection::SIZE_PROPERTY), nullptr);
    tPointer<cBoolean> flag(new cBoolean(true));
    EXPECT_TRUE(selection->setPropertyValue(tSelection::SELECTED_INDEX_IS_ADJUSTING_PROPERTY, flag));
    EXPECT_EQ(selection->getSelectedIndexIsAdjusting(), flag.get());
    // The flag is never null.
    EXPECT_TRUE(selection->setPropertyValue(tSelection::SELECTED_INDEX_IS_ADJUSTING_PROPERTY, new cItem()));
    EXPECT_EQ(selection->getSelectedIndexIsAdjusting(), flag.get());
    EXPECT_FALSE(selection->setPropertyValue(tSelection::SIZE_PROPERTY, nullptr));
    EXPECT_EQ(selection->getClass()->getShortName().toStdString().rfind("cSelectionList<", 0), 0u);
    EXPECT_NE(tSelection::ZEB_CLASS->createInstance(), nullptr);
}

// --- the selection-list listener ----------------------------------------------------------------

namespace {

class cSelectionRecorder : public cSelectionListListener<cItem*>
{
public:
    void underlyingListChanged(cPropertyChangeEvent* event) override { journal().push_back("underlying list"); }
    void selectedIndexChanged(cPropertyChangeEvent* event) override { journal().push_back("index"); }
    bool selectedIndexModifying(cModifiableChangeEvent* event) override
    {
        journal().push_back("index modifying");
        return false;
    }
    void selectedObjectChanged(cPropertyChangeEvent* event) override
    {
        journal().push_back("object " + cPropertyRecorder::text(event->getOldValue()) + " -> " +
                            cPropertyRecorder::text(event->getNewValue()));
    }
    void selectionAdjustingChanged(cPropertyChangeEvent* event) override { journal().push_back("adjusting"); }
    void listAdded(cListEvent<cItem*>* event) override { journal().push_back("list added"); }
};

} // namespace

TEST_F(SelectionListTest, ListenerWithOnlyTheObjectBitHearsObjectChangesOnly)
{
    tPointer<tSelection> selection(selectionOf(3));
    cSelectionRecorder recorder;
    recorder.setListensToSelectedObjectChanged(true);
    recorder.setSelectionList(selection);
    selection->getSelectedIndex()->set(2);
    selection->getSelectedIndexIsAdjusting()->set(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"object item 0 -> item 2"}));
    recorder.setSelectionList(nullptr);
}

TEST_F(SelectionListTest, ListenerBitsChooseTheCallbacksAndFollowReplacedNumbers)
{
    tPointer<tSelection> selection(selectionOf(3));
    cSelectionRecorder recorder;
    recorder.setListensToSelectedIndexChanged(true);
    recorder.setListensToSelectedIndexModifying(true);
    recorder.setListensToSelectionAdjustingChanged(true);
    recorder.setListensToAdded(true);
    recorder.setSelectionList(selection);
    selection->getSelectedIndex()->set(1);
    selection->getSelectedIndexIsAdjusting()->set(true);
    selection->add(new cItem(3));
    EXPECT_EQ(journal(), (std::vector<std::string>{"index modifying", "index", "adjusting", "list added"}));

    // A replaced number: the registrations move, then the index callback.
    journal().clear();
    tPointer<cNumber<int>> oldIndex(selection->getSelectedIndex());
    tPointer<cNumber<int>> newIndex(new cNumber<int>(0));
    selection->setSelectedIndex(newIndex);
    EXPECT_EQ(journal(), (std::vector<std::string>{"index"}));
    journal().clear();
    oldIndex->set(2);
    EXPECT_TRUE(journal().empty());
    newIndex->set(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"index modifying", "index"}));
    journal().clear();
    tPointer<cBoolean> flag(new cBoolean(false));
    selection->setPropertyValue(tSelection::SELECTED_INDEX_IS_ADJUSTING_PROPERTY, flag);
    EXPECT_EQ(journal(), (std::vector<std::string>{"adjusting"}));
    journal().clear();
    flag->set(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"adjusting"}));

    // Switching a bit off takes its registration back.
    journal().clear();
    recorder.setListensToSelectedIndexChanged(false);
    recorder.setListensToSelectedIndexModifying(false);
    newIndex->set(1);
    EXPECT_TRUE(journal().empty());

    // Another list: the old one is no longer heard.
    tPointer<tSelection> other(selectionOf(2));
    recorder.setSelectionList(other);
    journal().clear();
    flag->set(false);
    selection->add(new cItem(4));
    EXPECT_TRUE(journal().empty());
    other->getSelectedIndexIsAdjusting()->set(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"adjusting"}));
    recorder.setSelectionList(nullptr);
}

TEST_F(SelectionListTest, ListenerHearsTheUnderlyingListReplacedAndLetsGoOfADestroyedList)
{
    auto* selection = selectionOf(2);
    selection->retain();
    cSelectionRecorder recorder;
    recorder.setSelectionList(selection);
    selection->setUnderlyingList(new tList(0));
    EXPECT_EQ(journal(), (std::vector<std::string>{"underlying list"}));
    manager->recyclePool();
    selection->release(); // destroyed: the listener follows nothing
    EXPECT_EQ(recorder.getSelectionList(), nullptr);
    EXPECT_EQ(recorder.getList(), nullptr);
}
