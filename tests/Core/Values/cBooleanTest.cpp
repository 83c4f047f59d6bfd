/*
 * Checks the observable two-state and three-state boolean values: the events they fire, the text
 * they read and write, and their entries in the class registry. Most tests attach a recorder to a
 * value, change the value, and compare the recorded entries with the expected kind, old value and
 * new value. The old and new values are asymmetric: a vetoable event carries the live object as
 * the old value and a shared constant as the new one, and a property event carries them the other
 * way round. The last test watches the typed valueChanging and valueChanged signals instead of a
 * recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"

#include "Core/support/ChangeRecorder.h"

using namespace zebCore;
using namespace changeRecord;

namespace {

using BooleanTest = cChangeTest;

// Brings a constant to the base pointer type that the recorder and getObject() are compared with,
// so EXPECT_EQ sees two plain pointers. The parameter type also makes a smart pointer such as
// ZEB_TRUE convert to a raw one on the way in.
const cObject* asObject(const cBoolean* b)
{
    return b;
}

// Also takes the raw pointers that the three-state case tables store.
const cObject* asObject(const cIndeterminateBoolean* b)
{
    return b;
}

} // namespace

// --- cBoolean -----------------------------------------------------------------------------

TEST_F(BooleanTest, SetFiresVetoableThenPropertyChangeWithTheConstants)
{
    // "self" stands for the boolean itself in the expected events.
    const cObject* self = reinterpret_cast<const cObject*>(1);
    // kinds, olds and news run in parallel: entry i of each describes the i-th event that set()
    // must fire, so the three lists need the same length. Empty lists mean that nothing may fire.
    struct sCase
    {
        const char* name;
        bool initial;
        bool value;
        bool veto;
        bool result;
        std::vector<std::string> kinds;
        std::vector<const cObject*> olds;
        std::vector<const cObject*> news;
    };
    // Setting the value already held returns true although no event fires, so the result tells
    // whether the flag now holds the requested value, not whether it changed. In the vetoed case
    // the property event is missing, and the recorder that refused gets no cancellation of its
    // own.
    const sCase cases[] = {
        {"equal false", false, false, false, true, {}, {}, {}},
        {"equal true", true, true, true, true, {}, {}, {}},
        {"false to true", false, true, false, true, {"vetoable", "property"}, {self, cBoolean::ZEB_FALSE},
         {cBoolean::ZEB_TRUE, self}},
        {"true to false", true, false, false, true, {"vetoable", "property"}, {self, cBoolean::ZEB_TRUE},
         {cBoolean::ZEB_FALSE, self}},
        {"vetoed", false, true, true, false, {"vetoable"}, {self}, {cBoolean::ZEB_TRUE}},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The log belongs to the fixture and is shared by all cases; without this the entries of
        // earlier cases would spoil the size and the indexes below.
        log.clear();
        cBoolean flag(test.initial);
        cRecorder recorder(&log);
        recorder.listenTo(&flag);
        recorder.mVeto = test.veto;
        // Counted after the flag and the recorder exist, so that the difference shows what set()
        // alone adds: 2 for an accepted change, 1 for a vetoed one, 0 for an equal value.
        const int before = pooled();
        EXPECT_EQ(flag.set(test.value), test.result);
        EXPECT_EQ(flag.get(), test.result ? test.value : test.initial);
        // No value object is made: only the events themselves.
        EXPECT_EQ(pooled() - before, static_cast<int>(test.kinds.size()));
        // An assertion that stops the test, because the loop below uses indexes of the log to read
        // the three expected lists.
        ASSERT_EQ(log.size(), test.kinds.size());
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].kind, test.kinds[i]);
            EXPECT_EQ(log[i].property, cBoolean::VALUE_PROPERTY);
            // The address behind self is just a marker and is compared but not dereferenced. The
            // table is filled before any flag exists, so the marker is replaced by the address of
            // this case's flag here.
            EXPECT_EQ(log[i].oldValue, test.olds[i] == self ? &flag : test.olds[i]);
            EXPECT_EQ(log[i].newValue, test.news[i] == self ? &flag : test.news[i]);
        }
    }
}

// A flag made without an argument starts as false, so toggle() must report the same pair of events
// as set(true).
TEST_F(BooleanTest, ToggleOnFalseFiresOneVetoableAndOnePropertyChange)
{
    cBoolean flag;
    cRecorder recorder(&log);
    recorder.listenTo(&flag);
    EXPECT_TRUE(flag.toggle());
    EXPECT_TRUE(flag.get());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, "vetoable");
    EXPECT_EQ(log[0].oldValue, &flag);
    EXPECT_EQ(log[0].newValue, asObject(cBoolean::ZEB_TRUE));
    EXPECT_EQ(log[1].kind, "property");
    EXPECT_EQ(log[1].oldValue, asObject(cBoolean::ZEB_FALSE));
    EXPECT_EQ(log[1].newValue, &flag);

    // toggle() asks the listeners just as set() does: when refused it returns false and the flag
    // stays true.
    recorder.mVeto = true;
    EXPECT_FALSE(flag.toggle());
    EXPECT_TRUE(flag.get());
}

// Listeners are asked in the order in which they were added. The first has already agreed when the
// second refuses, so it gets a cancellation after its vetoable event; the one that refused does
// not.
TEST_F(BooleanTest, VetoTellsEarlierListenersOfTheCancellation)
{
    std::vector<sRecord> firstLog;
    cBoolean flag;
    // Separate logs show which listener was told what.
    cRecorder first(&firstLog), second(&log);
    first.listenTo(&flag);
    second.listenTo(&flag);
    second.mVeto = true;
    EXPECT_FALSE(flag.set(true));
    EXPECT_FALSE(flag.get());
    ASSERT_EQ(firstLog.size(), 2u);
    EXPECT_EQ(firstLog[0].kind, "vetoable");
    EXPECT_EQ(firstLog[1].kind, "cancelled");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, "vetoable");
}

// The whole text must be the word: a leading blank or an extra letter gives false. A caller can't
// tell unreadable text from "false", since both give the same answer.
TEST_F(BooleanTest, ParseAcceptsOnlyTrueInAnyCase)
{
    struct sCase
    {
        const char* text;
        bool value;
    };
    const sCase cases[] = {{"true", true},   {"TRUE", true},  {"tRuE", true}, {"yes", false}, {"1", false},
                           {"", false},      {" true", false}, {"truex", false}, {"false", false}};
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(cBoolean::parse(cString(test.text)), test.value);
        cBoolean* made = cBoolean::valueOf(cString(test.text));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->get(), test.value);
        // valueOf() must make a new counted object and not hand out a constant. A boolean can be
        // changed with set(), so a caller holding the shared ZEB_TRUE would change it for every
        // other user.
        EXPECT_TRUE(made->isCounted());
        EXPECT_NE(made, cBoolean::ZEB_TRUE.get());
        EXPECT_NE(made, cBoolean::ZEB_FALSE.get());
    }
    // Equal text still gives two separate objects, for the same reason.
    EXPECT_NE(cBoolean::valueOf(cString("true")), cBoolean::valueOf(cString("true")));
}

TEST_F(BooleanTest, TextHashAndSerializedForm)
{
    cBoolean yes(true), no(false);
    EXPECT_EQ(yes.toString().toStdString(), "true");
    EXPECT_EQ(no.toString().toStdString(), "false");
    EXPECT_EQ(yes.hashCode(), 1);
    EXPECT_EQ(no.hashCode(), 0);
    EXPECT_EQ(yes.toSerializedString().toStdString(), "true");

    // The recorder is added for property changes alone, so each real change leaves one entry:
    // "True" turns the flag on and "nonsense" turns it off, which makes 2.
    cRecorder recorder(&log);
    no.addPropertyChangeListener(&recorder);
    no.fromSerializedString(cString("True"));
    EXPECT_TRUE(no.get());
    // Unreadable text is not ignored: it reads as false and overwrites the value held.
    no.fromSerializedString(cString("nonsense"));
    EXPECT_FALSE(no.get());
    EXPECT_EQ(log.size(), 2u);
}

// Equality by value stays within one class. The three-state boolean in state 1 and the number 1
// both look like true, but neither equals it.
TEST_F(BooleanTest, EqualsObjectComparesValuesOfBooleansOnly)
{
    cBoolean a(true), b(true), c(false);
    cIndeterminateBoolean i(1);
    cNumber<int> one(1);
    EXPECT_TRUE(a.equalsObject(&b));
    EXPECT_TRUE(a.equalsObject(&a));
    EXPECT_FALSE(a.equalsObject(&c));
    EXPECT_FALSE(a.equalsObject(&i));
    EXPECT_FALSE(a.equalsObject(&one));
    EXPECT_FALSE(a.equalsObject(nullptr));
    EXPECT_TRUE(a.equalsObject(cBoolean::ZEB_TRUE));
    EXPECT_FALSE(a.equals(&b)); // object equality stays identity
}

TEST_F(BooleanTest, PropertyReflection)
{
    cBoolean flag;
    // The flag is its own property value, so the answer is the flag's address and not a copy or a
    // constant.
    EXPECT_EQ(flag.getPropertyValue(cBoolean::VALUE_PROPERTY), &flag);
    // Both boolean classes name their property "value", but the lookup goes by the property
    // object, so the one of the other class finds nothing.
    EXPECT_EQ(flag.getPropertyValue(cIndeterminateBoolean::VALUE_PROPERTY), nullptr);
    EXPECT_EQ(flag.getPropertyValue(nullptr), nullptr);

    cBoolean yes(true);
    cIndeterminateBoolean otherKind(1);
    cNumber<int> one(1);
    struct sCase
    {
        const char* name;
        const cProperty* property;
        cObject* value;
        bool result;
        bool stored;
    };
    // All cases work on the same flag. The refused ones come first, while the flag is still false;
    // after the last case it holds true, and the check after the loop relies on that.
    const sCase cases[] = {
        {"null", cBoolean::VALUE_PROPERTY, nullptr, false, false},
        {"an indeterminate boolean", cBoolean::VALUE_PROPERTY, &otherKind, false, false},
        {"a number", cBoolean::VALUE_PROPERTY, &one, false, false},
        {"another property", cIndeterminateBoolean::VALUE_PROPERTY, &yes, false, false},
        {"a boolean", cBoolean::VALUE_PROPERTY, &yes, true, true},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(flag.setPropertyValue(test.property, test.value), test.result);
        EXPECT_EQ(flag.get(), test.stored);
    }
    // A veto must also stop a change made through reflection: the call returns false and the flag
    // keeps true.
    cRecorder recorder(&log);
    recorder.mVeto = true;
    flag.addVetoableChangeListener(&recorder);
    cBoolean no(false);
    EXPECT_FALSE(flag.setPropertyValue(cBoolean::VALUE_PROPERTY, &no));
    EXPECT_TRUE(flag.get());
}

TEST_F(BooleanTest, AssignmentIsObservedAndCopiesHaveNoListeners)
{
    cBoolean flag;
    cRecorder recorder(&log);
    flag.addPropertyChangeListener(&recorder);
    cBoolean yes(true);
    // Assignment changes an object that others may be watching, so it has to go through the events
    // like set().
    flag = yes;
    EXPECT_TRUE(flag.get());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].newValue, &flag);

    // Copy construction takes the value but not the listeners, which registered with the original
    // object.
    cBoolean copy(flag);
    EXPECT_TRUE(copy.get());
    EXPECT_FALSE(copy.hasChangeListeners());
}

TEST_F(BooleanTest, ConstantsAndRegistration)
{
    // The pool is recycled before the retain count is read, so that the count stands for the
    // lasting holders.
    manager->recyclePool();
    EXPECT_FALSE(cBoolean::ZEB_FALSE->get());
    EXPECT_TRUE(cBoolean::ZEB_TRUE->get());
    // Held by the static and by the class's field.
    EXPECT_EQ(cBoolean::ZEB_TRUE->getRetainCount(), 2);
    const cClass* c = cBoolean::ZEB_CLASS;
    ASSERT_NE(c->getField(cStringBase("ZEB_TRUE")), nullptr);
    EXPECT_EQ(c->getField(cStringBase("ZEB_TRUE"))->getObject(), asObject(cBoolean::ZEB_TRUE));
    EXPECT_EQ(c->getField(cStringBase("ZEB_FALSE"))->getObject(), asObject(cBoolean::ZEB_FALSE));
    // Fields are registered under the name of the constant, not under the text it writes.
    EXPECT_EQ(c->getField(cStringBase("true")), nullptr);
    EXPECT_EQ(c->getProperty(cStringBase("value")), cBoolean::VALUE_PROPERTY);
    EXPECT_EQ(cBoolean::VALUE_PROPERTY->getValueClass(), c);
    EXPECT_TRUE(c->isKindOf(cSerializableObject::ZEB_CLASS));
    cObject* made = c->createInstance();
    // Stops the test on a wrong type, because the next line dereferences the result of the same
    // cast.
    ASSERT_NE(dynamic_cast<cBoolean*>(made), nullptr);
    EXPECT_FALSE(dynamic_cast<cBoolean*>(made)->get());
    EXPECT_EQ(cClass::getClassForName("zebCore::cBoolean"), c);
}

// --- cIndeterminateBoolean ----------------------------------------------------------------

TEST_F(BooleanTest, IndeterminateSetUsesTheConstantOfEachState)
{
    using cIB = cIndeterminateBoolean;
    // The old value of the vetoable event and the new value of the property event are the flag
    // itself in every row, so the table holds just the constant on the other side.
    struct sCase
    {
        int initial;
        int state;
        bool veto;
        bool result;
        const cIB* proposed; // new value of the vetoable change; null: nothing fired
        const cIB* previous; // old value of the property change; null: not fired
    };
    // States outside 0 to 2 are stored as given but reported with ZEB_INDETERMINATE. Whether
    // anything fires depends on the number: 5 to 2 is a change, so both events fire, although the
    // same constant stands for either state.
    const sCase cases[] = {
        {0, 0, false, true, nullptr, nullptr},
        {2, 2, false, true, nullptr, nullptr},
        {0, 1, false, true, cIB::ZEB_TRUE, cIB::ZEB_FALSE},
        {1, 2, false, true, cIB::ZEB_INDETERMINATE, cIB::ZEB_TRUE},
        {2, 0, false, true, cIB::ZEB_FALSE, cIB::ZEB_INDETERMINATE},
        {0, 5, false, true, cIB::ZEB_INDETERMINATE, cIB::ZEB_FALSE},
        {5, 2, false, true, cIB::ZEB_INDETERMINATE, cIB::ZEB_INDETERMINATE},
        {1, 0, true, false, cIB::ZEB_FALSE, nullptr},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.initial) + " to " + std::to_string(test.state));
        log.clear();
        cIB flag(test.initial);
        cRecorder recorder(&log);
        recorder.listenTo(&flag);
        recorder.mVeto = test.veto;
        EXPECT_EQ(flag.set(test.state), test.result);
        EXPECT_EQ(flag.get(), test.result ? test.state : test.initial);
        // An accepted change gives 1 + 1, a vetoed one 1 + 0, and an unchanged state 0 + 0.
        size_t expected = (test.proposed ? 1 : 0) + (test.previous ? 1 : 0);
        ASSERT_EQ(log.size(), expected);
        if (test.proposed) {
            EXPECT_EQ(log[0].kind, "vetoable");
            EXPECT_EQ(log[0].property, cIB::VALUE_PROPERTY);
            EXPECT_EQ(log[0].oldValue, &flag);
            EXPECT_EQ(log[0].newValue, asObject(test.proposed));
        }
        if (test.previous) {
            EXPECT_EQ(log[1].kind, "property");
            EXPECT_EQ(log[1].oldValue, asObject(test.previous));
            EXPECT_EQ(log[1].newValue, &flag);
        }
    }
}

TEST_F(BooleanTest, IndeterminateParseAndText)
{
    struct sParse
    {
        const char* text;
        int state;
    };
    // Unknown text gives 0, not the indeterminate state, and digits are not read as states: "2"
    // gives 0 as well.
    const sParse parses[] = {{"true", 1},          {"TRUE", 1}, {"Indeterminate", 2}, {"INDETERMINATE", 2},
                             {"false", 0},         {"maybe", 0}, {"", 0},             {"2", 0}};
    for (const sParse& test : parses) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(cIndeterminateBoolean::parse(cString(test.text)), test.state);
        cIndeterminateBoolean* made = cIndeterminateBoolean::valueOf(cString(test.text));
        EXPECT_EQ(made->get(), test.state);
        EXPECT_TRUE(made->isCounted());
    }

    struct sText
    {
        int state;
        const char* text;
        bool isTrue, isFalse, isIndeterminate;
    };
    // 5 and -1 are written as "indeterminate", yet isIndeterminate() is true for 2 alone, so all
    // three questions answer false for them. A trip through text is therefore not exact: 5 is
    // written as "indeterminate" and read back as 2.
    const sText texts[] = {{0, "false", false, true, false},
                           {1, "true", true, false, false},
                           {2, "indeterminate", false, false, true},
                           {5, "indeterminate", false, false, false},
                           {-1, "indeterminate", false, false, false}};
    for (const sText& test : texts) {
        SCOPED_TRACE(test.state);
        cIndeterminateBoolean flag(test.state);
        EXPECT_EQ(flag.toString().toStdString(), test.text);
        EXPECT_EQ(flag.toSerializedString().toStdString(), test.text);
        EXPECT_EQ(flag.isTrue(), test.isTrue);
        EXPECT_EQ(flag.isFalse(), test.isFalse);
        EXPECT_EQ(flag.isIndeterminate(), test.isIndeterminate);
    }

    cIndeterminateBoolean flag;
    flag.fromSerializedString(cString("Indeterminate"));
    EXPECT_EQ(flag.get(), 2);
    // The bool values true and false must land on states 1 and 0.
    EXPECT_EQ(cIndeterminateBoolean(true).get(), 1);
    EXPECT_EQ(cIndeterminateBoolean(false).get(), 0);
    EXPECT_EQ(cIndeterminateBoolean().get(), 0);
    EXPECT_EQ(cIndeterminateBoolean(flag).get(), 2);
}

TEST_F(BooleanTest, IndeterminateEqualityAndReflection)
{
    cIndeterminateBoolean a(2), b(2), c(1);
    cBoolean yes(true);
    EXPECT_TRUE(a.equalsObject(&b));
    EXPECT_FALSE(a.equalsObject(&c));
    // State 1 and a two-state true stay unequal from this side too, which keeps equalsObject()
    // symmetric.
    EXPECT_FALSE(c.equalsObject(&yes));
    EXPECT_FALSE(a.equalsObject(nullptr));
    EXPECT_FALSE(a.equals(&b));
    EXPECT_TRUE(a.equals(&a));

    EXPECT_EQ(c.getPropertyValue(cIndeterminateBoolean::VALUE_PROPERTY), &c);
    EXPECT_EQ(c.getPropertyValue(cBoolean::VALUE_PROPERTY), nullptr);
    // Three refusals with one cause each: a value of the wrong class, a null value, and the
    // property of the other class. The state read afterwards shows that none of them touched c.
    EXPECT_FALSE(c.setPropertyValue(cIndeterminateBoolean::VALUE_PROPERTY, &yes));
    EXPECT_FALSE(c.setPropertyValue(cIndeterminateBoolean::VALUE_PROPERTY, nullptr));
    EXPECT_FALSE(c.setPropertyValue(cBoolean::VALUE_PROPERTY, &a));
    EXPECT_EQ(c.get(), 1);
    EXPECT_TRUE(c.setPropertyValue(cIndeterminateBoolean::VALUE_PROPERTY, &a));
    EXPECT_EQ(c.get(), 2);

    cRecorder recorder(&log);
    a.addPropertyChangeListener(&recorder);
    cIndeterminateBoolean zero(0);
    a = zero; // observed
    EXPECT_EQ(a.get(), 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BooleanTest, IndeterminateConstantsAndRegistration)
{
    manager->recyclePool();
    using cIB = cIndeterminateBoolean;
    const cClass* c = cIB::ZEB_CLASS;
    struct sCase
    {
        const char* field;
        const cIB* constant;
        int state;
    };
    const sCase cases[] = {{"ZEB_FALSE", cIB::ZEB_FALSE, 0},
                           {"ZEB_TRUE", cIB::ZEB_TRUE, 1},
                           {"ZEB_INDETERMINATE", cIB::ZEB_INDETERMINATE, 2}};
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.field);
        // Must come first, since the following lines dereference the constant.
        ASSERT_NE(test.constant, nullptr);
        EXPECT_EQ(test.constant->get(), test.state);
        // One reference is held by the static and one by the class's field, as with the two-state
        // constants.
        EXPECT_EQ(test.constant->getRetainCount(), 2);
        ASSERT_NE(c->getField(cStringBase(test.field)), nullptr);
        EXPECT_EQ(c->getField(cStringBase(test.field))->getObject(), asObject(test.constant));
    }
    // Checked before get(2) is used. Adding a field or changing the order of registration breaks
    // these two lines.
    ASSERT_EQ(c->getFields()->getCount(), 3);
    EXPECT_EQ(c->getFields()->get(2)->getName().toStdString(), "ZEB_INDETERMINATE");
    EXPECT_EQ(c->getProperty(cStringBase("value")), cIB::VALUE_PROPERTY);
    EXPECT_EQ(cIB::VALUE_PROPERTY->getValueClass(), c);
    auto* made = dynamic_cast<cIB*>(c->createInstance());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->get(), 0);
}

namespace {

// A veto of every change to true.
class cNoTrue : public cVetoableChangeListener
{
public:
    // Returning true refuses the change. The cast works because the event's new value is one of
    // the cBoolean constants; a value of another class gives null and is let through.
    bool vetoableChange(cPropertyChangeEvent* event) override
    {
        auto* proposed = dynamic_cast<const cBoolean*>(event->getNewValue());
        return proposed != nullptr && proposed->get();
    }
    // There is nothing to undo, since the veto keeps no state between events.
    void vetoableChangeCancelled(cPropertyChangeEvent*) override {}
};

} // namespace

TEST(BooleanTypedEventsTest, ChangingThenChangedWithTheNewValueOnlyForAChangeNobodyVetoed)
{
    zebTypes::tPointer<cBoolean> flag(new cBoolean(false));
    std::vector<std::string> seen;
    // The flag is read while the signal runs, which shows the order of steps: during valueChanging
    // it still holds the old value, during valueChanged the new one. std::to_string writes a bool
    // as 1 or 0.
    flag->valueChanging().connect([&](bool value) { seen.push_back("changing " + std::to_string(value) + " now " + std::to_string(flag->get())); });
    flag->valueChanged().connect([&](bool value) { seen.push_back("changed " + std::to_string(value) + " now " + std::to_string(flag->get())); });
    flag->set(false);
    flag->set(true);
    flag->toggle();
    // set(false) on a false flag leaves no entry, so the four come from set(true) and toggle(),
    // two each.
    EXPECT_EQ(seen, (std::vector<std::string>{"changing 1 now 0", "changed 1 now 1", "changing 0 now 1", "changed 0 now 0"}));

    seen.clear();
    zebTypes::tPointer<cNoTrue> veto(new cNoTrue());
    flag->addVetoableChangeListener(veto.get());
    // A refused change must not reach valueChanging either, so subscribers can take that signal as
    // a change that will happen.
    EXPECT_FALSE(flag->set(true));
    EXPECT_TRUE(seen.empty());
    flag->removeVetoableChangeListener(veto.get());

    // A copy starts without subscribers.
    zebTypes::tPointer<cBoolean> copy(new cBoolean(*flag));
    // The flag was toggled back to false, so this is a real change of the copy and would appear in
    // seen if the subscriptions had been copied.
    copy->set(true);
    EXPECT_TRUE(seen.empty());
}
