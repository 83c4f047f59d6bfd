/*
 * Checks the label object by itself: how its side is set and parsed, which text it shows, how
 * generic property access treats it and when two labels are equal. The tests create labels
 * directly, without a database, so no structure is resolved unless a test sets one.
 */
#include <gtest/gtest.h>

#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

class IdentifiableObjectTest : public ::testing::Test
{
protected:
    cPoolTest pool;
};

} // namespace

TEST_F(IdentifiableObjectTest, SidesAreReadFromTextsIgnoringCase)
{
    struct sCase
    {
        const char* text;
        int side;
    };
    const sCase cases[] = {{"left", tLabel::LEFT_SIDE},  {"LEFT", tLabel::LEFT_SIDE},   {"Right", tLabel::RIGHT_SIDE},
                           {"bOtH", tLabel::BOTH_SIDES}, {"unilateral", tLabel::UNILATERAL_SIDE},
                           {"", tLabel::UNILATERAL_SIDE}, {" left", tLabel::UNILATERAL_SIDE},
                           {nullptr, tLabel::UNILATERAL_SIDE}};
    for (const sCase& c : cases) {
        // The trace message needs real text, so the null case is given a name.
        SCOPED_TRACE(c.text ? c.text : "null");
        tPointer<tLabel> object(new tLabel(1, 2));
        // The label starts on the right side so that a fallback to unilateral shows as a change;
        // unilateral is already the side of a new label.
        object->setSide(tLabel::RIGHT_SIDE);
        tPointer<zebCore::cString> text(c.text ? new zebCore::cString(c.text) : nullptr);
        // Parsing reports true even for null, empty or unknown text. The true result does not mean
        // that a side was recognised.
        EXPECT_TRUE(object->parseSide(text.get()));
        EXPECT_EQ(object->getSide(), c.side);
    }
}

TEST_F(IdentifiableObjectTest, OnlyTheFourSidesCanBeSet)
{
    tPointer<tLabel> object(new tLabel());
    for (int side : {0, 5, 7, -1})
        EXPECT_FALSE(object->setSide(side));
    // Unlike parsing, setSide refuses an unknown value and leaves the side as it was.
    EXPECT_EQ(object->getSide(), tLabel::UNILATERAL_SIDE);
    EXPECT_TRUE(object->setSide(tLabel::BOTH_SIDES));
    EXPECT_EQ(object->getSide(), tLabel::BOTH_SIDES);
}

TEST_F(IdentifiableObjectTest, TheTextFormFallsBackToTheStructureIdAndTheClassName)
{
    tPointer<tLabel> bare(new tLabel());
    EXPECT_EQ(bare->getId(), nullptr);
    EXPECT_EQ(bare->getAnatomicalStructureId(), nullptr);
    EXPECT_EQ(bare->toString(), "cAnatomicalStructureIdentifiableObject");
    tPointer<tLabel> unresolved(new tLabel(57, 1234));
    // Identifier 57 plays no part in the text; the structure identifier is what is shown.
    EXPECT_EQ(unresolved->toString(), "1234");
    // A structure without names is no better than none.
    unresolved->setAnatomicalStructure(structure(1234, true));
    EXPECT_EQ(unresolved->toString(), "1234");
}

TEST_F(IdentifiableObjectTest, GenericAccessKeepsTheSideToItsOwnOperations)
{
    tPointer<tLabel> object(new tLabel(5, 6));
    // Reading the side generically gives null although it has a value, while writing it
    // generically works, so getSide is used to see the effect.
    EXPECT_EQ(object->getPropertyValue(tLabel::SIDE_PROPERTY), nullptr);
    EXPECT_EQ(object->getPropertyValue(tLabel::ID_PROPERTY), object->getId());
    EXPECT_TRUE(object->setPropertyValue(tLabel::SIDE_PROPERTY, new zebCore::cString("right")));
    EXPECT_EQ(object->getSide(), tLabel::RIGHT_SIDE);
    EXPECT_TRUE(object->setPropertyValue(tLabel::SIDE_PROPERTY, new zebCore::cNumber<int>(1)));
    EXPECT_EQ(object->getSide(), tLabel::UNILATERAL_SIDE);
    EXPECT_TRUE(object->setPropertyValue(tLabel::ID_PROPERTY, new zebCore::cString("7")));
    // The call reported true, yet a string is no number and the identifier is now null. True means
    // that the property is known, not that the value fitted.
    EXPECT_EQ(object->getId(), nullptr);
    // A property that belongs to another class is refused with false.
    EXPECT_FALSE(object->setPropertyValue(cAnatomicalStructure::LATERALITY_PROPERTY, new zebCore::cString("x")));
}

TEST_F(IdentifiableObjectTest, ObjectsAreEqualOnlyToThemselves)
{
    tPointer<tLabel> a(new tLabel(5, 6)), b(new tLabel(5, 6));
    // Equal identifiers do not make equal labels, so a search by equality finds just the same
    // instance.
    EXPECT_FALSE(a->equals(b.get()));
    EXPECT_TRUE(a->equals(a.get()));
    EXPECT_NE(a->hashCode(), b->hashCode());
}
