#pragma once

// Shared helpers of the saved-state and script tests: parsed documents, states filled with
// known values, scripts written to text and read back through the registered script reader.

#include <gtest/gtest.h>

#include <string>

#include "Core/Objects/tPointer.h"
#include "Pelorin/Datasets/cUndoManager.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/SampleStates.h"
#include "Platform/Bundle.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/States/cLessonState.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace stateTest {

using zebTypes::tPointer;

// The document of the text; null when it does not parse.
inline zebXML::cDOMDocument* parse(const std::string& text)
{
    tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(zebCore::cString(text)));
    return parser->parse();
}

// The script reader as start-up registers it, behind the generic reader.
inline void registerScriptReader()
{
    zebXML::cXMLDeserializer::registerDefaultHandlers();
    zebXML::cXMLDeserializer::registerHandler(new Pelorin::cScriptXMLDeserializerHandler());
}

// The object of the text's first result read by the registered readers, or null.
inline zebCore::cObject* readFirst(const std::string& text)
{
    tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(zebCore::cString(text)));
    if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() == 0)
        return nullptr;
    return reader->getResults()->get(0)->getObject();
}

// The object written by the handler class of that name, as UTF-8 text.
inline std::string written(zebCore::cObject* object, const char* handlerClass)
{
    tPointer<zebIO::cBufferOutputStream> buffer(new zebIO::cBufferOutputStream());
    tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(buffer.get()));
    serializer->setEncoding(zebIO::cTextEncodingType::ZEB_UTF_8.get());
    if (!serializer->serialize(object, zebCore::cClass::getClassForName(zebCore::cStringBase(handlerClass)),
                               zebCore::cStringBase()))
        return std::string();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()->getData()),
                       static_cast<std::size_t>(buffer->getPosition()));
}

// The object read from a location, or null.
inline zebCore::cObject* readLocation(const std::string& uri)
{
    tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cString(uri))));
    if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() == 0)
        return nullptr;
    return reader->getResults()->get(0)->getObject();
}

inline std::string tinyFolder()
{
    return std::string(ZEB_DEMOBODY_TINY_DIR) + "/";
}

// The application with the tiny demo body's bundle and structure database, a dataset manager
// whose current dataset is the tiny male body named "net.halvane.plm" (volumes and labels of the
// body; every structure shown), a plane manager and an undo manager that records.
class StateFixture : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        zebPlatform::Bundle::setMainBundlePath(tinyFolder());
        registerScriptReader();
        zebXML::cXMLDeserializer::registerHandler(
            new zebSomadex::cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler());
        structures = dynamic_cast<zebSomadex::cAnatomicalStructureDatabase*>(
            readLocation("file://" + tinyFolder() + "SomadexStructures.xml"));
        ASSERT_TRUE(structures);
        databases = new Pelorin::cDatabaseManager();
        databases->setStructureDatabase(structures);
        application->setDatabaseManager(databases);
        dataset = crossSectionTest::demoDataset();
        dataset->getDataset()->setDatasetReference(
            new zebImaging::cDatasetReference(zebCore::cStringBase("net.halvane.plm"), zebCore::cVersion("2.0")));
        auto* objects = dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase*>(readLocation(
            "file://" + tinyFolder() + "data/net.halvane.plm.synthetic/IdentifiableObjects.xml"));
        ASSERT_NE(objects, nullptr);
        objects->setAnatomicalStructureDatabase(structures);
        dataset->setAnatomicalStructureIdentifiableObjectDatabase(objects);
        registerObjects(dataset.get());
        showDataset(dataset);
        planes = new Pelorin::cPlaneManager();
        application->setPlaneManager(planes);
        undo = new Pelorin::cUndoManager();
        undo->resumeRecording();
        application->setUndoManager(undo);
    }
    void TearDown() override
    {
        application->setUndoManager(nullptr);
        application->setPlaneManager(nullptr);
        application->setDatabaseManager(nullptr);
        hideDatasets();
        zebPlatform::Bundle::setMainBundlePath("");
        CrossSectionFixture::TearDown();
    }

    // Every identifier of the dataset's database known and shown.
    static void registerObjects(Pelorin::cPelorinDataset* target)
    {
        auto* objects = target->getAnatomicalStructureIdentifiableObjectDatabase()->getAnatomicalStructureIdentifiableObjects();
        for (int i = 0; i < objects->size(); ++i)
            target->getIdentifiableObjectStateModel()->registerObject(objects->get(i)->getId()->get(), true);
        target->getIdentifiableObjectStateModel()->setAllAdded(true);
    }

    tPointer<zebSomadex::cAnatomicalStructureDatabase> structures;
    tPointer<Pelorin::cDatabaseManager> databases;
    tPointer<Pelorin::cPelorinDataset> dataset;
    tPointer<Pelorin::cPlaneManager> planes;
    tPointer<Pelorin::cUndoManager> undo;
};

} // namespace stateTest
