/*
 * Checks the string class from its class record to its place in the memory pool: how values become
 * text and text becomes numbers, and who hears about a change. The tests share a fixture whose
 * TearDown recycles the pool, so objects made with new need no delete here. Tests of the setter
 * attach a recording listener, change the string and then compare the recorded calls, texts and
 * object addresses. Tables of cases run in a loop with a trace, so a failure names its row.
 * Expected texts are given as UTF-8 bytes, while inner zero units are checked through the unit
 * buffer and the length.
 */
#include "Core/Text/cString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"

using namespace zebCore;

// Apart from the helpers of the test files compiled with this one.
namespace stringTestFile {
namespace {

// Takes length() units instead of stopping at a zero, so a unit 0 inside the text shows up in the
// comparison. A string without storage has a null buffer and gives an empty result.
std::u16string unitsOf(const cStringBase& s)
{
    const unsigned short* p = s.getBuffer(false);
    return p == nullptr ? std::u16string()
                        : std::u16string(reinterpret_cast<const char16_t*>(p), static_cast<std::size_t>(s.length()));
}

// The string constructors take unsigned short units while u"" literals are char16_t, hence the
// cast. The pointer stays valid because a literal lives as long as the program.
const unsigned short* U(const char16_t* text)
{
    return reinterpret_cast<const unsigned short*>(text);
}

// Objects made with new during a test (scratch strings, events) go with the test.
class cStringTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT ends a test early, so pooled objects do not pile up into the next
    // test.
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }

    // Counts the objects in the topmost pool only. Tests compare the count before and after a
    // call, so what the pool held earlier does not matter.
    static int pooledObjects()
    {
        cMemoryManager* manager = cMemoryManager::getInstance();
        return manager->getPoolObjectCountAt(manager->getPoolStackTop());
    }
};

// Records every call; its answers are set per test.
class cStringListener : public cPropertyChangeListener, public cVetoableChangeListener, public cModifiableChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        // Logged before the checks below: a failing ASSERT leaves only this function, and the log
        // then still shows that the call came.
        log.push_back("property");
        const auto* oldValue = dynamic_cast<const cString*>(event->getOldValue());
        const auto* newValue = dynamic_cast<const cString*>(event->getNewValue());
        ASSERT_NE(oldValue, nullptr);
        ASSERT_NE(newValue, nullptr);
        // The texts are copied because the new value is the observed string itself, whose content
        // changes with the next set().
        oldTexts.push_back(oldValue->toStdString());
        newTexts.push_back(newValue->toStdString());
        // Kept to compare addresses, which tells whether an event carried the observed string or
        // another object.
        newValues.push_back(newValue);
        oldValues.push_back(oldValue);
        properties.push_back(event->getProperty());
        sources.push_back(event->getSource());
    }
    // Answering true refuses the change. The proposed text is recorded either way, so a test sees
    // what was offered after the modifiable listeners had their turn.
    bool vetoableChange(cPropertyChangeEvent* event) override
    {
        log.push_back("vetoable");
        proposed.push_back(dynamic_cast<const cString*>(event->getNewValue())->toStdString());
        return veto;
    }
    void vetoableChangeCancelled(cPropertyChangeEvent*) override { log.push_back("cancelled"); }
    bool modifiableChange(cModifiableChangeEvent* event) override
    {
        log.push_back("modifiable");
        auto* value = dynamic_cast<cString*>(event->getModifiedValue());
        // True says that the proposed value was altered. An empty std::function would throw when
        // called, so it is tested first, and a listener without one accepts the value as it is.
        return modify ? modify(*value) : false;
    }

    bool veto = false;
    std::function<bool(cString&)> modify;
    std::vector<std::string> log;
    std::vector<std::string> oldTexts;
    std::vector<std::string> newTexts;
    std::vector<std::string> proposed;
    std::vector<const cObject*> oldValues;
    std::vector<const cObject*> newValues;
    std::vector<const cProperty*> properties;
    std::vector<const cEventProducer*> sources;
};

// One object takes all three listener roles, so its single log shows the order of calls across the
// roles.
void listenToAll(cString& text, cStringListener& listener)
{
    text.addChangeListeners(&listener, &listener, &listener);
}

} // namespace

// ---------------------------------------------------------------- class record and object

