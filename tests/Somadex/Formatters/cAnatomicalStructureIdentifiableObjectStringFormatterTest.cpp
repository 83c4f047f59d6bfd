/*
 * These tests check the texts that two formatters give: one names objects and terms by their term,
 * the other names labels and adds the side word and, if asked, the ids. A label's name comes from
 * its structure, which finds its term through the term database of its structure database, while
 * the side words are kept in the formatter and are taken from a term database when one is set. The
 * fixture therefore lets a test change the terms on the structure database and the words on the
 * formatter separately. The later tests cover two languages, with gaps in either one, and
 * structures that are named by their group.
 */
#include <gtest/gtest.h>

#include <string>

#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Formatters/cAnatomicalObjectStringFormatter.h"
#include "Somadex/Formatters/cAnatomicalStructureIdentifiableObjectStringFormatter.h"
#include "Somadex/Objects/cAnatomicalObjectProxy.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseProxy.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/Terms/cMultilingualAnatomicalTerm.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;
using tLabel = cAnatomicalStructureIdentifiableObject;
using tFormatter = cAnatomicalStructureIdentifiableObjectStringFormatter;

namespace {

// The list is filled before the database receives it. A null side word skips its setter, so the
// database keeps whatever it was made with. The caller takes the returned pointer into a tPointer.
cAnatomicalTermDatabase* termDatabase(const char* left, const char* right,
                                      std::initializer_list<std::tuple<int, const char*, const char*>> terms)
{
    auto* list = new zebCore::cArrayList<cAnatomicalTerm*>(0);
    for (const auto& [id, name, extended] : terms)
        list->add(new cAnatomicalTerm(id, zebCore::cString(name), zebCore::cString(extended)));
    auto* database = new cAnatomicalTermDatabase();
    database->setAnatomicalTerms(list);
    if (left != nullptr)
        database->setLeft(new zebCore::cString(left));
    if (right != nullptr)
        database->setRight(new zebCore::cString(right));
    return database;
}

// It takes a reference, so a caller holding a pointer dereferences it first and must know that it
// is not null.
std::string text(const zebCore::cStringBase& value)
{
    return value.toStdString();
}

// Structure 1234 named by term 1 ("Femur", extended "Femur (thigh bone)"), structure 7 by
// term 2 ("Rib", no extended name), structure 9 by a term the databases lack, all in one
// structure database whose term database the tests choose.
class StructureFormatterTest : public ::testing::Test
{
protected:
    // The term databases are made by the member initialisers, which run before SetUp, so english
    // is ready when it is attached here. The structures get no term database of their own: they
    // reach it through the database that holds them.
    void SetUp() override
    {
        femur = structure(1234, true);
        femur->setAnatomicalTermId(new zebCore::cNumber<int>(1));
        rib = structure(7, true);
        rib->setAnatomicalTermId(new zebCore::cNumber<int>(2));
        unknown = structure(9, false);
        unknown->setAnatomicalTermId(new zebCore::cNumber<int>(99));
        structures = new cAnatomicalStructureDatabase();
        structures->setAnatomicalObjects(objects({femur.get(), rib.get(), unknown.get()}));
        structures->setAnatomicalTermDatabase(english.get());
    }

    // An identifiable object of the structure on the side.
    tLabel* label(int id, cAnatomicalStructure* s, int side)
    {
        // The constructor takes just the structure's id, which does not yet make a name possible.
        // The label is resolved by setAnatomicalStructure, and without that call it formats as an
        // empty text.
        auto* made = new tLabel(id, s->getId()->get());
        made->setSide(side);
        made->setAnatomicalStructure(s);
        return made;
    }

    cPoolTest pool;
    // The gaps are intended: spanish knows only term 1, so the rib has an English name alone, and
    // neither database has the term 99 of the unknown structure.
    tPointer<cAnatomicalTermDatabase> english{
        termDatabase("L", "R", {{1, "Femur", "Femur (thigh bone)"}, {2, "Rib", ""}, {3, "Thorax", ""}})};
    tPointer<cAnatomicalTermDatabase> spanish{termDatabase("izquierdo", "derecho", {{1, "Fémur", ""}})};
    tPointer<cAnatomicalStructure> femur;
    tPointer<cAnatomicalStructure> rib;
    tPointer<cAnatomicalStructure> unknown;
    tPointer<cAnatomicalStructureDatabase> structures;
};

} // namespace

