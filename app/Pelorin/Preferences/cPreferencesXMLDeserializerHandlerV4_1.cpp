/*
 * Converts a document of the old dialect to the generic form in memory and lets the generic
 * handler read the result. deserialize calls rewrite, which checks accepts, creates the new
 * document and runs rewriteElement on each child of the old root. rewriteElement calls itself for
 * the children, passing the new element as parent, so decisions that depend on the parent see
 * names already rewritten. The old document is only read.
 */
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandlerV4_1.h"

#include "Core/Values/cVersion.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"

namespace Pelorin {

namespace {

using xercesc::DOMElement;
using xercesc::DOMNode;
using zebCore::cString;

cString oldPreferencesAttribute(const DOMNode* element, const char16_t* name)
{
    return zebXML::toString(static_cast<const DOMElement*>(element)->getAttribute(name));
}

// Asked of old names, which end in a type letter such as 'f'; isTupleParentName is asked of
// rewritten ones.
bool isTupleName(const cString& name)
{
    return name.startsWith(zebCore::cStringBase("Point")) || name.startsWith(zebCore::cStringBase("Vector")) ||
           name.startsWith(zebCore::cStringBase("Dimension")) || name.startsWith(zebCore::cStringBase("Quaternion"));
}

// The parents whose number children are plain components.
bool isTupleParentName(const cString& name)
{
    return name.startsWith(zebCore::cStringBase("Point")) || name.startsWith(zebCore::cStringBase("Vector")) ||
           name.startsWith(zebCore::cStringBase("Dimension")) || name == "Quaternion";
}

} // namespace

cPreferencesXMLDeserializerHandlerV4_1::cPreferencesXMLDeserializerHandlerV4_1() = default;

cPreferencesXMLDeserializerHandlerV4_1::~cPreferencesXMLDeserializerHandlerV4_1() = default;

bool cPreferencesXMLDeserializerHandlerV4_1::accepts(zebXML::cDOMDocument* document)
{
    const DOMElement* root = zebXML::rootElement(document);
    if (!zebXML::isElement(root, u"Preferences"))
        return false;
    const cString version = oldPreferencesAttribute(root, u"version");
    // A document without a version counts as "1.0"; any other version is refused.
    return version.isEmpty() || zebCore::cVersion(version).equals(zebCore::cVersion(zebCore::cStringBase("1.0")));
}

zebXML::cDOMDocument* cPreferencesXMLDeserializerHandlerV4_1::rewrite(zebXML::cDOMDocument* document)
{
    if (!accepts(document))
        return nullptr;
    // A new document that the caller takes over; deserialize holds it in a smart pointer.
    auto* rewritten = new zebXML::cDOMDocument(cString("SerializedObjects"));
    xercesc::DOMDocument* target = rewritten->getXercesDocument();
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling())
        rewriteElement(child, target->getDocumentElement(), target);
    return rewritten;
}

zebCore::cList<zebIO::cNamedObject*>* cPreferencesXMLDeserializerHandlerV4_1::deserialize(
    zebIO::cInputStreamProducer* producer, zebXML::cDOMDocument* document, const bool& delayedLoad,
    zebCore::cString* certificate)
{
    // Must stay alive while the reader works on it, hence the smart pointer. It is null when
    // rewrite did not accept the document.
    zebTypes::tPointer<zebXML::cDOMDocument> rewritten(rewrite(document));
    if (!rewritten)
        return nullptr;
    zebTypes::tPointer<zebXML::cSerializedObjectsXMLDeserializerHandler> reader(
        new zebXML::cSerializedObjectsXMLDeserializerHandler());
    return reader->deserialize(producer, rewritten.get(), delayedLoad, certificate);
}