TEST_F(cStringTest, RegisteredWithValueProperty)
{
    // An ASSERT, since the lines below dereference the record.
    ASSERT_NE(cString::ZEB_CLASS, nullptr);
    EXPECT_TRUE(cString::ZEB_CLASS->isRegistered());
    EXPECT_TRUE(cString::ZEB_CLASS->isSubclassOf(cSerializableObject::ZEB_CLASS));
    EXPECT_TRUE(cSerializableObject::ZEB_CLASS->isSubclassOf(cEventProducer::ZEB_CLASS));
    EXPECT_FALSE(cSerializableObject::ZEB_CLASS->isInstantiable());
    EXPECT_EQ(cClass::getClassForName("zebCore::cString"), cString::ZEB_CLASS);

    ASSERT_NE(cString::VALUE_PROPERTY, nullptr);
    EXPECT_STREQ(cString::VALUE_PROPERTY->getName().getCString(), "value");
    EXPECT_EQ(cString::VALUE_PROPERTY->getValueClass(), cString::ZEB_CLASS);

    // The instance comes with a retain count of 1, which the pool gives up in TearDown, so it is
    // not released here.
    cObject* created = cString::ZEB_CLASS->createInstance();
    auto* text = dynamic_cast<cString*>(created);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getBuffer(false), nullptr);
    EXPECT_EQ(text->getRetainCount(), 1);
    EXPECT_EQ(text->getClass(), cString::ZEB_CLASS);

    // Property reflection keeps the object defaults.
    EXPECT_EQ(text->getPropertyValue(cString::VALUE_PROPERTY), nullptr);
    // The property identifies the value in change events. Access through it is not offered:
    // reading answers null and writing answers false, even for a cString argument.
    EXPECT_FALSE(text->setPropertyValue(cString::VALUE_PROPERTY, text));
}

// The hash ignores case but equality does not. Equal strings therefore share a hash, as hashed
// containers need, while "Mixed Case" and "mixed case" share a hash and are still different keys.
TEST_F(cStringTest, ObjectBaseOperationsAreTheStrings)
{
    cString text("Mixed Case");
    const cObjectBase& base = text;
    EXPECT_EQ(base.hashCode(), cStringBase("mixed case").hashCode());
    EXPECT_STREQ(base.toString().getCString(), "Mixed Case");
    EXPECT_TRUE(base.equals(&text));
    // Hashed containers compare keys this way: same units, same key.
    const cString same("Mixed Case");
    EXPECT_TRUE(base.equals(&same));
    const cString otherCase("mixed case");
    EXPECT_FALSE(base.equals(&otherCase));

    const cObject& object = text;
    EXPECT_STREQ(object.toString().getCString(), "Mixed Case");
    EXPECT_TRUE(object.isInstanceOf(cSerializableObject::ZEB_CLASS));
    // A string on the stack is not reference counted and reports this marker, where one made with
    // new starts at 1.
    EXPECT_EQ(text.getRetainCount(), cObject::NOT_COUNTED);
}

TEST_F(cStringTest, SerializedFormIsTheText)
{
    cString text("serial");
    const cSerializableObject& serializable = text;
    EXPECT_STREQ(serializable.toSerializedString().getCString(), "serial");
    text.fromSerializedString(cString("read back"));
    EXPECT_STREQ(text.getCString(), "read back");
}

// ---------------------------------------------------------------- construction

