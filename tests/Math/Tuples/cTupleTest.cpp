/*
 * Writes tuples through constructors, setValues, setValue, setPropertyValue, assign and cross, and
 * checks both the stored components and the events. With listeners attached, a change is offered
 * in a modifiable pass, then in a vetoable pass, then stored and announced as a property event; a
 * recorder logs that path. Events from setValue and setPropertyValue name the component's
 * property, those from setValues and cross have a null one. Further tests cover class records,
 * property lookup, text, hashes and the different kinds of equality. Many tests loop over a local
 * table, with SCOPED_TRACE naming the failing row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Rectangles/cInset.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cTuple.h"
#include "Math/Tuples/cVector.h"
#include "Math/support/EventRecorder.h"

using namespace zebMath;
using zebCore::cClass;
using zebCore::cModifiableChangeEvent;
using zebCore::cNumber;
using zebCore::cProperty;
using zebMathTest::cRecorder;

namespace {

// Test bodies use raw pointers from createInstance and getPropertyValue without releasing them.
// They stay inside the test, since the pool is recycled when it ends.
class TupleTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Taking a const reference lets a test pass a temporary, as in valuesOf<float>(cTuple2<float>()).
// The returned vector owns its copy, so it outlives that temporary.
template <class T>
std::vector<T> valuesOf(const cTuple<T>& tuple)
{
    return std::vector<T>(tuple.getValues(), tuple.getValues() + tuple.getSize());
}

} // namespace

// Components differ within each tuple, so a constructor that swapped two of them would fail.
TEST_F(TupleTest, ConstructorsStoreComponentsInOrder)
{
    EXPECT_EQ(valuesOf<float>(cTuple2<float>()), (std::vector<float>{0, 0}));
    EXPECT_EQ(valuesOf<float>(cTuple2<float>(1, 2)), (std::vector<float>{1, 2}));
    EXPECT_EQ(valuesOf<int>(cTuple3<int>(1, 2, 3)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(valuesOf<unsigned char>(cTuple4<unsigned char>(1, 2, 3, 4)),
              (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(valuesOf<int>(cPoint2<int>(5, 6)), (std::vector<int>{5, 6}));
    EXPECT_EQ(valuesOf<float>(cPoint3<float>(1, 2, 3)), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(valuesOf<float>(cVector2<float>(7, 8)), (std::vector<float>{7, 8}));
    EXPECT_EQ(valuesOf<float>(cVector3<float>(7, 8, 9)), (std::vector<float>{7, 8, 9}));
    EXPECT_EQ(valuesOf<int>(cDimension2<int>(640, 480)), (std::vector<int>{640, 480}));
    EXPECT_EQ(valuesOf<float>(cDimension3<float>(1, 2, 3)), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(valuesOf<unsigned char>(cColor3<unsigned char>(10, 20, 30)),
              (std::vector<unsigned char>{10, 20, 30}));
    EXPECT_EQ(valuesOf<float>(cColor4<float>(0.1f, 0.2f, 0.3f, 0.4f)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(valuesOf<int>(cInset<int>(1, 2, 3, 4)), (std::vector<int>{1, 2, 3, 4}));

    // The named members and getValues() must show the same storage: x, y and z are the components
    // at index 0, 1 and 2.
    cPoint3<float> point(1, 2, 3);
    EXPECT_EQ(point.x, 1.0f);
    EXPECT_EQ(point.y, 2.0f);
    EXPECT_EQ(point.z, 3.0f);
}

TEST_F(TupleTest, CopiesTakeValuesButNotListeners)
{
    cRecorder recorder;
    cPoint3<float> original(1, 2, 3);
    recorder.listenTo(&original);
    // The copy is made after the recorder was attached, so a copied listener list would show in
    // the check below.
    cPoint3<float> copy(original);
    EXPECT_TRUE(copy.equalsTuple(&original));
    EXPECT_FALSE(copy.hasChangeListeners());
    copy.setValue(0, 9);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(original.x, 1.0f);

    // Assignment is an observed change.
    original = copy;
    // The assigned 9 has to arrive through the same three passes as setValues, which means a
    // listener could also refuse an assignment.
    EXPECT_EQ(original.x, 9.0f);
    EXPECT_EQ(recorder.kinds(), (std::vector<std::string>{"modifiable", "vetoable", "property"}));
}

// Looks up each class record by name, ancestry and factory. The base column need not be the direct
// parent, as isKindOf also accepts remoter ancestors such as cTupleBase.
TEST_F(TupleTest, ClassRecordsAndFactories)
{
    struct sCase
    {
        const char* name;
        const cClass* c;
        const cClass* base;
        int size;
    };
    const sCase cases[] = {
        {"zebMath::cTuple2<float>", cTuple2<float>::ZEB_CLASS, cTuple<float>::ZEB_CLASS, 2},
        {"zebMath::cTuple3<unsigned char>", cTuple3<unsigned char>::ZEB_CLASS, cTuple<unsigned char>::ZEB_CLASS, 3},
        {"zebMath::cPoint2<int>", cPoint2<int>::ZEB_CLASS, cTuple2<int>::ZEB_CLASS, 2},
        {"zebMath::cPoint3<float>", cPoint3<float>::ZEB_CLASS, cTuple3<float>::ZEB_CLASS, 3},
        {"zebMath::cVector3<float>", cVector3<float>::ZEB_CLASS, cTuple3<float>::ZEB_CLASS, 3},
        {"zebMath::cDimension2<int>", cDimension2<int>::ZEB_CLASS, cTuple<int>::ZEB_CLASS, 2},
        {"zebMath::cDimension3<float>", cDimension3<float>::ZEB_CLASS, cTuple<float>::ZEB_CLASS, 3},
        {"zebMath::cColor3<int>", cColor3<int>::ZEB_CLASS, cTuple3<int>::ZEB_CLASS, 3},
        {"zebMath::cColor4<unsigned char>", cColor4<unsigned char>::ZEB_CLASS, cTuple4<unsigned char>::ZEB_CLASS, 4},
        {"zebMath::cInset<int>", cInset<int>::ZEB_CLASS, cTuple4<int>::ZEB_CLASS, 4},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Asserted rather than expected, because the lines below dereference the record.
        ASSERT_NE(c.c, nullptr);
        EXPECT_EQ(c.c->getName().toStdString(), c.name);
        EXPECT_TRUE(c.c->isKindOf(c.base));
        EXPECT_TRUE(c.c->isKindOf(cTupleBase::ZEB_CLASS));
        auto* made = dynamic_cast<cTupleBase*>(c.c->createInstance());
        ASSERT_NE(made, nullptr);
        // Compares records for identity: an instance of a base class would pass a kind check but
        // not this one.
        EXPECT_EQ(made->getClass(), c.c);
        EXPECT_EQ(made->getSize(), c.size);
    }
    EXPECT_FALSE(cTuple<float>::ZEB_CLASS->isInstantiable());
    // A dimension is neither a point nor a vector.
    EXPECT_FALSE(cDimension2<float>::ZEB_CLASS->isKindOf(cTuple2<float>::ZEB_CLASS));
    // Points and vectors are siblings below cTuple3: equal layout does not make one an instance of
    // the other.
    EXPECT_FALSE(cPoint3<float>().isInstanceOf(cVector3<float>::ZEB_CLASS));
}

// Checks the mapping between index and property in both directions, then its edges. The properties
// and names of a row run parallel, one entry per component, and the length of properties is also
// the expected size.
TEST_F(TupleTest, PropertiesByIndexAndBack)
{
    struct sCase
    {
        const char* name;
        const cTupleBase* tuple;
        std::vector<const cProperty*> properties;
        std::vector<std::string> names;
    };
    cTuple2<int> t2;
    cTuple3<float> t3;
    cTuple4<unsigned char> t4;
    cPoint3<int> p3;
    cDimension2<float> d2;
    cDimension3<int> d3;
    cColor4<float> c4;
    // Points and colours are expected to return the property objects of the tuple class they
    // extend, whereas dimensions have their own under the names width, height and length.
    const sCase cases[] = {
        {"tuple2", &t2, {cTuple2<int>::X_PROPERTY, cTuple2<int>::Y_PROPERTY}, {"x", "y"}},
        {"tuple3", &t3, {cTuple3<float>::X_PROPERTY, cTuple3<float>::Y_PROPERTY, cTuple3<float>::Z_PROPERTY},
         {"x", "y", "z"}},
        {"tuple4", &t4,
         {cTuple4<unsigned char>::X_PROPERTY, cTuple4<unsigned char>::Y_PROPERTY, cTuple4<unsigned char>::Z_PROPERTY,
          cTuple4<unsigned char>::W_PROPERTY},
         {"x", "y", "z", "w"}},
        {"point3", &p3, {cTuple3<int>::X_PROPERTY, cTuple3<int>::Y_PROPERTY, cTuple3<int>::Z_PROPERTY},
         {"x", "y", "z"}},
        {"dimension2", &d2, {cDimension2<float>::WIDTH_PROPERTY, cDimension2<float>::HEIGHT_PROPERTY},
         {"width", "height"}},
        {"dimension3", &d3,
         {cDimension3<int>::WIDTH_PROPERTY, cDimension3<int>::HEIGHT_PROPERTY, cDimension3<int>::LENGTH_PROPERTY},
         {"width", "height", "length"}},
        {"color4", &c4,
         {cTuple4<float>::X_PROPERTY, cTuple4<float>::Y_PROPERTY, cTuple4<float>::Z_PROPERTY,
          cTuple4<float>::W_PROPERTY},
         {"x", "y", "z", "w"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tuple->getSize(), static_cast<int>(c.properties.size()));
        for (int i = 0; i < c.tuple->getSize(); ++i) {
            // Without this check, a missing property would go unnoticed, as null would equal the
            // null that a failed lookup returns.
            ASSERT_NE(c.properties[i], nullptr);
            EXPECT_EQ(c.tuple->getPropertyForIndex(i), c.properties[i]);
            EXPECT_EQ(c.tuple->getIndexForProperty(c.properties[i]), i);
            EXPECT_EQ(c.properties[i]->getName().toStdString(), c.names[i]);
        }
        EXPECT_EQ(c.tuple->getPropertyForIndex(-1), nullptr);
        // The size itself is the first index past the end, so it must be refused just like -1.
        EXPECT_EQ(c.tuple->getPropertyForIndex(c.tuple->getSize()), nullptr);
        EXPECT_EQ(c.tuple->getIndexForProperty(nullptr), -1);
        EXPECT_EQ(c.tuple->getIndexForProperty(cNumber<int>::VALUE_PROPERTY), -1);
    }
    // Each instance has its own property objects.
    EXPECT_NE(cTuple3<float>::X_PROPERTY, cTuple3<int>::X_PROPERTY);
    // Properties are matched by object, not by name. All of these are called x, but one from
    // another component type or another tuple size is unknown to this tuple.
    EXPECT_EQ(t3.getIndexForProperty(cTuple3<int>::X_PROPERTY), -1);
    EXPECT_EQ(t3.getIndexForProperty(cTuple2<float>::X_PROPERTY), -1);
}

// The alias gives a dimension's property a second name: looking up "x" yields the very object
// found under "width". This allows code that works with component names to handle dimensions too.
TEST_F(TupleTest, DimensionPropertiesAreAlsoFoundByComponentName)
{
    const cClass* c2 = cDimension2<int>::ZEB_CLASS;
    EXPECT_EQ(c2->getProperty("width"), cDimension2<int>::WIDTH_PROPERTY);
    EXPECT_EQ(c2->getProperty("x"), cDimension2<int>::WIDTH_PROPERTY);
    EXPECT_EQ(c2->getProperty("y"), cDimension2<int>::HEIGHT_PROPERTY);
    const cClass* c3 = cDimension3<float>::ZEB_CLASS;
    EXPECT_EQ(c3->getProperty("z"), cDimension3<float>::LENGTH_PROPERTY);
    EXPECT_EQ(c3->getProperty("length"), cDimension3<float>::LENGTH_PROPERTY);
    EXPECT_EQ(cDimension3<float>::LENGTH_PROPERTY->getAlias().toStdString(), "z");
}

// The count is cut to the tuple's size, and components beyond the count keep their values: from
// {1, 2, 3}, two values {4, 5} give {4, 5, 3}. A zero or negative count stores nothing and still
// answers true.
TEST_F(TupleTest, SetValuesWithoutListenersStoresTheFirstComponents)
{
    struct sCase
    {
        const char* name;
        std::vector<float> values;
        // Kept apart from the vector so that a row can pass a count of 0 or -1 with a valid
        // pointer. It must not exceed the number of values given.
        int count;
        std::vector<float> expected;
    };
    const sCase cases[] = {
        {"all", {4, 5, 6}, 3, {4, 5, 6}},
        {"more than the size", {4, 5, 6, 7, 8}, 5, {4, 5, 6}},
        {"fewer", {4, 5}, 2, {4, 5, 3}},
        {"none", {4}, 0, {1, 2, 3}},
        {"negative count", {4}, -1, {1, 2, 3}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cTuple3<float> tuple(1, 2, 3);
        EXPECT_TRUE(tuple.setValues(c.values.data(), c.count));
        EXPECT_EQ(valuesOf<float>(tuple), c.expected);
    }
    cTuple3<float> tuple(1, 2, 3);
    // A null pointer is refused when values are asked for, but accepted with a count of 0, where
    // there is nothing to read.
    EXPECT_FALSE(tuple.setValues(nullptr, 3));
    EXPECT_TRUE(tuple.setValues(nullptr, 0));
}

TEST_F(TupleTest, SetValuesFiresTheThreeEventsWithANullProperty)
{
    cTuple3<float> tuple(1, 2, 3);
    cRecorder recorder;
    recorder.listenTo(&tuple);

    const float same[3] = {1, 2, 3};
    // Proposing the current values counts as success without a change, so not even the modifiable
    // pass runs.
    EXPECT_TRUE(tuple.setValues(same, 3));
    EXPECT_TRUE(recorder.log.empty());

    const float next[5] = {1, 7, 3, 100, 100};
    EXPECT_TRUE(tuple.setValues(next, 5));
    EXPECT_EQ(valuesOf<float>(tuple), (std::vector<float>{1, 7, 3}));
    // The summaries must hold text taken as each event fired. Built afterwards from the pointers,
    // the first two would show the tuple's new values as the old ones.
    EXPECT_EQ(recorder.summaries(),
              (std::vector<std::string>{"modifiable ( 1.000000, 2.000000, 3.000000 ) -> ( 1.000000, 7.000000, 3.000000 )",
                                        "vetoable ( 1.000000, 2.000000, 3.000000 ) -> ( 1.000000, 7.000000, 3.000000 )",
                                        "property ( 1.000000, 2.000000, 3.000000 ) -> ( 1.000000, 7.000000, 3.000000 )"}));
    for (const auto& r : recorder.log) {
        EXPECT_EQ(r.property, nullptr);
        EXPECT_EQ(r.source, &tuple);
    }
    // Before the change the tuple itself is the old value; after it, a separate scratch of
    // the tuple's own class holds the old values and the tuple is the new value.
    EXPECT_EQ(recorder.log[0].oldValue, &tuple);
    EXPECT_EQ(recorder.log[1].oldValue, &tuple);
    EXPECT_EQ(recorder.log[2].newValue, &tuple);
    EXPECT_NE(recorder.log[2].oldValue, &tuple);
    // One scratch object plays two roles: it carries the proposal {1, 7, 3} in the first event and
    // the old {1, 2, 3} in the last. A listener that keeps the pointer will therefore see its
    // contents change.
    EXPECT_EQ(recorder.log[2].oldValue, recorder.log[0].newValue);
    EXPECT_TRUE(recorder.log[2].oldValue->isInstanceOf(cTuple3<float>::ZEB_CLASS));
}

TEST_F(TupleTest, SetValuesWithFewerValuesComparesAndChangesOnlyThose)
{
    cPoint3<int> point(1, 2, 3);
    cRecorder recorder;
    recorder.listenTo(&point);
    // Matches the first two components; the missing third one must not be taken for a difference.
    const int firstTwo[2] = {1, 2};
    EXPECT_TRUE(point.setValues(firstTwo, 2));
    EXPECT_TRUE(recorder.log.empty());
    const int changed[2] = {8, 9};
    EXPECT_TRUE(point.setValues(changed, 2));
    EXPECT_EQ(valuesOf<int>(point), (std::vector<int>{8, 9, 3}));
    ASSERT_EQ(recorder.log.size(), 3u);
    // The old value is a complete tuple, including the third component that was not part of the
    // call.
    EXPECT_EQ(recorder.log[2].oldText, "( 1, 2, 3 )");
    // The scratch is of the tuple's own class.
    EXPECT_EQ(recorder.log[2].oldValue->getClass(), cPoint3<int>::ZEB_CLASS);
}

// A veto comes after the modifiable pass and before anything is stored, so the call answers false,
// the values stay and no property event follows. The two vetoable events are one for each attempt.
TEST_F(TupleTest, VetoLeavesTheTupleUnchanged)
{
    cTuple2<int> tuple(1, 2);
    cRecorder recorder;
    recorder.listenTo(&tuple);
    recorder.veto = true;
    const int next[2] = {3, 4};
    EXPECT_FALSE(tuple.setValues(next, 2));
    EXPECT_FALSE(tuple.setValue(0, 9));
    EXPECT_EQ(valuesOf<int>(tuple), (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder.count("property"), 0);
    EXPECT_EQ(recorder.count("vetoable"), 2);
}

TEST_F(TupleTest, ModifiedProposalIsStoredAndAnnouncedButAnswersFalse)
{
    cTuple2<int> tuple(1, 2);
    cRecorder recorder;
    recorder.listenTo(&tuple);
    // The callback returns true when it changed the proposal, which causes another pass. Here y =
    // 50 is cut to 10 and reported; in the second pass 10 > 10 is false, so the proposal settles.
    recorder.modify = [](cModifiableChangeEvent* event) {
        auto* proposed = dynamic_cast<cTuple2<int>*>(event->getNewValue());
        if (proposed->y > 10) {
            proposed->setValue(1, 10);
            return true;
        }
        return false;
    };
    const int next[2] = {5, 50};
    // False means that the requested values were not stored as given, not that nothing changed:
    // {5, 50} was asked for and {5, 10} is stored. Callers have to read the tuple to learn the
    // outcome.
    EXPECT_FALSE(tuple.setValues(next, 2));
    EXPECT_EQ(valuesOf<int>(tuple), (std::vector<int>{5, 10}));
    // The modifiable pass repeats until nobody changes the proposal.
    EXPECT_EQ(recorder.kinds(), (std::vector<std::string>{"modifiable", "modifiable", "vetoable", "property"}));
    EXPECT_EQ(recorder.log.back().oldText, "( 1, 2 )");
    EXPECT_EQ(recorder.log.back().newText, "( 5, 10 )");
}

TEST_F(TupleTest, ProposalAdjustedBackToTheCurrentValuesStoresNothing)
{
    cTuple2<float> tuple(1, 2);
    cRecorder recorder;
    recorder.listenTo(&tuple);
    // Writes the current values back into the proposal. The equality test ends the repetition: the
    // first pass restores {1, 2} and returns true, the second finds nothing to do and returns
    // false. Returning true each time would keep the modifiable pass going.
    recorder.modify = [&tuple](cModifiableChangeEvent* event) {
        auto* proposed = dynamic_cast<cTuple2<float>*>(event->getNewValue());
        if (proposed->equalsTuple(&tuple))
            return false;
        proposed->setValues(tuple.getValues(), 2);
        return true;
    };
    const float next[2] = {3, 4};
    EXPECT_FALSE(tuple.setValues(next, 2));
    EXPECT_FALSE(tuple.setValue(1, 8));
    EXPECT_EQ(valuesOf<float>(tuple), (std::vector<float>{1, 2}));
    // Once the proposal equals the current values there is nothing left to veto or announce, so
    // both later passes are skipped.
    EXPECT_EQ(recorder.count("vetoable"), 0);
    EXPECT_EQ(recorder.count("property"), 0);
}

// Writes one component at a time and expects its own property in all three events, for a plain
// tuple, a dimension and an inset, which uses the property inherited from cTuple4.
TEST_F(TupleTest, SetValueUsesTheComponentProperty)
{
    struct sCase
    {
        const char* name;
        cTuple<int>* tuple;
        int index;
        const cProperty* property;
    };
    auto* tuple = new cTuple3<int>(1, 2, 3);
    auto* dimension = new cDimension2<int>(4, 5);
    auto* inset = new cInset<int>(1, 1, 1, 1);
    const sCase cases[] = {
        {"tuple y", tuple, 1, cTuple3<int>::Y_PROPERTY},
        {"tuple z", tuple, 2, cTuple3<int>::Z_PROPERTY},
        {"dimension height", dimension, 1, cDimension2<int>::HEIGHT_PROPERTY},
        {"dimension width", dimension, 0, cDimension2<int>::WIDTH_PROPERTY},
        {"inset w", inset, 3, cTuple4<int>::W_PROPERTY},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cRecorder recorder;
        recorder.listenTo(c.tuple);
        // Read afresh for each row, because rows share objects and earlier rows have already
        // changed them. Adding 10 guarantees a real change.
        const int before = c.tuple->getValues()[c.index];
        EXPECT_TRUE(c.tuple->setValue(c.index, before + 10));
        EXPECT_EQ(c.tuple->getValues()[c.index], before + 10);
        // Has to stop the test on failure, since the third log entry is read below.
        ASSERT_EQ(recorder.kinds(), (std::vector<std::string>{"modifiable", "vetoable", "property"}));
        for (const auto& r : recorder.log)
            EXPECT_EQ(r.property, c.property);
        // The old value holds the old component, the rest equal.
        const auto* old = dynamic_cast<const cTuple<int>*>(recorder.log[2].oldValue);
        ASSERT_NE(old, nullptr);
        EXPECT_EQ(old->getValues()[c.index], before);
        EXPECT_EQ(recorder.log[2].newValue, c.tuple);
        // Equal value: nothing.
        recorder.log.clear();
        EXPECT_TRUE(c.tuple->setValue(c.index, before + 10));
        EXPECT_TRUE(recorder.log.empty());
        // The recorder dies at the end of this iteration while the tuple lives on and may serve
        // the next row, so it must be detached or the tuple would be left with a dangling
        // listener.
        recorder.stopListening(c.tuple);
    }
}

// A tuple of two accepts the indexes 0 and 1. The refusal is reported by the return value, and
// both components stay as they were.
TEST_F(TupleTest, SetValueRefusesIndexesOutsideTheTuple)
{
    cTuple2<float> tuple(1, 2);
    EXPECT_FALSE(tuple.setValue(-1, 5));
    EXPECT_FALSE(tuple.setValue(2, 5));
    EXPECT_EQ(valuesOf<float>(tuple), (std::vector<float>{1, 2}));
}

// NaN is unequal to itself, so a proposal with the very same NaN is still treated as a change.
// This differs from equalsTuple, which compares bytes and finds such tuples equal.
TEST_F(TupleTest, NaNProposalsAlwaysCountAsAChange)
{
    cTuple2<float> tuple(std::nanf(""), 1);
    cRecorder recorder;
    recorder.listenTo(&tuple);
    // The second component is equal to the stored one, so the NaN alone must cause the event.
    const float same[2] = {tuple.x, 1};
    EXPECT_TRUE(tuple.setValues(same, 2));
    EXPECT_EQ(recorder.count("property"), 1);
    EXPECT_TRUE(tuple.setValue(0, std::nanf("")));
    EXPECT_EQ(recorder.count("property"), 2);
}

TEST_F(TupleTest, PropertyValuesAreDetachedNumbers)
{
    cTuple3<float> tuple(1.5f, 2, 3);
    auto* number = dynamic_cast<cNumber<float>*>(tuple.getPropertyValue(cTuple3<float>::X_PROPERTY));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->get(), 1.5f);
    // Writing to the returned number must not reach the tuple; changes go through the tuple's own
    // setters, where listeners can see them.
    number->set(9);
    EXPECT_EQ(tuple.x, 1.5f);
    // Each call hands out a new number, so callers cannot compare property values by pointer.
    EXPECT_NE(tuple.getPropertyValue(cTuple3<float>::X_PROPERTY), number);
    EXPECT_EQ(tuple.getPropertyValue(cTuple3<int>::X_PROPERTY), nullptr);
    EXPECT_EQ(tuple.getPropertyValue(nullptr), nullptr);

    cColor3<unsigned char> color(1, 2, 3);
    // The number has the component type of the tuple, here unsigned char, so a cast to
    // cNumber<int> would yield null.
    auto* byte = dynamic_cast<cNumber<unsigned char>*>(color.getPropertyValue(cTuple3<unsigned char>::Z_PROPERTY));
    ASSERT_NE(byte, nullptr);
    EXPECT_EQ(byte->get(), 3);
}

TEST_F(TupleTest, SetPropertyValueTakesNumbersOfTheComponentType)
{
    cDimension2<int> dimension(1, 2);
    cRecorder recorder;
    recorder.listenTo(&dimension);
    // Takes the same event path as setValue, with the property of the component that was set.
    EXPECT_TRUE(dimension.setPropertyValue(cDimension2<int>::HEIGHT_PROPERTY, new cNumber<int>(7)));
    EXPECT_EQ(dimension.y, 7);
    ASSERT_EQ(recorder.log.size(), 3u);
    EXPECT_EQ(recorder.log[2].property, cDimension2<int>::HEIGHT_PROPERTY);

    struct sCase
    {
        const char* name;
        const cProperty* property;
        zebCore::cObject* value;
    };
    // Numbers are not converted, so a cNumber<float> is refused by an int tuple. The x property of
    // cTuple2 is refused as well: a dimension answers to the name "x", but not to another class's
    // property object.
    const sCase refused[] = {
        {"number of another type", cDimension2<int>::WIDTH_PROPERTY, new cNumber<float>(3)},
        {"null value", cDimension2<int>::WIDTH_PROPERTY, nullptr},
        {"foreign property", cTuple2<int>::X_PROPERTY, new cNumber<int>(3)},
        {"null property", nullptr, new cNumber<int>(3)},
        {"not a number", cDimension2<int>::WIDTH_PROPERTY, new cTuple2<int>(3, 3)},
    };
    for (const sCase& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(dimension.setPropertyValue(c.property, c.value));
        EXPECT_EQ(valuesOf<int>(dimension), (std::vector<int>{1, 7}));
    }
    // Set after the refusal rows, so those cannot be explained by a veto. Here property and type
    // are right, and the listener alone is the reason for the false.
    recorder.veto = true;
    EXPECT_FALSE(dimension.setPropertyValue(cDimension2<int>::WIDTH_PROPERTY, new cNumber<int>(3)));
    EXPECT_EQ(dimension.x, 1);
}

// Comparing bytes departs from float comparison in two cases: 0.0 and -0.0 differ in their sign
// bit and are unequal, while two NaNs with the same bits are equal.
TEST_F(TupleTest, EqualityIsByteForByteWithinOneComponentType)
{
    struct sCase
    {
        const char* name;
        std::vector<float> a;
        std::vector<float> b;
        bool equal;
    };
    const float nan = std::nanf("");
    const sCase cases[] = {
        {"same", {0, 1}, {0, 1}, true},
        {"different", {0, 1}, {0, 2}, false},
        {"negative zero", {0.0f, 1}, {-0.0f, 1}, false},
        {"same NaN bits", {nan, 1}, {nan, 1}, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cTuple2<float> a(c.a[0], c.a[1]);
        // Deliberately another class than a: with the same component type and size, the class
        // plays no part in equalsTuple.
        cPoint2<float> b(c.b[0], c.b[1]);
        EXPECT_EQ(a.equalsTuple(&b), c.equal);
        EXPECT_EQ(b.equalsTuple(&a), c.equal);
        EXPECT_EQ(a.equalsObject(&b), c.equal);
    }
    cTuple2<float> two(1, 2);
    // Starts with the same two values as the shorter tuple, so the size has to be what tells them
    // apart, in either direction.
    cTuple3<float> three(1, 2, 0);
    EXPECT_FALSE(two.equalsTuple(&three));
    EXPECT_FALSE(three.equalsTuple(&two));
    EXPECT_FALSE(two.equalsTuple(nullptr));

    // Another component type or another kind of object: identity.
    cTuple2<int> ints(1, 2);
    // The numbers are the same, but the component types differ, so equalsObject falls back to
    // identity.
    EXPECT_FALSE(two.equalsObject(&ints));
    EXPECT_TRUE(two.equalsObject(&two));
    EXPECT_FALSE(two.equalsObject(nullptr));
    cNumber<float> number(1);
    EXPECT_FALSE(two.equalsObject(&number));
    // equals stays identity.
    cTuple2<float> same(1, 2);
    // These two hold equal values and would pass equalsTuple; equals still tells them apart
    // because they are different objects.
    EXPECT_FALSE(two.equals(&same));
    EXPECT_TRUE(two.equals(&two));
}

// Bytes must print as numbers, not characters. Floats have six decimals and no exponent, so 1e6
// appears as 1000000.000000, and a negative zero keeps its sign.
TEST_F(TupleTest, TextForms)
{
    struct sCase
    {
        const char* name;
        const zebCore::cObject* tuple;
        std::string text;
    };
    cColor4<unsigned char> red(255, 0, 0, 255);
    cTuple2<float> floats(1.5f, -2);
    cTuple3<int> ints(-1, 0, 7);
    cDimension3<float> dimension(0.1f, 1e6f, -0.0f);
    cInset<int> inset(1, 2, 3, 4);
    const sCase cases[] = {
        {"byte colour", &red, "( 255, 0, 0, 255 )"},
        {"floats", &floats, "( 1.500000, -2.000000 )"},
        {"ints", &ints, "( -1, 0, 7 )"},
        {"dimension", &dimension, "( 0.100000, 1000000.000000, -0.000000 )"},
        {"inset", &inset, "( 1, 2, 3, 4 )"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.tuple->toString().toStdString(), c.text);
    }
}

// Stores the product in the left operand. For {2, 3, 4} and {5, 6, 7} it is 3*7 - 4*6 = -3, 4*5 -
// 2*7 = 6 and 2*6 - 3*5 = -3; each component needs the old values of the others, so they must not
// be overwritten while computing.
TEST_F(TupleTest, CrossProduct)
{
    struct sCase
    {
        float a[3];
        float b[3];
        float expected[3];
    };
    const sCase cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{2, 3, 4}, {5, 6, 7}, {-3, 6, -3}},
        {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},
    };
    for (const sCase& c : cases) {
        cVector3<float> a(c.a[0], c.a[1], c.a[2]);
        const cVector3<float> b(c.b[0], c.b[1], c.b[2]);
        EXPECT_TRUE(a.cross(b));
        // Small whole numbers are exact in float, so no tolerance is needed here or for the zero
        // products below. Parallel operands, as in the last row, give the zero vector.
        EXPECT_EQ(valuesOf<float>(a), (std::vector<float>{c.expected[0], c.expected[1], c.expected[2]}));
        // Independent check: the result is orthogonal to both operands.
        EXPECT_EQ(a.x * c.a[0] + a.y * c.a[1] + a.z * c.a[2], 0.0f);
        EXPECT_EQ(a.x * b.x + a.y * b.y + a.z * b.z, 0.0f);
    }
    cVector3<float> v(1, 0, 0);
    cRecorder recorder;
    recorder.listenTo(&v);
    // The product is stored as one observed change. Vetoed, cross answers false and leaves {1, 0,
    // 0}; allowed, it gives {0, 0, 1} with a single property event although two components change.
    recorder.veto = true;
    EXPECT_FALSE(v.cross(cVector3<float>(0, 1, 0)));
    EXPECT_EQ(valuesOf<float>(v), (std::vector<float>{1, 0, 0}));
    recorder.veto = false;
    EXPECT_TRUE(v.cross(cVector3<float>(0, 1, 0)));
    EXPECT_EQ(recorder.count("property"), 1);
    EXPECT_EQ(recorder.log.back().property, nullptr);
}

// Byte colours are packed with the first component in the lowest byte: 0x12, 0x34, 0x56 become
// 0x563412. A fourth component fills the top byte, so 255 there makes the int negative. Float and
// int colours are expected to hash to 0.
TEST_F(TupleTest, ColourHashes)
{
    struct sCase
    {
        const char* name;
        int hash;
        int expected;
    };
    const sCase cases[] = {
        {"byte rgb", cColor3<unsigned char>(0x12, 0x34, 0x56).hashCode(), 0x563412},
        {"byte rgba", cColor4<unsigned char>(0x12, 0x34, 0x56, 0x78).hashCode(), 0x78563412},
        {"byte rgba high alpha", cColor4<unsigned char>(1, 0, 0, 255).hashCode(), static_cast<int>(0xff000001u)},
        {"float rgb", cColor3<float>(0.5f, 0.25f, 1).hashCode(), 0},
        {"int rgb", cColor3<int>(10, 20, 30).hashCode(), 0},
        {"float rgba", cColor4<float>(0.5f, 0.25f, 1, 1).hashCode(), 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.hash, c.expected);
    }
    EXPECT_EQ(cColor4<unsigned char>(9, 8, 7, 6).hashCode(), cColor4<unsigned char>(9, 8, 7, 6).hashCode());
    EXPECT_NE(cColor4<unsigned char>(9, 8, 7, 6).hashCode(), cColor4<unsigned char>(9, 8, 7, 5).hashCode());
}

// Byte colours are values: equal components make equal keys, consistent with their hash, so a
// hash map finds an entry under any equal colour; other colours keep identity.
TEST_F(TupleTest, ByteColoursAreEqualByTheirBytes)
{
    struct sCase
    {
        const char* name;
        const zebCore::cObject* a;
        const zebCore::cObject* b;
        bool equal;
    };
    // Each differing colour differs in its last component, so a comparison that stopped one byte
    // early would be caught.
    const cColor3<unsigned char> rgb(1, 2, 3), sameRgb(1, 2, 3), otherRgb(1, 2, 4);
    const cColor4<unsigned char> rgba(1, 2, 3, 4), sameRgba(1, 2, 3, 4), otherRgba(1, 2, 3, 5);
    // Has the same three bytes as rgb but is not a colour, and must compare unequal in both
    // directions.
    const cTuple3<unsigned char> plain(1, 2, 3);
    const cColor3<float> floats(1, 2, 3), sameFloats(1, 2, 3);
    const sCase cases[] = {
        {"rgb same bytes", &rgb, &sameRgb, true},
        {"rgb other bytes", &rgb, &otherRgb, false},
        {"rgba same bytes", &rgba, &sameRgba, true},
        {"rgba other alpha", &rgba, &otherRgba, false},
        {"rgb and rgba", &rgb, &rgba, false},
        {"rgb and a plain tuple", &rgb, &plain, false},
        {"float colours by identity", &floats, &sameFloats, false},
        {"float colour itself", &floats, &floats, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->equals(c.b), c.equal);
        EXPECT_EQ(c.b->equals(c.a), c.equal);
        // The overload for the base type has to agree with the other one; otherwise the answer
        // would depend on the static type of the argument.
        EXPECT_EQ(c.a->equals(static_cast<const zebCore::cObjectBase*>(c.b)), c.equal);
        if (c.equal) {
            // A hash map relies on this: equal keys with different hashes could land in different
            // buckets and not be found.
            EXPECT_EQ(c.a->hashCode(), c.b->hashCode());
        }
    }
    // The cast selects one overload; a bare nullptr would fit both pointer types.
    EXPECT_FALSE(rgb.equals(static_cast<const zebCore::cObject*>(nullptr)));

    zebTypes::tPointer<zebCore::cHashMap<cColor3<unsigned char>*, zebCore::cNumber<int>*>> map(
        new zebCore::cHashMap<cColor3<unsigned char>*, zebCore::cNumber<int>*>(8, 0.75f));
    zebTypes::tPointer<cColor3<unsigned char>> key(new cColor3<unsigned char>(10, 20, 30));
    zebTypes::tPointer<zebCore::cNumber<int>> value(new zebCore::cNumber<int>(7));
    map->put(key.get(), value.get());
    // A different object with the same bytes as the key. Finding the entry through it needs equal
    // hashes and an equals that looks at the bytes.
    zebTypes::tPointer<cColor3<unsigned char>> probe(new cColor3<unsigned char>(10, 20, 30));
    EXPECT_EQ(map->get(probe.get()), value.get());
    zebTypes::tPointer<cColor3<unsigned char>> other(new cColor3<unsigned char>(10, 20, 31));
    EXPECT_EQ(map->get(other.get()), nullptr);
}

// The fourth component is 1 in all three constants. The class check makes sure that these static
// objects also report the colour's own class record.
TEST_F(TupleTest, ColourConstants)
{
    EXPECT_EQ(valuesOf<float>(cColor4<float>::ZEB_RED), (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(valuesOf<float>(cColor4<float>::ZEB_GREEN), (std::vector<float>{0, 1, 0, 1}));
    EXPECT_EQ(valuesOf<float>(cColor4<float>::ZEB_BLUE), (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ(cColor4<float>::ZEB_RED.getClass(), cColor4<float>::ZEB_CLASS);
}

// Copies as many components as both tuples have: four into two gives {1, 2}, two into four gives
// {1, 2, 0, 0}. Source and target may be of different classes if their component type matches.
TEST_F(TupleTest, AssignUsesTheSmallerSize)
{
    struct sCase
    {
        const char* name;
        cTuple<int>* target;
        const cTuple<int>* source;
        std::vector<int> expected;
    };
    const sCase cases[] = {
        {"longer source", new cTuple2<int>(0, 0), new cTuple4<int>(1, 2, 3, 4), {1, 2}},
        {"shorter source", new cTuple4<int>(0, 0, 0, 0), new cPoint2<int>(1, 2), {1, 2, 0, 0}},
        {"same size", new cDimension3<int>(0, 0, 0), new cPoint3<int>(7, 8, 9), {7, 8, 9}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cRecorder recorder;
        recorder.listenTo(c.target);
        EXPECT_TRUE(c.target->assign(c.source));
        EXPECT_EQ(valuesOf<int>(*c.target), c.expected);
        // However many components are copied, listeners are told once.
        EXPECT_EQ(recorder.count("property"), 1);
        recorder.stopListening(c.target);
    }
    cTuple2<int> tuple(1, 2);
    EXPECT_FALSE(tuple.assign(nullptr));
}

// One listener of a single kind is enough for a true answer. Each kind is removed before the next
// is added, so an earlier registration cannot account for the result.
TEST_F(TupleTest, HasChangeListenersCountsAllThreeKinds)
{
    cTuple2<int> tuple;
    EXPECT_FALSE(tuple.hasChangeListeners());
    cRecorder recorder;
    tuple.addVetoableChangeListener(&recorder);
    EXPECT_TRUE(tuple.hasChangeListeners());
    tuple.removeVetoableChangeListener(&recorder);
    tuple.addModifiableChangeListener(&recorder);
    EXPECT_TRUE(tuple.hasChangeListeners());
    tuple.removeModifiableChangeListener(&recorder);
    EXPECT_FALSE(tuple.hasChangeListeners());
}
