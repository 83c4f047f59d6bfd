/*
 * Checks the formatter that turns one side of an anatomical structure into the info text of that
 * structure's term. The helpers build an info database, a structure and a side of it, and the
 * tests compare what text() gets from format() with the expected string. The first test keeps one
 * database and varies the object formatted; the second keeps one object and varies the database.
 * Wherever the way from side to structure to term to info breaks off, the expected result is an
 * empty text.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObject.h"
#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/Terms/cAnatomicalTermInfoObjectStringFormatter.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;

namespace {

class TermInfoFormatterTest : public termsTest::PoolFixture
{
protected:
    // A database of infos in order: (id, text), a null text kept as none.
    static cAnatomicalTermInfoDatabase* database(std::initializer_list<std::pair<int, const char*>> infos)
    {
        auto* made = new cAnatomicalTermInfoDatabase();
        auto* list = new cArrayList<cAnatomicalTermInfo*>(0);
        for (const auto& [id, text] : infos) {
            auto* info = new cAnatomicalTermInfo(id, cString(text != nullptr ? text : ""));
            // The info is first built with "", since cString is given a real text, and only then
            // loses its text object. This makes an info that is found but holds null, a different
            // case from a term without info.
            if (text == nullptr)
                info->setInfo(nullptr);
            list->add(info);
        }
        made->setAnatomicalTermInfos(list);
        return made;
    }
    // One side of a structure of the term (no term for a negative one).
    static cAnatomicalStructureIdentifiableObject* side(int id, cAnatomicalStructure* structure, int sideOf)
    {
        // The structure's id is handed over besides the structure itself; without a structure it
        // is -1.
        auto* made = new cAnatomicalStructureIdentifiableObject(id, structure != nullptr ? structure->getId()->get() : -1);
        made->setSide(sideOf);
        made->setAnatomicalStructure(structure);
        return made;
    }
    static cAnatomicalStructure* structure(int id, int term)
    {
        // Term 0 counts as a term; a negative number leaves the structure with a null term id.
        return new cAnatomicalStructure(id, term >= 0 ? new cNumber<int>(term) : nullptr);
    }
    static std::string text(const cStringFormatter* formatter, const cObject* object)
    {
        return formatter->format(object).toStdString();
    }
};

TEST_F(TermInfoFormatterTest, TheTextOfTheStructuresTermWhateverTheSide)
{
    zebTypes::tPointer<cAnatomicalTermInfoObjectStringFormatter> formatter(new cAnatomicalTermInfoObjectStringFormatter(
        database({{1104, "The brain."}, {1106, nullptr}, {1200, "First."}, {1200, "Second."}})));
    // One structure serves three cases: its left side, its right side and the structure passed
    // directly, which gives no text although its term has one.
    cAnatomicalStructure* lung = structure(5, 1104);
    using tSide = cAnatomicalStructureIdentifiableObject;
    struct Case
    {
        const char* name;
        cObject* object;
        const char* expected;
    };
    // The ids overlap so that a lookup by the wrong key shows. Side 1104 of structure 1106 has
    // term 1104: searching by the structure's id would reach the info without text and give "".
    // The side 1104 without a structure must give "", which a search by the side's own id would
    // turn into "The brain.".
    const Case cases[] = {
        {"left side", side(12, lung, tSide::LEFT_SIDE), "The brain."},
        {"right side", side(13, lung, tSide::RIGHT_SIDE), "The brain."},
        // The key is the term, not the identifiable object's or the structure's identifier.
        {"another structure of the term", side(1104, structure(1106, 1104), tSide::UNILATERAL_SIDE), "The brain."},
        {"first of two infos of a term", side(1, structure(2, 1200), tSide::UNILATERAL_SIDE), "First."},
        {"info without text", side(2, structure(3, 1106), tSide::UNILATERAL_SIDE), ""},
        {"term without info", side(3, structure(4, 77), tSide::UNILATERAL_SIDE), ""},
        {"structure without term", side(4, structure(1104, -1), tSide::UNILATERAL_SIDE), ""},
        {"side without structure", side(1104, nullptr, tSide::UNILATERAL_SIDE), ""},
        {"a structure itself", lung, ""},
        {"a string", new cString("1104"), ""},
        {"null", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(formatter.get(), c.object), c.expected) << c.name;
}

TEST_F(TermInfoFormatterTest, EachCallSearchesTheDatabaseHeldThen)
{
    // The same side is formatted throughout, so a change in the text can come only from the
    // database.
    zebTypes::tPointer<cAnatomicalStructureIdentifiableObject> brain(
        side(1, structure(2, 1104), cAnatomicalStructureIdentifiableObject::UNILATERAL_SIDE));
    zebTypes::tPointer<cAnatomicalTermInfoObjectStringFormatter> formatter(new cAnatomicalTermInfoObjectStringFormatter());
    EXPECT_EQ(formatter->getAnatomicalTermInfoDatabase(), nullptr);
    // A formatter without a database gives an empty text, not a failure.
    EXPECT_EQ(text(formatter.get(), brain.get()), "");
    cAnatomicalTermInfoDatabase* normal = database({{1104, "The brain."}});
    EXPECT_TRUE(formatter->setAnatomicalTermInfoDatabase(normal));
    EXPECT_EQ(text(formatter.get(), brain.get()), "The brain.");
    // A list changed after the formatter was made gives its new text at the next call.
    normal->getAnatomicalTermInfos()->insert(0, new cAnatomicalTermInfo(1104, cString("Changed.")));
    // The new info went in at index 0, ahead of the old one with the same id 1104, and the first
    // match wins. A result kept from the earlier call would still read "The brain.".
    EXPECT_EQ(text(formatter.get(), brain.get()), "Changed.");
    EXPECT_TRUE(formatter->setAnatomicalTermInfoDatabase(database({{1104, "Extended."}})));
    EXPECT_EQ(text(formatter.get(), brain.get()), "Extended.");
    // Null is accepted as a value and takes the formatter back to empty texts.
    EXPECT_TRUE(formatter->setAnatomicalTermInfoDatabase(nullptr));
    EXPECT_EQ(text(formatter.get(), brain.get()), "");
}

} // namespace
