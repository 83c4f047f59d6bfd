/*
 * Checks how a label database is read from XML text: which root element is taken, which entries
 * are kept, and how the result is named and bound to a structure database. The helpers wrap entry
 * text in its elements, run it through a cXMLDeserializer and take the database out of the single
 * named result. Most faulty content does not fail the read but shows up as a missing entry or a
 * default value, so the tests look at the database they get back.
 */
#include <gtest/gtest.h>

#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/support/AnatomyTestSupport.h"
#include "XML/Serialization/cXMLDeserializer.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

using tDatabase = cAnatomicalStructureIdentifiableObjectDatabase;
using tStructureHandler = cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler;

// The results of reading the text, null when nothing was read.
zebCore::cList<zebIO::cNamedObject*>* read(const std::string& text)
{
    // The handler has to be registered before deserialize runs, since that is where the
    // deserializer needs it for the root element. Each call registers a new one.
    zebXML::cXMLDeserializer::registerHandler(new tStructureHandler());
    auto* deserializer = new zebXML::cXMLDeserializer(zebCore::cString(text));
    return deserializer->deserialize() ? deserializer->getResults() : nullptr;
}

tDatabase* readStructureDatabase(const std::string& entries)
{
    zebCore::cList<zebIO::cNamedObject*>* results =
        read("<AnatomicalStructureIdentifiableObjectDatabase>" + entries + "</AnatomicalStructureIdentifiableObjectDatabase>");
    // Anything but exactly one result counts as a failed read. Callers check for null before they
    // use the database, and an object of another class also ends up as null through the cast
    // below.
    if (results == nullptr || results->size() != 1)
        return nullptr;
    return dynamic_cast<tDatabase*>(results->get(0)->getObject());
}

std::string entry(const std::string& children)
{
    return "<AnatomicalStructureIdentifiableObject>" + children + "</AnatomicalStructureIdentifiableObject>";
}

class IdentifiableObjectDatabaseReaderTest : public ::testing::Test
{
protected:
    cPoolTest pool;
};

} // namespace

TEST_F(IdentifiableObjectDatabaseReaderTest, OnlyItsOwnRootIsAccepted)
{
    // The root differs from the accepted one just in its small first letter: XML names are
    // case-sensitive, and so is the handler.
    EXPECT_EQ(read("<anatomicalStructureIdentifiableObjectDatabase/>"), nullptr);
    tPointer<tStructureHandler> handler(new tStructureHandler());
    // Called directly, the handler takes null arguments and answers with a refusal or null.
    EXPECT_FALSE(handler->accepts(nullptr));
    EXPECT_EQ(handler->deserialize(nullptr, nullptr, false, nullptr), nullptr);
    // An empty root is still a valid database. Without a name in the text the result carries the
    // fixed name checked below.
    zebCore::cList<zebIO::cNamedObject*>* results = read("<AnatomicalStructureIdentifiableObjectDatabase/>");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->get(0)->getName()->toStdString(), "anatomical structure identifiable object database");
    EXPECT_EQ(results->get(0)->getCertificate(), nullptr);
}

