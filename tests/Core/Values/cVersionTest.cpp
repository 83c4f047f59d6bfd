/*
 * Pins down how cVersion turns text into integer components and back, and how versions compare,
 * copy, change in place and yield new versions. Many checks go through one helper that renders a
 * version with a minimum of 0 components, so the expected strings show just the components held,
 * joined by the version's own separator. Versions made with new or returned by calls such as
 * subVersion() are not deleted by the tests; the fixture recycles the memory manager's pool after
 * each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cVersion.h"

using namespace zebCore;

namespace {

class VersionTest : public ::testing::Test
{
protected:
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

// All components, without padding.
std::string componentsOf(const cVersion& version)
{
    // The 0 matters: without an argument an empty version prints as "0", which would hide the
    // difference between no components and a single zero.
    return version.toString(0).toStdString();
}

} // namespace

TEST_F(VersionTest, ParsingSplitsAtSeparatorCharacters)
{
    struct Case
    {
        const char* text;
        // Parsing splits at any single character of this string, so "-_" breaks "1-2_3" at both
        // the dash and the underscore.
        const char* separator;
        const char* components; // as written with minimum 0
    };
    // Empty fields vanish ("1..3" has two components), but a field with text and no leading number
    // counts as 0 ("beta"). Digits are read up to the first other character, so "3rc1" gives 3,
    // and numbers out of range stop at the limits of a 32-bit int.
    const Case cases[] = {
        {"1.2.3", ".", "1.2.3"},
        {"1..3", ".", "1.3"},
        {".5.", ".", "5"},
        {"", ".", ""},
        {"...", ".", ""},
        {"1.beta.3", ".", "1.0.3"},
        {"3rc1", ".", "3"},
        {"-2.+7", ".", "-2.7"},
        {" 4. 5", ".", "4.5"},
        {"99999999999.1", ".", "2147483647.1"},
        {"-99999999999", ".", "-2147483648"},
        {"1-2_3", "-_", "1-_2-_3"}, // the whole separator goes between components
        {"1.2-3", "-", "1-3"}, // "1.2" reads as 1
        {"10 20  30", " ", "10 20 30"},
        {"7", "", "7"},
    };
    for (const Case& c : cases) {
        const cVersion version(c.text, c.separator);
        EXPECT_EQ(componentsOf(version), c.components) << "'" << c.text << "' with '" << c.separator << "'";
    }
}

TEST_F(VersionTest, TextFormPadsButNeverCuts)
{
    EXPECT_EQ(cVersion("1").toString(3).toStdString(), "1.0.0");
    // The argument is a minimum, so four components stay four when two are asked for.
    EXPECT_EQ(cVersion("1.2.3.4").toString(2).toStdString(), "1.2.3.4");
    EXPECT_EQ(cVersion().toString().toStdString(), "0");
    EXPECT_EQ(cVersion().toString(0).toStdString(), "");
    EXPECT_EQ(cVersion().toString(2).toStdString(), "0.0");
    EXPECT_EQ(cVersion("1", "::").toString(3).toStdString(), "1::0::0");
    // The serialized text keeps the trailing zero, although 2.0 and 2 compare as equal.
    EXPECT_EQ(cVersion("2.0").toSerializedString().toStdString(), "2.0");
}

TEST_F(VersionTest, ComparisonTreatsMissingComponentsAsZero)
{
    struct Case
    {
        const char* left;
        const char* right;
        // Must be -1, 0 or 1, because the loop negates it for the swapped order and tests it
        // against 1 and -1.
        int expected;
    };
    // Components compare as numbers, so 1.10 is above 1.9. The first difference decides: 5.2.1 is
    // below 5.3 whatever follows the 2.
    const Case cases[] = {
        {"1.2", "1.2.0", 0},   {"1.2", "1.2.0.0", 0}, {"1.2", "1.2.1", -1},  {"1.10", "1.9", 1},
        {"2", "1.99.99", 1},   {"", "0", 0},          {"", "0.0", 0},        {"0.0.1", "", 1},
        {"1.2", "1.2.0.1", -1}, {"3.1", "3", 1},      {"1.0.0", "1", 0},     {"5.2.1", "5.3", -1},
    };
    for (const Case& c : cases) {
        const cVersion left(c.left);
        const cVersion right(c.right);
        EXPECT_EQ(left.compare(right), c.expected) << c.left << " vs " << c.right;
        EXPECT_EQ(right.compare(left), -c.expected) << c.right << " vs " << c.left;
        EXPECT_EQ(left.equals(right), c.expected == 0) << c.left << " vs " << c.right;
        EXPECT_EQ(left.isGreaterThan(right), c.expected == 1) << c.left << " vs " << c.right;
        EXPECT_EQ(left.isLessThan(right), c.expected == -1) << c.left << " vs " << c.right;
    }
}

TEST_F(VersionTest, ANegativeExtraComponentStillMakesTheLongerVersionGreater)
{
    cVersion longer("1.2");
    longer.parse("1.2.-1");
    EXPECT_EQ(componentsOf(longer), "1.2.-1");
    // Padding with zeros would set 1.2.0 against 1.2.-1 and make the longer version the smaller
    // one. The expected order is the reverse, so the surplus component counts here by being
    // nonzero, not by its sign.
    EXPECT_TRUE(cVersion("1.2").isLessThan(longer));
    EXPECT_TRUE(longer.isGreaterThan(cVersion("1.2")));
}

TEST_F(VersionTest, EqualsObjectUsesTheClassAndTheComparison)
{
    cVersion* version = new cVersion("1.2");
    EXPECT_TRUE(version->equalsObject(version));
    EXPECT_TRUE(version->equalsObject(new cVersion("1.2.0")));
    EXPECT_FALSE(version->equalsObject(new cVersion("1.3")));
    // The text matches, but the class differs, and that alone makes the result false.
    EXPECT_FALSE(version->equalsObject(new cString("1.2")));
    EXPECT_FALSE(version->equalsObject(nullptr));
    // The object-level equality stays identity.
    EXPECT_FALSE(version->equals(static_cast<const cObject*>(new cVersion("1.2"))));
}

TEST_F(VersionTest, CopyAndAssignment)
{
    const cVersion empty;
    const cVersion emptyCopy(empty);
    // The copy of a version without components holds one zero, yet still compares equal to its
    // source.
    EXPECT_EQ(componentsOf(emptyCopy), "0");
    EXPECT_TRUE(emptyCopy.equals(empty));

    const cVersion dashed("1-2-3", "-");
    cVersion dashedCopy(dashed);
    // Unlike assignment, copy construction takes over the separator too.
    EXPECT_EQ(dashedCopy.toString().toStdString(), "1-2-3");

    // Assignment reads the other's text with the receiver's own separator.
    cVersion dotted("9.9");
    dotted = dashed;
    // Split at ".", the text "1-2-3" is one field, and its leading number is 1.
    EXPECT_EQ(componentsOf(dotted), "1");
    cVersion alsoDashed("0", "-");
    alsoDashed = dashed;
    EXPECT_EQ(componentsOf(alsoDashed), "1-2-3");
    // Self-assignment must keep the components even though the receiver is also the source being
    // read.
    alsoDashed = alsoDashed;
    EXPECT_EQ(componentsOf(alsoDashed), "1-2-3");
}

TEST_F(VersionTest, ComponentAccess)
{
    cVersion version("1.2");
    EXPECT_EQ(version.getMajor(), 1);
    EXPECT_EQ(version.getMinor(), 2);
    // Reading past the last component, or at a negative index, gives 0 rather than failing.
    EXPECT_EQ(version.getRevision(), 0);
    EXPECT_EQ(version.getBuild(), 0);
    EXPECT_EQ(version.getComponent(-1), 0);
    // Writes outside the existing components are dropped: neither index 5 nor the revision of a
    // two-component version makes it grow.
    version.setComponent(5, 7);
    version.setComponent(-1, 7);
    version.setRevision(3);
    EXPECT_EQ(componentsOf(version), "1.2");
    version.setMajor(4);
    version.setMinor(-5);
    EXPECT_EQ(componentsOf(version), "4.-5");

    cVersion full("1.2.3.4");
    full.setBuild(99);
    full.setRevision(0);
    EXPECT_EQ(componentsOf(full), "1.2.0.99");
    EXPECT_EQ(full.getBuild(), 99);
}

TEST_F(VersionTest, SeparatorChangesOnlyTheTextForm)
{
    cVersion version("1.2.3");
    version.setSeparator("_");
    EXPECT_EQ(version.toString().toStdString(), "1_2_3");
    // Later parsing uses the new separator: the fields are "4" and "5.6", and the second reads as
    // 5.
    version.parse("4_5.6");
    EXPECT_EQ(componentsOf(version), "4_5");
    version.fromSerializedString(cString("7_8"));
    EXPECT_EQ(componentsOf(version), "7_8");
}

TEST_F(VersionTest, NewVersions)
{
    const cVersion five("5");
    // Both bounds are inclusive and positions past the end are filled with zeros, so 0 to 2 of "5"
    // gives three components.
    cVersion* padded = five.subVersion(0, 2);
    EXPECT_EQ(componentsOf(*padded), "5.0.0");
    EXPECT_EQ(padded->getRetainCount(), 1);
    // A last index below the first gives a version without components.
    EXPECT_EQ(componentsOf(*five.subVersion(2, 1)), "");

    const cVersion version("1-2-3-4", "-");
    EXPECT_EQ(componentsOf(*version.subVersion(1)), "2-3-4");
    EXPECT_EQ(componentsOf(*version.subVersion(2, 3)), "3-4");
    EXPECT_EQ(componentsOf(*version.subVersion(4)), "");

    // The appended components take on the receiver's separator, although the argument was written
    // with dots.
    cVersion* joined = version.concatenate(cVersion("5.6"));
    EXPECT_EQ(componentsOf(*joined), "1-2-3-4-5-6");

    EXPECT_EQ(componentsOf(*cVersion("2.0.0").trimTrailingZeros()), "2");
    EXPECT_EQ(componentsOf(*cVersion("2.0.1").trimTrailingZeros()), "2.0.1");
    EXPECT_EQ(componentsOf(*cVersion("0.0").trimTrailingZeros()), "");
    EXPECT_EQ(componentsOf(*cVersion("1.0.2.0").trimTrailingZeros()), "1.0.2");
    // The application's About text: the first three components without trailing zeros.
    EXPECT_EQ(cVersion("3.1.0.57").subVersion(0, 2)->trimTrailingZeros()->toString().toStdString(), "3.1");
}

TEST_F(VersionTest, IsRegisteredAsASerializableValue)
{
    EXPECT_EQ(cClass::getClassForName("zebCore::cVersion"), cVersion::ZEB_CLASS);
    EXPECT_TRUE(cVersion::ZEB_CLASS->isKindOf(cSerializableObject::ZEB_CLASS));
    auto* created = dynamic_cast<cVersion*>(cVersion::ZEB_CLASS->createInstance());
    ASSERT_NE(created, nullptr);
    // The factory yields a version with no components at all, not one holding a zero.
    EXPECT_EQ(componentsOf(*created), "");
}
