/*
 * Turns each element below the root into at most one named object. deserialize checks the document
 * with accepts, walks the root's children and hands each element to namedObjectOf, which decides
 * first by the element's text and then by its name, and passes structured content on to the other
 * helpers. An element that yields nothing is left out of the result. The caller's certificate goes
 * into each named object, and nothing is kept in the handler between calls.
 */
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandler.h"

#include <xercesc/dom/DOMDocument.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "IO/Locations/cURI.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"

namespace Pelorin {

namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;
using zebCore::cString;

// The cast is unchecked, so callers must pass an element node; those here have tested the node
// first. Xerces gives an empty string for a missing attribute, so missing and empty read alike.
cString preferencesAttribute(const DOMNode* element, const char16_t* name)
{
    return zebXML::toString(static_cast<const DOMElement*>(element)->getAttribute(name));
}

// "datasets": one network reference per "Dataset" child; null without any.
zebCore::cObject* datasetReferences(const DOMNode* element)
{
    zebCore::cArrayList<zebImaging::cNetworkDatasetReference*>* list = nullptr;
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (!zebXML::isElement(child, u"Dataset"))
            continue;
        auto* reference = new zebImaging::cNetworkDatasetReference();
        // The identifier is set even when "id" is missing, as an empty text; the four attributes
        // below are set only when they hold something.
        reference->setIdentifier(new cString(preferencesAttribute(child, u"id")));
        const cString url = preferencesAttribute(child, u"url");
        if (!url.isEmpty())
            reference->setURI(new zebIO::cURI(url));
        const cString base = preferencesAttribute(child, u"base-url");
        if (!base.isEmpty())
            reference->setBaseURI(new zebIO::cURI(base));
        const cString manifest = preferencesAttribute(child, u"manifest");
        if (!manifest.isEmpty())
            reference->setManifest(new cString(manifest));
        const cString filename = preferencesAttribute(child, u"filename");
        if (!filename.isEmpty())
            reference->setFilename(new cString(filename));
        // Created with the first reference, so that an element without "Dataset" children returns
        // null and namedObjectOf drops it.
        if (list == nullptr)
            list = new zebCore::cArrayList<zebImaging::cNetworkDatasetReference*>(0);
        list->add(reference);
    }
    return list;
}

// Unlike datasetReferences this does not return null: an element without any of the three children
// still gives a state object, and so a named object.
zebCore::cObject* structureStates(const DOMNode* element)
{
    auto* states = new zebSomadex::cAnatomicalStructureStateModelState();
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"LeftStates"))
            states->setLeftStates(new cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"RightStates"))
            states->setRightStates(new cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"UnilateralStates"))
            states->setUnilateralStates(new cString(zebXML::firstChildText(child)));
    }
    return states;
}

// The element read as the only object of a generic document; null when that read fails.
zebIO::cNamedObject* genericObject(const DOMNode* element, zebCore::cString* certificate)
{
    zebTypes::tPointer<zebXML::cDOMDocument> document(new zebXML::cDOMDocument(cString("SerializedObjects")));
    xercesc::DOMDocument* target = document->getXercesDocument();
    // A DOM node belongs to its document and cannot be appended to another one, hence the import.
    // The true asks for a deep copy, which leaves the preferences document unchanged.
    target->getDocumentElement()->appendChild(target->importNode(element, true));
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(document.get()));
    if (!reader->deserialize())
        return nullptr;
    zebCore::cList<zebIO::cNamedObject*>* results = reader->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    // Only the first result counts. It is wrapped anew to carry the caller's certificate, keeping
    // the object and the name the generic reader gave it.
    zebIO::cNamedObject* first = results->get(0);
    return new zebIO::cNamedObject(first->getObject(), first->getName(), certificate);
}

// Gives null for an element that has nothing to import, which deserialize skips.
zebIO::cNamedObject* namedObjectOf(const DOMNode* element, zebCore::cString* certificate)
{
    const cString name = zebXML::toString(element->getNodeName());
    const cString text = zebXML::firstChildText(element);
    // Tested before the names, so the text wins: any element holding "True" or "FALSE" becomes a
    // boolean under its own element name, even one that is renamed below.
    if (text.equalsIgnoreCase(zebCore::cStringBase("true")) || text.equalsIgnoreCase(zebCore::cStringBase("false")))
        return new zebIO::cNamedObject(new zebCore::cBoolean(zebCore::cBoolean::parse(text)), name, certificate);
    zebCore::cObject* object = nullptr;
    cString objectName = name;
    if (name == "Datasets") {
        object = datasetReferences(element);
        objectName = cString("datasets");
    } else if (name == "TermInfoIdentifier") {
        // Made even from empty text, so this element always yields an object; the fallback at the
        // end of the chain needs some text.
        object = new cString(text);
        objectName = cString("term info identifier");
    } else if (name == "ExtendedTermInfoIdentifier") {
        object = new cString(text);
        objectName = cString("extended term info identifier");
    } else if (name == "EnabledAnatomicalStructures" || name == "DisabledAnatomicalStructures") {
        // Both elements are read alike and are told apart afterwards only by the element name they
        // keep.
        object = structureStates(element);
    } else if (name == "AnatomicalTermInfoDatabase") {
        return genericObject(element, certificate);
    } else if (!text.isEmpty()) {
        object = new cString(text);
    }
    return object != nullptr ? new zebIO::cNamedObject(object, objectName, certificate) : nullptr;
}

} // namespace

cPreferencesXMLDeserializerHandler::cPreferencesXMLDeserializerHandler() = default;

cPreferencesXMLDeserializerHandler::~cPreferencesXMLDeserializerHandler() = default;

bool cPreferencesXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    const DOMElement* root = zebXML::rootElement(document);
    if (!zebXML::isElement(root, u"Preferences"))
        return false;
    const cString version = preferencesAttribute(root, u"version");
    // A missing version is refused here because cPreferencesXMLDeserializerHandlerV4_1 takes it as
    // its own; with "2.0" here and "1.0" there, the two handlers do not claim the same document.
    return !version.isEmpty() && zebCore::cVersion(version).equals(zebCore::cVersion(zebCore::cStringBase("2.0")));
}

zebCore::cList<zebIO::cNamedObject*>* cPreferencesXMLDeserializerHandler::deserialize(zebIO::cInputStreamProducer*,
                                                                                     zebXML::cDOMDocument* document,
                                                                                     const bool&,
                                                                                     zebCore::cString* certificate)
{
    // Also guards the loop below, which uses the root element without testing it for null.
    if (!accepts(document))
        return nullptr;
    zebCore::cArrayList<zebIO::cNamedObject*>* results = nullptr;
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        // Line breaks and comments between the elements are nodes too, and the helpers cast what
        // they get to an element.
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        if (zebIO::cNamedObject* item = namedObjectOf(child, certificate)) {
            if (results == nullptr)
                results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
            results->add(item);
        }
    }
    return results;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPreferencesXMLDeserializerHandler, ZEB_FACTORY(Pelorin::cPreferencesXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
