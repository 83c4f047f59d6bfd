#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"

#include "IO/Serialization/cNamedObject.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/States/cLessonState.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMElement.h"
#include "XML/DOM/cDOMNodeList.h"

namespace Pelorin {

namespace scriptReaderV5Parts {

zebXML::cDOMElement* asElement(zebXML::cDOMNode* node)
{
    return node != nullptr && node->getNodeType() == 1 ? dynamic_cast<zebXML::cDOMElement*>(node) : nullptr;
}

cLessonState* readLessonState(zebXML::cDOMElement* element)
{
    auto* state = new cLessonState();
    zebTypes::tPointer<zebXML::cDOMNodeList> children(element->getChildNodes());
    for (int i = 0; children && i < children->getLength(); ++i) {
        zebXML::cDOMElement* child = asElement(children->item(i));
        if (child == nullptr || !child->getTagName().equals(zebCore::cString("Integer")) ||
            !child->getAttribute(zebCore::cString("property")).equals(zebCore::cString("id")))
            continue;
        const zebCore::cString value = child->getAttribute(zebCore::cString("value"));
        state->setId(new zebCore::cNumber<int>(zebCore::cString::toNumber<int>(value, false)));
    }
    return state;
}

} // namespace scriptReaderV5Parts

cScriptXMLDeserializerHandlerV5::cScriptXMLDeserializerHandlerV5()
    : zebXML::cXMLDeserializerHandler(zebCore::cStringBase("Pelorin::cScriptXMLDeserializerHandlerV5"))
{
}

cScriptXMLDeserializerHandlerV5::~cScriptXMLDeserializerHandlerV5() = default;

bool cScriptXMLDeserializerHandlerV5::accepts(zebXML::cDOMDocument* document)
{
    zebXML::cDOMElement* root = document != nullptr ? document->getDocumentElement() : nullptr;
    if (root == nullptr || !root->getTagName().equals(zebCore::cString("PelorinScript")))
        return false;
    zebTypes::tPointer<zebXML::cDOMNodeList> children(root->getChildNodes());
    for (int i = 0; children && i < children->getLength(); ++i)
        if (zebXML::cDOMElement* child = scriptReaderV5Parts::asElement(children->item(i)))
            if (child->getTagName().equals(zebCore::cString("String")) &&
                child->getAttribute(zebCore::cString("property")).equals(zebCore::cString("version")) &&
                child->getAttribute(zebCore::cString("value")).equals(zebCore::cString("5")))
                return true;
    return false;
}

zebCore::cList<zebIO::cNamedObject*>* cScriptXMLDeserializerHandlerV5::deserialize(zebIO::cInputStreamProducer*,
                                                                                  zebXML::cDOMDocument* document,
                                                                                  const bool&, zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    zebTypes::tPointer<cScript> script(new cScript());
    script->setCompatibleVersion(new zebCore::cVersion(zebCore::cString("4.1")));
    zebTypes::tPointer<zebXML::cDOMNodeList> children(document->getDocumentElement()->getChildNodes());
    for (int i = 0; children && i < children->getLength(); ++i) {
        zebXML::cDOMElement* child = scriptReaderV5Parts::asElement(children->item(i));
        if (child == nullptr)
            continue;
        const zebCore::cString property = child->getAttribute(zebCore::cString("property"));
        if (child->getTagName().equals(zebCore::cString("String")) && property.equals(zebCore::cString("compatible version")))
            script->setCompatibleVersion(new zebCore::cVersion(child->getAttribute(zebCore::cString("value"))));
        else if (property.equalsIgnoreCase(zebCore::cString("lesson state")))
            script->getLessonStates()->add(scriptReaderV5Parts::readLessonState(child));
    }
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(new zebIO::cNamedObject(script.get(), zebCore::cStringBase(""), certificate));
    return results;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandlerV5, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandlerV5),
                 zebXML::cXMLDeserializerHandler)
