/*
 * Tests producers that watch a value and report its changes to listeners as undoables holding the
 * old and the new value. Three small adapter structs give a number, a bounded range model and a
 * selection list the same set(), get() and setAdjusting(), so one typed suite can run over all
 * three. The tests after it cover what is special to a kind: changing the watched object, copying
 * the values, class records and replacing parts of a model. They read the results from a cEventLog
 * that has to be added to the producer before the change in question.
 */
#include <gtest/gtest.h>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Text/cString.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Undo/cBoundedRangeModelUndoableProducer.h"
#include "Utilities/Undo/cNumberUndoableProducer.h"
#include "Utilities/Undo/cSelectionListUndoableProducer.h"
#include "Utilities/support/UndoTestSupport.h"
#include "Utilities/support/ValueProducerScripts.h"

using namespace zebCore;
using namespace zebUtilities;
using undoTest::cEventLog;

namespace {

// Adapter for a bare number. The number has no adjusting flag of its own, so the producer is given
// a separate one.
struct sNumberKind
{
    using tProducer = cNumberUndoableProducer<float>;
    static constexpr const char* UNDO_NAME = "Undo Number Changed";
    static constexpr const char* REDO_NAME = "Redo Number Changed";

    // The pointers declared further down are already filled when this body runs, because member
    // initializers come before the constructor body.
    sNumberKind()
    {
        producer->setNumber(number.get());
        producer->setAdjusting(adjusting.get());
    }
    // The suite works with int. Small whole numbers are exact in float, so 3 goes in as 3.0 and
    // get() casts it back to 3.
    void set(int v) { number->set(static_cast<float>(v)); }
    int get() const { return static_cast<int>(number->get()); }
    void setAdjusting(bool on) { adjusting->set(on); }

    zebTypes::tPointer<cNumber<float>> number{new cNumber<float>(0)};
    zebTypes::tPointer<cBoolean> adjusting{new cBoolean(false)};
    zebTypes::tPointer<tProducer> producer{new tProducer()};
};

// Adapter for a range model. The value and the adjusting flag both belong to the model, so the
// producer needs nothing but the model. They are fetched anew on each call, so a number or flag
// replaced in the model is picked up.
struct sBoundedRangeKind
{
    using tProducer = cBoundedRangeModelUndoableProducer<float>;
    static constexpr const char* UNDO_NAME = "Undo Bounds Changed";
    static constexpr const char* REDO_NAME = "Redo Bounds Changed";

    sBoundedRangeKind() { producer->setBoundedRangeModel(model.get()); }
    void set(int v) { model->getValue()->set(static_cast<float>(v)); }
    int get() const { return static_cast<int>(model->getValue()->get()); }
    void setAdjusting(bool on) { model->getValueIsAdjusting()->set(on); }

    zebTypes::tPointer<cBoundedRangeModel<float>> model{new cBoundedRangeModel<float>()};
    zebTypes::tPointer<tProducer> producer{new tProducer()};
};

// Adapter for a selection list, where the watched value is the selected index and not the content
// of the list.
struct sSelectionListKind
{
    using tProducer = cSelectionListUndoableProducer<cString*>;
    static constexpr const char* UNDO_NAME = "Undo Selected Index Changed";
    static constexpr const char* REDO_NAME = "Redo Selected Index Changed";

    sSelectionListKind()
    {
        // Ten items make the indexes 0 to 9 refer to something. They are added before the producer
        // gets the list, so filling it happens unwatched.
        for (int i = 0; i < 10; ++i)
            list->add(new cString(i));
        producer->setSelectionList(list.get());
    }
    void set(int v) { list->getSelectedIndex()->set(v); }
    int get() const { return list->getSelectedIndex()->get(); }
    void setAdjusting(bool on) { list->getSelectedIndexIsAdjusting()->set(on); }

    zebTypes::tPointer<cSelectionList<cString*>> list{new cSelectionList<cString*>()};
    zebTypes::tPointer<tProducer> producer{new tProducer()};
};

using tKinds = ::testing::Types<sNumberKind, sBoundedRangeKind, sSelectionListKind>;

} // namespace

// Runs the suite's tests once per type in tKinds. A further kind needs an adapter with the same
// members and an entry in that list.
INSTANTIATE_TYPED_TEST_SUITE_P(Value, ValueUndoableProducerTest, tKinds);

// --- what differs between the kinds ------------------------------------------------------

