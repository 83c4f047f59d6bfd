/*
 * Tests how an object database read from XML ties its proxies to the structures of a separate
 * structure database. document() builds the text, readDatabase() turns it into objects, and the
 * tests then check that proxies find their structures by id, lose them when their region leaves
 * the list and find them again when it returns. The structures come from the fixture's body and
 * are shared, so resolving a proxy also changes the parent of the structures shown below it. The
 * remaining tests cover rejected roots, the name and empty lists.
 */
#include <gtest/gtest.h>

#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/support/AnatomyTestSupport.h"
#include "XML/Serialization/cXMLDeserializer.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

using tHandler = cAnatomicalObjectDatabaseXMLDeserializerHandler;

// Returns null when reading fails, when there is not exactly one result or when that result is of
// another type, so callers check the pointer before using it. The handler is registered on each
// call, before the deserializer runs.
cAnatomicalObjectDatabase* readDatabase(const std::string& text)
{
    zebXML::cXMLDeserializer::registerHandler(new tHandler());
    auto* deserializer = new zebXML::cXMLDeserializer(zebCore::cString(text));
    if (!deserializer->deserialize() || deserializer->getResults() == nullptr ||
        deserializer->getResults()->size() != 1)
        return nullptr;
    zebIO::cNamedObject* named = deserializer->getResults()->get(0);
    EXPECT_EQ(named->getName()->toStdString(), "anatomical object database");
    return dynamic_cast<cAnatomicalObjectDatabase*>(named->getObject());
}

std::string proxy(const std::string& children)
{
    return "<AnatomicalStructureProxy>" + children + "</AnatomicalStructureProxy>";
}

class AnatomicalObjectDatabaseTest : public ::testing::Test
{
protected:
    // One region holding proxies of the trunk, of the eye (with an own child object), of a
    // structure the body lacks and one without an id.
    std::string document(bool bindFirst) const
    {
        // This identifier is what links the document to body.structures; the text carries the name
        // and not the structures themselves.
        const std::string bind =
            "<AnatomicalStructureDatabaseIdentifier>" + body.identifier + "</AnatomicalStructureDatabaseIdentifier>";
        // The proxies get the indexes 0 to 3 used with proxyAt(): structure 1, structure 8, the
        // missing 77 and the one without an id.
        const std::string objects =
            "<AnatomicalObjects><AnatomicalObject><AnatomicalTermId>900</AnatomicalTermId><AnatomicalObjects>" +
            proxy("<AnatomicalStructureId>1</AnatomicalStructureId>") +
            proxy("<AnatomicalStructureId>8</AnatomicalStructureId><AnatomicalObjects><AnatomicalObject>"
                  "</AnatomicalObject></AnatomicalObjects>") +
            proxy("<AnatomicalStructureId>77</AnatomicalStructureId>") + proxy("") +
            "</AnatomicalObjects></AnatomicalObject></AnatomicalObjects>";
        return "<AnatomicalObjectDatabase><NameId>12</NameId><Identifier>regions</Identifier>" +
               (bindFirst ? bind + objects : objects + bind) + "</AnatomicalObjectDatabase>";
    }

    static cAnatomicalObject* region(cAnatomicalObjectDatabase* database)
    {
        return database->getAnatomicalObjects()->get(0);
    }
    // Looks in the first region only. The result is null when the object there is not a proxy.
    static cAnatomicalStructureProxy* proxyAt(cAnatomicalObjectDatabase* database, int index)
    {
        return dynamic_cast<cAnatomicalStructureProxy*>(region(database)->getAnatomicalObjects()->get(index));
    }

    cPoolTest pool;
    // Declared after the pool, so makeBody() runs once the pool exists, and the body is destroyed
    // before it.
    sBody body = makeBody();
};

} // namespace

TEST_F(AnatomicalObjectDatabaseTest, OnlyItsOwnRootIsAccepted)
{
    // A different case, a plural and an unrelated name: the root has to match exactly.
    for (const char* root : {"anatomicalObjectDatabase", "AnatomicalObjectDatabases", "SerializedObjects"}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(readDatabase(std::string("<") + root + "/>"), nullptr);
    }
    // A null element is refused by accepts(), and deserialize() answers it with null.
    tPointer<tHandler> handler(new tHandler());
    EXPECT_FALSE(handler->accepts(nullptr));
    EXPECT_EQ(handler->deserialize(nullptr, nullptr, false, nullptr), nullptr);
}

