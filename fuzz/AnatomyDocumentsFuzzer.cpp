// Parses arbitrary bytes as an XML document and reads it as the anatomy files are read: a
// structure database through SerializedObjects, an identifiable-object (label) database or an
// object database (regions, systems, tissues) through their readers. What was read is then
// used as the application uses it, against the synthetic body: labels resolved and collected
// and shown through the state models, object databases walked as trees and coloured.
#include <cstddef>
#include <cstdint>

#include "AnatomyFuzzSupport.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseTree.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLDeserializer.h"

using namespace anatomyFuzz;

namespace {

using tLabels = cAnatomicalStructureIdentifiableObjectDatabase;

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

void use(zebCore::cObject* object)
{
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
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        return true;
    }();
    (void)registered;
    // Made first, so that the store finds the synthetic body under its identifier.
    syntheticLabels();
    {
        zebCore::cPoolScope scope;
        zebTypes::tPointer<zebXML::cDOMParser> parser(
            new zebXML::cDOMParser(reinterpret_cast<const char*>(data), static_cast<int>(size)));
        zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
        if (document) {
            zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer(new zebXML::cXMLDeserializer(document.get()));
            if (deserializer->deserialize() && deserializer->getResults() != nullptr)
                for (int i = 0; i < deserializer->getResults()->size(); ++i)
                    use(deserializer->getResults()->get(i)->getObject());
        }
    }
    zebCore::cPoolScope scope;
    restore(syntheticStructures());
    return 0;
}