TEST_F(StructureFormatterTest, ObjectsAndTermsAreNamedByTheirTerms)
{
    tPointer<cAnatomicalObjectStringFormatter> formatter(new cAnatomicalObjectStringFormatter());
    tPointer<cAnatomicalTerm> first(new cAnatomicalTerm(5, "Pulmón", ""));
    tPointer<cAnatomicalTerm> second(new cAnatomicalTerm(5, "Lung", "Lung (pulmo)"));
    tPointer<cAnatomicalObject> region(new cAnatomicalObject(new zebCore::cNumber<int>(3)));
    // The term id is the same as for region, but no term database is attached, so this object
    // shows that an id alone gives no name.
    tPointer<cAnatomicalObject> unbound(new cAnatomicalObject(new zebCore::cNumber<int>(3)));
    region->setAnatomicalTermDatabase(english.get());
    tPointer<cAnatomicalObjectProxy> proxy(new cAnatomicalObjectProxy(femur.get()));
    struct sCase
    {
        const char* what;
        const zebCore::cObject* object;
        const char* expected;
    };
    const sCase cases[] = {
        {"null", nullptr, ""},
        {"extended name first", femur.get(), "Femur (thigh bone)"},
        {"an empty extended name gives the name", rib.get(), "Rib"},
        {"a term the database lacks", unknown.get(), ""},
        {"a region", region.get(), "Thorax"},
        {"an object without term database", unbound.get(), ""},
        {"a proxy by its target's term", proxy.get(), "Femur (thigh bone)"},
        {"a plain term", first.get(), "Pulmón"},
        {"a string", new zebCore::cString("x"), ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(formatter->format(c.object)), c.expected);
    }

    // Multilingual terms: both languages joined by the separator, or the one present.
    tPointer<cMultilingualAnatomicalTerm> both(new cMultilingualAnatomicalTerm(first.get(), second.get()));
    // Each language picks its own form: the first term has an empty extended name and gives
    // "Pulmón", the second gives its extended "Lung (pulmo)".
    EXPECT_EQ(text(formatter->format(both.get())), "Pulmón - Lung (pulmo)");
    // Null is refused, as the separator is needed to join two names.
    EXPECT_FALSE(formatter->setSeparator(nullptr));
    EXPECT_TRUE(formatter->setSeparator(new zebCore::cString("\n")));
    EXPECT_EQ(text(formatter->format(both.get())), "Pulmón\nLung (pulmo)");
    tPointer<cMultilingualAnatomicalTerm> secondOnly(new cMultilingualAnatomicalTerm());
    secondOnly->setAnatomicalTerm2(second.get());
    // A single present term is written without the separator, whichever of the two places it
    // fills.
    EXPECT_EQ(text(formatter->format(secondOnly.get())), "Lung (pulmo)");
    tPointer<cMultilingualAnatomicalTerm> firstOnly(new cMultilingualAnatomicalTerm(first.get()));
    EXPECT_EQ(text(formatter->format(firstOnly.get())), "Pulmón");
}

