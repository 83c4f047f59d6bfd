/*
 * Checks how anatomical objects get their names from a term database and how that database travels
 * through object lists, proxies and the object and structure databases. An object holds just a
 * term identifier; its name is looked up in the term database it has at that moment, so handing
 * down another database changes the language. Objects under a structure database share one term
 * database proxy, whose target is exchanged instead. The tests attach, exchange and remove
 * databases or list entries and then read names and display texts back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

// A term database of the given (id, name, extended name) terms.
cAnatomicalTermDatabase* termDatabase(std::initializer_list<std::tuple<int, const char*, const char*>> terms)
{
    auto* list = new zebCore::cArrayList<cAnatomicalTerm*>(0);
    for (const auto& [id, name, extended] : terms)
        list->add(new cAnatomicalTerm(id, zebCore::cString(name), zebCore::cString(extended)));
    // The terms are filled in before they are handed over, so the database receives a complete
    // list.
    auto* database = new cAnatomicalTermDatabase();
    database->setAnatomicalTerms(list);
    return database;
}

std::string termText(const zebCore::cStringBase& value)
{
    return value.toStdString();
}

class AnatomicalObjectTermsTest : public ::testing::Test
{
protected:
    cPoolTest pool;
    // 1001 lung (extended "Lung (pulmo)"), 1002 heart, 1003 an empty name.
    tPointer<cAnatomicalTermDatabase> english{
        termDatabase({{1001, "Lung", "Lung (pulmo)"}, {1002, "Heart", ""}, {1003, "", ""}})};
    // The Spanish terms have no extended names, so their display text is the plain name even where
    // the extended form is asked for.
    tPointer<cAnatomicalTermDatabase> spanish{termDatabase({{1001, "Pulmón", ""}, {1002, "Corazón", ""}})};
};

} // namespace

TEST_F(AnatomicalObjectTermsTest, ChildrenTakeTheTermDatabaseDownAndLoseItWhenTheyLeave)
{
    tPointer<cAnatomicalObject> grandchild(new cAnatomicalObject());
    tPointer<cAnatomicalObject> child(new cAnatomicalObject());
    // The grandchild is attached while there is no term database yet, so the later hand-down from
    // the root has to pass through two levels.
    child->setAnatomicalObjects(objects({grandchild.get()}));
    tPointer<cAnatomicalObject> root(new cAnatomicalObject());
    root->setAnatomicalTermDatabase(english.get());
    // The list is kept in a variable because the test later removes and adds entries in it, and
    // the root reacts to changes of the list it was given.
    tPointer<tObjects> list(objects({child.get()}));
    root->setAnatomicalObjects(list.get());
    EXPECT_EQ(child->getAnatomicalTermDatabase(), english.get());
    EXPECT_EQ(grandchild->getAnatomicalTermDatabase(), english.get());

    // The same database again fires nothing for the object but still reaches every descendant.
    cPropertyLog log;
    root->addPropertyChangeListener(&log);
    // Just the grandchild is cleared, while root and child still hold the English terms. If the
    // hand-down stopped at an object whose database is unchanged, the grandchild would stay
    // without one.
    grandchild->setAnatomicalTermDatabase(nullptr);
    EXPECT_TRUE(root->setAnatomicalTermDatabase(english.get()));
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(grandchild->getAnatomicalTermDatabase(), english.get());
    EXPECT_TRUE(root->setAnatomicalTermDatabase(spanish.get()));
    // One event comes from the root although three objects changed, as the log listens to the root
    // alone.
    EXPECT_EQ(log.names, std::vector<std::string>{"anatomical term database"});
    EXPECT_EQ(grandchild->getAnatomicalTermDatabase(), spanish.get());

    // Leaving clears the child and its subtree; coming back brings the database again.
    list->removeAt(0);
    EXPECT_EQ(child->getAnatomicalTermDatabase(), nullptr);
    EXPECT_EQ(grandchild->getAnatomicalTermDatabase(), nullptr);
    list->add(child.get());
    EXPECT_EQ(grandchild->getAnatomicalTermDatabase(), spanish.get());

    // The initial list is not followed: its elements get nothing.
    tPointer<cAnatomicalObject> loose(new cAnatomicalObject());
    tPointer<cAnatomicalObject> plain(new cAnatomicalObject());
    plain->setAnatomicalTermDatabase(english.get());
    // The list a new object starts with differs in this from one passed to setAnatomicalObjects:
    // to have additions followed, set a list first.
    plain->getAnatomicalObjects()->add(loose.get());
    EXPECT_EQ(loose->getAnatomicalTermDatabase(), nullptr);

    // Generic access; a value of another class is set as null.
    EXPECT_EQ(root->getPropertyValue(cAnatomicalObject::ANATOMICAL_TERM_DATABASE_PROPERTY), spanish.get());
    EXPECT_TRUE(root->setPropertyValue(cAnatomicalObject::ANATOMICAL_TERM_DATABASE_PROPERTY,
                                       new zebCore::cString("x")));
    // The call still reported true, so a wrong class clears the database instead of leaving the
    // old one in place.
    EXPECT_EQ(root->getAnatomicalTermDatabase(), nullptr);
}

TEST_F(AnatomicalObjectTermsTest, NamesComeFromTheTermAndTheDisplayTextFallsBack)
{
    struct sCase
    {
        int termId;  // 0 for none
        bool database;
        bool useExtended;
        const char* name;
        const char* extended;
        const char* display;
    };
    // The display text tries the extended name if it is wanted, then the name, then the class
    // name. 1002 wants the extended form but has none and shows "Heart"; 1003 has two empty texts
    // and 1999 has no term, so both end at "cAnatomicalObject".
    const sCase cases[] = {
        {1001, true, true, "Lung", "Lung (pulmo)", "Lung (pulmo)"},
        {1001, true, false, "Lung", "Lung (pulmo)", "Lung"},
        // An empty extended name shows the name.
        {1002, true, true, "Heart", "", "Heart"},
        // An empty name and no extended name: the class short name.
        {1003, true, true, "", "", "cAnatomicalObject"},
        {1999, true, true, "", "", "cAnatomicalObject"},
        {1001, false, true, "", "", "cAnatomicalObject"},
        {0, true, true, "", "", "cAnatomicalObject"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.termId) + (c.database ? " with terms" : " without terms"));
        tPointer<cAnatomicalObject> object(
            new cAnatomicalObject(c.termId != 0 ? new zebCore::cNumber<int>(c.termId) : nullptr));
        if (c.database)
            object->setAnatomicalTermDatabase(english.get());
        // A term needs a database, an identifier and a match. 1003 does have one although its
        // texts are empty, so an empty name does not prove that the term is missing.
        EXPECT_EQ(object->getAnatomicalTerm() != nullptr, c.database && c.termId != 0 && c.termId != 1999);
        EXPECT_EQ(termText(object->getName()), c.name);
        EXPECT_EQ(termText(object->getExtendedName()), c.extended);
        // The boolean is switched after the names are compared, since it matters to the display
        // text: both names stay readable whichever form is chosen.
        object->getUseExtendedName()->set(c.useExtended);
        EXPECT_EQ(termText(object->toString()), c.display);
    }
}

TEST_F(AnatomicalObjectTermsTest, ProxiesAnswerWithTheirTargetsTermDatabase)
{
    tPointer<cAnatomicalObject> target(new cAnatomicalObject(new zebCore::cNumber<int>(1001)));
    tPointer<cAnatomicalObjectProxy> proxy(new cAnatomicalObjectProxy());
    // Without a target the proxy has nowhere to store a database, so it refuses with false and
    // shows its own class name.
    EXPECT_FALSE(proxy->setAnatomicalTermDatabase(english.get()));
    EXPECT_EQ(proxy->getAnatomicalTermDatabase(), nullptr);
    EXPECT_EQ(termText(proxy->toString()), "cAnatomicalObjectProxy");

    proxy->setAnatomicalObject(target.get());
    EXPECT_TRUE(proxy->setAnatomicalTermDatabase(english.get()));
    // The proxy keeps no database of its own but passes it on, which changes the target for
    // everyone else who uses it.
    EXPECT_EQ(target->getAnatomicalTermDatabase(), english.get());
    EXPECT_EQ(termText(proxy->getName()), "Lung");
    EXPECT_EQ(termText(proxy->getExtendedName()), "Lung (pulmo)");
    // The proxy's own boolean decides the form of the target's display name.
    proxy->setUseExtendedName(new zebCore::cBoolean(false));
    EXPECT_EQ(termText(proxy->toString()), "Lung");
    // The target keeps its own boolean, so proxy and target can show different forms of one term
    // at the same time.
    EXPECT_EQ(termText(target->toString()), "Lung (pulmo)");

    // A proxy entering a list under an object takes the object's database to its target.
    tPointer<cAnatomicalObject> region(new cAnatomicalObject());
    region->setAnatomicalTermDatabase(spanish.get());
    region->setAnatomicalObjects(objects({proxy.get()}));
    // The target had the English terms until now; putting its proxy under a Spanish region
    // replaced them.
    EXPECT_EQ(termText(target->getName()), "Pulmón");
}

TEST_F(AnatomicalObjectTermsTest, IndexedStructuresShareTheStructureDatabasesProxy)
{
    tPointer<cAnatomicalStructure> lung(structure(2, true));
    lung->setAnatomicalTermId(new zebCore::cNumber<int>(1001));
    tPointer<cAnatomicalStructure> heart(structure(3, false));
    heart->setAnatomicalTermId(new zebCore::cNumber<int>(1002));
    // The trunk has no term identifier. It is there to show that structures below the top level
    // are reached as well.
    tPointer<cAnatomicalStructure> trunk(structure(1, false, {lung.get(), heart.get()}));
    tPointer<cAnatomicalStructureDatabase> database(new cAnatomicalStructureDatabase());
    // The structure database has this proxy from the start, before any terms are set, so
    // structures can be given it at once.
    cAnatomicalTermDatabase* proxy = database->getAnatomicalTermDatabase();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(database->getPropertyValue(cAnatomicalStructureDatabase::ANATOMICAL_TERM_DATABASE_PROPERTY), proxy);
    tPointer<tObjects> top(objects({trunk.get()}));
    database->setAnatomicalObjects(top.get());
    for (const cAnatomicalStructure* s : {trunk.get(), lung.get(), heart.get()})
        EXPECT_EQ(s->getAnatomicalTermDatabase(), proxy);
    // The proxy has no target yet, so the lookup finds no term and the name is empty although the
    // structure has an identifier.
    EXPECT_EQ(termText(lung->getName()), "");

    // A change of language is one change of the proxy's target; the database fires nothing.
    cPropertyLog onDatabase;
    database->addPropertyChangeListener(&onDatabase);
    // The setter does not store the new terms as the database's own but makes them the proxy's
    // target, so no structure has to be visited.
    EXPECT_TRUE(database->setAnatomicalTermDatabase(english.get()));
    EXPECT_EQ(termText(lung->toString()), "Lung (pulmo)");
    EXPECT_TRUE(database->setPropertyValue(cAnatomicalStructureDatabase::ANATOMICAL_TERM_DATABASE_PROPERTY,
                                           spanish.get()));
    EXPECT_EQ(termText(heart->getName()), "Corazón");
    // The getter goes on returning the proxy, not the database last set. Comparing its result with
    // the value passed in would fail.
    EXPECT_EQ(database->getAnatomicalTermDatabase(), proxy);
    EXPECT_TRUE(onDatabase.names.empty());

    // A structure leaving the top-level list leaves with its subtree's databases cleared.
    top->removeAt(0);
    EXPECT_EQ(lung->getAnatomicalTermDatabase(), nullptr);
    EXPECT_EQ(termText(lung->getName()), "");
}

TEST_F(AnatomicalObjectTermsTest, ObjectDatabasesNameThemselvesAndTheirObjectsThroughTheTerms)
{
    tPointer<cAnatomicalStructure> lung(structure(2, true));
    lung->setAnatomicalTermId(new zebCore::cNumber<int>(1001));
    tPointer<cAnatomicalStructureDatabase> structures(new cAnatomicalStructureDatabase());
    structures->setAnatomicalObjects(objects({lung.get()}));
    structures->setAnatomicalTermDatabase(english.get());

    tPointer<cAnatomicalStructureProxy> proxy(new cAnatomicalStructureProxy());
    // The proxy knows its structure by number alone. It is resolved once the regions are given a
    // structure database.
    proxy->setAnatomicalStructureId(new zebCore::cNumber<int>(2));
    tPointer<cAnatomicalObject> thorax(new cAnatomicalObject(new zebCore::cNumber<int>(1002)));
    thorax->setAnatomicalObjects(objects({proxy.get()}));
    tPointer<cAnatomicalObjectDatabase> regions(new cAnatomicalObjectDatabase());
    regions->setNameId(new zebCore::cNumber<int>(1002));
    tPointer<tObjects> top(objects({thorax.get()}));
    regions->setAnatomicalObjects(top.get());
    // Without terms the name falls back to the identifier's digits, so a missing term database can
    // be told from a missing term, which gives an empty name further down.
    EXPECT_EQ(termText(regions->getName()), "1002");
    EXPECT_EQ(thorax->getAnatomicalTermDatabase(), nullptr);

    // This one call brings both things the regions lack: the terms for their own name and the
    // groups, and the structures for the proxies.
    regions->setAnatomicalStructureDatabase(structures.get());
    EXPECT_EQ(termText(regions->getName()), "Heart");
    // The group gets the proxy of the structure database, so a later change of language there
    // reaches the regions too.
    EXPECT_EQ(thorax->getAnatomicalTermDatabase(), structures->getAnatomicalTermDatabase());
    EXPECT_EQ(termText(thorax->toString()), "Heart");
    EXPECT_EQ(termText(proxy->toString()), "Lung (pulmo)");
    // One boolean switches the name form of every resolved object.
    regions->getUseExtendedName()->set(false);
    EXPECT_EQ(termText(proxy->toString()), "Lung");

    // The name is the plain name; a term the database lacks names it with the empty text.
    regions->setNameId(new zebCore::cNumber<int>(1001));
    EXPECT_EQ(termText(regions->getName()), "Lung");
    regions->setNameId(new zebCore::cNumber<int>(12));
    EXPECT_EQ(termText(regions->getName()), "");
    // With an empty name the display text falls back to the class name, as it does for single
    // objects.
    EXPECT_EQ(termText(regions->toString()), "cAnatomicalObjectDatabase");

    // Leaving the list unresolves: the group loses its database, the proxy its structure.
    top->removeAt(0);
    EXPECT_EQ(thorax->getAnatomicalTermDatabase(), nullptr);
    EXPECT_EQ(proxy->getAnatomicalStructure(), nullptr);
}
