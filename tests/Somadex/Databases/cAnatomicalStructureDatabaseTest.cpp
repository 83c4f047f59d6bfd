/*
 * These tests drive one structure database through its life: new and empty, filled with structure
 * trees, changed through its list, written to XML and read back, found in the store, and used to
 * enable structures from saved states. The fixture makes a fresh database for each test, and the
 * indexed() string turns the id lookup into one comparable text, so a test changes the list and
 * then compares that text. The store outlives a single test, which is why its empty case runs in a
 * process of its own and why the tests on it use particular identifiers. Saved states go through a
 * body built by makeBody instead of the fixture's database.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Databases/cAnatomicalStructureDatabaseStore.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Somadex/support/AnatomyTestSupport.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"
#include "support/FreshProcessDeathTests.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

// The pool is declared before the database, so it is constructed first and destroyed last. Keep
// that order when adding members that hold library objects.
class AnatomicalStructureDatabaseTest : public ::testing::Test
{
protected:
    // Which of the ids 1 to 9 the database finds, "-" for the others.
    std::string indexed() const
    {
        // The position in the text is the id: "---45----" means that 4 and 5 are found and the
        // other seven are not. Ids above 9 do not show here, so a test that uses them has to ask
        // the database itself.
        std::string out;
        for (int id = 1; id <= 9; ++id)
            out += database->getAnatomicalStructure(id) != nullptr ? std::to_string(id) : "-";
        return out;
    }

    cPoolTest pool;
    tPointer<cAnatomicalStructureDatabase> database{new cAnatomicalStructureDatabase()};
};

} // namespace

// The store keeps every database for the run: the lookup is asked in a process of its own,
// started afresh, whatever databases tests of this program made before.
TEST(AnatomicalStructureDatabaseStoreTest, ALookupBeforeAnyDatabaseFindsNothing)
{
    const zebTest::cFreshProcessDeathTests fresh;
    // The child reports through stderr because a death test matches its pattern against that
    // stream. Ending with _Exit skips static destructors and exit handlers, so the exit code 0
    // depends on the lookup alone and not on any clean-up after it.
    EXPECT_EXIT(
        {
            tPointer<zebCore::cString> empty(new zebCore::cString());
            const bool found = cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(empty.get()) != nullptr;
            std::fprintf(stderr, "found %s\n", found ? "a database" : "none");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "found none\n");
}

TEST_F(AnatomicalStructureDatabaseTest, ANewDatabaseIsEmpty)
{
    EXPECT_EQ(database->getName()->toStdString(), "");
    EXPECT_EQ(database->getIdentifier()->toStdString(), "");
    EXPECT_EQ(database->toString(), "");
    EXPECT_EQ(indexed(), "---------");
    // Ids outside the index, below zero or far past its end, answer null, so callers need no range
    // check before a lookup.
    EXPECT_EQ(database->getAnatomicalStructure(-1), nullptr);
    EXPECT_EQ(database->getAnatomicalStructure(100000), nullptr);
    // The limit is an exclusive upper bound and not a count: a database without a single structure
    // already reports 100, so a loop up to it has to expect null at any id.
    EXPECT_EQ(database->getStructureIdLimit(), 100);
}

TEST_F(AnatomicalStructureDatabaseTest, EveryStructureOfTheOwnListIsIndexedAtEveryDepth)
{
    // Two trees are built, 1 over 2 over 3 and 4 over 5. The pointers keep deep, first and second
    // alive, because the test takes them out of the list and uses them again afterwards.
    tPointer<cAnatomicalStructure> deep(structure(3, true));
    tPointer<cAnatomicalStructure> first(structure(1, false, {structure(2, true, {deep.get()})}));
    tPointer<cAnatomicalStructure> second(structure(4, true, {structure(5, false)}));
    tPointer<tObjects> list(objects({first.get(), second.get()}));
    database->setAnatomicalObjects(list.get());
    EXPECT_EQ(indexed(), "12345----");
    EXPECT_EQ(database->getAnatomicalStructure(3), deep.get());
    EXPECT_EQ(first->getParentContainer(), database.get());

    // Removing a top-level structure drops its subtree; adding it back indexes it again.
    list->removeAt(0);
    // Only 1 was removed from the list, but 2 and 3 hang below it and leave the index with it.
    EXPECT_EQ(indexed(), "---45----");
    list->add(first.get());
    EXPECT_EQ(indexed(), "12345----");
    // A replacement at one index drops the old subtree and indexes the new one.
    list->set(0, structure(6, true));
    // Index 0 now holds 4, not 1: removing 1 moved 4 to the front, and adding 1 back appended it.
    // The replacement therefore drops 4 and 5, keeps 1 to 3 and brings in 6.
    EXPECT_EQ(indexed(), "123--6---");
    // A new list is indexed afresh: what it lacks is dropped.
    database->setAnatomicalObjects(objects({structure(7, false), second.get()}));
    // 4 and 5 return with their old tree and 7 is new, while 1, 2, 3 and 6 are gone because the
    // new list does not hold them.
    EXPECT_EQ(indexed(), "---45-7--");
    // Changes below the top level are not followed.
    second->getAnatomicalObjects()->add(structure(8, false));
    EXPECT_EQ(indexed(), "---45-7--");
}

TEST_F(AnatomicalStructureDatabaseTest, WrittenAndReadBackItIsTheSameTreeWithItsParentLinks)
{
    // Each structure's parent link leads back to a structure being written above it.
    database->setName(new zebCore::cString("written"));
    // The tree is 1 over 2 and 3, with 4 below 3, and 5 beside 1. It has a leaf, a nested branch
    // and a second root, so the table of links below covers each kind of place.
    database->setAnatomicalObjects(
        objects({structure(1, false, {structure(2, true), structure(3, false, {structure(4, true)})}), structure(5, true)}));
    // The object is wrapped in a named item because the serializer takes a list of those. The text
    // is cut at the stream position, since the buffer's data pointer alone does not tell where the
    // written bytes end.
    auto write = [](zebCore::cObject* object) {
        tPointer<zebIO::cBufferOutputStream> stream(new zebIO::cBufferOutputStream());
        tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(stream.get()));
        tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> items(new zebCore::cArrayList<zebIO::cNamedObject*>(0));
        items->add(new zebIO::cNamedObject(object, zebCore::cStringBase("structures")));
        EXPECT_TRUE(serializer->serialize(items.get()));
        return std::string(reinterpret_cast<const char*>(stream->getBuffer()->getData()),
                           static_cast<std::size_t>(stream->getPosition()));
    };
    const std::string text = write(database.get());
    EXPECT_EQ(text.find("parent anatomical structure"), std::string::npos) << text;

    tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(zebCore::cString(text)));
    ASSERT_TRUE(reader->deserialize()) << text;
    auto* back = dynamic_cast<cAnatomicalStructureDatabase*>(reader->getResults()->get(0)->getObject());
    ASSERT_NE(back, nullptr);
    // These assertions stop the test before the loop below would dereference a missing structure.
    for (int id = 1; id <= 5; ++id)
        ASSERT_NE(back->getAnatomicalStructure(id), nullptr) << id;
    const struct
    {
        int id;
        int parent; // 0: a top-level structure
    } links[] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 0}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.id);
        cAnatomicalStructure* read = back->getAnatomicalStructure(link.id);
        // The structure read back must be another object than the one written, otherwise the
        // comparisons below would compare the original with itself.
        EXPECT_NE(read, database->getAnatomicalStructure(link.id));
        // The expected parent is looked up in the database that was read, so for 4 the link has to
        // lead to the new 3 and not to the 3 of the original tree.
        EXPECT_EQ(read->getParentAnatomicalStructure(),
                  link.parent == 0 ? nullptr : back->getAnatomicalStructure(link.parent));
        EXPECT_EQ(read->isBilateral(), database->getAnatomicalStructure(link.id)->isBilateral());
    }
    // A top-level structure has no parent structure, yet its parent container is set, and it is
    // the database that was read.
    EXPECT_EQ(back->getAnatomicalStructure(1)->getParentContainer(), back);
}

TEST_F(AnatomicalStructureDatabaseTest, TheLaterOfTwoStructuresWithOneIdWins)
{
    tPointer<cAnatomicalStructure> earlier(structure(5, false)), later(structure(5, true));
    tPointer<tObjects> list(objects({earlier.get(), later.get()}));
    database->setAnatomicalObjects(list.get());
    EXPECT_EQ(database->getAnatomicalStructure(5), later.get());
    list->removeAt(0);
    // The lookup by id 5 gives null once the earlier structure is removed, although the later one
    // is still in the list.
    EXPECT_EQ(database->getAnatomicalStructure(5), nullptr);
}

TEST_F(AnatomicalStructureDatabaseTest, IdsTheIndexCannotHoldAreLeftOut)
{
    database->setAnatomicalObjects(objects({structure(-1, false), structure(2000000000, false),
                                            structure(cAnatomicalStructureDatabase::MAXIMUM_STRUCTURE_ID, true)}));
    // An id that is too large is skipped without an error, and the structures beside it in the
    // same list are still indexed.
    EXPECT_EQ(database->getAnatomicalStructure(2000000000), nullptr);
    EXPECT_NE(database->getAnatomicalStructure(cAnatomicalStructureDatabase::MAXIMUM_STRUCTURE_ID), nullptr);
    // The limit follows the largest id that was accepted: it is one past MAXIMUM_STRUCTURE_ID and
    // not 2000000001.
    EXPECT_EQ(database->getStructureIdLimit(), cAnatomicalStructureDatabase::MAXIMUM_STRUCTURE_ID + 1);
}

TEST_F(AnatomicalStructureDatabaseTest, NameAndIdentifierRefuseNull)
{
    cPropertyLog log;
    database->addPropertyChangeListener(&log);
    zebCore::cString* name = database->getName();
    EXPECT_FALSE(database->setName(nullptr));
    // Setting the name the database already has succeeds but is no change, which the listener's
    // log confirms at the end.
    EXPECT_TRUE(database->setName(name));
    // The generic setter checks the type as well: a number is refused where the identifier needs a
    // string.
    EXPECT_FALSE(database->setPropertyValue(cAnatomicalStructureDatabase::IDENTIFIER_PROPERTY,
                                            new zebCore::cNumber<int>(1)));
    EXPECT_TRUE(database->setPropertyValue(cAnatomicalStructureDatabase::NAME_PROPERTY,
                                           new zebCore::cString("Body")));
    EXPECT_EQ(database->toString(), "Body");
    // One entry remains from four calls: the refused null, the repeated name and the refused
    // number notify nobody, and only "Body" does.
    EXPECT_EQ(log.names, std::vector<std::string>{"name"});
}

TEST_F(AnatomicalStructureDatabaseTest, AnotherContainersListChangeIsIgnored)
{
    database->setAnatomicalObjects(objects({structure(1, false)}));
    tPointer<cAnatomicalObject> other(new cAnatomicalObject());
    // The database is registered by hand as a listener of another container, so it receives that
    // container's list change and has to tell it from its own. If it did not, 2 would be indexed
    // in place of 1 or beside it.
    other->addPropertyChangeListener(database.get());
    other->setAnatomicalObjects(objects({structure(2, false)}));
    EXPECT_EQ(indexed(), "1--------");
}

TEST_F(AnatomicalStructureDatabaseTest, TheStoreFindsDatabasesByTheirIdentifierNow)
{
    tPointer<cAnatomicalStructureDatabase> second(new cAnatomicalStructureDatabase());
    database->setIdentifier(new zebCore::cString("body"));
    second->setIdentifier(new zebCore::cString("body"));
    tPointer<zebCore::cString> body(new zebCore::cString("body"));
    // Both databases carry "body" and the one made first is found. The fixture's database is older
    // than second, as it is made before the test body runs.
    EXPECT_EQ(cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(body.get()), database.get());
    tPointer<zebCore::cString> upper(new zebCore::cString("Body"));
    EXPECT_EQ(cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(upper.get()), nullptr);
    database->setIdentifier(new zebCore::cString("renamed"));
    // After the rename "body" falls to the second database without any call to the store, so a
    // lookup goes by the identifiers as they are at that moment.
    EXPECT_EQ(cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(body.get()), second.get());
    tPointer<zebCore::cString> renamed(new zebCore::cString("renamed"));
    EXPECT_EQ(cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(renamed.get()), database.get());
    // A new database's identifier is empty: the empty text finds the first such database.
    tPointer<cAnatomicalStructureDatabase> third(new cAnatomicalStructureDatabase());
    tPointer<zebCore::cString> empty(new zebCore::cString());
    cAnatomicalStructureDatabase* found = cAnatomicalStructureDatabaseStore::getAnatomicalStructureDatabase(empty.get());
    ASSERT_NE(found, nullptr);
    // The test does not expect third itself, because an earlier database with an empty identifier
    // may still be in the store and would be found first.
    EXPECT_TRUE(found->getIdentifier()->isEmpty());
}

TEST_F(AnatomicalStructureDatabaseTest, SavedStatesEnableTheStructuresTheyName)
{
    sBody body = makeBody();
    struct sCase
    {
        const char* name;
        const char* unilateral;
        const char* left;
        bool enabled;
        const char* expected; // enabled flags of structures 1 to 8
    };
    // A null text means that the setter is not called for that side. In the expected flags the
    // position is the id: "5,2;" gives "----+++-", so naming 5 also enables 6 and 7 below it, and
    // the same text with enabled false gives the exact reverse.
    const sCase cases[] = {
        {"a subtree named", "5,2;", nullptr, true, "----+++-"},
        {"named children of an unnamed parent", "1,2;", nullptr, true, "+++-----"},
        {"the inherited mark alone follows the parent", "5,1;", "2,2;", true, "-+--+++-"},
        {"disabled lists reverse the flags", "5,2;", nullptr, false, "++++---+"},
        {"nothing named", nullptr, nullptr, true, "--------"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cAnatomicalStructureStateModelState> state(new cAnatomicalStructureStateModelState());
        if (c.unilateral)
            state->setUnilateralStates(new zebCore::cString(c.unilateral));
        if (c.left)
            state->setLeftStates(new zebCore::cString(c.left));
        // The body is shared by the cases and not reset, so the call has to write the flag of each
        // structure and not just of those named. The second case depends on it: 5 to 7 were
        // enabled by the first and must be off again.
        body.structures->setAnatomicalStructuresEnabled(state.get(), c.enabled);
        EXPECT_EQ(state->getAnatomicalStructureDatabase(), body.structures.get());
        std::string flags;
        for (int id = 1; id <= 8; ++id)
            flags += body.structure(id)->isEnabled() ? '+' : '-';
        EXPECT_EQ(flags, c.expected);
    }
}