TEST(NumberUndoableProducerTest, RetargetingMovesTheListenerAndTakesTheNewValue)
{
    // These are plain tests without a fixture, so they drain the pool themselves.
    cMemoryManager::getInstance()->recyclePool();
    zebTypes::tPointer<cNumber<float>> first(new cNumber<float>(1));
    zebTypes::tPointer<cNumber<float>> second(new cNumber<float>(10));
    zebTypes::tPointer<cNumberUndoableProducer<float>> producer(new cNumberUndoableProducer<float>());
    cEventLog log;
    producer->addUndoableEventListener(&log);
    EXPECT_TRUE(producer->setNumber(first.get()));
    EXPECT_TRUE(producer->setNumber(second.get()));
    EXPECT_EQ(producer->getNumber(), second.get());
    // The producer has moved on to second, so a change of first must go unrecorded.
    first->set(2);
    EXPECT_TRUE(log.undoables.empty());
    second->set(11);
    ASSERT_EQ(log.undoables.size(), 1u);
    auto* undoable = dynamic_cast<cNumberUndoable<float>*>(log.undoables[0].get());
    ASSERT_NE(undoable, nullptr);
    // The old value is 10, which second held when it was set on the producer. A producer that kept
    // its earlier state would report a value of first, 1 or 2.
    EXPECT_FLOAT_EQ(undoable->getOldValue()->get(), 10);
    EXPECT_FLOAT_EQ(undoable->getNewValue()->get(), 11);
    // Null is a valid target and ends the listening: the change to 12 adds nothing to the log.
    EXPECT_TRUE(producer->setNumber(nullptr));
    second->set(12);
    EXPECT_EQ(log.undoables.size(), 1u);
}

TEST(NumberUndoableProducerTest, WithoutAnAdjustingFlagEveryChangeIsRecorded)
{
    cMemoryManager::getInstance()->recyclePool();
    zebTypes::tPointer<cNumber<float>> number(new cNumber<float>(1));
    zebTypes::tPointer<cNumberUndoableProducer<float>> producer(new cNumberUndoableProducer<float>());
    cEventLog log;
    producer->addUndoableEventListener(&log);
    producer->setNumber(number.get());
    EXPECT_EQ(producer->getAdjusting(), nullptr);
    // With no flag to hold changes back, 1 to 2 and 2 to 3 give one undoable each.
    number->set(2);
    number->set(3);
    EXPECT_EQ(log.undoables.size(), 2u);
    // The values are copies: later changes of the number do not reach them.
    auto* undoable = dynamic_cast<cNumberUndoable<float>*>(log.undoables[0].get());
    ASSERT_NE(undoable, nullptr);
    EXPECT_NE(undoable->getNewValue(), number.get());
    // The number itself stands at 3 by now, so an undoable that shared it would show 3 here.
    EXPECT_FLOAT_EQ(undoable->getNewValue()->get(), 2);
}

TEST(NumberUndoableProducerTest, ACastNumberIsCopiedAsAPlainNumber)
{
    cMemoryManager::getInstance()->recyclePool();
    zebTypes::tPointer<cNumber<int>> source(new cNumber<int>(4));
    // A float view of an int number: setting source to 5 reaches the producer through the cast.
    zebTypes::tPointer<cCastNumber<float, int>> cast(new cCastNumber<float, int>(source.get()));
    zebTypes::tPointer<cNumberUndoableProducer<float>> producer(new cNumberUndoableProducer<float>());
    cEventLog log;
    producer->addUndoableEventListener(&log);
    producer->setNumber(cast.get());
    source->set(5);
    ASSERT_EQ(log.undoables.size(), 1u);
    auto* undoable = dynamic_cast<cNumberUndoable<float>*>(log.undoables[0].get());
    ASSERT_NE(undoable, nullptr);
    // A copied cast would still follow source, and its value would change along with it. A plain
    // number keeps what it was given.
    EXPECT_EQ(undoable->getNewValue()->getClass(), cNumber<float>::ZEB_CLASS);
    // Undo writes the old value 4 to the watched cast, which passes it on to source.
    undoable->undo();
    EXPECT_EQ(source->get(), 4);
}

