#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IO/Locations/cURI.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/support/AnatomyTestSupport.h"
#include "XML/Serialization/cXMLDeserializer.h"

// The anatomy of the synthetic demo body (tiny profile), read through the readers of its files.
namespace demoBodyTest {

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

using tLabels = cAnatomicalStructureIdentifiableObjectDatabase;

inline const std::string FOLDER = ZEB_DEMOBODY_TINY_DIR;
inline const char* const LABELS = "data/net.halvane.plm.synthetic/IdentifiableObjects.xml";

// The first object read from a file of the tiny body.
inline zebCore::cObject* readFirst(const std::string& file)
{
    zebXML::cXMLDeserializer::registerHandler(new cAnatomicalObjectDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler());
    zebXML::cXMLDeserializer::registerDefaultHandlers();
    const zebIO::cURI location(zebCore::cStringBase(("file://" + FOLDER + "/" + file).c_str()));
    auto* deserializer = new zebXML::cXMLDeserializer(location);
    if (!deserializer->deserialize() || deserializer->getResults() == nullptr || deserializer->getResults()->size() < 1)
        return nullptr;
    return deserializer->getResults()->get(0)->getObject();
}

// The structure database is read once per program: databases find it by its identifier in the
// process-wide store, where the first one read stays.
inline cAnatomicalStructureDatabase* sharedStructures()
{
    static tPointer<cAnatomicalStructureDatabase> structures(
        dynamic_cast<cAnatomicalStructureDatabase*>(readFirst("SomadexStructures.xml")));
    return structures.get();
}

inline int idOf(const cAnatomicalStructure* structure)
{
    return structure->getId()->get();
}

// The ids of the structures below a node (not the node itself), in pre-order.
inline void collectIds(const cAnatomicalObjectContainer* object, std::vector<int>& ids)
{
    const cAnatomicalObject::tObjects* children = object->getAnatomicalObjects();
    for (int i = 0; children != nullptr && i < children->size(); ++i) {
        if (const auto* structure = kindOf<const cAnatomicalStructure>(children->get(i)))
            ids.push_back(idOf(structure));
        collectIds(children->get(i), ids);
    }
}

// The parent links of a tree as they were when made, given back when it goes: resolving an
// object database's proxies parents the structures' children to the proxies, which go with
// their test and leave those children without a parent.
class cKeptParentLinks
{
public:
    explicit cKeptParentLinks(cAnatomicalObjectContainer* root) { note(root); }
    ~cKeptParentLinks()
    {
        for (const sLink& link : mLinks)
            link.object->setParentContainer(link.parent.get());
    }
    cKeptParentLinks(const cKeptParentLinks&) = delete;
    cKeptParentLinks& operator=(const cKeptParentLinks&) = delete;

private:
    struct sLink
    {
        tPointer<cAnatomicalObject> object;
        tPointer<cAnatomicalObjectContainer> parent;
    };
    void note(cAnatomicalObjectContainer* container)
    {
        cAnatomicalObject::tObjects* children = container->getAnatomicalObjects();
        for (int i = 0; children != nullptr && i < children->size(); ++i) {
            cAnatomicalObject* child = children->get(i);
            mLinks.push_back({child, child->getParentContainer()});
            note(child);
        }
    }

    std::vector<sLink> mLinks;
};

// Each test reads the labels afresh and shares the program's structure database, whose tree it
// leaves as it found it for the tests that climb it.
class DemoBodyFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        structures = sharedStructures();
        ASSERT_TRUE(structures);
        links = std::make_unique<cKeptParentLinks>(structures.get());
        labels = dynamic_cast<tLabels*>(readFirst(LABELS));
        ASSERT_TRUE(labels);
    }
    void TearDown() override { links.reset(); }

    cPoolTest pool;
    tPointer<cAnatomicalStructureDatabase> structures;
    std::unique_ptr<cKeptParentLinks> links;
    tPointer<tLabels> labels;
};

} // namespace demoBodyTest