TEST_F(IdentifiableObjectDatabaseReaderTest, EntriesAreReadOrDroppedOneByOne)
{
    struct sCase
    {
        const char* name;
        std::string children;
        int id; // -1: dropped
        int side;
    };
    // A missing or negative identifier drops the entry, while text that is no number reads as 0
    // and keeps it: "12abc" gives 12, "x" gives 0. The side ignores case but not blanks, so "Both"
    // is understood and " left " becomes unilateral, as does a missing side. Comments and unknown
    // elements are passed over.
    const sCase cases[] = {
        {"complete", "<ID>3</ID><AnatomicalStructureID>7</AnatomicalStructureID><Side>left</Side>", 3,
         tLabel::LEFT_SIDE},
        {"identifier 0", "<ID>0</ID><AnatomicalStructureID>7</AnatomicalStructureID>", 0, tLabel::UNILATERAL_SIDE},
        {"a number read up to its end", "<ID>12abc</ID><AnatomicalStructureID>7</AnatomicalStructureID>", 12,
         tLabel::UNILATERAL_SIDE},
        {"an empty identifier reads 0", "<ID></ID><AnatomicalStructureID>7</AnatomicalStructureID>", 0,
         tLabel::UNILATERAL_SIDE},
        {"text that is no number reads 0", "<ID>x</ID><AnatomicalStructureID>7</AnatomicalStructureID>", 0,
         tLabel::UNILATERAL_SIDE},
        {"a negative identifier", "<ID>-4</ID><AnatomicalStructureID>7</AnatomicalStructureID>", -1, 0},
        {"no structure identifier", "<ID>4</ID>", -1, 0},
        {"both with a capital", "<ID>4</ID><AnatomicalStructureID>7</AnatomicalStructureID><Side>Both</Side>", 4,
         tLabel::BOTH_SIDES},
        {"a side among blanks", "<ID>4</ID><AnatomicalStructureID>7</AnatomicalStructureID><Side> left </Side>", 4,
         tLabel::UNILATERAL_SIDE},
        {"the later of repeated elements",
         "<ID>4</ID><ID>5</ID><AnatomicalStructureID>7</AnatomicalStructureID><!-- note --><Other>1</Other>", 5,
         tLabel::UNILATERAL_SIDE},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tDatabase* database = readStructureDatabase(entry(c.children));
        // A dropped entry does not spoil the read: the database must exist in every case, and just
        // its count differs.
        ASSERT_NE(database, nullptr);
        const int count = database->getAnatomicalStructureIdentifiableObjects()->size();
        // There is no object to look at for a dropped entry, so the side given in such a case is
        // not compared.
        if (c.id < 0) {
            EXPECT_EQ(count, 0);
            continue;
        }
        ASSERT_EQ(count, 1);
        tLabel* object = database->getIdentifiableObject(c.id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getAnatomicalStructureId()->get(), 7);
        EXPECT_EQ(object->getSide(), c.side);
    }
    // Values given as attributes are not read.
    tDatabase* database = readStructureDatabase("<AnatomicalStructureIdentifiableObject ID=\"3\" AnatomicalStructureID=\"7\"/>");
    ASSERT_NE(database, nullptr);
    // With no child elements the entry has neither identifier and is dropped like the incomplete
    // ones above.
    EXPECT_EQ(database->getAnatomicalStructureIdentifiableObjects()->size(), 0);
}

TEST_F(IdentifiableObjectDatabaseReaderTest, TheDatabaseIsNamedAndBoundInAnyOrder)
{
    // The body must exist before the text is read, because the identifier in the text is resolved
    // to its structure database.
    sBody body = makeBody();
    const std::string objects = entry("<ID>40</ID><AnatomicalStructureID>2</AnatomicalStructureID><Side>right</Side>");
    const std::string bound = "<AnatomicalStructureDatabaseIdentifier>" + body.identifier + "</AnatomicalStructureDatabaseIdentifier>";
    // With the objects first they are read before there is a database to resolve them, so the
    // binding has to resolve them later. In the other order they resolve as they are added. Both
    // must end the same.
    for (const std::string& content : {objects + bound, bound + objects}) {
        tDatabase* database = readStructureDatabase("<Name>Labels</Name><Identifier>labels</Identifier>" + content);
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->toString(), "Labels");
        EXPECT_EQ(database->getIdentifier()->toStdString(), "labels");
        EXPECT_EQ(database->getAnatomicalStructureDatabase(), body.structures.get());
        ASSERT_NE(database->getIdentifiableObject(40), nullptr);
        EXPECT_EQ(database->getIdentifiableObject(40)->getAnatomicalStructure(), body.structure(2));
        EXPECT_EQ(database->getStructureIdentifiableObject(2, tLabel::RIGHT_SIDE)->getId()->get(), 40);
    }
    // An identifier that matches no database leaves the result unbound but does not reject it, and
    // its list is empty rather than null.
    tDatabase* unbound = readStructureDatabase("<AnatomicalStructureDatabaseIdentifier>other</AnatomicalStructureDatabaseIdentifier>");
    ASSERT_NE(unbound, nullptr);
    EXPECT_EQ(unbound->getAnatomicalStructureDatabase(), nullptr);
    EXPECT_EQ(unbound->getAnatomicalStructureIdentifiableObjects()->size(), 0);
}
