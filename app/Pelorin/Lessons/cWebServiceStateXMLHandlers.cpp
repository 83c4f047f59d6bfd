/*
 * Translates between shared lesson states and the XML documents exchanged with the sharing
 * service. Outgoing, a state is written under a "request" root by the version 5 script writer.
 * Incoming, a "response" root yields either an address or a lesson state, whichever usable child
 * comes first. Since the script reader expects a whole script, a received state is first placed in
 * a small script document built in memory. Both directions thus depend on the version 5 script
 * handlers for the format of the state itself.
 */
#include "Pelorin/Lessons/cWebServiceStateXMLHandlers.h"

#include "IO/Serialization/cNamedObject.h"
#include "Pelorin/Lessons/cSharedLessonState.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"
#include "Pelorin/Scripts/cScriptXMLSerializerHandlerV5.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMNodeList.h"
#include "XML/DOM/cDOMWriter.h"

namespace Pelorin {

cWebServiceStateXMLSerializerHandler::cWebServiceStateXMLSerializerHandler()
    : zebXML::cXMLSerializerHandler(zebCore::cStringBase(NAME))
{
}

cWebServiceStateXMLSerializerHandler::~cWebServiceStateXMLSerializerHandler() = default;

// Only the first object is checked, and it must hold a cSharedLessonState; an empty list or
// another type returns false before anything is written to the stream. The document is built
// completely before output starts, so a failure in writeObject leaves the stream untouched as
// well.
bool cWebServiceStateXMLSerializerHandler::serialize(zebIO::cOutputStream* stream,
                                                    zebCore::cList<zebIO::cNamedObject*>* objects,
                                                    const zebIO::cTextEncodingType* encoding,
                                                    const zebCore::cString& newLine)
{
    if (stream == nullptr || objects == nullptr || objects->size() == 0 || objects->get(0) == nullptr ||
        dynamic_cast<cSharedLessonState*>(objects->get(0)->getObject()) == nullptr)
        return false;
    zebTypes::tPointer<zebXML::cDOMDocument> document(new zebXML::cDOMDocument(zebCore::cString("request")));
    zebTypes::tPointer<cScriptXMLSerializerHandlerV5> writer(new cScriptXMLSerializerHandlerV5());
    if (!writer->writeObject(document.get(), document->getDocumentElement(), objects))
        return false;
    zebTypes::tPointer<zebXML::cDOMWriter> output(new zebXML::cDOMWriter(document.get()));
    output->getPrettyPrint()->set(false);
    // An empty newLine keeps the writer's own setting.
    if (!newLine.isEmpty())
        output->setNewLine(new zebCore::cString(newLine));
    output->writeTo(stream, encoding, false);
    return true;
}

// Takes its name from the serializer's constant, so the two handlers cannot drift apart.
cWebServiceStateXMLDeserializerHandler::cWebServiceStateXMLDeserializerHandler()
    : zebXML::cXMLDeserializerHandler(zebCore::cStringBase(cWebServiceStateXMLSerializerHandler::NAME))
{
}

cWebServiceStateXMLDeserializerHandler::~cWebServiceStateXMLDeserializerHandler() = default;

// The tag name is compared with case, and a document without a root element is refused.
bool cWebServiceStateXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    zebXML::cDOMElement* root = document != nullptr ? document->getDocumentElement() : nullptr;
    return root != nullptr && root->getTagName().equals(zebCore::cString("response"));
}

// Returns a new list with exactly one named object, called "url" or "lesson state", or null when
// the document is not accepted or no child is usable. The name tells the caller which kind of
// answer came. Children are tried in document order, so a "url" placed before a state wins.
zebCore::cList<zebIO::cNamedObject*>* cWebServiceStateXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer* producer, zebXML::cDOMDocument* document, const bool& delayedLoad,
    zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    zebTypes::tPointer<zebXML::cDOMNodeList> children(document->getDocumentElement()->getChildNodes());
    for (int i = 0; children && i < children->getLength(); ++i) {
        zebXML::cDOMNode* node = children->item(i);
        // Type 1 is a DOM element; whitespace text and comments between the children are passed
        // over.
        if (node == nullptr || node->getNodeType() != 1)
            continue;
        const zebCore::cString name = node->getNodeName();
        if (name.equals(zebCore::cString("url"))) {
            auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
            results->add(new zebIO::cNamedObject(new zebIO::cURI(zebXML::getNodeText(node, false)),
                                                 zebCore::cStringBase("url"), certificate));
            return results;
        }
        if (!name.equals(zebCore::cString("PelorinLessonState")))
            continue;
        // The state alone is wrapped into a script of version 5 for the script reader.
        zebTypes::tPointer<zebXML::cDOMDocument> script(new zebXML::cDOMDocument(zebCore::cString("PelorinScript")));
        zebXML::cDOMElement* root = script->getDocumentElement();
        // The script reader gets the two version entries it would find in a stored script:
        // "version" 5 and "compatible version" 4.1, each a String element with a property and a
        // value attribute. They are appended ahead of the state.
        zebXML::cDOMElement* version = script->createElement(zebCore::cString("String"));
        version->setAttribute(zebCore::cString("property"), zebCore::cString("version"));
        version->setAttribute(zebCore::cString("value"), zebCore::cString("5"));
        root->appendChild(version);
        zebXML::cDOMElement* compatible = script->createElement(zebCore::cString("String"));
        compatible->setAttribute(zebCore::cString("property"), zebCore::cString("compatible version"));
        compatible->setAttribute(zebCore::cString("value"), zebCore::cString("4.1"));
        root->appendChild(compatible);
        // A DOM node belongs to its document, so the state is imported into the new one; true
        // copies its whole subtree, without which the state would arrive empty. The response
        // document stays unchanged.
        auto* state = dynamic_cast<zebXML::cDOMElement*>(script->importNode(node, true));
        if (state == nullptr)
            continue;
        // Names the property the state fills in the script, in the same way as the "property"
        // attributes above. It is set on the imported copy, not on the received node.
        state->setAttribute(zebCore::cString("property"), zebCore::cString("lesson state"));
        root->appendChild(state);
        zebTypes::tPointer<cScriptXMLDeserializerHandlerV5> reader(new cScriptXMLDeserializerHandlerV5());
        zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> read(
            reader->deserialize(producer, script.get(), delayedLoad, certificate));
        auto* parsed = read && read->size() > 0 && read->get(0) != nullptr ? dynamic_cast<cScript*>(read->get(0)->getObject())
                                                                          : nullptr;
        // A state that cannot be read does not end the search: the loop goes on to the next child,
        // and null is returned only after the last.
        if (parsed == nullptr || parsed->getLessonStates()->size() == 0)
            continue;
        auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
        // Only the first lesson state is passed on; the script around it was just a wrapper for
        // the reader.
        results->add(new zebIO::cNamedObject(parsed->getLessonStates()->get(0), zebCore::cStringBase("lesson state"),
                                             certificate));
        return results;
    }
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cWebServiceStateXMLSerializerHandler, ZEB_FACTORY(Pelorin::cWebServiceStateXMLSerializerHandler),
                 zebXML::cXMLSerializerHandler)
ZEB_DEFINE_CLASS(Pelorin::cWebServiceStateXMLDeserializerHandler,
                 ZEB_FACTORY(Pelorin::cWebServiceStateXMLDeserializerHandler), zebXML::cXMLDeserializerHandler)
