/*
 * Drives a state model through single and compound changes and checks that a producer listening to
 * it turns each effective change into one undoable. SetUp wires the producer to the undo manager
 * but gives it no model; a test joins the two with setStateModel when it is ready. From then on
 * the model's events reach the producer, whose undoables go to its listeners, the manager among
 * them. Undo and redo act on the model in turn. Model states are compared as strings with one
 * letter per object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Text/cString.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Undo/cGroupUndoable.h"
#include "Somadex/States/cIdentifiableObjectStateModelUndoableProducer.h"
#include "Utilities/Undo/cUndoManager.h"
#include "Somadex/support/StateModelTestSupport.h"
#include "Utilities/support/UndoTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;
using namespace zebUtilities;
using undoTest::cEventLog;
using undoTest::nameText;
using undoTest::text;

// Apart from the helpers of the test files compiled with this one.
namespace identifiableObjectStateModelUndoableProducerTestFile {
namespace {

using stateModelTest::ids;
using stateModelTest::tModel;
using tProducer = cIdentifiableObjectStateModelUndoableProducer<int>;

// The expected text is looked up by its number in the same localization the code uses, so no
// wording is fixed here.
std::string message(int number)
{
    return nameText(cNativeLocalization::getLocalizedString(number));
}

// Counts the outermost brackets the model fires, to see that undo leaves them balanced.
class cBracketCounter : public cIdentifiableObjectStateModelEventListener<int>
{
public:
    void objectsSelected(cIdentifiableObjectStateModelEvent<int>*) override {}
    void objectsDeselected(cIdentifiableObjectStateModelEvent<int>*) override {}
    void objectsAdded(cIdentifiableObjectStateModelEvent<int>*) override {}
    void objectsRemoved(cIdentifiableObjectStateModelEvent<int>*) override {}
    void stateChangeBegin(cIdentifiableObjectStateModelEvent<int>*) override { ++begins; }
    void stateChangeEnd(cIdentifiableObjectStateModelEvent<int>*) override { ++ends; }
    int begins = 0;
    int ends = 0;
};

class StateModelProducerTest : public ::testing::Test
{
protected:
    // The starting model, then the producer and a recording manager.
    void SetUp() override
    {
        // Runs before every test, and again for each row of the table in the first test. The
        // producer has no model yet, so a test can change the model before recording starts.
        cMemoryManager::getInstance()->recyclePool();
        model = stateModelTest::newStartingModel();
        producer = new tProducer();
        manager = new cUndoManager(new cString("Undo"), new cString("Redo"));
        producer->addUndoableEventListener(manager.get());
        manager->resumeRecording();
        // The counter is a member of the fixture and outlives the models it listens to. Its counts
        // are not reset when SetUp runs again.
        model->addIdentifiableObjectStateModelEventListener(&brackets);
    }
    void TearDown() override
    {
        // The fixture's references are dropped first, so the pool is recycled when these pointers
        // hold nothing. Clearing them twice does no harm, which matters because the first test
        // also calls TearDown itself.
        producer = nullptr;
        manager = nullptr;
        model = nullptr;
        cMemoryManager::getInstance()->recyclePool();
    }

    std::string states() const { return stateModelTest::states(model.get()); }

    // The model's brackets are balanced when a begin and end pair reaches the listeners.
    bool bracketsBalanced()
    {
        // Compares differences, not totals, because the counts run on over earlier brackets. With
        // 4 begins and 4 ends before, a balanced model gives 5 and 5. Were a bracket still open,
        // this pair would be an inner one, the listeners would hear nothing and the counts would
        // stay at 4.
        const int begins = brackets.begins;
        const int ends = brackets.ends;
        model->beginStateChange();
        model->endStateChange();
        return brackets.begins == begins + 1 && brackets.ends == ends + 1;
    }

    cBracketCounter brackets;
    zebTypes::tPointer<tModel> model;
    zebTypes::tPointer<tProducer> producer;
    zebTypes::tPointer<cUndoManager> manager;
};

} // namespace

TEST_F(StateModelProducerTest, EachChangeIsRecordedUndoneAndRedone)
{
    // One row: the change to make, the state it must lead to, the numbers of the two names and the
    // shape of the undoable. In every row the redo number is the undo number plus 39.
    struct sCase
    {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // they get the model as their argument, since each row runs on a new one.
        void (*operation)(tModel*);
        const char* after;
        int undoName;
        int redoName;
        int members; // 0: a single undoable, else a group of that many
    };
    // The position in the string is the id: a is added, s selected and r removed. Here 1 and 3 are
    // added, 2 is selected and 4 to 9 are removed. Selecting 3 thus turns the letter at position 3
    // from a to s and gives ".assrrrrrr".
    const char* initial = ".asarrrrrr";
    const sCase cases[] = {
        {"select one", [](tModel* m) { m->setObjectsSelected(ids({3}), true, false); }, ".assrrrrrr", 129, 168, 0},
        {"select two", [](tModel* m) { m->setObjectsSelected(ids({1, 3}), true, false); }, ".sssrrrrrr", 130, 169, 0},
        {"deselect one", [](tModel* m) { m->setObjectsSelected(ids({2}), false, false); }, ".aaarrrrrr", 131, 170, 0},
        {"add two", [](tModel* m) { m->setObjectsAdded(ids({4, 5}), true); }, ".asaaarrrr", 134, 173, 0},
        {"add one", [](tModel* m) { m->setObjectsAdded(ids({4}), true); }, ".asaarrrrr", 133, 172, 0},
        {"remove one", [](tModel* m) { m->setObjectsAdded(ids({3}), false); }, ".asrrrrrrr", 135, 174, 0},
        {"remove two", [](tModel* m) { m->setObjectsAdded(ids({1, 3}), false); }, ".rsrrrrrrr",
         136, 175, 0},
        {"select all", [](tModel* m) { m->setAllSelected(true); }, ".sssrrrrrr", 137, 176, 0},
        {"deselect all", [](tModel* m) { m->setAllSelected(false); }, ".aaarrrrrr", 138, 177, 0},
        {"add all", [](tModel* m) { m->setAllAdded(true); }, ".asaaaaaaa", 139, 178, 0},
        // Compound changes are groups: named after their only change, or 120 / 159.
        {"remove a selected one", [](tModel* m) { m->setObjectsAdded(ids({2, 3}), false); }, ".arrrrrrrr", 120, 159,
         4},
        {"select exclusively", [](tModel* m) { m->setObjectsSelected(ids({3}), true, true); }, ".aasrrrrrr", 120, 159,
         4},
        {"remove all", [](tModel* m) { m->setAllAdded(false); }, ".rrrrrrrrr", 120, 159, 4},
        {"bracket with one change",
         [](tModel* m) {
             // The begin and the end are members of the group too: begin, select and end make 3.
             // With a single change inside, the group takes that change's names, 129 and 168, as
             // in the unbracketed first row.
             m->beginStateChange();
             m->setObjectsSelected(ids({3}), true, false);
             m->endStateChange();
         },
         ".assrrrrrr", 129, 168, 3},
        {"nested bracket",
         [](tModel* m) {
             // Object 2 is selected, so removing it also deselects it, which makes that call a
             // compound change inside this bracket. Its inner begin and end add no members: begin,
             // select 3, deselect 2, remove 2 and end make 5.
             m->beginStateChange();
             m->setObjectsSelected(ids({3}), true, false);
             m->setObjectsAdded(ids({2}), false);
             m->endStateChange();
         },
         ".arsrrrrrr", 120, 159, 5},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, but each row needs a fresh model and an empty
        // manager. Assigning the new objects replaces the earlier ones.
        SetUp();
        producer->setStateModel(model.get());
        c.operation(model.get());
        EXPECT_EQ(states(), c.after);
        // A compound change must also arrive as one entry, so that a single undo takes back all of
        // it.
        ASSERT_EQ(manager->getUndoables()->size(), 1);
        cUndoable* recorded = manager->getUndoables()->get(0);
        auto* group = dynamic_cast<cGroupUndoable*>(recorded);
        // A failed cast means a single undoable and counts as 0, matching the table.
        EXPECT_EQ(group != nullptr ? group->getUndoables()->size() : 0, c.members);
        EXPECT_EQ(text(manager->getUndoPresentationName()), message(c.undoName));
        // The redo name is read from the undoable itself here, because nothing has been undone
        // yet. After the undo below, the manager must offer the same text.
        EXPECT_EQ(nameText(recorded->getRedoPresentationName()), message(c.redoName));

        manager->undo();
        EXPECT_EQ(states(), initial);
        EXPECT_EQ(text(manager->getRedoPresentationName()), message(c.redoName));
        manager->redo();
        EXPECT_EQ(states(), c.after);
        // The second undo shows that a redone change can be taken back again.
        manager->undo();
        EXPECT_EQ(states(), initial);
        // Replaying recorded nothing new and left no bracket open.
        EXPECT_EQ(manager->getUndoables()->size(), 1);
        // Undoing or redoing a group replays its begin and end on the model; a begin without its
        // end would show up here.
        EXPECT_TRUE(bracketsBalanced());
        TearDown();
    }
}

TEST_F(StateModelProducerTest, ABracketWithoutChangesRecordsNothing)
{
    // Neither an empty bracket nor one around a call without effect may leave an entry, or the
    // user would have an undo step that does nothing.
    producer->setStateModel(model.get());
    model->beginStateChange();
    model->endStateChange();
    model->beginStateChange();
    model->setObjectsSelected(ids({5}), true, false); // 5 is removed: nothing changes
    model->endStateChange();
    EXPECT_EQ(manager->getUndoables()->size(), 0);
}

TEST_F(StateModelProducerTest, AnEndWithNoGroupOpenIsIgnored)
{
    // The producer joins the model in the middle of a change.
    model->beginStateChange();
    // The producer has missed the begin, so it has no group open when the end arrives. The
    // selection in between is recorded as a single undoable with its own name, 129, and the end
    // adds nothing to it.
    producer->setStateModel(model.get());
    model->setObjectsSelected(ids({3}), true, false);
    model->endStateChange();
    ASSERT_EQ(manager->getUndoables()->size(), 1);
    EXPECT_EQ(text(manager->getUndoPresentationName()), message(129));
    manager->undo();
    EXPECT_EQ(states(), ".asarrrrrr");
    // Checked after the undo and again after the redo: replaying this undoable must not send the
    // model an end that lacks its begin.
    EXPECT_TRUE(bracketsBalanced());
    manager->redo();
    EXPECT_EQ(states(), ".assrrrrrr");
    EXPECT_TRUE(bracketsBalanced());
}

TEST_F(StateModelProducerTest, TheUndoablesCarryTheEventsTypeAndACopyOfItsIds)
{
    cEventLog log;
    // The log is a second listener beside the manager and keeps the undoables it receives, so the
    // undoable can be examined directly.
    producer->addUndoableEventListener(&log);
    producer->setStateModel(model.get());
    cSimpleArrayList<int>* listed = ids({3, 1});
    model->setObjectsSelected(listed, true, false);
    ASSERT_EQ(log.undoables.size(), 1u);
    auto* undoable = dynamic_cast<cIdentifiableObjectStateModelUndoable<int>*>(log.undoables[0].get());
    ASSERT_NE(undoable, nullptr);
    // Event types are shared instances, so comparing the pointers is enough.
    EXPECT_EQ(undoable->getType(), cIdentifiableObjectStateModelEventType::OBJECTS_SELECTED.get());
    EXPECT_EQ(undoable->getIds()->size(), 2);
    EXPECT_EQ(undoable->getProducer(), producer.get());
    EXPECT_EQ(undoable->getSize(), 12);
    EXPECT_TRUE(undoable->isSignificant());
    EXPECT_FALSE(undoable->isScalarChange());
    EXPECT_EQ(undoable->getTrackedFlag(), nullptr);
}

TEST_F(StateModelProducerTest, RetargetingMovesTheListener)
{
    // The second model holds one object, 1, which starts out not added: adding it further down is
    // a change and gets recorded.
    zebTypes::tPointer<tModel> other(new tModel());
    other->registerObject(1, true);
    EXPECT_TRUE(producer->setStateModel(model.get()));
    EXPECT_TRUE(producer->setStateModel(other.get()));
    EXPECT_EQ(producer->getStateModel(), other.get());
    // The producer has left the first model, so a change there must not reach the manager.
    model->setObjectsSelected(ids({3}), true, false);
    EXPECT_EQ(manager->getUndoables()->size(), 0);
    other->setObjectsAdded(ids({1}), true);
    EXPECT_EQ(manager->getUndoables()->size(), 1);
    // Null is accepted as a target and detaches the producer. The removal that follows does change
    // the second model, yet the count stays at 1.
    EXPECT_TRUE(producer->setStateModel(nullptr));
    other->setObjectsAdded(ids({1}), false);
    EXPECT_EQ(manager->getUndoables()->size(), 1);
}

TEST_F(StateModelProducerTest, ClassesAreRegisteredWithTheirBases)
{
    // The order of the bases is part of what is checked: the producer base comes first, the
    // listener base second. The listener is compared with the class object for int, as the
    // template registers one per id type.
    const cClass* producerClass = tProducer::ZEB_CLASS;
    ASSERT_NE(producerClass, nullptr);
    EXPECT_FALSE(producerClass->isInstantiable());
    ASSERT_EQ(producerClass->getBaseClasses()->getCount(), 2);
    EXPECT_EQ(producerClass->getBaseClasses()->get(0), cClass::getClassForName("zebUtilities::cUndoableEventProducer"));
    EXPECT_EQ(producerClass->getBaseClasses()->get(1), cIdentifiableObjectStateModelEventListener<int>::ZEB_CLASS);
    const cClass* undoableClass = cIdentifiableObjectStateModelUndoable<int>::ZEB_CLASS;
    ASSERT_NE(undoableClass, nullptr);
    ASSERT_EQ(undoableClass->getBaseClasses()->getCount(), 1);
    EXPECT_EQ(undoableClass->getBaseClasses()->get(0), cClass::getClassForName("zebUtilities::cUndoable"));
}

}  // namespace identifiableObjectStateModelUndoableProducerTestFile
