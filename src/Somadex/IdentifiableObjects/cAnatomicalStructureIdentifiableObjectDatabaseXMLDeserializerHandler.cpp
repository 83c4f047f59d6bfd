/*
 * Turns an XML document with the expected root element into a database of identifiable objects.
 * The root is tested first, then one pass over its children fills the database's texts and builds
 * the entries. The entries gather in a separate list and reach the database together at the end,
 * so they are indexed and resolved in one go after the document has been read.
 */
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler.h"

#include "Core/Collections/cArrayList.h"
#include "Somadex/Databases/AnatomyDocuments.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "XML/DOM/cDOMElement.h"

namespace zebSomadex {

namespace {

const char* const ROOT = "AnatomicalStructureIdentifiableObjectDatabase";

using anatomyDocuments::forEachChild;
using anatomyDocuments::textOf;

} // namespace

using tStructureHandler = cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler;

cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler::
    cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler() = default;

cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler::
    ~cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler() = default;

bool tStructureHandler::accepts(zebXML::cDOMDocument* document)
{
    if (document == nullptr)
        return false;
    zebTypes::tPointer<zebXML::cDOMElement> root(document->getDocumentElement());
    return root && root->getNodeName() == ROOT;
}

zebCore::cList<zebIO::cNamedObject*>* tStructureHandler::deserialize(zebIO::cInputStreamProducer*,
                                                           zebXML::cDOMDocument* document, const bool&,
                                                           zebCore::cString* certificate)
{
    // Also covers a null document and a missing root, which is why the root is used unchecked
    // below. A refused document gives null, an accepted one a list with one named object.
    if (!accepts(document))
        return nullptr;
    auto* database = new cAnatomicalStructureIdentifiableObjectDatabase();
    zebTypes::tPointer<zebCore::cArrayList<cAnatomicalStructureIdentifiableObject*>> objects(
        new zebCore::cArrayList<cAnatomicalStructureIdentifiableObject*>(0));
    zebTypes::tPointer<zebXML::cDOMElement> root(document->getDocumentElement());
    forEachChild(root.get(), [&](const zebXML::cDOMNode* child, const zebCore::cString& name) {
        if (name == "AnatomicalStructureIdentifiableObject") {
            // An entry that cannot be read is left out without failing the document.
            if (cAnatomicalStructureIdentifiableObject* object = readIdentifiableObject(child))
                objects->add(object);
        } else if (name == "Name") {
            database->setName(new zebCore::cString(textOf(child)));
        } else if (name == "Identifier") {
            database->setIdentifier(new zebCore::cString(textOf(child)));
        } else if (name == "AnatomicalStructureDatabaseIdentifier") {
            // Binds the structure database right away, while the database's own list is still
            // empty. The entries are resolved when their list is set after the loop, so this
            // element may stand before or after them.
            database->setAnatomicalStructureDatabaseIdentifier(new zebCore::cString(textOf(child)));
        }
    });
    // Without entries the database keeps the empty list from its constructor.
    if (objects->size() > 0)
        database->setAnatomicalStructureIdentifiableObjects(objects.get());
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(new zebIO::cNamedObject(database, zebCore::cStringBase("anatomical structure identifiable object database"),
                                         certificate));
    return results;
}

cAnatomicalStructureIdentifiableObject* tStructureHandler::readIdentifiableObject(const zebXML::cDOMNode* element)
{
    if (element == nullptr)
        return nullptr;
    // The value -1 marks a number not seen yet, and negative numbers from the document are refused
    // along with it; 0 is valid for both. A repeated element overwrites the earlier one.
    int id = -1;
    int structureId = -1;
    zebTypes::tPointer<zebCore::cString> side;
    forEachChild(element, [&](const zebXML::cDOMNode* child, const zebCore::cString& name) {
        if (name == "ID")
            id = anatomyDocuments::numberOf(child);
        else if (name == "AnatomicalStructureID")
            structureId = anatomyDocuments::numberOf(child);
        else if (name == "Side")
            side = new zebCore::cString(textOf(child));
    });
    if (id < 0 || structureId < 0)
        return nullptr;
    auto* object = new cAnatomicalStructureIdentifiableObject(id, structureId);
    // Without a Side element the object keeps its default, unilateral, which is also what
    // parseSide gives for unknown text.
    if (side)
        object->parseSide(side.get());
    return object;
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler,
                 ZEB_FACTORY(zebSomadex::cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
