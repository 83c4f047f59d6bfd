/*
 * Checks the producer that watches a tuple and fires an undoable with the old and the new tuple
 * when it changes. sTupleKind ties a point, an adjusting flag and a producer together and gives
 * them the set and get calls through which a shared typed suite can drive them. The tests written
 * out here cover the class of the copied values, replacing the watched tuple by null, and the
 * registration of the classes. An event log added as listener collects the fired undoables.
 */
#include <gtest/gtest.h>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cTuple.h"
#include "Utilities/Undo/cTupleUndoableProducer.h"
#include "Utilities/support/UndoTestSupport.h"
#include "Utilities/support/ValueProducerScripts.h"

using namespace zebCore;
using namespace zebMath;
using undoTest::cEventLog;

namespace {

// The value is the x component; y follows as twice the value, so whole tuples are compared.
struct sTupleKind
{
    using tProducer = cTupleUndoableProducer<float>;
    static constexpr const char* UNDO_NAME = "Undo Tuple Changed";
    static constexpr const char* REDO_NAME = "Redo Tuple Changed";

    // The members are initialised where they are declared, so all three exist before this body
    // connects them.
    sTupleKind()
    {
        producer->setTuple(point.get());
        producer->setAdjusting(adjusting.get());
    }
    // set(3) writes (3, 6, 1). The components go in with one call, because a change of a single
    // component already counts as a change.
    void set(int v)
    {
        const float values[3] = {float(v), float(2 * v), 1.0f};
        point->setValues(values, 3);
    }
    int get() const
    {
        // A restored tuple with a stale y fails here, even if its x is right.
        EXPECT_FLOAT_EQ(point->getValues()[1], 2 * point->getValues()[0]);
        return static_cast<int>(point->getValues()[0]);
    }
    void setAdjusting(bool on) { adjusting->set(on); }

    zebTypes::tPointer<cPoint3<float>> point{new cPoint3<float>()};
    zebTypes::tPointer<zebCore::cBoolean> adjusting{new zebCore::cBoolean(false)};
    zebTypes::tPointer<tProducer> producer{new tProducer()};
};

class TupleUndoableProducerTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Tuple, ValueUndoableProducerTest, sTupleKind);

TEST_F(TupleUndoableProducerTest, ValuesAreCopiesOfTheWatchedTuplesOwnClass)
{
    sTupleKind kind;
    kind.set(1);
    // Makes (1, 2, 1) the old value, so the change below must report z going from 1 to 9.
    kind.producer->storeCurrentValue();
    cEventLog log;
    kind.producer->addUndoableEventListener(&log);
    kind.point->setValue(2, 9.0f); // one component alone is a change too
    // Stops the test here on a wrong count, since the next line reads element 0.
    ASSERT_EQ(log.undoables.size(), 1u);
    auto* undoable = dynamic_cast<cTupleUndoable<float>*>(log.undoables[0].get());
    ASSERT_NE(undoable, nullptr);
    EXPECT_NE(dynamic_cast<cPoint3<float>*>(undoable->getNewValue()), nullptr);
    EXPECT_NE(dynamic_cast<cPoint3<float>*>(undoable->getOldValue()), nullptr);
    // A pointer to the watched point itself would follow later edits, so the undoable must hold
    // another object.
    EXPECT_NE(undoable->getNewValue(), static_cast<cTuple<float>*>(kind.point.get()));
    EXPECT_FLOAT_EQ(undoable->getOldValue()->getValues()[2], 1.0f);
    EXPECT_FLOAT_EQ(undoable->getNewValue()->getValues()[2], 9.0f);
    EXPECT_TRUE(undoable->isSignificant());
    EXPECT_FALSE(undoable->isScalarChange());
    EXPECT_EQ(undoable->getSize(), 32);
}

TEST_F(TupleUndoableProducerTest, TheOwnAdjustingFlagIsNotWatchedUntilReplaced)
{
    zebTypes::tPointer<cTuple3<int>> tuple(new cTuple3<int>(1, 2, 3));
    zebTypes::tPointer<cTupleUndoableProducer<int>> producer(new cTupleUndoableProducer<int>());
    ASSERT_NE(producer->getAdjusting(), nullptr);
    EXPECT_FALSE(producer->getAdjusting()->get());
    cEventLog log;
    producer->addUndoableEventListener(&log);
    producer->setTuple(tuple.get());
    EXPECT_EQ(producer->getTuple(), static_cast<cTuple<int>*>(tuple.get()));
    tuple->setValue(0, 5);
    // The listener was added before setTuple, so a count of 1 also shows that setting the tuple
    // fired nothing by itself.
    EXPECT_EQ(log.undoables.size(), 1u);
    // Null is accepted and ends the watching: the old tuple's change to 6 adds no undoable.
    EXPECT_TRUE(producer->setTuple(nullptr));
    tuple->setValue(0, 6);
    EXPECT_EQ(log.undoables.size(), 1u);
}

TEST_F(TupleUndoableProducerTest, RegisteredWithAFactory)
{
    const cClass* record = cClass::getClassForName("zebMath::cTupleUndoableProducer<float>");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isInstantiable());
    zebTypes::tPointer<cObject> made(record->createInstance());
    EXPECT_NE(dynamic_cast<cTupleUndoableProducer<float>*>(made.get()), nullptr);
    const cClass* undoable = cTupleUndoable<float>::ZEB_CLASS;
    ASSERT_NE(undoable, nullptr);
    // The undoable's class has a record too, but cannot be created from it, unlike the producer
    // above.
    EXPECT_FALSE(undoable->isInstantiable());
}
