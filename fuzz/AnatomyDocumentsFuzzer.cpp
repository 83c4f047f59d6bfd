// Reads arbitrary bytes as an XML document, through a stream producer as the anatomy files
// are read: a structure database or term-information sets through SerializedObjects, an
// identifiable-object (label) database, an object database (regions, systems, tissues), a
// terms file, a colour table or a bounding-box store through their readers. The producer
// serves the input under two names, so that the documents a SerializedObjects "manifest"
// names resolve (to the input again). What was read is written back out as SerializedObjects
// (UTF-8 text and UTF-16 through the tree), then used as the application uses it, against the
// synthetic body: labels resolved and collected and shown through the state models, object
// databases walked as trees and coloured, terms looked up and joined with English, infos
// formatted for the labels, colour tables converted, boxes enclosed.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "AnatomyFuzzSupport.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "Imaging/Color/cColorSpace.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseTree.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Somadex/Terms/cAnatomicalTermInfoObjectStringFormatter.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "Somadex/Terms/cMultilingualAnatomicalTermDatabase.h"
#include "XML/DOM/cBase64.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

using namespace anatomyFuzz;

namespace {

using tLabels = cAnatomicalStructureIdentifiableObjectDatabase;

// Serves the input as "a.xml" and "b.xml" in any folder and under any scheme; every other
// name is missing. Nothing is read from the file system.
class cInputProducer : public zebIO::cInputStreamProducer
{
public:
    cInputProducer(const std::uint8_t* data, std::size_t size)
        : mBytes(new zebCore::cBuffer<unsigned char>(static_cast<int>(size)))
    {
        std::copy(data, data + size, mBytes->getData());
    }
    zebIO::cInputStream* openInputStream(const zebIO::cURI& location) override
    {
        return getLocationKey(location).isEmpty() ? nullptr : new zebIO::cBufferInputStream(mBytes.get());
    }
    cInputStreamProducer* getProducer(const zebIO::cURI&) override { return this; }
    zebCore::cString getLocationKey(const zebIO::cURI& location) override
    {
        const zebCore::cString name(location.getPath().getLastComponent());
        return name == "a.xml" || name == "b.xml" ? name : zebCore::cString();
    }

private:
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mBytes;
};

// What was read, written as a SerializedObjects document.
void writeBack(zebCore::cList<zebIO::cNamedObject*>* results)
{
    auto* items = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(results);
    if (items == nullptr)
        return;
    for (const zebIO::cTextEncodingType* encoding :
         {zebIO::cTextEncodingType::ZEB_UTF_8.get(), zebIO::cTextEncodingType::ZEB_UTF_16.get()}) {
        zebTypes::tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
        zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(out.get()));
        serializer->setEncoding(encoding);
        (void)serializer->serialize(items);
    }
}

// The state models of a set of labels on the synthetic body, everything shown and hidden once.
void showAndHide(tLabels* labels, cAnatomicalObjectContainer* what)
{
    zebTypes::tPointer<cIdentifiableObjectStateModel<int>> states(new cIdentifiableObjectStateModel<int>());
    if (tLabels::tObjects* list = labels->getAnatomicalStructureIdentifiableObjects())
        for (int i = 0; i < list->size(); ++i)
            if (list->get(i) != nullptr && list->get(i)->getId() != nullptr)
                states->registerObject(list->get(i)->getId()->get(), true);
    zebTypes::tPointer<cAnatomicalStructureStateModel> model(new cAnatomicalStructureStateModel());
    model->setIdentifiableObjectStateModel(states.get());
    model->setAnatomicalStructureDatabase(syntheticStructures());
    model->setAnatomicalStructureIdentifiableObjectDatabase(labels);
    zebTypes::tPointer<zebCore::cArrayList<cAnatomicalObject*>> top(new zebCore::cArrayList<cAnatomicalObject*>(0));
    if (cAnatomicalObjectContainer::tObjects* objects = what->getAnatomicalObjects())
        top->addAll(objects);
    model->setStructuresAdded(top.get(), true, tLabel::ALL_SIDES, true, false);
    model->setStructuresSelected(top.get(), true, tLabel::LEFT_SIDE, true, false, false);
    model->setStructuresAdded(top.get(), false, tLabel::ALL_SIDES, true, false);
    states->setAllAdded(true);
    model->setIdentifiableObjectStateModel(states.get());
}

void walk(cAnatomicalObjectDatabaseTree* tree, cAnatomicalObjectContainer* node, int depth)
{
    (void)tree->getColor(node);
    (void)tree->getIndexOfChild(node);
    if (depth > 64)
        return;
    for (int i = 0; i < tree->getChildCount(node); ++i)
        walk(tree, tree->getChild(i, node), depth + 1);
}

// An English database of a few terms of the synthetic body, for joins.
cAnatomicalTermDatabase* englishTerms()
{
    static zebTypes::tPointer<cAnatomicalTermDatabase> database = [] {
        auto* made = new cAnatomicalTermDatabase();
        auto* terms = new zebCore::cArrayList<cAnatomicalTerm*>(0);
        for (int id = 1101; id <= 1112; ++id) {
            auto* term = new cAnatomicalTerm();
            term->setId(new zebCore::cNumber<int>(id));
            term->setName(new zebCore::cString("Term"));
            terms->add(term);
        }
        made->setAnatomicalTerms(terms);
        return zebTypes::tPointer<cAnatomicalTermDatabase>(made);
    }();
    return database.get();
}

