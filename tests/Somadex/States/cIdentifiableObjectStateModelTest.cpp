/*
 * Checks the state code held for each object id and the events fired when codes change. An
 * operation changes the codes, collects the ids that really changed and passes one event to the
 * listeners; when it needs two steps, begin and end events enclose them. The spy turns each event
 * into a line of text, so a test can compare both the final codes and the exact event order. Code
 * strings have one character per id from 0: a dot for unregistered, r for removed, a for added and
 * s for selected. Further tests cover growing slots, event types, empty models and clones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Somadex/support/StateModelTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;

namespace {

using tType = cIdentifiableObjectStateModelEventType;
using stateModelTest::ids;

// Ids are joined in list order, so a comparison also fixes the order in which an event reports
// them: 5 and 7 give "[5,7]".
std::string idText(const cSimpleArrayList<int>* list)
{
    std::string out;
    for (auto it = list->begin(); it.isValid(); it.next())
        out += (out.empty() ? "" : ",") + std::to_string(it.current());
    return "[" + out + "]";
}

// Writes "<operation> <type name> [ids]" for every event.
class cSpy : public cIdentifiableObjectStateModelEventListener<int>
{
public:
    // Operations on all objects arrive through the same callbacks as those on a list. The spy
    // therefore logs the type name next to the callback name, as in "added all objects added
    // [4,5]".
    void objectsSelected(cIdentifiableObjectStateModelEvent<int>* e) override { note("selected", e); }
    void objectsDeselected(cIdentifiableObjectStateModelEvent<int>* e) override { note("deselected", e); }
    void objectsAdded(cIdentifiableObjectStateModelEvent<int>* e) override { note("added", e); }
    void objectsRemoved(cIdentifiableObjectStateModelEvent<int>* e) override { note("removed", e); }
    void stateChangeBegin(cIdentifiableObjectStateModelEvent<int>* e) override { note("begin", e); }
    void stateChangeEnd(cIdentifiableObjectStateModelEvent<int>* e) override { note("end", e); }

    std::vector<std::string> log;
    std::vector<cIdentifiableObjectStateModelEvent<int>*> events;

private:
    void note(const char* operation, cIdentifiableObjectStateModelEvent<int>* e)
    {
        // The raw pointer is kept without ownership, to check that two listeners got the same
        // event. The text is built at once, while the event is still there to be read.
        events.push_back(e);
        const std::string type = e->getType()->getName()->toStdString();
        log.push_back(std::string(operation) + " " + type + " " + idText(e->getIds()));
    }
};

class StateModelTest : public ::testing::Test
{
protected:
    // The pool is emptied first so that leftovers from an earlier test are not mixed with this
    // one. The starting model reads ".asarrrrrr": 0 is unregistered, 1 and 3 are added, 2 is
    // selected and 4 to 9 are removed.
    void SetUp() override
    {
        cMemoryManager::getInstance()->recyclePool();
        model = stateModelTest::newStartingModel();
        model->addIdentifiableObjectStateModelEventListener(&spy);
    }
    void TearDown() override
    {
        // Drops the model before recycling the pool. It may run twice in a row, since the model is
        // then already null.
        model = nullptr;
        cMemoryManager::getInstance()->recyclePool();
    }

    std::string states() const { return stateModelTest::states(model.get()); }

    // Declared before the model, so it is destroyed after the model that holds its address as a
    // listener.
    cSpy spy;
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> model;
};

} // namespace

TEST_F(StateModelTest, OperationsChangeCodesAndFireExactlyTheChangedIds)
{
    struct sCase
    {
        const char* name;
        void (*operation)(cIdentifiableObjectStateModel<int>*);
        const char* states;
        std::vector<std::string> events;
    };
    using M = cIdentifiableObjectStateModel<int>;
    // Events name just the ids whose code changed: adding 5, 5, 7 and 1 reports [5,7], since 1 was
    // already added. Removing 2 and 3 first deselects 2 and then removes both, and the two events
    // need a bracket. Exclusive selection clears the old selection first, and does so even when
    // the new id, 42, is out of range. An empty list changes nothing even with the exclusive flag,
    // so 2 stays selected.
    const sCase cases[] = {
        {"initial", [](M*) {}, ".asarrrrrr", {}},
        {"add with duplicates", [](M* m) { m->setObjectsAdded(ids({5, 5, 7, 1}), true); }, ".asarararr",
         {"added objects added [5,7]"}},
        {"remove unselected", [](M* m) { m->setObjectsAdded(ids({3}), false); }, ".asrrrrrrr",
         {"removed objects removed [3]"}},
        {"remove selected",
         [](M* m) { m->setObjectsAdded(ids({2, 3}), false); },
         ".arrrrrrrr",
         {"begin state change begin []", "deselected objects deselected [2]", "removed objects removed [2,3]",
          "end state change end []"}},
        {"select", [](M* m) { m->setObjectsSelected(ids({1, 3, 5}), true, false); }, ".sssrrrrrr",
         {"selected objects selected [1,3]"}},
        {"deselect", [](M* m) { m->setObjectsSelected(ids({1, 2}), false, false); }, ".aaarrrrrr",
         {"deselected objects deselected [2]"}},
        {"select exclusive",
         [](M* m) { m->setObjectsSelected(ids({3}), true, true); },
         ".aasrrrrrr",
         {"begin state change begin []", "deselected all objects deselected [2]", "selected objects selected [3]",
          "end state change end []"}},
        {"select all", [](M* m) { m->setAllSelected(true); }, ".sssrrrrrr", {"selected all objects selected [1,3]"}},
        {"deselect all", [](M* m) { m->setAllSelected(false); }, ".aaarrrrrr", {"deselected all objects deselected [2]"}},
        {"add all", [](M* m) { m->setAllAdded(true); }, ".asaaaaaaa", {"added all objects added [4,5,6,7,8,9]"}},
        {"remove all",
         [](M* m) { m->setAllAdded(false); },
         ".rrrrrrrrr",
         {"begin state change begin []", "deselected all objects deselected [2]", "removed all objects removed [1,2,3]",
          "end state change end []"}},
        {"nested brackets",
         [](M* m) {
             // Only the outermost begin and end fire. The third end has no matching begin and is
             // ignored.
             m->beginStateChange();
             m->beginStateChange();
             m->endStateChange();
             m->endStateChange();
             m->endStateChange();
         },
         ".asarrrrrr",
         {"begin state change begin []", "end state change end []"}},
        {"out of range and negative ids", [](M* m) { m->setObjectsAdded(ids({-1, 10, 99}), true); }, ".asarrrrrr",
         {}},
        {"empty list", [](M* m) { m->setObjectsSelected(ids({}), true, true); }, ".asarrrrrr", {}},
        {"add one", [](M* m) { m->setObjectAdded(5, true); }, ".asararrrr", {"added objects added [5]"}},
        {"add one already added", [](M* m) { m->setObjectAdded(3, true); }, ".asarrrrrr", {}},
        {"remove one selected", [](M* m) { m->setObjectAdded(2, false); }, ".ararrrrrr",
         {"begin state change begin []", "deselected objects deselected [2]", "removed objects removed [2]",
          "end state change end []"}},
        {"remove one unselected", [](M* m) { m->setObjectAdded(1, false); }, ".rsarrrrrr",
         {"removed objects removed [1]"}},
        {"remove one removed", [](M* m) { m->setObjectAdded(5, false); }, ".asarrrrrr", {}},
        {"identifier 0 removes the selected ones",
         [](M* m) {
             // Selecting 1 as well makes 1 and 2 the selected ids. Identifier 0 then stands for
             // that selection and removes both, although the flag passed is true.
             m->setObjectsSelected(ids({1}), true, false);
             m->setObjectAdded(0, true);
         },
         ".rrarrrrrr",
         {"selected objects selected [1]", "begin state change begin []", "deselected all objects deselected [1,2]",
          "removed objects removed [1,2]", "end state change end []"}},
        {"identifier 0 with nothing selected",
         [](M* m) {
             // Once nothing is selected, identifier 0 has nothing to act on and opens no bracket,
             // so the deselection is the one event logged.
             m->setAllSelected(false);
             m->setObjectAdded(0, false);
         },
         ".aaarrrrrr", {"deselected all objects deselected [2]"}},
        {"select one removed", [](M* m) { m->setObjectSelected(9, true, false); }, ".asarrrrrr", {}},
        {"select one", [](M* m) { m->setObjectSelected(1, true, false); }, ".ssarrrrrr",
         {"selected objects selected [1]"}},
        {"deselect one", [](M* m) { m->setObjectSelected(2, false, false); }, ".aaarrrrrr",
         {"deselected objects deselected [2]"}},
        {"select one exclusive",
         [](M* m) { m->setObjectSelected(3, true, true); },
         ".aasrrrrrr",
         {"begin state change begin []", "deselected all objects deselected [2]", "selected objects selected [3]",
          "end state change end []"}},
        {"select one exclusive out of range",
         [](M* m) { m->setObjectSelected(42, true, true); },
         ".aaarrrrrr",
         {"begin state change begin []", "deselected all objects deselected [2]", "end state change end []"}},
        {"set all states", [](M* m) { m->setAllStates(2); }, "aaaaaaaaaa", {}},
    };
    // Each case calls SetUp and TearDown itself to start from a fresh model, in addition to the
    // calls the framework makes. The spy lives on across cases, so its log has to be cleared.
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        spy.log.clear();
        c.operation(model.get());
        EXPECT_EQ(states(), c.states);
        EXPECT_EQ(spy.log, c.events);
        TearDown();
    }
}

TEST_F(StateModelTest, RegisterObjectGrowsTheSlotsAndFiresNothing)
{
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> fresh(new cIdentifiableObjectStateModel<int>());
    EXPECT_EQ(fresh->getStateCount(), 0);
    EXPECT_FALSE(fresh->isRegistered(0));
    // Registering id 10 needs slots 0 to 10, so the count becomes 11. Slots 0 to 9 stay
    // unregistered, and the new object starts as removed, not added.
    fresh->registerObject(10, true);
    EXPECT_EQ(fresh->getStateCount(), 11);
    EXPECT_TRUE(fresh->isRegistered(10));
    EXPECT_FALSE(fresh->isAdded(10));
    EXPECT_FALSE(fresh->isRegistered(9));

    // Registering again must not reset a selected object to removed. Unregistering clears the
    // code, and a negative id is ignored.
    model->registerObject(2, true); // already selected: keeps its code
    EXPECT_TRUE(model->isSelected(2));
    model->registerObject(2, false);
    EXPECT_FALSE(model->isRegistered(2));
    model->registerObject(-3, true);
    EXPECT_TRUE(spy.log.empty());
}

TEST_F(StateModelTest, EventsAreSharedAndBracketEventsCarryAnEmptyList)
{
    cSpy second;
    model->addIdentifiableObjectStateModelEventListener(&second);
    model->addIdentifiableObjectStateModelEventListener(nullptr);
    model->beginStateChange();
    // One event object is made and handed to both listeners, so the pointers must be equal. The
    // null listener added before is ignored.
    ASSERT_EQ(spy.events.size(), 1u);
    ASSERT_EQ(second.events.size(), 1u);
    EXPECT_EQ(spy.events[0], second.events[0]);
    EXPECT_EQ(spy.events[0]->getSource(), static_cast<cEventProducer*>(model.get()));
    // A bracket event has an empty id list instead of null, so listeners can read its size without
    // a check. ASSERT stops the test here before the next line would dereference a null.
    ASSERT_NE(spy.events[0]->getIds(), nullptr);
    EXPECT_EQ(spy.events[0]->getIds()->size(), 0);
    model->removeIdentifiableObjectStateModelEventListener(&second);
    model->endStateChange();
    // Removed while the bracket was open, the second listener misses the end event and stays at
    // one, while the first reaches two.
    EXPECT_EQ(second.events.size(), 1u);
    EXPECT_EQ(spy.events.size(), 2u);
}

TEST_F(StateModelTest, WithoutListenersNoEventIsMade)
{
    model->removeIdentifiableObjectStateModelEventListener(&spy);
    cMemoryManager* m = cMemoryManager::getInstance();
    // Recycling first brings the pool's current level to zero, so an event made by the bracket
    // below would show up in the count.
    m->recyclePool();
    model->beginStateChange();
    model->endStateChange();
    EXPECT_EQ(m->getPoolObjectCountAt(m->getPoolStackTop()), 0);
}

TEST(StateModelEventTypeTest, ConstantsInOrderWithTheirNamesAndFields)
{
    // The order matters: position i here must match position i in getValues and in the identifiers
    // below, because the loop compares them by index.
    const char* names[] = {"objects selected",       "objects deselected",   "objects added",
                           "objects removed",        "all objects selected", "all objects deselected",
                           "all objects added",      "all objects removed",  "state change begin",
                           "state change end"};
    const char* identifiers[] = {"OBJECTS_SELECTED",     "OBJECTS_DESELECTED",     "OBJECTS_ADDED",
                                 "OBJECTS_REMOVED",      "ALL_OBJECTS_SELECTED",   "ALL_OBJECTS_DESELECTED",
                                 "ALL_OBJECTS_ADDED",    "ALL_OBJECTS_REMOVED",    "STATE_CHANGE_BEGIN",
                                 "STATE_CHANGE_END"};
    const cRawArray<const tType*>* values = tType::getValues();
    ASSERT_EQ(values->getCount(), 10);
    const cClass* record = cClass::getClassForName("zebSomadex::cIdentifiableObjectStateModelEventType");
    ASSERT_NE(record, nullptr);
    // The class record found by name must be the very one the type exposes, and also the one its
    // values report.
    EXPECT_EQ(record, tType::ZEB_CLASS);
    EXPECT_EQ(values->get(0)->getClass(), record);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(values->get(i)->getName()->toStdString(), names[i]);
        const cField* field = record->getField(cStringBase(identifiers[i]));
        ASSERT_NE(field, nullptr);
        // Each static field has to refer to the same object as the list entry, since the
        // comparison is by address and not by name.
        EXPECT_EQ(field->getObject(), static_cast<const cObject*>(values->get(i)));
    }
    EXPECT_EQ(values->get(0), tType::OBJECTS_SELECTED.get());
    EXPECT_EQ(values->get(9), tType::STATE_CHANGE_END.get());
}

TEST(StateModelWithoutSlotsTest, EveryOperationIsANoOpThatFiresNothing)
{
    // This test has no fixture, so it recycles the pool itself at both ends.
    cMemoryManager::getInstance()->recyclePool();
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> model(new cIdentifiableObjectStateModel<int>());
    cSpy spy;
    model->addIdentifiableObjectStateModelEventListener(&spy);
    // The calls cover single ids, lists, identifier 0, exclusive selection and whole-model
    // operations. With zero slots none of them may create a slot or fire, not even a bracket.
    model->setObjectsAdded(ids({1}), true);
    model->setObjectsSelected(ids({1}), true, true);
    model->setObjectAdded(0, true);
    model->setObjectAdded(1, true);
    model->setObjectSelected(1, true, true);
    model->setAllAdded(false);
    model->setAllSelected(true);
    model->setAllStates(2);
    EXPECT_TRUE(spy.log.empty());
    EXPECT_FALSE(model->isAdded(1));
    EXPECT_EQ(model->getStateCount(), 0);
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> copy(model->clone());
    EXPECT_EQ(copy->getStateCount(), 0);
    // Holding the largest int as an id would take 2147483648 slots, one more than an int can
    // count. The call is ignored and the count stays 0.
    model->registerObject(2147483647, true);
    EXPECT_EQ(model->getStateCount(), 0);
    cMemoryManager::getInstance()->recyclePool();
}

TEST_F(StateModelTest, AClonedModelHasTheCodesAndNoListeners)
{
    // The copy is taken while a bracket is open on the original, which shows that the codes are
    // carried over regardless of it.
    model->beginStateChange();
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> copy(model->clone());
    model->endStateChange();
    EXPECT_EQ(stateModelTest::states(copy.get()), ".asarrrrrr");
    EXPECT_EQ(copy->getStateCount(), model->getStateCount());
    // The original's own begin and end were logged, so they are cleared; whatever appeared after
    // this would come from the clone.
    spy.log.clear();
    copy->setAllAdded(true);
    copy->beginStateChange(); // the clone's bracket depth starts at 0
    copy->endStateChange();
    EXPECT_TRUE(spy.log.empty());
    // Adding all on the clone turns its ids 4 to 9 from r to a while the original keeps its codes,
    // so the two share no storage.
    EXPECT_EQ(states(), ".asarrrrrr");
    EXPECT_EQ(stateModelTest::states(copy.get()), ".asaaaaaaa");
    // The letter s stands for code 4. An id below the range reads 0, the same as an unregistered
    // one.
    EXPECT_EQ(copy->getState(2), 4);
    EXPECT_EQ(copy->getState(-1), 0);
}