TEST_F(cStringTest, TextOfValuesTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Floating-point values get six decimals unless a precision is given, and a negative precision
    // counts as none: 1.5 with -3 gives "1.500000". Exact ties go to the even digit, so 2.25 with
    // one decimal is "2.2" and 0.5 with none is "0". For integers the third argument is a minimum
    // width filled with zeros, and it never cuts: 12345 at width 3 stays whole. The zeros go
    // before the sign, so -5 at width 4 is "00-5". Hexadecimal shows the unsigned bits, so -1 is
    // "ffffffff".
    const std::vector<std::pair<cString, const char*>> cases = {
        {cString(2.5), "2.500000"},
        {cString(2.5, 2), "2.50"},
        {cString(3.14), "3.140000"},
        {cString(1.0), "1.000000"},
        {cString(0.1f), "0.100000"},
        {cString(2.25f, 1), "2.2"},
        {cString(1e20), "100000000000000000000.000000"},
        {cString(-0.0), "-0.000000"},
        {cString(0.5, 0), "0"},
        {cString(1.5, -3), "1.500000"},
        {cString(nan), "nan"},
        {cString(inf), "inf"},
        {cString(-inf), "-inf"},
        {cString(-7), "-7"},
        {cString(INT_MIN), "-2147483648"},
        {cString(4294967295u), "4294967295"},
        {cString(-1L), "-1"},
        {cString(18446744073709551615UL), "18446744073709551615"},
        {cString(LLONG_MIN), "-9223372036854775808"},
        {cString(18446744073709551615ULL), "18446744073709551615"},
        {cString(42, false, 5), "00042"},
        {cString(42, true, 4), "002a"},
        {cString(-5, false, 4), "00-5"},
        {cString(-1, true, 0), "ffffffff"},
        {cString(255, true, -2), "ff"},
        {cString(12345, false, 3), "12345"},
        {cString(true), "true"},
        {cString(false), "false"},
        {cString('c'), "c"},
        {cString(static_cast<signed char>('b')), "b"},
        {cString(static_cast<unsigned char>(65)), "A"},
        {cString(static_cast<unsigned short>(0x20AC)), "\xE2\x82\xAC"},
        {cString(std::string("std\0cut", 7)), "std"},
        {cString("abcdef", 2, 3), "cde"},
        {cString(U(u"units")), "units"},
        {cString(U(u"units"), 1, 3), "nit"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // For the rows made from text, the two numbers are start and count: "abcdef" from 2 for 3
        // gives "cde". A std::string ends at its first zero byte despite its length of 7. The unit
        // 0x20AC comes back as three UTF-8 bytes.
        EXPECT_EQ(cases[i].first.toStdString(), cases[i].second);
    }
}

// In UTF-8 the byte 0xE9 opens a sequence of three bytes. Without the other two it stands for no
// character, so the string stays empty instead of taking the byte as a unit. The unsigned short
// constructor differs: it stores its unit as given.
TEST_F(cStringTest, ByteAboveAsciiAloneIsNotUTF8)
{
    EXPECT_EQ(cString(static_cast<char>(0xE9)).length(), 0);
    EXPECT_EQ(cString(static_cast<unsigned char>(0xE9)).length(), 0);
}

TEST_F(cStringTest, TextOfObjects)
{
    const cString inner("inner text");
    // The casts choose the constructor for objects, which takes the text of toString(); without
    // them this would be a plain copy.
    EXPECT_STREQ(cString(static_cast<const cObjectBase&>(inner)).getCString(), "inner text");
    EXPECT_STREQ(cString(static_cast<const cObjectBase*>(&inner)).getCString(), "inner text");
    // A null object pointer is legal and gives the word "nullptr", not an empty string.
    EXPECT_STREQ(cString(static_cast<const cObjectBase*>(nullptr)).getCString(), "nullptr");
}

// Copying or moving a cString keeps the units before the first zero, so "ab\0cd" with 5 units
// becomes "ab" with 2. Rows of the tables in this file are copied out of an initializer list and
// pass through the same constructor, so a text with an inner zero would lose its end there.
TEST_F(cStringTest, CopiesOfStringsStopAtTheFirstZeroUnit)
{
    const cString withZero(U(u"ab\0cd"), 0, 5);
    EXPECT_EQ(withZero.length(), 5);
    EXPECT_EQ(unitsOf(cString(withZero)), u"ab");
    cString moved(withZero);
    EXPECT_EQ(unitsOf(cString(std::move(moved))), u"ab");
    // From the storage type, the text is copied whole.
    EXPECT_EQ(cString(static_cast<const cStringBase&>(withZero)).length(), 5);
    EXPECT_EQ(cString(cString()).getBuffer(false), nullptr);
}

// Listeners belong to the object, not to the text. The copy starts with none, and changing it must
// not reach the listener of the original.
TEST_F(cStringTest, CopiesAreNewObjectsWithoutListeners)
{
    cString text("listened");
    cStringListener listener;
    listenToAll(text, listener);
    cString copy(text);
    EXPECT_FALSE(copy.hasChangeListeners());
    copy.set(cString("changed"));
    EXPECT_TRUE(listener.log.empty());
}

// ---------------------------------------------------------------- numbers from text

TEST_F(cStringTest, ToNumberIntTable)
{
    struct Case
    {
        cString text;
        bool hexadecimal;
        int value;
    };
    // Reading skips leading white space and stops at the first character that does not fit, so
    // "12abc" gives 12, and 0 results when nothing could be read. A value out of range goes to the
    // nearer limit instead of wrapping: 99999999999 becomes 2147483647. The last row is too large
    // even for 64 bits and must still end at the same limit.
    const std::vector<Case> cases = {
        {cString(""), false, 0},
        {cString(), false, 0},
        {cString("abc"), false, 0},
        {cString("   "), false, 0},
        {cString(" 42"), false, 42},
        {cString("12abc"), false, 12},
        {cString("-12"), false, -12},
        {cString("+7"), false, 7},
        {cString("ff"), true, 255},
        {cString("FF"), true, 255},
        {cString("ff"), false, 0},
        {cString("99999999999"), false, 2147483647},
        {cString("-99999999999"), false, INT_MIN},
        {cString("99999999999999999999999"), false, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(cString::toNumber<int>(c.text, c.hexadecimal), c.value);
    }
}

TEST_F(cStringTest, ToNumberOtherTypes)
{
    // The limits are those of the requested type: 40000 fits an int but gives 32767 as a short.
    EXPECT_EQ(cString::toNumber<short>(cString("40000"), false), 32767);
    EXPECT_EQ(cString::toNumber<short>(cString("-40000"), false), -32768);
    EXPECT_EQ(cString::toNumber<short>(cString("-123"), false), -123);
    EXPECT_EQ(cString::toNumber<unsigned short>(cString("65535"), false), 65535);
    EXPECT_EQ(cString::toNumber<unsigned short>(cString("70000"), false), 65535);
    EXPECT_EQ(cString::toNumber<long long>(cString("9223372036854775807"), false), LLONG_MAX);
    EXPECT_EQ(cString::toNumber<long long>(cString("9223372036854775808"), false), LLONG_MAX);
    EXPECT_EQ(cString::toNumber<long long>(cString("-9223372036854775809"), false), LLONG_MIN);
    EXPECT_EQ(cString::toNumber<long long>(cString("7fffffffffffffff"), true), LLONG_MAX);
    EXPECT_FLOAT_EQ(cString::toNumber<float>(cString("2.5e1"), false), 25.0f);
    EXPECT_DOUBLE_EQ(cString::toNumber<double>(cString(" -0.5xyz"), false), -0.5);
    EXPECT_DOUBLE_EQ(cString::toNumber<double>(cString("3.25"), false), 3.25);
    EXPECT_DOUBLE_EQ(cString::toNumber<double>(cString("abc"), false), 0.0);
    EXPECT_DOUBLE_EQ(cString::toNumber<double>(cString(""), false), 0.0);
    // 1e400 is beyond the range of double, which ends near 1.8e308. Infinity and the largest
    // finite value are both accepted.
    const double huge = cString::toNumber<double>(cString("1e400"), false);
    EXPECT_TRUE(std::isinf(huge) || huge == std::numeric_limits<double>::max());
    EXPECT_EQ(cString::toNumber<unsigned char>(cString("A"), false), 65);
    // For unsigned char a character is read, not a number: "7" gives 55, the code of the digit.
    // Leading white space is still skipped, and an empty text gives 0.
    EXPECT_EQ(cString::toNumber<unsigned char>(cString("7"), false), 55);
    EXPECT_EQ(cString::toNumber<unsigned char>(cString("  z"), false), 'z');
    EXPECT_EQ(cString::toNumber<unsigned char>(cString(""), false), 0);
    EXPECT_EQ(cString::toNumber<unsigned char>(cString(static_cast<unsigned char>(65)), false), 65);
}

// Plain decimal texts are read without a stream; every text reads as a classic-locale stream
// reads it, whichever way it goes.
TEST_F(cStringTest, ToNumberReadsAsTheStreamDoes)
{
    // The type of value selects what is read. A failed extraction stores 0, so a text without a
    // number yields 0 here and must do so in toNumber. The classic locale keeps the global locale
    // out of the comparison.
    auto streamed = [](const char* text, auto value) {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        stream >> value;
        return value;
    };
    // Many of these read differently by type: "1e5" is 100000 as a double, but as a long long it
    // stops at the e and gives 1. "1,5" ends at the comma for each type.
    const char* texts[] = {"0", "-0", "007", "12", "-12", "+5", "1e5", "1e+5", "1.5e-3", ".5", "5.", "-2.75",
                           "inf", "-inf", "nan", "infinity", "1e40", "1e-50", "0x1A", "--5", "5-", "1e", "-",
                           "3.4028235e38", "0.1", "123456789.123456789", "1,5", "\xC3\xA9"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The comparison is exact, without tolerance, so a shortcut that rounds differently in the
        // last bit fails. A NaN would differ even from itself, so "nan" has to read as an ordinary
        // value.
        EXPECT_EQ(cString::toNumber<float>(cString(text), false), streamed(text, 0.0f));
        EXPECT_EQ(cString::toNumber<double>(cString(text), false), streamed(text, 0.0));
        EXPECT_EQ(cString::toNumber<long long>(cString(text), false), streamed(text, 0LL));
        EXPECT_EQ(cString::toNumber<unsigned short>(cString(text), false), streamed(text, static_cast<unsigned short>(0)));
    }
}

// ---------------------------------------------------------------- observed setter

TEST_F(cStringTest, SetWithoutListenersFiresNothingAndCreatesNoObject)
{
    cString text("before");
    // Measured before set(), so an event or scratch string created by it would raise the count
    // checked at the end.
    const int objects = pooledObjects();
    EXPECT_TRUE(text.set(cString("after")));
    EXPECT_STREQ(text.getCString(), "after");
    EXPECT_TRUE(text.set(cString("after")));
    EXPECT_EQ(pooledObjects(), objects);
}

// Setting the text already held answers true, as a successful change does. The result therefore
// does not tell whether anything changed.
TEST_F(cStringTest, SetWithTheCurrentTextFiresNothing)
{
    cString text("same");
    cStringListener listener;
    listenToAll(text, listener);
    const int objects = pooledObjects();
    EXPECT_TRUE(text.set(cString("same")));
    EXPECT_TRUE(listener.log.empty());
    EXPECT_EQ(pooledObjects(), objects);

    // No storage and empty storage are the same text.
    cString empty;
    listenToAll(empty, listener);
    EXPECT_TRUE(empty.set(cString("")));
    EXPECT_TRUE(listener.log.empty());
}

// Listeners that may alter the value come first, then those that may refuse it, and last those
// that are told of the finished change. By then the string already holds "new" and is itself the
// new value of the event, so the old text has to live in an object of its own.
TEST_F(cStringTest, SetTellsListenersInOrderWithSeparateOldValue)
{
    cString text("old");
    cStringListener listener;
    listenToAll(text, listener);
    EXPECT_TRUE(text.set(cString("new")));
    EXPECT_STREQ(text.getCString(), "new");
    EXPECT_EQ(listener.log, (std::vector<std::string>{"modifiable", "vetoable", "property"}));
    EXPECT_EQ(listener.proposed, std::vector<std::string>{"new"});
    ASSERT_EQ(listener.oldTexts.size(), 1u);
    EXPECT_EQ(listener.oldTexts[0], "old");
    EXPECT_EQ(listener.newTexts[0], "new");
    EXPECT_EQ(listener.newValues[0], static_cast<const cObject*>(&text));
    EXPECT_NE(listener.oldValues[0], static_cast<const cObject*>(&text));
    EXPECT_EQ(listener.properties[0], cString::VALUE_PROPERTY);
    EXPECT_EQ(listener.sources[0], static_cast<const cEventProducer*>(&text));
}

// The first listener has accepted by the time vetoer refuses, so it is told of the cancellation,
// while vetoer hears nothing more. No property call follows for either of them.
TEST_F(cStringTest, VetoLeavesTheTextAndAnswersFalse)
{
    cString text("kept");
    cStringListener first;
    cStringListener vetoer;
    vetoer.veto = true;
    listenToAll(text, first);
    listenToAll(text, vetoer);

    EXPECT_FALSE(text.set(cString("refused")));
    EXPECT_STREQ(text.getCString(), "kept");
    EXPECT_EQ(first.log, (std::vector<std::string>{"modifiable", "vetoable", "cancelled"}));
    EXPECT_EQ(vetoer.log, (std::vector<std::string>{"modifiable", "vetoable"}));

    // Assignment and append go through the same listeners and can be refused too. Code that
    // assigns to an observed string must not take for granted that the string now holds the
    // assigned text.
    text = cString("assigned");
    EXPECT_STREQ(text.getCString(), "kept");
    text = "assigned";
    EXPECT_STREQ(text.getCString(), "kept");
    text.append(" more");
    text.append(5);
    text.append(cStringBase("x"));
    EXPECT_STREQ(text.getCString(), "kept");
    // Only propertyChange fills oldTexts, so an empty list proves that no finished change was
    // announced.
    EXPECT_TRUE(first.oldTexts.empty());
    EXPECT_TRUE(vetoer.oldTexts.empty());
}

// The listener turns "other" back into "current" and answers true, which brings a second round.
// There it accepts the value, and as nothing is left to change, neither the vetoable nor the
// property listeners are called and set() answers false.
TEST_F(cStringTest, ModifiableListenerRestoringTheCurrentTextStopsTheChange)
{
    cString text("current");
    cStringListener listener;
    listener.modify = [](cString& proposed) {
        // After an alteration the listener is asked again about its own value, so it has to answer
        // false once the value suits it.
        if (proposed == "current")
            return false;
        proposed.set(cString("current"));
        return true;
    };
    listenToAll(text, listener);
    EXPECT_FALSE(text.set(cString("other")));
    EXPECT_STREQ(text.getCString(), "current");
    EXPECT_EQ(listener.log, (std::vector<std::string>{"modifiable", "modifiable"}));
}

// Round one turns "new" into "NEW", round two accepts it, and the vetoable and property calls see
// only "NEW". The answer of set() is false although the text did change: true means that the
// string holds exactly what the caller asked for.
TEST_F(cStringTest, ModifiableListenerAdjustsTheStoredText)
{
    cString text("old");
    cStringListener listener;
    listener.modify = [](cString& proposed) {
        const cString upper = proposed.toUpperCase();
        if (proposed.equals(upper))
            return false;
        proposed.set(upper);
        return true;
    };
    listenToAll(text, listener);
    EXPECT_FALSE(text.set(cString("new")));
    EXPECT_STREQ(text.getCString(), "NEW");
    EXPECT_EQ(listener.proposed, std::vector<std::string>{"NEW"});
    EXPECT_EQ(listener.oldTexts, std::vector<std::string>{"old"});
    EXPECT_EQ(listener.newTexts, std::vector<std::string>{"NEW"});

    // A value the listener accepts as it is passes with true.
    EXPECT_TRUE(text.set(cString("FINE")));
    EXPECT_STREQ(text.getCString(), "FINE");
}

// Each append sends one event with the whole text so far, not just the added part. The listener
// has only the property role here, so the recorded texts are the finished ones.
TEST_F(cStringTest, AssignmentAppendAndStreamInputAreObserved)
{
    cString text("a");
    cStringListener listener;
    text.addPropertyChangeListener(&listener);

    text = cString("b");
    text.append("c");
    text.append(cString("d"));
    // The cast decides what is added: an unsigned short is one text unit, so this adds "e", while
    // the int 1 below adds the digit "1".
    text.append(static_cast<unsigned short>('e'));
    text.append('f');
    text.append(1);
    text.append(true);
    text.append(0.5);
    text.append(static_cast<const cObjectBase*>(nullptr));
    std::istringstream input("  word rest");
    input >> text;
    EXPECT_STREQ(text.getCString(), "word");
    EXPECT_EQ(listener.newTexts,
              (std::vector<std::string>{"b", "bc", "bcd", "bcde", "bcdef", "bcdef1", "bcdef1true",
                                        "bcdef1true0.500000", "bcdef1true0.500000nullptr", "word"}));
    EXPECT_EQ(listener.oldTexts.front(), "a");

    // White space alone holds no word, so the string keeps "word" instead of becoming empty, and
    // no event is sent.
    std::istringstream empty("   ");
    input.clear();
    empty >> text;
    EXPECT_STREQ(text.getCString(), "word");
}

TEST_F(cStringTest, AppendingTheUnitZeroAddsIt)
{
    // The one-unit text may hold 0; appending it adds the unit, with listeners or without.
    cString plain;
    plain.append(static_cast<unsigned short>(0));
    EXPECT_EQ(plain.length(), 1);
    EXPECT_EQ(plain.charAt(0), 0);
    plain.append(static_cast<unsigned short>('x'));
    EXPECT_EQ(plain.length(), 2);
    EXPECT_EQ(plain.charAt(1), 'x');

    // The observed path must count units as the plain one does: "a" and the zero make 2, and "b"
    // then lands at index 2. Ending the text at the zero would put it at index 1.
    cString observed("a");
    cStringListener listener;
    observed.addPropertyChangeListener(&listener);
    observed.append(static_cast<unsigned short>(0));
    ASSERT_EQ(observed.length(), 2);
    EXPECT_EQ(observed.charAt(1), 0);
    EXPECT_EQ(listener.oldTexts, std::vector<std::string>{"a"});
    observed.append(static_cast<unsigned short>('b'));
    ASSERT_EQ(observed.length(), 3);
    EXPECT_EQ(observed.charAt(2), 'b');
    EXPECT_EQ(listener.oldTexts.size(), 2u);
}

// A word is taken up to 4095 characters, so the 5000 given here are cut although no white space
// comes at that point.
TEST_F(cStringTest, StreamInputStopsAtMaximumWordLength)
{
    std::istringstream input(std::string(5000, 'x') + " tail");
    cString text;
    input >> text;
    EXPECT_EQ(text.length(), 4095);
}

// "ab" at width 8 gets six fill characters in front. The width applies to one output only and has
// to be reset by the string's operator, or the bar after it would be padded as well.
TEST_F(cStringTest, StreamOutputHonoursWidthAndFill)
{
    std::ostringstream output;
    output << cString("gr\xC3\xBC\xC3\x9F") << '|';
    output.width(8);
    output.fill('*');
    output << cString("ab") << '|' << cString();
    EXPECT_EQ(output.str(), "gr\xC3\xBC\xC3\x9F|******ab|");
}

// ---------------------------------------------------------------- text operations

TEST_F(cStringTest, NormalizeLineEndingsTable)
{
    const cString mixed("a\rb\nc\r\nd");
    struct Case
    {
        cString text;
        cString separator;
        const char* result;
    };
    // "\r\n" counts as one ending, but a single "\r" or "\n" counts by itself, so "\r\r\n" holds
    // two endings and so does "\n\r". A separator that is not one of the three line endings gives
    // an empty result, not the unchanged text.
    const std::vector<Case> cases = {
        {mixed, cString("\r\n"), "a\r\nb\r\nc\r\nd"},
        {mixed, cString("\n"), "a\nb\nc\nd"},
        {mixed, cString("\r"), "a\rb\rc\rd"},
        {cString("a\r"), cString("\r\n"), "a\r\n"},
        {cString("\n\n"), cString("\r\n"), "\r\n\r\n"},
        {cString("\r\r\n"), cString("\r\n"), "\r\n\r\n"},
        {cString("\r\n\r\n"), cString("\n"), "\n\n"},
        {cString("\n\r"), cString("\r"), "\r\r"},
        {cString("plain"), cString("\r\n"), "plain"},
        {mixed, cString("\t"), ""},
        {mixed, cString(""), ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cString::normalizeLineEndings(cases[i].text, cases[i].separator).toStdString(), cases[i].result);
    }
    // Without a separator the endings become "\n".
    EXPECT_EQ(cString::normalizeLineEndings(mixed).toStdString(), "a\nb\nc\nd");
}

TEST_F(cStringTest, CountOccurrencesTable)
{
    // Matches may overlap: "aa" is found in "aaaa" at 0, 1 and 2, which makes 3. An empty search
    // text counts 0, and case matters.
    const std::vector<std::tuple<cString, cString, int>> cases = {
        {cString("aaaa"), cString("aa"), 3},
        {cString("abab"), cString("ab"), 2},
        {cString("abc"), cString("d"), 0},
        {cString("abc"), cString(""), 0},
        {cString("abc"), cString(), 0},
        {cString(), cString("a"), 0},
        {cString("aAa"), cString("a"), 2},
    };
    for (const auto& [text, search, count] : cases) {
        SCOPED_TRACE(text.toStdString() + "/" + search.toStdString());
        EXPECT_EQ(text.countOccurrences(search), count);
    }
}

// These operations answer new strings and leave the source alone, which the last check confirms.
// The second argument of substring is the index of the last unit taken, not a length or an end
// past it: 2 to 6 covers the five letters of "Hello".
TEST_F(cStringTest, DerivedStringsAreStrings)
{
    const cString text("  Hello, World \t");
    EXPECT_STREQ(text.trim().getCString(), "Hello, World");
    EXPECT_STREQ(text.trimStart().getCString(), "Hello, World \t");
    EXPECT_STREQ(text.trimEnd().getCString(), "  Hello, World");
    EXPECT_STREQ(text.toUpperCase().getCString(), "  HELLO, WORLD \t");
    EXPECT_STREQ(text.toLowerCase().getCString(), "  hello, world \t");
    EXPECT_STREQ(text.substring(2, 6).getCString(), "Hello");
    EXPECT_STREQ(text.substring(9).getCString(), "World \t");
    EXPECT_STREQ(text.replace(static_cast<unsigned short>('l'), static_cast<unsigned short>('L')).getCString(),
                 "  HeLLo, WorLd \t");
    EXPECT_STREQ(text.replaceAll(cString("o"), cString("0")).getCString(), "  Hell0, W0rld \t");
    EXPECT_STREQ(text.replaceFirst(cString("o"), cString("0")).getCString(), "  Hell0, World \t");
    EXPECT_STREQ(cString::repeat(cString("ab"), 3).getCString(), "ababab");
    // Blank, tab, carriage return and line feed are removed, but the vertical tab stays.
    EXPECT_STREQ(cString(" a\tb\r\nc d\v").removeWhitespace().getCString(), "abcd\v");
    EXPECT_EQ(cString().removeWhitespace().getBuffer(false), nullptr);
    EXPECT_STREQ(text.getCString(), "  Hello, World \t");
}

// The comparison ends at the first zero of the argument, so "ab" equals a string of the four units
// a, b, 0, x. That argument is built through cStringBase because a copy from the storage type
// keeps the units after the zero.
TEST_F(cStringTest, EqualsComparesUnitsUpToTheOthersFirstZero)
{
    EXPECT_TRUE(cString("abc").equals(cString("abc")));
    EXPECT_FALSE(cString("abc").equals(cString("ABC")));
    EXPECT_TRUE(cString("abc").equalsIgnoreCase(cString("ABC")));
    EXPECT_TRUE(cString().equals(cString("")));
    EXPECT_TRUE(cString("ab").equals(cString(cStringBase(U(u"ab\0x"), 0, 4))));
}

// The caller owns the returned array and frees it with delete[]. A string without storage still
// gives an array holding the closing zero, where getBuffer(false) would give null.
TEST_F(cStringTest, CopyCharacters)
{
    std::unique_ptr<unsigned short[]> none(cString().copyCharacters());
    EXPECT_EQ(none[0], 0);
    const cString text("xyz");
    std::unique_ptr<unsigned short[]> units(text.copyCharacters());
    EXPECT_NE(units.get(), text.getBuffer(false));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(units.get())), u"xyz");
}