void useTerms(cAnatomicalTermDatabase* terms)
{
    for (int id = -2; id < 2000; id += 7)
        if (cAnatomicalTerm* term = terms->getAnatomicalTerm(id))
            (void)term->toString();
    for (cAnatomicalTermDatabase* other : {englishTerms(), terms}) {
        zebTypes::tPointer<cMultilingualAnatomicalTermDatabase> joined(
            new cMultilingualAnatomicalTermDatabase(terms, other));
        if (zebCore::cList<cAnatomicalTerm*>* list = joined->getAnatomicalTerms())
            for (int i = 0; i < list->size() && i < 64; ++i)
                if (list->get(i) != nullptr)
                    (void)list->get(i)->toString();
    }
}

// The info texts of every label of the synthetic body.
void formatInfos(cAnatomicalTermInfoDatabase* infos)
{
    if (infos == nullptr)
        return;
    zebTypes::tPointer<cAnatomicalTermInfoObjectStringFormatter> formatter(
        new cAnatomicalTermInfoObjectStringFormatter(infos));
    for (int id = 0; id <= 64; ++id)
        (void)formatter->format(syntheticLabels()->getIdentifiableObject(id));
}

void useColors(cColorTable* table)
{
    for (const zebImaging::cColorSpace* space :
         {zebImaging::cColorSpace::BGRA_COLOR_SPACE.get(), zebImaging::cColorSpace::G_COLOR_SPACE.get(),
          zebImaging::cColorSpace::RGB_COLOR_SPACE.get()})
        table->setColorSpace(space);
    for (int key = -1; key <= 64; ++key)
        (void)table->getColor(key);
}

void useBoxes(zebImaging::cIdentifiableObjectBoundingBoxStore* store)
{
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(new zebCore::cSimpleArrayList<int>(0));
    for (int id = -1; id <= 64; ++id)
        ids->add(id);
    bool complete = false;
    zebTypes::tPointer<zebGeometry::cBoundingBox> box(store->createBoundingBox(ids.get(), complete));
}

void use(zebCore::cObject* object)
{
    if (auto* terms = dynamic_cast<cAnatomicalTermDatabase*>(object)) {
        useTerms(terms);
        return;
    }
    if (auto* set = dynamic_cast<cAnatomicalTermInfoSet*>(object)) {
        formatInfos(set->getAnatomicalTermInfoDatabase());
        formatInfos(set->getExtendedAnatomicalTermInfoDatabase());
        return;
    }
    if (auto* infos = dynamic_cast<cAnatomicalTermInfoDatabase*>(object)) {
        formatInfos(infos);
        return;
    }
    if (auto* table = dynamic_cast<cColorTable*>(object)) {
        useColors(table);
        return;
    }
    if (auto* store = dynamic_cast<zebImaging::cIdentifiableObjectBoundingBoxStore*>(object)) {
        useBoxes(store);
        return;
    }
    if (auto* structures = dynamic_cast<cAnatomicalStructureDatabase*>(object)) {
        for (int id = 0; id < structures->getStructureIdLimit(); ++id)
            (void)structures->getAnatomicalStructure(id);
        showAndHide(syntheticLabels(), structures);
    } else if (auto* labels = dynamic_cast<tLabels*>(object)) {
        labels->setAnatomicalStructureDatabase(syntheticStructures());
        zebTypes::tPointer<zebCore::cArrayList<tLabel*>> found(new zebCore::cArrayList<tLabel*>(0));
        labels->getIdentifiableObjects(syntheticStructures()->getAnatomicalStructure(113), 0, found.get(), false, true,
                                       false, nullptr);
        for (int id = 0; id <= 64; ++id)
            if (tLabel* label = labels->getIdentifiableObject(id))
                (void)label->toString();
        showAndHide(labels, syntheticStructures());
        if (tLabels::tObjects* list = labels->getAnatomicalStructureIdentifiableObjects())
            while (list->size() > 0)
                list->removeAt(0);
    } else if (auto* database = dynamic_cast<cAnatomicalObjectDatabase*>(object)) {
        database->setAnatomicalStructureDatabase(syntheticStructures());
        zebTypes::tPointer<cAnatomicalObjectDatabaseTree> tree(new cAnatomicalObjectDatabaseTree());
        tree->setAnatomicalObjectDatabase(database);
        tree->setAnatomicalStructureIdentifiableObjectDatabase(syntheticLabels());
        walk(tree.get(), database, 0);
        (void)database->toString();
        showAndHide(syntheticLabels(), database);
        if (cAnatomicalObjectContainer::tObjects* list = database->getAnatomicalObjects())
            while (list->size() > 0)
                list->removeAt(0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 18))
        return 0;
    zebCore::cMemoryManager::getInstance();
    // The libraries stay up between inputs, as in a running program.
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    static const bool registered = [] {
        zebXML::cXMLDeserializer::registerHandler(new cAnatomicalObjectDatabaseXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerHandler(new cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerHandler(new cAnatomicalTermDatabaseXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerHandler(new cColorTableXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerHandler(
            new zebImaging::cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler());
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        return true;
    }();
    (void)registered;
    // Made first, so that the store finds the synthetic body under its identifier.
    syntheticLabels();
    {
        zebCore::cPoolScope scope;
        zebTypes::tPointer<cInputProducer> producer(new cInputProducer(data, size));
        zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer(
            new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("a.xml")), producer.get()));
        if (deserializer->deserialize() && deserializer->getResults() != nullptr) {
            writeBack(deserializer->getResults());
            for (int i = 0; i < deserializer->getResults()->size(); ++i)
                use(deserializer->getResults()->get(i)->getObject());
        }
    }
    zebCore::cPoolScope scope;
    restore(syntheticStructures());
    return 0;
}