TEST_F(StructureFormatterTest, IdentifiableObjectsAreNamedWithSideWordsAndIds)
{
    tPointer<tFormatter> formatter(new tFormatter());
    formatter->setAnatomicalTermDatabase(structures->getAnatomicalTermDatabase());
    // The word was not set by hand: it came from the English database with the call above. The
    // assertion guards the dereference that follows.
    ASSERT_NE(formatter->getLeft(), nullptr);
    EXPECT_EQ(text(*formatter->getLeft()), "L");
    struct sCase
    {
        int side;
        bool structureId;
        bool objectId;
        bool leftWord;
        const char* expected;
    };
    // The parts have a fixed order: name, side word, structure id, object id. With each one turned
    // on, label 57 on the left of structure 1234 gives "Femur (thigh bone) - L - 1234 - 57". Both
    // sides and unilateral have no word.
    const sCase cases[] = {
        {tLabel::LEFT_SIDE, false, false, true, "Femur (thigh bone) - L"},
        {tLabel::RIGHT_SIDE, false, false, true, "Femur (thigh bone) - R"},
        {tLabel::BOTH_SIDES, false, false, true, "Femur (thigh bone)"},
        {tLabel::UNILATERAL_SIDE, false, false, true, "Femur (thigh bone)"},
        {tLabel::LEFT_SIDE, false, false, false, "Femur (thigh bone)"},
        {tLabel::LEFT_SIDE, true, true, true, "Femur (thigh bone) - L - 1234 - 57"},
        {tLabel::LEFT_SIDE, true, true, false, "Femur (thigh bone) - 1234 - 57"},
        {tLabel::RIGHT_SIDE, false, true, true, "Femur (thigh bone) - R - 57"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.expected);
        // A null word is accepted and drops the word together with its separator. One formatter
        // serves all the cases, so the word is set again in each round, and the last case leaves
        // "L" in place for the rib below.
        formatter->setLeft(c.leftWord ? new zebCore::cString("L") : nullptr);
        formatter->setShowAnatomicalStructureId(new zebCore::cBoolean(c.structureId));
        formatter->setShowIdentifiableObjectId(new zebCore::cBoolean(c.objectId));
        tPointer<tLabel> object(label(57, femur.get(), c.side));
        EXPECT_EQ(text(formatter->format(object.get())), c.expected);
    }
    // The boolean objects are read at each format.
    formatter->getShowIdentifiableObjectId()->set(false);
    formatter->getShowAnatomicalStructureId()->set(false);
    tPointer<tLabel> ribLeft(label(3, rib.get(), tLabel::LEFT_SIDE));
    EXPECT_EQ(text(formatter->format(ribLeft.get())), "Rib - L");
    // These two settings refuse null, unlike the left word, which may be null.
    EXPECT_FALSE(formatter->setShowZero(nullptr));
    EXPECT_FALSE(formatter->setSeparator(nullptr));
}

TEST_F(StructureFormatterTest, MissingPiecesGiveEmptyTextsAndNumbersShowOnlyWithIds)
{
    tPointer<tFormatter> formatter(new tFormatter());
    tPointer<zebCore::cNumber<int>> raw(new zebCore::cNumber<int>(57));
    // This label knows its structure's id but was never given the structure, so it stays without a
    // name even when ids are shown.
    tPointer<tLabel> unresolved(new tLabel(57, 1234));
    tPointer<tLabel> withoutTerm(label(58, unknown.get(), tLabel::UNILATERAL_SIDE));
    EXPECT_EQ(text(formatter->format(nullptr)), "");
    EXPECT_EQ(text(formatter->format(raw.get())), "");
    EXPECT_EQ(text(formatter->format(unresolved.get())), "");
    formatter->setShowIdentifiableObjectId(new zebCore::cBoolean(true));
    formatter->setShowZero(new zebCore::cBoolean(true));
    // With the two settings on, null is written like the number zero, where it gave an empty text
    // before.
    EXPECT_EQ(text(formatter->format(nullptr)), "0");
    EXPECT_EQ(text(formatter->format(raw.get())), "57");
    // Without a term the ids are not written either.
    EXPECT_EQ(text(formatter->format(withoutTerm.get())), "");
    EXPECT_EQ(text(formatter->format(unresolved.get())), "");
    // Anything else goes to the object formatter.
    EXPECT_EQ(text(formatter->format(femur.get())), "Femur (thigh bone)");
}

