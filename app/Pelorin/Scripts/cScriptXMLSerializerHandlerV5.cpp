#include "Pelorin/Scripts/cScriptXMLSerializerHandlerV5.h"

#include "IO/Serialization/cNamedObject.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/States/cLessonState.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMText.h"
#include "XML/DOM/cDOMWriter.h"

namespace Pelorin {

namespace scriptWriterV5Parts {

void appendText(zebXML::cDOMDocument* document, zebXML::cDOMElement* parent, const char* text)
{
    parent->appendChild(document->createTextNode(zebCore::cString(text)));
}

void appendValue(zebXML::cDOMDocument* document, zebXML::cDOMElement* parent, const char* kind, const char* property,
                 const zebCore::cString& value)
{
    zebXML::cDOMElement* element = document->createElement(zebCore::cString(kind));
    element->setAttribute(zebCore::cString("property"), zebCore::cString(property));
    element->setAttribute(zebCore::cString("value"), value);
    parent->appendChild(element);
}

void writeLessonState(zebXML::cDOMDocument* document, zebXML::cDOMElement* parent, cLessonState* state)
{
    zebXML::cDOMElement* element = document->createElement(zebCore::cString("PelorinLessonState"));
    element->setAttribute(zebCore::cString("property"), zebCore::cString("lesson state"));
    if (state->getId() != nullptr)
        appendValue(document, element, "Integer", "id", zebCore::cString(state->getId()->get()));
    appendText(document, element, "\n");
    parent->appendChild(element);
}

} // namespace scriptWriterV5Parts

cScriptXMLSerializerHandlerV5::cScriptXMLSerializerHandlerV5()
    : zebXML::cXMLSerializerHandler(zebCore::cStringBase("Pelorin::cScriptXMLSerializerHandlerV5"))
{
}

cScriptXMLSerializerHandlerV5::~cScriptXMLSerializerHandlerV5() = default;

bool cScriptXMLSerializerHandlerV5::writeObject(zebXML::cDOMDocument* document, zebXML::cDOMElement* parent,
                                               zebCore::cList<zebIO::cNamedObject*>* objects)
{
    if (document == nullptr || parent == nullptr || objects == nullptr || objects->size() == 0 ||
        objects->get(0) == nullptr)
        return false;
    zebCore::cObject* object = objects->get(0)->getObject();
    if (auto* script = dynamic_cast<cScript*>(object)) {
        scriptWriterV5Parts::appendText(document, parent, "\n");
        scriptWriterV5Parts::appendValue(document, parent, "String", "version", zebCore::cString("5"));
        scriptWriterV5Parts::appendText(document, parent, "\n");
        scriptWriterV5Parts::appendValue(document, parent, "String", "compatible version", zebCore::cString("4.1"));
        scriptWriterV5Parts::appendText(document, parent, "\n");
        cScript::tLessonStates* states = script->getLessonStates();
        for (int i = 0; states != nullptr && i < states->size(); ++i)
            if (cLessonState* state = states->get(i)) {
                scriptWriterV5Parts::writeLessonState(document, parent, state);
                scriptWriterV5Parts::appendText(document, parent, "\n");
            }
        return true;
    }
    if (auto* state = dynamic_cast<cLessonState*>(object)) {
        scriptWriterV5Parts::appendText(document, parent, "\n");
        scriptWriterV5Parts::writeLessonState(document, parent, state);
        return true;
    }
    return false;
}

bool cScriptXMLSerializerHandlerV5::serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                                             const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine)
{
    if (stream == nullptr || objects == nullptr || objects->size() == 0 || objects->get(0) == nullptr)
        return false;
    zebCore::cObject* object = objects->get(0)->getObject();
    const char* root = dynamic_cast<cScript*>(object) != nullptr        ? "PelorinScript"
                       : dynamic_cast<cLessonState*>(object) != nullptr ? "PelorinLessonState"
                                                                        : nullptr;
    if (root == nullptr)
        return false;
    zebTypes::tPointer<zebXML::cDOMDocument> document(new zebXML::cDOMDocument(zebCore::cString(root)));
    if (!writeObject(document.get(), document->getDocumentElement(), objects))
        return false;
    zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(document.get()));
    writer->getPrettyPrint()->set(false);
    if (!newLine.isEmpty())
        writer->setNewLine(new zebCore::cString(newLine));
    writer->writeTo(stream, encoding, false);
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLSerializerHandlerV5, ZEB_FACTORY(Pelorin::cScriptXMLSerializerHandlerV5),
                 zebXML::cXMLSerializerHandler)