// ---------------------------------------------------------------- concatenation

TEST_F(cStringTest, ConcatenationTable)
{
    const cString s("s");
    const cString object("obj");
    // Typed as an object pointer, so that the operators for objects are chosen and the null
    // appears as "nullptr".
    const cObjectBase* none = nullptr;
    // Operands become text as in the constructors: 1.5 gets six decimals, 'c' is a character and
    // -3 a number. Many kinds are tried on both sides, since the left and right forms are
    // different operators.
    const std::vector<std::pair<cString, const char*>> cases = {
        {s + cString("t"), "st"},
        {s + cStringBase("t"), "st"},
        {cStringBase("t") + s, "ts"},
        {s + "t", "st"},
        {"t" + s, "ts"},
        {s + U(u"t"), "st"},
        {U(u"t") + s, "ts"},
        {s + static_cast<unsigned short>('u'), "su"},
        {static_cast<unsigned short>('u') + s, "us"},
        {s + 'c', "sc"},
        {'c' + s, "cs"},
        {s + true, "strue"},
        {false + s, "falses"},
        {s + 1.5, "s1.500000"},
        {1.5f + s, "1.500000s"},
        {s + -3, "s-3"},
        {7u + s, "7s"},
        {s + 8L, "s8"},
        {9UL + s, "9s"},
        {s + 10LL, "s10"},
        {11ULL + s, "11s"},
        {s + static_cast<const cObjectBase&>(object), "sobj"},
        {static_cast<const cObjectBase&>(object) + s, "objs"},
        {s + none, "snullptr"},
        {none + s, "nullptrs"},
        {s + static_cast<const cObjectBase*>(&object), "sobj"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].first.toStdString(), cases[i].second);
    }
    // Joining two strings without storage must not allocate any.
    EXPECT_EQ((cString() + cString()).getBuffer(false), nullptr);
}

// The pool holds the count of 1 that a new string starts with. retain() makes it 2 and recycling
// takes the pool's share back, so the string survives with 1. Without the retain() it would be
// gone after recyclePool(), and after the final release() the pointer must not be used.
TEST_F(cStringTest, CountedStringLivesInThePool)
{
    auto* text = new cString("pooled");
    EXPECT_EQ(text->getRetainCount(), 1);
    text->retain();
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(text->getRetainCount(), 1);
    EXPECT_STREQ(text->getCString(), "pooled");
    text->release();
}

}  // namespace stringTestFile
