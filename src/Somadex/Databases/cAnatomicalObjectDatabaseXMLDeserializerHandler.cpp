/*
 * Turns an accepted XML document into one cAnatomicalObjectDatabase wrapped in a named object.
 * deserialize hands the known children of the root element to setters; the object list goes
 * through readAnatomicalObjects, whose two element readers call it back for their own nested
 * lists. The tree is thus built from the leaves up, and a list is complete before its owner
 * receives it. Elements with other names are passed over without an error.
 */
#include "Somadex/Databases/cAnatomicalObjectDatabaseXMLDeserializerHandler.h"

#include "Core/Collections/cArrayList.h"
#include "Somadex/Databases/AnatomyDocuments.h"
#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "XML/DOM/cDOMElement.h"

namespace zebSomadex {

namespace {

using anatomyDocuments::forEachChild;

zebCore::cNumber<int>* readNumber(const zebXML::cDOMNode* element)
{
    return new zebCore::cNumber<int>(anatomyDocuments::numberOf(element));
}

zebCore::cString* readText(const zebXML::cDOMNode* element)
{
    return new zebCore::cString(anatomyDocuments::textOf(element));
}

} // namespace

using tHandler = cAnatomicalObjectDatabaseXMLDeserializerHandler;

cAnatomicalObjectDatabaseXMLDeserializerHandler::cAnatomicalObjectDatabaseXMLDeserializerHandler() = default;

cAnatomicalObjectDatabaseXMLDeserializerHandler::~cAnatomicalObjectDatabaseXMLDeserializerHandler() = default;

bool tHandler::accepts(zebXML::cDOMDocument* document)
{
    if (document == nullptr)
        return false;
    // A document can lack a root element, so the pointer is tested before the tag name is read.
    zebTypes::tPointer<zebXML::cDOMElement> root(document->getDocumentElement());
    return root && root->getTagName() == "AnatomicalObjectDatabase";
}

zebCore::cList<zebIO::cNamedObject*>* tHandler::deserialize(zebIO::cInputStreamProducer*,
                                                           zebXML::cDOMDocument* document, const bool&,
                                                           zebCore::cString* certificate)
{
    // Checked here too, so a direct call with a null or foreign document returns before anything
    // is allocated, and root below needs no test of its own.
    if (!accepts(document))
        return nullptr;
    auto* database = new cAnatomicalObjectDatabase();
    zebTypes::tPointer<zebXML::cDOMElement> root(document->getDocumentElement());
    forEachChild(root.get(), [&](const zebXML::cDOMNode* child, const zebCore::cString& name) {
        // The choice goes by name alone, so the children may come in any order, and a repeated
        // element reaches its setter again.
        if (name == "NameId")
            database->setNameId(readNumber(child));
        else if (name == "Identifier")
            database->setIdentifier(readText(child));
        else if (name == "AnatomicalStructureDatabaseIdentifier")
            database->setAnatomicalStructureDatabaseIdentifier(readText(child));
        else if (name == "AnatomicalObjects")
            database->setAnatomicalObjects(readAnatomicalObjects(child));
    });
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    // The certificate is handed on without being examined here. The producer and the delayed-load
    // flag are not used, so the whole tree has been read by now.
    results->add(new zebIO::cNamedObject(database, zebCore::cStringBase("anatomical object database"), certificate));
    return results;
}

zebCore::cList<cAnatomicalObject*>* tHandler::readAnatomicalObjects(const zebXML::cDOMNode* element)
{
    // An element with no matching children gives an empty list, not null. Objects and proxies
    // share the one list.
    auto* objects = new zebCore::cArrayList<cAnatomicalObject*>(0);
    forEachChild(element, [&](const zebXML::cDOMNode* child, const zebCore::cString& name) {
        if (name == "AnatomicalObject")
            objects->add(readAnatomicalObject(child));
        else if (name == "AnatomicalStructureProxy")
            objects->add(readAnatomicalStructureProxy(child));
    });
    return objects;
}

cAnatomicalObject* tHandler::readAnatomicalObject(const zebXML::cDOMNode* element)
{
    auto* object = new cAnatomicalObject();
    forEachChild(element, [&](const zebXML::cDOMNode* child, const zebCore::cString& name) {
        if (name == "AnatomicalTermId")
            object->setAnatomicalTermId(readNumber(child));
        else if (name == "AnatomicalObjects")
            object->setAnatomicalObjects(readAnatomicalObjects(child));
    });
    return object;
}

cAnatomicalStructureProxy* tHandler::readAnatomicalStructureProxy(const zebXML::cDOMNode* element)
{
    auto* proxy = new cAnatomicalStructureProxy();
    forEachChild(element, [&](const zebXML::cDOMNode* child, const zebCore::cString& name) {
        // A proxy receives the id of a structure, not the structure itself; nothing here looks the
        // id up, so reading does not depend on the structure database being present.
        if (name == "AnatomicalStructureId")
            proxy->setAnatomicalStructureId(readNumber(child));
        else if (name == "AnatomicalObjects")
            proxy->setAnatomicalObjects(readAnatomicalObjects(child));
    });
    return proxy;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObjectDatabaseXMLDeserializerHandler,
                 ZEB_FACTORY(zebSomadex::cAnatomicalObjectDatabaseXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
