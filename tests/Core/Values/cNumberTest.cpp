/*
 * Pins down how a number changes, converts, prints and follows another number. A set runs in
 * stages: modifiable listeners may move the proposal, vetoable ones may refuse it, and property
 * listeners hear of the stored result. The change tests hang a cRecorder on a number and compare
 * its log as short texts such as 5->9. The conversion tests run tables of values through all
 * integer widths. The last tests put a cCastNumber over a source number, so that one event passes
 * through both types, and use the pool to count new objects and to see when the source dies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"

#include "Core/support/ChangeRecorder.h"

using namespace zebCore;
using namespace changeRecord;

namespace {

std::vector<std::string> summaries(const std::vector<sRecord>& log)
{
    std::vector<std::string> out;
    for (const sRecord& r : log)
        out.push_back(r.summary());
    return out;
}

// Makes the modifiable listener move the proposed int value to `to` (once, then leave it).
std::function<bool(cModifiableChangeEvent*)> adjustTo(int to, bool answer = true)
{
    // Both values are captured by copy because the function runs after adjustTo has returned.
    // Answering true gets the listener asked again, so the test against `to` ends the round: with
    // 20 proposed and 8 wanted, the first call sets 8 and answers true, the second finds 8 and
    // answers false. With answer false the proposal is moved all the same, but there is no second
    // call.
    return [to, answer](cModifiableChangeEvent* event) {
        auto* proposed = dynamic_cast<cNumber<int>*>(event->getModifiedValue());
        if (proposed == nullptr || proposed->get() == to)
            return false;
        proposed->set(to);
        return answer;
    };
}

using NumberTest = cChangeTest;

// Answers only getDouble, so every other conversion runs the default chain.
class cDoubleOnly : public cNumberBase
{
public:
    explicit cDoubleOnly(double value)
        : mValue(value)
    {
    }
    double getDouble() const override { return mValue; }
    void fromSerializedString(const cString&) override {}

private:
    double mValue;
};

} // namespace

// --- setter protocol ----------------------------------------------------------------------

TEST_F(NumberTest, SetWithoutListenersOrWithAnEqualValueCreatesAndFiresNothing)
{
    cNumber<int> number(5);
    // The pool is counted around the set alone, so an event or scratch number made by it would
    // show as a difference.
    int before = pooled();
    EXPECT_TRUE(number.set(7));
    EXPECT_EQ(number.get(), 7);
    EXPECT_EQ(pooled(), before);

    cRecorder recorder(&log);
    recorder.listenTo(&number); // makes the listener lists
    // Taken afresh, so that objects made while attaching the listener are not charged to the set.
    before = pooled();
    EXPECT_TRUE(number.set(7));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pooled(), before);
}

TEST_F(NumberTest, SetRunsModifiableVetoableAndPropertyChangeInOrder)
{
    cNumber<int> number(5);
    cRecorder recorder(&log);
    recorder.listenTo(&number);
    EXPECT_TRUE(number.set(9));
    EXPECT_EQ(number.get(), 9);
    // The texts must have been fixed when each event arrived: by now the number holds 9 and the
    // scratch number 5, so reading the pointers here would give 9->5 for the first event.
    ASSERT_EQ(summaries(log), (std::vector<std::string>{"modifiable 5->9", "vetoable 5->9", "property 5->9"}));
    for (const sRecord& r : log)
        EXPECT_EQ(r.property, cNumber<int>::VALUE_PROPERTY);
    // The number itself is the old value before the change and the new value after it;
    // one scratch number carries the proposal and finally the old value.
    EXPECT_EQ(log[0].oldValue, &number);
    EXPECT_EQ(log[1].oldValue, &number);
    EXPECT_EQ(log[2].newValue, &number);
    const cObject* scratch = log[0].newValue;
    EXPECT_NE(scratch, &number);
    EXPECT_EQ(log[1].newValue, scratch);
    EXPECT_EQ(log[2].oldValue, scratch);
    // A listener that keeps the pointer from the first two events does not keep the proposal:
    // after 9 is stored, the same object holds 5.
    EXPECT_EQ(dynamic_cast<const cNumber<int>*>(scratch)->get(), 5);
}

// Each row proposes 20 to a number holding 5. An adjustment announced with true is offered again,
// and if it lands on the current value the set ends with false before the vetoable stage. One made
// silently to the current value also skips that stage, yet fires property 5->5 and answers true. A
// veto leaves 5 in place, and the listener that refused gets no cancelled event itself.
TEST_F(NumberTest, ModifiableAndVetoablePaths)
{
    struct sCase
    {
        const char* name;
        int adjust; // -1: no adjustment
        bool answer;
        bool veto;
        bool result;
        int stored;
        std::vector<std::string> events;
    };
    const sCase cases[] = {
        {"adjusted to another value", 8, true, false, true, 8,
         {"modifiable 5->20", "modifiable 5->8", "vetoable 5->8", "property 5->8"}},
        {"adjusted back to the current value", 5, true, false, false, 5,
         {"modifiable 5->20", "modifiable 5->5"}},
        {"back to the current value without saying so", 5, false, false, true, 5,
         {"modifiable 5->20", "property 5->5"}},
        {"vetoed", -1, false, true, false, 5, {"modifiable 5->20", "vetoable 5->20"}},
        {"adjusted then vetoed", 8, true, true, false, 5,
         {"modifiable 5->20", "modifiable 5->8", "vetoable 5->8"}},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        cNumber<int> number(5);
        cRecorder recorder(&log);
        recorder.listenTo(&number);
        recorder.mVeto = test.veto;
        if (test.adjust >= 0)
            recorder.mModify = adjustTo(test.adjust, test.answer);
        EXPECT_EQ(number.set(20), test.result);
        EXPECT_EQ(number.get(), test.stored);
        EXPECT_EQ(summaries(log), test.events);
    }
}

// The order of adding matters: first is asked and agrees, then second refuses, so only first has
// to be told that the change is off. It also listens for property changes, and its log shows that
// none arrives after a veto.
TEST_F(NumberTest, ListenersAskedBeforeTheVetoAreToldOfTheCancellation)
{
    std::vector<sRecord> firstLog;
    cNumber<double> number(1.0);
    cRecorder first(&firstLog), second(&log);
    number.addVetoableChangeListener(&first);
    number.addVetoableChangeListener(&second);
    number.addPropertyChangeListener(&first);
    second.mVeto = true;
    EXPECT_FALSE(number.set(2.0));
    EXPECT_EQ(number.get(), 1.0);
    EXPECT_EQ(summaries(firstLog), (std::vector<std::string>{"vetoable 1.000000->2.000000",
                                                              "cancelled 1.000000->2.000000"}));
    EXPECT_EQ(summaries(log), (std::vector<std::string>{"vetoable 1.000000->2.000000"}));
}

TEST_F(NumberTest, SetNumberAssignmentAndPropertyReflection)
{
    cNumber<int> number(1);
    cRecorder recorder(&log);
    number.addPropertyChangeListener(&recorder);

    EXPECT_TRUE(number.setNumber(cNumber<int>(2)));
    EXPECT_EQ(number.get(), 2);
    number = cNumber<int>(3); // observed
    EXPECT_EQ(number.get(), 3);
    EXPECT_EQ(summaries(log), (std::vector<std::string>{"property 1->2", "property 2->3"}));

    // A copy is a new number with the value and no listeners.
    cNumber<int> copy(number);
    EXPECT_EQ(copy.get(), 3);
    EXPECT_FALSE(copy.hasChangeListeners());

    // The property's value is the number object itself, not a new object with the same value.
    // VALUE_PROPERTY differs between the number types, so the one of cNumber<float> is unknown to
    // an int number and gives null.
    EXPECT_EQ(number.getPropertyValue(cNumber<int>::VALUE_PROPERTY), &number);
    EXPECT_EQ(number.getPropertyValue(cNumber<float>::VALUE_PROPERTY), nullptr);
    EXPECT_EQ(number.getPropertyValue(nullptr), nullptr);

    cNumber<int> four(4);
    cNumber<float> five(5.0f);
    struct sCase
    {
        const char* name;
        const cProperty* property;
        cObject* value;
        bool result;
        int stored;
    };
    // The refused rows come first, so each finds the 3 left by the assignment; the accepted row
    // stands last because it changes the number. A float number is refused even for the right
    // property.
    const sCase cases[] = {
        {"a float number", cNumber<int>::VALUE_PROPERTY, &five, false, 3},
        {"null", cNumber<int>::VALUE_PROPERTY, nullptr, false, 3},
        {"another property", cNumber<float>::VALUE_PROPERTY, &four, false, 3},
        {"an int number", cNumber<int>::VALUE_PROPERTY, &four, true, 4},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(number.setPropertyValue(test.property, test.value), test.result);
        EXPECT_EQ(number.get(), test.stored);
    }
}

TEST_F(NumberTest, SetPropertyValueAnswersFalseWhenVetoed)
{
    cNumber<int> number(1);
    cRecorder recorder(&log);
    recorder.mVeto = true;
    number.addVetoableChangeListener(&recorder);
    cNumber<int> two(2);
    EXPECT_FALSE(number.setPropertyValue(cNumber<int>::VALUE_PROPERTY, &two));
    EXPECT_FALSE(number.setNumber(two));
    EXPECT_EQ(number.get(), 1);
}

// --- conversions, texts, equality ---------------------------------------------------------

TEST_F(NumberTest, ConversionsArePlainCasts)
{
    // Two rules are at work. A floating source loses its fraction towards zero and stops at the
    // limits of the target, while an integer source keeps just its low bits: 300 is 256 + 44 and
    // gives 44 in 8 bits, but 70000.9 gives 32767 in signed 16 bits.
    cNumber<float> f29(2.9f), fm29(-2.9f);
    cNumber<int> i300(300), im1(-1);
    cNumber<double> d70000(70000.9), dhuge(1e300), dnan(std::nan(""));
    EXPECT_EQ(f29.getInt32(), 2);
    EXPECT_EQ(fm29.getInt32(), -2);
    EXPECT_EQ(fm29.getInt64(), -2);
    EXPECT_EQ(fm29.getUInt64(), 0u); // below the unsigned range: its nearest limit
    EXPECT_EQ(i300.getUInt8(), 44);
    EXPECT_EQ(i300.getInt8(), 44);
    EXPECT_EQ(im1.getUInt32(), 4294967295u);
    EXPECT_EQ(im1.getUInt64(), std::numeric_limits<std::uint64_t>::max()); // sign-extended
    EXPECT_EQ(im1.getUInt16(), 65535);
    EXPECT_EQ(im1.getFloat(), -1.0f);
    EXPECT_EQ(d70000.getInt16(), 32767); // beyond the 16-bit range: its nearest limit
    EXPECT_EQ(d70000.getInt32(), 70000);
    EXPECT_EQ(cNumber<double>(0.1).getFloat(), 0.1f);
    // Beyond any 64-bit integer the cast is defined rather than left to the hardware.
    EXPECT_EQ(dhuge.getInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(dhuge.getUInt64(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(cNumber<double>(-1e300).getInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(dnan.getInt32(), 0);
    // 1.5e19 lies above the signed 64-bit maximum of about 9.22e18 but within the unsigned one, so
    // a detour through getInt64 would cut it short.
    EXPECT_EQ(cNumber<double>(1.5e19).getUInt64(), 15000000000000000000ull);
    EXPECT_EQ(cNumber<unsigned char>(200).getInt8(), -56);
    EXPECT_EQ(cNumber<short>(-3).getUInt32(), 4294967293u);
    // The low 32 bits remain: 5000000000 - 4294967296 = 705032704.
    EXPECT_EQ(cNumber<long long>(5000000000ll).getInt32(), 705032704);
}

// A floating value outside the target integer's range gives that type's nearest limit, for
// every target width (not the low bits of a 64-bit clamp).
TEST_F(NumberTest, FloatingValuesClampToTheTargetIntegerType)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct sCase
    {
        double value;
        std::int8_t int8;
        std::uint8_t uint8;
        std::int16_t int16;
        std::uint16_t uint16;
        std::int32_t int32;
        std::uint32_t uint32;
        std::int64_t int64;
        std::uint64_t uint64;
    };
    const sCase cases[] = {
        {1e10, 127, 255, 32767, 65535, 2147483647, 4294967295u, 10000000000ll, 10000000000ull},
        {-1e10, -128, 0, -32768, 0, -2147483647 - 1, 0, -10000000000ll, 0},
        {200.5, 127, 200, 200, 200, 200, 200, 200, 200},
        {-200.5, -128, 0, -200, 0, -200, 0, -200, 0},
        {127.9, 127, 127, 127, 127, 127, 127, 127, 127},
        {-128.9, -128, 0, -128, 0, -128, 0, -128, 0},
        {-0.9, 0, 0, 0, 0, 0, 0, 0, 0},
        {4294967296.0, 127, 255, 32767, 65535, 2147483647, 4294967295u, 4294967296ll, 4294967296ull},
        {1e30, 127, 255, 32767, 65535, 2147483647, 4294967295u, std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::uint64_t>::max()},
        {-inf, -128, 0, -32768, 0, -2147483647 - 1, 0, std::numeric_limits<std::int64_t>::min(), 0},
        {inf, 127, 255, 32767, 65535, 2147483647, 4294967295u, std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::uint64_t>::max()},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.value);
        const cNumber<double> d(test.value);
        // The float runs against the same expectations, so a row needs a value whose float form
        // truncates alike. 1e10 is even exact: it is 9765625 * 2^10, and 9765625 fits in the 24
        // bits of a float's significand.
        const cNumber<float> f(static_cast<float>(test.value));
        // The casts give both pointers one type, which the braced list needs, and send each call
        // through the virtual functions of cNumberBase.
        for (const cNumberBase* number : {static_cast<const cNumberBase*>(&d), static_cast<const cNumberBase*>(&f)}) {
            EXPECT_EQ(number->getInt8(), test.int8);
            EXPECT_EQ(number->getUInt8(), test.uint8);
            EXPECT_EQ(number->getInt16(), test.int16);
            EXPECT_EQ(number->getUInt16(), test.uint16);
            EXPECT_EQ(number->getInt32(), test.int32);
            EXPECT_EQ(number->getUInt32(), test.uint32);
            EXPECT_EQ(number->getInt64(), test.int64);
            EXPECT_EQ(number->getUInt64(), test.uint64);
        }
    }
    EXPECT_EQ(cNumber<float>(1e10f).hashCode(), 2147483647);
    EXPECT_EQ(cNumber<double>(std::nan("")).getUInt8(), 0);
}

// The default chain clamps at 64 bits and then narrows, so small targets wrap where cNumber would
// stop at a limit. 70000 leaves 70000 - 65536 = 4464 in 16 bits and 112 in 8. 5000000000 becomes
// 705032704 in 32 bits, then 61952 unsigned or 61952 - 65536 = -3584 signed in 16, and 0 in 8
// bits, since 61952 is 242 * 256.
TEST_F(NumberTest, DefaultConversionChainEndsInGetDouble)
{
    struct sCase
    {
        double value;
        std::int8_t int8;
        std::uint8_t uint8;
        std::int16_t int16;
        std::uint16_t uint16;
        std::int32_t int32;
        std::uint32_t uint32;
        std::int64_t int64;
        std::uint64_t uint64;
    };
    const sCase cases[] = {
        {2.9, 2, 2, 2, 2, 2, 2, 2, 2},
        {-2.9, -2, 0, -2, 0, -2, 0, -2, 0}, // below the unsigned range: 0, then narrowed
        {300.7, 44, 44, 300, 300, 300, 300, 300, 300},
        {70000.0, 112, 112, 4464, 4464, 70000, 70000, 70000, 70000},
        {5000000000.0, 0, 0, -3584, 61952, 705032704, 705032704u, 5000000000ll, 5000000000ull},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.value);
        cDoubleOnly number(test.value);
        EXPECT_EQ(number.getInt8(), test.int8);
        EXPECT_EQ(number.getUInt8(), test.uint8);
        EXPECT_EQ(number.getInt16(), test.int16);
        EXPECT_EQ(number.getUInt16(), test.uint16);
        EXPECT_EQ(number.getInt32(), test.int32);
        EXPECT_EQ(number.getUInt32(), test.uint32);
        EXPECT_EQ(number.getInt64(), test.int64);
        EXPECT_EQ(number.getUInt64(), test.uint64);
        EXPECT_EQ(number.getFloat(), static_cast<float>(test.value));
    }
}

// An unsigned char is printed as a character, so 65 gives A, while an unsigned short gives its
// digits. Floating values come with six decimals, so the text can lose precision.
TEST_F(NumberTest, TextsFollowTheStringConstructors)
{
    EXPECT_EQ(cNumber<int>(-7).toString().toStdString(), "-7");
    EXPECT_EQ(cNumber<int>().toString().toStdString(), "0");
    EXPECT_EQ(cNumber<double>(2.5).toString().toStdString(), "2.500000");
    EXPECT_EQ(cNumber<float>(0.1f).toString().toStdString(), "0.100000");
    EXPECT_EQ(cNumber<short>(-32768).toString().toStdString(), "-32768");
    EXPECT_EQ(cNumber<long long>(-9000000000ll).toString().toStdString(), "-9000000000");
    EXPECT_EQ(cNumber<unsigned char>(65).toString().toStdString(), "A");
    EXPECT_EQ(cNumber<double>(1.0).toSerializedString().toStdString(), "1.000000");
    EXPECT_EQ(cNumber<unsigned short>(65).toString().toStdString(), "65");
}

// Reading takes the leading number after blanks and ignores what follows: 12abc gives 12, and text
// with no number in front gives 0. Too large a number stops at the int maximum.
TEST_F(NumberTest, FromSerializedStringParsesAndSets)
{
    struct sCase
    {
        const char* text;
        int value;
    };
    const sCase cases[] = {{"42", 42}, {"", 0}, {"12abc", 12}, {"abc", 0}, {" -8", -8}, {"99999999999", 2147483647}};
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.text);
        // Starting at 1 gives the rows that expect 0 their meaning: the number was really set and
        // not left alone.
        cNumber<int> number(1);
        number.fromSerializedString(cString(test.text));
        EXPECT_EQ(number.get(), test.value);
    }
    cNumber<double> d;
    d.fromSerializedString(cString("2.5e1"));
    EXPECT_EQ(d.get(), 25.0);
    cNumber<unsigned char> c;
    c.fromSerializedString(cString("7"));
    // An unsigned char takes the character and not the number, in line with its text form: the
    // code of '7' is 55.
    EXPECT_EQ(c.get(), 55);

    // The value goes through set, so listeners hear of it and may refuse it.
    cNumber<int> number(1);
    cRecorder recorder(&log);
    number.addVetoableChangeListener(&recorder);
    number.addPropertyChangeListener(&recorder);
    number.fromSerializedString(cString("3"));
    // From here on the recorder refuses. fromSerializedString returns nothing, so only the stored
    // value and the missing property event show the veto.
    recorder.mVeto = true;
    number.fromSerializedString(cString("4"));
    EXPECT_EQ(number.get(), 3);
    EXPECT_EQ(summaries(log), (std::vector<std::string>{"vetoable 1->3", "property 1->3", "vetoable 3->4"}));
}

// equalsObject compares values, but only between numbers of one class. NaN is unequal even to its
// own object, so identical pointers are no shortcut, and a search by equalsObject will not find a
// NaN.
TEST_F(NumberTest, HashAndEquality)
{
    EXPECT_EQ(cNumber<int>(-12).hashCode(), -12);
    EXPECT_EQ(cNumber<float>(2.9f).hashCode(), 2);
    EXPECT_EQ(cNumber<double>(-2.9).hashCode(), -2);

    cNumber<int> a(3), b(3), c(4);
    cNumber<float> f(3.0f);
    cNumber<double> nan1(std::nan("")), nan2(std::nan(""));
    EXPECT_TRUE(a.equalsObject(&b));
    EXPECT_TRUE(a.equalsObject(&a));
    EXPECT_FALSE(a.equalsObject(&c));
    EXPECT_FALSE(a.equalsObject(&f)); // another class: identity
    EXPECT_FALSE(a.equalsObject(nullptr));
    EXPECT_FALSE(nan1.equalsObject(&nan2));
    EXPECT_FALSE(nan1.equalsObject(&nan1));
    EXPECT_FALSE(a.equals(&b)); // object equality stays identity
}

TEST_F(NumberTest, InstancesAreRegisteredWithTheirProperty)
{
    struct sCase
    {
        const char* name;
        const cClass* type;
        const cProperty* property;
    };
    const sCase cases[] = {
        {"zebCore::cNumber<int>", cNumber<int>::ZEB_CLASS, cNumber<int>::VALUE_PROPERTY},
        {"zebCore::cNumber<float>", cNumber<float>::ZEB_CLASS, cNumber<float>::VALUE_PROPERTY},
        {"zebCore::cNumber<double>", cNumber<double>::ZEB_CLASS, cNumber<double>::VALUE_PROPERTY},
        {"zebCore::cNumber<short>", cNumber<short>::ZEB_CLASS, cNumber<short>::VALUE_PROPERTY},
        {"zebCore::cNumber<long long>", cNumber<long long>::ZEB_CLASS, cNumber<long long>::VALUE_PROPERTY},
        {"zebCore::cNumber<unsigned char>", cNumber<unsigned char>::ZEB_CLASS,
         cNumber<unsigned char>::VALUE_PROPERTY},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.name);
        const cClass* c = cClass::getClassForName(test.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c, test.type);
        EXPECT_TRUE(c->isRegistered());
        EXPECT_TRUE(c->isKindOf(cNumberBase::ZEB_CLASS));
        EXPECT_TRUE(c->isKindOf(cSerializableObject::ZEB_CLASS));
        EXPECT_EQ(c->getProperty(cStringBase("value")), test.property);
        EXPECT_EQ(test.property->getValueClass(), c);
        cObject* made = c->createInstance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getClass(), c);
        EXPECT_EQ(dynamic_cast<cNumberBase*>(made)->getDouble(), 0.0);
    }
    // Stops the test unless both entries exist, because the next lines read them by index. The
    // order is part of the check: the number base comes first.
    ASSERT_EQ(cNumber<int>::ZEB_CLASS->getBaseClasses()->getCount(), 2);
    EXPECT_EQ(cNumber<int>::ZEB_CLASS->getBaseClasses()->get(0), cNumberBase::ZEB_CLASS);
    EXPECT_EQ(cNumber<int>::ZEB_CLASS->getBaseClasses()->get(1)->getName().toStdString(), "zebCore::cLimits<int>");
    EXPECT_FALSE(cNumberBase::ZEB_CLASS->isInstantiable());
}

// --- cast numbers -------------------------------------------------------------------------

TEST_F(NumberTest, CastNumberReadsAndWritesThroughItsSource)
{
    // The cast number shows what the source holds now, and its set converts before storing.
    // Setting 2.7 therefore stores 2 and reads back as 2.0, although set answered true.
    cNumber<int> source(7);
    cCastNumber<float, int> cast(&source);
    EXPECT_EQ(cast.get(), 7.0f);
    EXPECT_TRUE(cast.set(2.7f));
    EXPECT_EQ(source.get(), 2);
    EXPECT_EQ(cast.get(), 2.0f);
    EXPECT_EQ(cast.getInt32(), 2);
    EXPECT_EQ(cast.toString().toStdString(), "2.000000");
    EXPECT_TRUE(cast.setNumber(cNumber<float>(-3.9f)));
    EXPECT_EQ(source.get(), -3);

    cNumber<float> floatSource(2.9f);
    cCastNumber<int, float> truncating(&floatSource);
    EXPECT_EQ(truncating.get(), 2);
    EXPECT_TRUE(truncating.set(5));
    EXPECT_EQ(floatSource.get(), 5.0f);

    // Without a source there is nowhere to store, so set answers false and get falls back to 0.
    cCastNumber<int, int> none(nullptr);
    EXPECT_FALSE(none.set(3));
    EXPECT_EQ(none.get(), 0);
}

// The cast passes its source's events on with numbers of its own type but under the source's
// property, so a listener on the cast cannot recognise them by cNumber<float>::VALUE_PROPERTY.
TEST_F(NumberTest, CastNumberListenersSeeTheSourceEventsInTheirType)
{
    cNumber<int> source(1);
    cCastNumber<float, int> cast(&source);
    cRecorder recorder(&log);
    recorder.listenTo(&cast);

    EXPECT_TRUE(source.set(4));
    EXPECT_EQ(summaries(log), (std::vector<std::string>{"modifiable 1.000000->4.000000",
                                                        "vetoable 1.000000->4.000000",
                                                        "property 1.000000->4.000000"}));
    for (const sRecord& r : log)
        EXPECT_EQ(r.property, cNumber<int>::VALUE_PROPERTY);
    EXPECT_EQ(log.back().newValue, static_cast<cObject*>(static_cast<cNumber<float>*>(&cast)));

    // Refusing through the cast refuses the source's change.
    log.clear();
    recorder.mVeto = true;
    EXPECT_FALSE(source.set(9));
    EXPECT_EQ(source.get(), 4);
    EXPECT_EQ(summaries(log), (std::vector<std::string>{"modifiable 4.000000->9.000000",
                                                        "vetoable 4.000000->9.000000"}));

    // Adjusting through the cast adjusts the source's proposal (cast back to int).
    log.clear();
    recorder.mVeto = false;
    // Asked about 30, the listener sets 6.5, which reaches the int source as 6. Testing for at
    // most 6.5 rather than exactly 6.5 lets a repeated call end whether it is shown 6.5 or the
    // shortened 6.
    recorder.mModify = [](cModifiableChangeEvent* event) {
        auto* proposed = dynamic_cast<cNumber<float>*>(event->getModifiedValue());
        if (proposed->get() <= 6.5f)
            return false;
        proposed->set(6.5f);
        return true;
    };
    EXPECT_TRUE(source.set(30));
    EXPECT_EQ(source.get(), 6);
    EXPECT_EQ(cast.get(), 6.0f);
}

TEST_F(NumberTest, CastNumberWithoutListenersStaysQuietAndLeavesItsSourceWhenDestroyed)
{
    // Objects one set makes on a number watched by a passive listener of all three kinds.
    cNumber<int> plain(1);
    cRecorder passive(&log);
    passive.listenTo(&plain);
    int before = pooled();
    EXPECT_TRUE(plain.set(2));
    const int baseline = pooled() - before;
    log.clear();

    cNumber<int> source(1);
    {
        // The inner block ends the cast before the source, so the check after it can see that the
        // cast took itself off the listener lists.
        cCastNumber<int, int> cast(&source);
        EXPECT_TRUE(source.hasPropertyChangeListeners());
        EXPECT_TRUE(source.hasVetoableChangeListeners());
        EXPECT_TRUE(source.hasModifiableChangeListeners());
        before = pooled();
        EXPECT_TRUE(source.set(2));
        // The cast is attached for all three kinds, yet without listeners of its own it makes no
        // objects: the count equals that of the passive recorder.
        EXPECT_EQ(pooled() - before, baseline);

        // With a property listener the cast adds its old-value number and its event.
        cRecorder recorder(&log);
        cast.addPropertyChangeListener(&recorder);
        before = pooled();
        EXPECT_TRUE(source.set(3));
        EXPECT_EQ(pooled() - before, baseline + 2);
        EXPECT_EQ(summaries(log), (std::vector<std::string>{"property 2->3"}));
    }
    EXPECT_FALSE(source.hasChangeListeners());
}

namespace {

// Notes the release in a flag, since the object itself cannot be asked once it is gone.
class cDeathWatch : public cObjectListener
{
public:
    void objectReleased(cObject*) override { mDead = true; }
    bool mDead = false;
};

} // namespace

TEST_F(NumberTest, CountedCastNumberHoldsItsSourceUntilItGoes)
{
    auto* source = new cNumber<int>(5);
    cDeathWatch watch;
    source->addObjectListener(&watch);
    auto* cast = new cCastNumber<float, int>(source);
    // Retained before the pool is recycled: the recycling drops the pool's reference, and this one
    // keeps the cast alive through it.
    cast->retain();
    manager->recyclePool();
    EXPECT_FALSE(watch.mDead);
    // Both references left after the recycling are given up when the cast goes, because its
    // release below ends the source too.
    EXPECT_EQ(source->getRetainCount(), 2);
    EXPECT_EQ(cast->get(), 5.0f);
    // Destroys the cast and with it the source, so neither pointer may be used from here on.
    cast->release();
    EXPECT_TRUE(watch.mDead);
}