TEST(ValueUndoableClassesTest, RegisteredWithTheirBasesAndFactories)
{
    struct sCase
    {
        const cClass* record;
        bool factory;
        const cClass* secondBase; // null for the undoables
    };
    const sCase cases[] = {
        {cNumberUndoableProducer<float>::ZEB_CLASS, false, nullptr},
        {cBoundedRangeModelUndoableProducer<float>::ZEB_CLASS, false,
         cBoundedRangeModelListener<float>::ZEB_CLASS},
        {cSelectionListUndoableProducer<cString*>::ZEB_CLASS, true, cSelectionListListener<cString*>::ZEB_CLASS},
        {cNumberUndoable<float>::ZEB_CLASS, false, nullptr},
        {cBoundedRangeModelUndoable<float>::ZEB_CLASS, false, nullptr},
        {cSelectionListUndoable<cString*>::ZEB_CLASS, false, nullptr},
    };
    const cClass* producerBase = cClass::getClassForName("zebUtilities::cUndoableEventProducer");
    const cClass* undoableBase = cClass::getClassForName("zebUtilities::cUndoable");
    for (const sCase& c : cases) {
        ASSERT_NE(c.record, nullptr);
        SCOPED_TRACE(c.record->getNameUTF8());
        EXPECT_EQ(c.record->isInstantiable(), c.factory);
        const cRawArray<const cClass*>* bases = c.record->getBaseClasses();
        // A null secondBase alone does not lead here. The number producer's row has null too, but
        // it is no kind of cUndoable, so it goes to the check for two bases, where just its first
        // base is compared.
        if (c.secondBase == nullptr && c.record->isKindOf(undoableBase)) {
            ASSERT_EQ(bases->getCount(), 1);
            EXPECT_EQ(bases->get(0), undoableBase);
        } else {
            ASSERT_EQ(bases->getCount(), 2);
            EXPECT_EQ(bases->get(0), producerBase);
            if (c.secondBase != nullptr) {
                EXPECT_EQ(bases->get(1), c.secondBase);
            }
        }
    }
    // A producer with a factory can be made by its class.
    zebTypes::tPointer<cObject> made(cSelectionListUndoableProducer<cString*>::ZEB_CLASS->createInstance());
    // createInstance() hands back a cObject, so the cast is what proves the factory made the right
    // type.
    EXPECT_NE(dynamic_cast<cSelectionListUndoableProducer<cString*>*>(made.get()), nullptr);
}

TEST(ValueUndoableClassesTest, TheQueriesOfTheValueUndoables)
{
    cMemoryManager::getInstance()->recyclePool();
    sNumberKind number;
    sBoundedRangeKind range;
    sSelectionListKind list;
    cEventLog log;
    number.producer->addUndoableEventListener(&log);
    range.producer->addUndoableEventListener(&log);
    list.producer->addUndoableEventListener(&log);
    number.set(1);
    range.set(1);
    list.set(1);
    // One log listens to all three producers, and each set(1) adds one undoable to it.
    ASSERT_EQ(log.undoables.size(), 3u);
    for (const auto& undoable : log.undoables) {
        EXPECT_TRUE(undoable->isSignificant());
        EXPECT_TRUE(undoable->isScalarChange());
    }
}

TEST(BoundedRangeModelUndoableProducerTest, ReplacingTheValueNumberMovesTheListening)
{
    cMemoryManager::getInstance()->recyclePool();
    sBoundedRangeKind kind;
    cEventLog log;
    kind.producer->addUndoableEventListener(&log);
    // Holds on to the first number, so that it outlives its replacement and can still be changed
    // below.
    zebTypes::tPointer<cNumber<float>> old(kind.model->getValue());
    auto* replacement = new cNumber<float>(8);
    // Null is refused, so the model keeps its number; the log shows no entry for this call.
    EXPECT_FALSE(kind.model->setValue(nullptr));
    EXPECT_TRUE(kind.model->setValue(replacement));
    EXPECT_EQ(kind.model->getPropertyValue(cBoundedRangeModel<float>::VALUE_PROPERTY), replacement);
    ASSERT_EQ(log.undoables.size(), 1u); // the value went from 0 to 8
    old->set(3);
    EXPECT_EQ(log.undoables.size(), 1u);
    replacement->set(9);
    ASSERT_EQ(log.undoables.size(), 2u);
    // Undone newest first: this one takes 9 back to 8, the next takes 8 back to 0. Undoing the
    // replacement restores the value in the new number and does not bring the old number back.
    log.undoables[1]->undo();
    EXPECT_FLOAT_EQ(replacement->get(), 8);
    log.undoables[0]->undo();
    EXPECT_FLOAT_EQ(replacement->get(), 0);

    // A replaced adjusting flag is the one that counts.
    auto* adjusting = new cBoolean(true);
    EXPECT_TRUE(kind.model->setValueIsAdjusting(adjusting));
    replacement->set(4);
    replacement->set(5);
    // Still 2: the changes to 4 and 5 are held back while the new flag is true, and the two undos
    // above recorded nothing either.
    EXPECT_EQ(log.undoables.size(), 2u);
    // The end of adjusting releases a single undoable for both held changes.
    adjusting->set(false);
    EXPECT_EQ(log.undoables.size(), 3u);
}