TEST_F(AnatomicalObjectDatabaseTest, TheProxiesAreResolvedWhicheverComesFirst)
{
    // With the identifier first, the structures are known when the objects arrive; with it last,
    // objects already in the list have to be resolved afterwards. Both orders must end in the same
    // state.
    for (bool bindFirst : {true, false}) {
        SCOPED_TRACE(bindFirst);
        cAnatomicalObjectDatabase* database = readDatabase(document(bindFirst));
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->getAnatomicalStructureDatabase(), body.structures.get());
        EXPECT_EQ(database->getIdentifier()->toStdString(), "regions");
        EXPECT_EQ(database->getNameId()->get(), 12);
        EXPECT_EQ(region(database)->getAnatomicalTermId()->get(), 900);
        EXPECT_EQ(proxyAt(database, 0)->getAnatomicalStructure(), body.structure(1));
        EXPECT_EQ(proxyAt(database, 1)->getAnatomicalStructure(), body.structure(8));
        // An unknown id and a missing id both leave the proxy in the list without a structure;
        // reading does not fail.
        EXPECT_EQ(proxyAt(database, 2)->getAnatomicalStructure(), nullptr);
        EXPECT_EQ(proxyAt(database, 3)->getAnatomicalStructure(), nullptr);
        EXPECT_EQ(proxyAt(database, 3)->getAnatomicalStructureId(), nullptr);
        // The trunk's children show under its proxy; the eye's own child after its children.
        EXPECT_EQ(proxyAt(database, 0)->getAnatomicalObjects()->size(), 2);
        // The body serves both passes, so in the second one structure 2 has to move from the first
        // database's proxy to the new one.
        EXPECT_EQ(body.structure(2)->getParentContainer(), proxyAt(database, 0));
        // Index 0 is the child from the document, as structure 8 puts no children of its own
        // before it. It was read from an empty element, so it has no term id, yet its list is
        // empty and not null.
        cAnatomicalObject* own = proxyAt(database, 1)->getAnatomicalObjects()->get(0);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getAnatomicalTermId(), nullptr);
        EXPECT_EQ(own->getAnatomicalObjects()->size(), 0);
        // Every resolved object shares the database's use-extended-name boolean.
        EXPECT_EQ(region(database)->getUseExtendedName(), database->getUseExtendedName());
        EXPECT_EQ(own->getUseExtendedName(), database->getUseExtendedName());
        EXPECT_EQ(body.structure(3)->getUseExtendedName(), database->getUseExtendedName());
    }
}

TEST_F(AnatomicalObjectDatabaseTest, ObjectsLeavingTheListAreUnresolved)
{
    tPointer<cAnatomicalObjectDatabase> database(readDatabase(document(true)));
    ASSERT_TRUE(database);
    // Holds the region while it is out of the list, so that it and the trunk proxy inside it can
    // still be examined and added back.
    tPointer<cAnatomicalObject> removed(region(database.get()));
    cAnatomicalStructureProxy* trunk = proxyAt(database.get(), 0);
    // Removing the region undoes the whole resolution below it: the proxy loses its structure, and
    // structure 2, shown under that proxy, loses its parent.
    database->getAnatomicalObjects()->removeAt(0);
    EXPECT_EQ(trunk->getAnatomicalStructure(), nullptr);
    EXPECT_EQ(removed->getParentContainer(), nullptr);
    EXPECT_EQ(body.structure(2)->getParentContainer(), nullptr);
    // Adding it back is enough to resolve the proxy again; the structure database is not set anew.
    database->getAnatomicalObjects()->add(removed.get());
    EXPECT_EQ(trunk->getAnatomicalStructure(), body.structure(1));
    EXPECT_EQ(removed->getParentContainer(), database.get());

    // The same structure database again walks every object again without an event.
    trunk->setAnatomicalStructure(nullptr);
    cPropertyLog log;
    database->addPropertyChangeListener(&log);
    database->setAnatomicalStructureDatabase(body.structures.get());
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(trunk->getAnatomicalStructure(), body.structure(1));
}

TEST_F(AnatomicalObjectDatabaseTest, TheNameComesFromTheNameId)
{
    tPointer<cAnatomicalObjectDatabase> database(new cAnatomicalObjectDatabase());
    // With neither a name id nor a structure database the name is empty, and toString() falls back
    // to the class name.
    EXPECT_EQ(database->getName().toStdString(), "");
    EXPECT_EQ(database->toString(), "cAnatomicalObjectDatabase");
    database->setPropertyValue(cAnatomicalObjectDatabase::NAME_ID_PROPERTY, new zebCore::cNumber<int>(12));
    EXPECT_EQ(database->getName().toStdString(), "12");
    EXPECT_EQ(database->toString(), "12");
    // Until now the name was the id written as a number. Once a structure database is set that no
    // longer holds: id 12 gives an empty name here, and toString() falls back again.
    database->setAnatomicalStructureDatabase(body.structures.get());
    EXPECT_EQ(database->getName().toStdString(), "");
    EXPECT_EQ(database->toString(), "cAnatomicalObjectDatabase");
    EXPECT_EQ(database->getPropertyValue(cAnatomicalObjectDatabase::USE_EXTENDED_NAME_PROPERTY), nullptr);
    EXPECT_TRUE(database->setPropertyValue(cAnatomicalObjectDatabase::IDENTIFIER_PROPERTY, new zebCore::cString("x")));
    EXPECT_EQ(database->getIdentifier()->toStdString(), "x");
    // The setter reports success although no database has this identifier, and the earlier binding
    // is dropped, not kept.
    EXPECT_TRUE(database->setAnatomicalStructureDatabaseIdentifier(new zebCore::cString("nothing")));
    EXPECT_EQ(database->getAnatomicalStructureDatabase(), nullptr);
}

TEST_F(AnatomicalObjectDatabaseTest, AnEmptyListReadsAsAnEmptyList)
{
    // Whitespace and a comment in the list add no objects, and the unknown element is ignored.
    // Elements that are absent stay null.
    cAnatomicalObjectDatabase* database =
        readDatabase("<AnatomicalObjectDatabase><AnatomicalObjects> <!-- none --> </AnatomicalObjects>"
                     "<Unknown>1</Unknown></AnatomicalObjectDatabase>");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->getAnatomicalObjects()->size(), 0);
    EXPECT_EQ(database->getNameId(), nullptr);
    EXPECT_EQ(database->getAnatomicalStructureDatabase(), nullptr);
}
