#pragma once

// The checks every value producer passes, as a typed test suite that each test program
// instantiates for its kinds: a table of scripts (set values, runs of adjusting changes, undo
// and redo through an undo manager, and what the history and the watched value show
// afterwards), replaced names, the tracked flag and an idle producer. Each kind supplies an
// adapter:
//   tProducer                          the producer class
//   tProducer* producer                made by the adapter, watching its object
//   void set(int), int get()           the watched value
//   void setAdjusting(bool)            the flag that marks a run of changes
//   static const char* UNDO_NAME, REDO_NAME   the producer's default names

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Undo/cUndoManager.h"
#include "Utilities/support/UndoTestSupport.h"

namespace undoTest {

struct sValueScript
{
    const char* script; // from the value 2: numbers set the value; "adjust", "release", "undo", "redo"
    int value;          // the watched value afterwards
    int recorded;       // undoables in the history
    int position;       // done undoables
};

inline const sValueScript VALUE_SCRIPTS[] = {
    {"", 2, 0, 0},
    {"5", 5, 1, 1},
    {"5 undo", 2, 1, 0},
    {"5 undo redo", 5, 1, 1},
    {"2", 2, 0, 0}, // the same value records nothing
    {"5 7 undo undo", 2, 2, 0},
    {"5 7 undo undo redo", 5, 2, 1},
    // A run of changes while adjusting is one change, from before the run to its end.
    {"adjust 3 4 5 release", 5, 1, 1},
    {"adjust 3 4 5 release undo", 2, 1, 0},
    {"adjust 3 4 5 release undo redo", 5, 1, 1},
    {"adjust 3 2 release", 2, 0, 0},
    {"adjust release", 2, 0, 0},
    // Undoing past a new change: the redoable one is dropped.
    {"5 undo 6", 6, 1, 1},
    {"5 undo 6 undo", 2, 1, 0},
};

} // namespace undoTest

template <class tKind>
class ValueUndoableProducerTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

TYPED_TEST_SUITE_P(ValueUndoableProducerTest);

TYPED_TEST_P(ValueUndoableProducerTest, ScriptsOfChangesUndoAndRedo)
{
    using tKind = TypeParam;
    using undoTest::text;
    for (const undoTest::sValueScript& c : undoTest::VALUE_SCRIPTS) {
        SCOPED_TRACE(c.script);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        tKind kind;
        kind.set(2);
        zebTypes::tPointer<zebUtilities::cUndoManager> manager(
            new zebUtilities::cUndoManager(new zebCore::cString("Undo"), new zebCore::cString("Redo")));
        kind.producer->addUndoableEventListener(manager.get());
        kind.producer->storeCurrentValue();
        manager->resumeRecording();
        std::istringstream steps(c.script);
        std::string step;
        while (steps >> step) {
            if (step == "adjust")
                kind.setAdjusting(true);
            else if (step == "release")
                kind.setAdjusting(false);
            else if (step == "undo")
                manager->undo();
            else if (step == "redo")
                manager->redo();
            else
                kind.set(std::stoi(step));
        }
        EXPECT_EQ(kind.get(), c.value);
        EXPECT_EQ(manager->getUndoables()->size(), c.recorded);
        EXPECT_EQ(manager->getPosition(), c.position);
        if (c.position > 0) {
            EXPECT_EQ(text(manager->getUndoPresentationName()), tKind::UNDO_NAME);
        }
        if (c.position < c.recorded) {
            EXPECT_EQ(text(manager->getRedoPresentationName()), tKind::REDO_NAME);
        }
        for (int i = 0; i < manager->getUndoables()->size(); ++i)
            EXPECT_EQ(manager->getUndoables()->get(i)->getSize(), 32);
    }
}

// Names replaced on the producer reach only the undoables recorded afterwards.
TYPED_TEST_P(ValueUndoableProducerTest, ReplacedNamesReachOnlyLaterUndoables)
{
    using tKind = TypeParam;
    using undoTest::nameText;
    tKind kind;
    kind.set(2);
    kind.producer->storeCurrentValue();
    undoTest::cEventLog log;
    kind.producer->addUndoableEventListener(&log);
    kind.set(3);
    EXPECT_TRUE(kind.producer->setUndoPresentationName(new zebCore::cString("Undo X")));
    EXPECT_TRUE(kind.producer->setRedoPresentationName(new zebCore::cString("Redo X")));
    EXPECT_TRUE(kind.producer->setUndoPresentationName(nullptr));
    kind.set(4);
    ASSERT_EQ(log.undoables.size(), 2u);
    EXPECT_EQ(nameText(log.undoables[0]->getUndoPresentationName()), tKind::UNDO_NAME);
    EXPECT_EQ(nameText(log.undoables[0]->getRedoPresentationName()), tKind::REDO_NAME);
    EXPECT_EQ(nameText(log.undoables[1]->getUndoPresentationName()), "Undo X");
    EXPECT_EQ(nameText(log.undoables[1]->getRedoPresentationName()), "Redo X");
    EXPECT_EQ(log.events[0]->getSource(), kind.producer.get());
    EXPECT_EQ(log.undoables[0]->getProducer(), kind.producer.get());
}

// The producer's tracked flag follows the history of its changes.
TYPED_TEST_P(ValueUndoableProducerTest, TheTrackedFlagFollowsUndoAndRedo)
{
    TypeParam kind;
    kind.set(2);
    kind.producer->storeCurrentValue();
    zebTypes::tPointer<zebCore::cBoolean> modified(new zebCore::cBoolean(false));
    kind.producer->setTrackedFlag(modified.get());
    undoTest::cEventLog log;
    kind.producer->addUndoableEventListener(&log);
    kind.set(3);
    modified->set(true);
    ASSERT_EQ(log.undoables.size(), 1u);
    EXPECT_EQ(log.undoables[0]->getTrackedFlag(), modified.get());
    log.undoables[0]->undo();
    EXPECT_EQ(kind.get(), 2);
    EXPECT_FALSE(modified->get());
    log.undoables[0]->redo();
    EXPECT_EQ(kind.get(), 3);
    EXPECT_TRUE(modified->get());
    EXPECT_EQ(log.undoables.size(), 1u); // the producer's own changes are not recorded again
}

TYPED_TEST_P(ValueUndoableProducerTest, AnUnwatchedProducerRecordsNothing)
{
    TypeParam kind;
    undoTest::cEventLog log;
    kind.producer->addUndoableEventListener(&log);
    zebTypes::tPointer<typename TypeParam::tProducer> idle(new typename TypeParam::tProducer());
    idle->addUndoableEventListener(&log);
    idle->storeCurrentValue();
    kind.set(7);
    EXPECT_EQ(log.undoables.size(), 1u); // only the watching producer
}

REGISTER_TYPED_TEST_SUITE_P(ValueUndoableProducerTest, ScriptsOfChangesUndoAndRedo,
                            ReplacedNamesReachOnlyLaterUndoables, TheTrackedFlagFollowsUndoAndRedo,
                            AnUnwatchedProducerRecordsNothing);
