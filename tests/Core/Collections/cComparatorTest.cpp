/*
 * Checks the comparators that order numbers, pointers and objects, and the formatters that supply
 * the text for ordering objects. The plain comparator orders values or addresses, while the object
 * comparators first turn each object into text and then compare that, either ignoring ASCII case
 * or by the rules of the preferred language. Every comparison answers one of three shared
 * constants, so results are checked by pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cComparator.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"
#include "Platform/Locale.h"

using namespace zebCore;

namespace {

// An object whose text form is given.
class cNamed : public virtual cObject
{
public:
    explicit cNamed(std::string name)
        : mName(std::move(name))
    {
    }
    cStringBase toString() const override { return cStringBase(mName); }
    std::string mName;
};

// Formats a named object by its name reversed.
class cReversingFormatter : public cStringFormatter
{
public:
    cString format(const cObject* object) const override
    {
        // A null object fails the cast as well, so it too formats as "?".
        auto* named = dynamic_cast<const cNamed*>(object);
        if (named == nullptr)
            return cString("?");
        return cString(std::string(named->mName.rbegin(), named->mName.rend()));
    }
};

// Localized order depends on the preferred language, so it is pinned to US English for each test
// and given back afterwards. Without that, results could vary with the machine's settings.
class ComparatorTest : public ::testing::Test
{
protected:
    void SetUp() override { zebPlatform::setPreferredLanguages({"en-US"}); }
    void TearDown() override
    {
        zebPlatform::restoreSystemPreferredLanguages();
        cMemoryManager::getInstance()->recyclePool();
    }
};

// One pair of texts with two expected results, because the comparators disagree on some pairs:
// localized is for the two language-aware ones, ignoringAsciiCase for cObjectComparator.
struct TextCase
{
    const char* a;
    const char* b;
    const cComparatorResult* localized;
    const cComparatorResult* ignoringAsciiCase;
};

} // namespace

TEST_F(ComparatorTest, ResultConstantsAndFromInt)
{
    const auto* values = cComparatorResult::getValues();
    ASSERT_EQ(values->getCount(), 3);
    // The constants are listed as equal, less, greater, which is not their numeric order, so an
    // index into this list is not a comparison result.
    EXPECT_EQ(values->get(0), cComparatorResult::EQUAL.get());
    EXPECT_EQ(values->get(1), cComparatorResult::LESS_THAN.get());
    EXPECT_EQ(values->get(2), cComparatorResult::GREATER_THAN.get());
    EXPECT_EQ(cComparatorResult::EQUAL->toString(), "equal");
    EXPECT_EQ(cComparatorResult::LESS_THAN->toString(), "less than");
    EXPECT_EQ(cComparatorResult::GREATER_THAN->toString(), "greater than");
    // The constant can also be found by name through its class, and that gives the same object.
    EXPECT_EQ(cComparatorResult::ZEB_CLASS->getField("LESS_THAN")->getObject(),
              static_cast<const cObject*>(cComparatorResult::LESS_THAN.get()));
    // Only the sign counts: -5 and -1 both give LESS_THAN, 1 and 7 both give GREATER_THAN.
    for (const auto& [value, expected] : std::vector<std::pair<int, const cComparatorResult*>>{
             {-5, cComparatorResult::LESS_THAN},
             {-1, cComparatorResult::LESS_THAN},
             {0, cComparatorResult::EQUAL},
             {1, cComparatorResult::GREATER_THAN},
             {7, cComparatorResult::GREATER_THAN}})
        EXPECT_EQ(cComparatorResult::fromInt(value), expected) << value;
}

TEST_F(ComparatorTest, PlainComparatorOrdersByAddressNotText)
{
    // Elements of one array have a known address order, so "zebra" at index 0 comes before "apple"
    // at index 1, the reverse of their text order.
    cString texts[2] = {cString("zebra"), cString("apple")};
    cComparator<cString*> comparator;
    EXPECT_EQ(comparator.compare(&texts[0], &texts[1]), cComparatorResult::LESS_THAN.get());
    EXPECT_EQ(comparator.compare(&texts[1], &texts[0]), cComparatorResult::GREATER_THAN.get());
    EXPECT_EQ(comparator.compare(&texts[0], &texts[0]), cComparatorResult::EQUAL.get());
    // For a number type the values themselves are compared.
    cComparator<int> numbers;
    EXPECT_EQ(numbers.compare(1, 2), cComparatorResult::LESS_THAN.get());
    EXPECT_TRUE(cComparator<cString*>::ZEB_CLASS->isInstantiable());
}

TEST_F(ComparatorTest, TextComparators)
{
    const std::vector<TextCase> cases{
        {"apple", "Banana", cComparatorResult::LESS_THAN, cComparatorResult::LESS_THAN},
        {"Banana", "apple", cComparatorResult::GREATER_THAN, cComparatorResult::GREATER_THAN},
        {"ABC", "abc", cComparatorResult::EQUAL, cComparatorResult::EQUAL},
        {"ab", "abc", cComparatorResult::LESS_THAN, cComparatorResult::LESS_THAN},
        {"", "a", cComparatorResult::LESS_THAN, cComparatorResult::LESS_THAN},
        // Letters with accents sort beside their base letter, not after "z".
        {"\xc3\xa9t\xc3\xa9", "zoo", cComparatorResult::LESS_THAN, cComparatorResult::GREATER_THAN},
    };
    cNativeLocalizedComparator localized;
    cObjectComparator<cObject*> byText;
    cLocalizedObjectComparator<cObject*> byLocalizedText;
    for (const TextCase& c : cases) {
        cString a(c.a), b(c.b);
        EXPECT_EQ(localized.compare(&a, &b), c.localized) << c.a << " / " << c.b;
        cNamed x(c.a), y(c.b);
        // The accented pair is where the two orders part. Its first UTF-8 byte, 0xC3, is above 'z'
        // (0x7A), so without language rules it sorts after "zoo", while the localized comparators
        // put it before.
        EXPECT_EQ(byText.compare(&x, &y), c.ignoringAsciiCase) << c.a << " / " << c.b;
        EXPECT_EQ(byLocalizedText.compare(&x, &y), c.localized) << c.a << " / " << c.b;
    }
    // A null string compares as equal to an empty one, not as something smaller.
    cString empty("");
    EXPECT_EQ(localized.compare(nullptr, &empty), cComparatorResult::EQUAL.get());
}

TEST_F(ComparatorTest, NullObjectsSortAsTheEmptyText)
{
    // With no formatter given, the comparator uses the default one, which formats null as empty
    // text. That is why null sorts before "a" and equals another null.
    cObjectComparator<cObject*> comparator;
    cNamed a("a");
    EXPECT_EQ(comparator.compare(nullptr, &a), cComparatorResult::LESS_THAN.get());
    EXPECT_EQ(comparator.compare(&a, nullptr), cComparatorResult::GREATER_THAN.get());
    EXPECT_EQ(comparator.compare(nullptr, nullptr), cComparatorResult::EQUAL.get());
    cObjectToStringFormatter formatter;
    EXPECT_TRUE(formatter.format(nullptr).isEmpty());
    EXPECT_EQ(formatter.format(&a), "a");
}

TEST_F(ComparatorTest, GivenFormatterDecidesTheOrder)
{
    auto* formatter = new cReversingFormatter();
    cObjectComparator<cNamed*> comparator(formatter);
    EXPECT_EQ(comparator.getFormatter(), formatter);
    // Unreversed, "za" would sort after "az", so LESS_THAN can only come from the formatter's
    // text.
    cNamed ab("za"), ba("az"); // reversed: "az" and "za"
    EXPECT_EQ(comparator.compare(&ab, &ba), cComparatorResult::LESS_THAN.get());
    cLocalizedObjectComparator<cNamed*> localized(formatter);
    EXPECT_EQ(localized.compare(&ab, &ba), cComparatorResult::LESS_THAN.get());
    // Draining the pool drops the reference left from creating the formatter, so the count then
    // shows only what the comparators hold.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(formatter->getRetainCount(), 2); // held by both comparators
}

TEST_F(ComparatorTest, FactoriesMakeDefaultComparators)
{
    cObject* made = cObjectComparator<cObject*>::ZEB_CLASS->createInstance();
    auto* comparator = dynamic_cast<cObjectComparator<cObject*>*>(made);
    ASSERT_NE(comparator, nullptr);
    // A comparator made by the factory still gets a formatter, the default one, so it can be used
    // at once.
    EXPECT_NE(dynamic_cast<cObjectToStringFormatter*>(comparator->getFormatter()), nullptr);
    EXPECT_NE(dynamic_cast<cNativeLocalizedComparator*>(cNativeLocalizedComparator::ZEB_CLASS->createInstance()),
              nullptr);
    // The base formatter cannot be created through its class, whereas the default formatter
    // derived from it can.
    EXPECT_FALSE(cStringFormatter::ZEB_CLASS->isInstantiable());
    EXPECT_NE(dynamic_cast<cObjectToStringFormatter*>(cObjectToStringFormatter::ZEB_CLASS->createInstance()),
              nullptr);
}