TEST_F(StructureFormatterTest, MultilingualNamesCarryEachLanguagesSideWord)
{
    // Spanish is the first language and English the second, which decides both the order of the
    // names and which words are the first and which the second.
    tPointer<cMultilingualAnatomicalTermDatabase> joined(
        new cMultilingualAnatomicalTermDatabase(spanish.get(), english.get()));
    structures->setAnatomicalTermDatabase(joined.get());
    tPointer<tFormatter> formatter(new tFormatter());
    // Through the structure database's proxy to the joined database and its two languages.
    formatter->setAnatomicalTermDatabase(structures->getAnatomicalTermDatabase());
    EXPECT_EQ(text(*formatter->getLeft()), "izquierdo");
    EXPECT_EQ(text(*formatter->getSecondLeft()), "L");
    tPointer<tLabel> left(label(5, femur.get(), tLabel::LEFT_SIDE));
    EXPECT_EQ(text(formatter->format(left.get())), "Fémur - izquierdo - Femur (thigh bone) - L");
    formatter->setSeparator(new zebCore::cString("\n"));
    // Only the joint between the languages uses the separator. The " - " between a name and its
    // side word is fixed and stays.
    EXPECT_EQ(text(formatter->format(left.get())), "Fémur - izquierdo\nFemur (thigh bone) - L");
    // A term the first language lacks is named in English, with the first language's word.
    tPointer<tLabel> ribRight(label(6, rib.get(), tLabel::RIGHT_SIDE));
    // Just one language has a term for the rib, so one name is written and the second word "R" is
    // not used.
    EXPECT_EQ(text(formatter->format(ribRight.get())), "Rib - derecho");
    // A multilingual term with its second term alone: the separator still comes first.
    tPointer<cMultilingualAnatomicalTerm> secondOnly(new cMultilingualAnatomicalTerm());
    secondOnly->setAnatomicalTerm2(english->getAnatomicalTerm(2));
    // The structure looks its term up by id, so the joined term needs the id 2 of the rib before
    // it goes into the list.
    secondOnly->setId(new zebCore::cNumber<int>(2));
    tPointer<cAnatomicalTermDatabase> lopsided(new cAnatomicalTermDatabase());
    auto* terms = new zebCore::cArrayList<cAnatomicalTerm*>(0);
    terms->add(secondOnly.get());
    lopsided->setAnatomicalTerms(terms);
    structures->setAnatomicalTermDatabase(lopsided.get());
    // The empty first name is followed by the line break set above, then by the second name with
    // the second language's word. The formatter was not given the lopsided database, so its words
    // are still those of the joined one.
    EXPECT_EQ(text(formatter->format(ribRight.get())), "\nRib - R");

    // A proxy that stands for nothing, and null, change no word.
    tPointer<cAnatomicalTermDatabaseProxy> empty(new cAnatomicalTermDatabaseProxy());
    formatter->setAnatomicalTermDatabase(empty.get());
    formatter->setAnatomicalTermDatabase(nullptr);
    EXPECT_EQ(text(*formatter->getLeft()), "izquierdo");
    // A plain database leaves the second language's words as they were.
    formatter->setAnatomicalTermDatabase(english.get());
    EXPECT_EQ(text(*formatter->getLeft()), "L");
    // The "R" was taken from English as the second language of the joined database, and setting a
    // plain database changed only the first words.
    EXPECT_EQ(text(*formatter->getSecondRight()), "R");
}

TEST_F(StructureFormatterTest, AGroupNamesItsStructuresWithoutSideOrIds)
{
    // The femur has to be disabled before the groups are read, because an enabled structure would
    // not be entered and would keep its own name.
    femur->setEnabled(false, false);
    tPointer<cAnatomicalObject> group(new cAnatomicalObject(new zebCore::cNumber<int>(3)));
    group->setAnatomicalObjects(objects({femur.get()}));
    tPointer<cAnatomicalObjectContainer> container(new cAnatomicalObject());
    container->setAnatomicalObjects(objects({group.get()}));
    // The group controller enters the disabled structures met below its groups.
    tPointer<cAnatomicalStructureGroupController> groups(new cAnatomicalStructureGroupController());
    groups->setGroupContainer(container.get());
    // The group is outside the structure database, so it needs the terms attached directly to be
    // named by term 3, "Thorax".
    group->setAnatomicalTermDatabase(english.get());

    tPointer<tFormatter> formatter(new tFormatter());
    formatter->setAnatomicalStructureGroupController(groups.get());
    formatter->setShowAnatomicalStructureId(new zebCore::cBoolean(true));
    // This formatter is never given a term database, so its side word is set by hand. Names still
    // come from the structures and the group themselves.
    formatter->setLeft(new zebCore::cString("L"));
    tPointer<tLabel> left(label(5, femur.get(), tLabel::LEFT_SIDE));
    // The side word and the structure id are both turned on, yet neither appears, because the
    // group stands for the structure as a whole.
    EXPECT_EQ(text(formatter->format(left.get())), "Thorax");
    // A structure in no group keeps its own name.
    tPointer<tLabel> ribLeft(label(6, rib.get(), tLabel::LEFT_SIDE));
    // The same formatter writes word and id for the rib, which shows that the group and not a
    // setting left them out above.
    EXPECT_EQ(text(formatter->format(ribLeft.get())), "Rib - L - 7");
}