// Handles elements only, so text and comments are dropped and values survive only as attributes. A
// name that no branch knows is kept, without namespace or template.
void cPreferencesXMLDeserializerHandlerV4_1::rewriteElement(const DOMNode* node, DOMElement* parent,
                                                          xercesc::DOMDocument* target)
{
    if (node == nullptr || node->getNodeType() != DOMNode::ELEMENT_NODE)
        return;
    const cString oldName = zebXML::toString(node->getNodeName());
    // The parent lies in the new document, so this is its new name: below an old "ArrayList" it is
    // "List", below "PelorinLessonDescriptor" it is "LessonDescriptor". The comparisons below
    // depend on that.
    const cString parentName = zebXML::toString(parent->getNodeName());
    cString name = oldName;
    cString property = oldPreferencesAttribute(node, u"property");
    cString value = oldPreferencesAttribute(node, u"value");
    cString space;
    cString templateText;
    const cString file = oldPreferencesAttribute(node, u"file");
    // Comes before the tests by name, so any element with a "file" attribute becomes a "manifest"
    // and loses its own "value". For example, file "a.xml" with manifest "m.txt" gives the value
    // a.xml\m.txt, with a single backslash.
    if (!file.isEmpty()) {
        // A file reference: the document stored elsewhere, with its manifest after a backslash.
        name = cString("manifest");
        value = file;
        const cString manifest = oldPreferencesAttribute(node, u"manifest");
        if (!manifest.isEmpty()) {
            value.append("\\");
            value.append(manifest);
        }
    } else if (oldName == "ArrayList") {
        name = cString("List");
        if (property == "pelorin dataset view states") {
            space = cString("Core");
            templateText = cString("Pelorin::cPelorinDatasetViewState*");
        }
    } else if (oldName == "PelorinLessonDescriptor") {
        // Must precede the test for the prefix "Pelorin", which would also match and leave the old
        // name with another namespace.
        name = cString("LessonDescriptor");
        space = cString("Lessons");
    } else if (oldName.startsWith(zebCore::cStringBase("Pelorin"))) {
        space = cString("Pelorin");
    } else if (oldName == "AnatomicalStructureStateModelState") {
        space = cString("Somadex");
    } else if (oldName == "Boolean") {
        space = cString("Core");
    } else if (oldName == "String") {
        space = cString("Core");
        // Only a text whose property ends in "url" directly below a lesson descriptor becomes a
        // URI; elsewhere it stays a "String". A "version" text changes its name but keeps the
        // namespace "Core".
        if (property.endsWith(zebCore::cStringBase("url")) && parentName == "LessonDescriptor") {
            name = cString("URI");
            space = cString("IO");
        } else if (property == "version") {
            name = cString("Version");
        }
    } else if ((oldName == "Integer" || oldName == "Float") && isTupleParentName(parentName)) {
        // A tuple's component gets neither namespace nor template: "Integer" becomes "Int" and
        // "Float" keeps its name.
        if (oldName == "Integer")
            name = cString("Int");
    } else if (oldName == "Integer" || oldName == "Float") {
        // Reached only outside a tuple, because the branch above takes the components. An
        // "Integer" here becomes a "Number" with the template "Int".
        name = cString("Number");
        space = cString("Core");
        templateText = cString(oldName == "Integer" ? "Int" : "Float");
    } else if (oldName == "DatasetReference") {
        space = cString("Imaging");
    } else if (oldName == "Version") {
        space = cString("Core");
    } else if (oldName == "Font") {
        space = cString("UI");
    } else if (isTupleName(oldName)) {
        // The last letter of the old name chooses the template, 'i' for "Int" and 'f' for "Float";
        // any other letter leaves the template out.
        const unsigned short last = oldName.charAt(oldName.length() - 1);
        name = cString(oldName.substring(0, oldName.length() - 2));
        space = cString("Math");
        if (last == 'i')
            templateText = cString("Int");
        else if (last == 'f')
            templateText = cString("Float");
    } else if (oldName == "Plane") {
        space = cString("Geometry");
    } else if (oldName == "source") {
        // Copied with its attributes but, as the false says, without its children, and not
        // rewritten any further.
        parent->appendChild(target->importNode(node, false));
        return;
    }
    // Entries of a list lose the property "element"; other properties stay.
    if (parentName == "List" && property == "element")
        property = cString();
    DOMElement* element = target->createElement(zebXML::toXMLCh(name));
    const std::pair<const char16_t*, const cString*> attributes[] = {
        {u"property", &property}, {u"value", &value}, {u"namespace", &space}, {u"template", &templateText}};
    // Only these four attributes reach the new element, and empty ones are left out altogether.
    for (const auto& [attributeName, text] : attributes)
        if (!text->isEmpty())
            element->setAttribute(attributeName, zebXML::toXMLCh(*text));
    // The new element already has its final name here, which the children read as their parent's
    // name.
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
        rewriteElement(child, element, target);
    parent->appendChild(element);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPreferencesXMLDeserializerHandlerV4_1,
                 ZEB_FACTORY(Pelorin::cPreferencesXMLDeserializerHandlerV4_1), zebXML::cXMLDeserializerHandler)
