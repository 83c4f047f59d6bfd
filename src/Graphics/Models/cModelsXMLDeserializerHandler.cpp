/*
 * Turns a parsed models document into one named object around a single model or a list of them.
 * deserialize makes one pass over the root's children in document order, offering each node first
 * to readModel and then, if that gives nothing and there is a producer, to readEncryptionKey. The
 * static read functions share no state: each tests the element name itself and answers null for a
 * foreign node, so callers can hand them any child.
 */
#include "Graphics/Models/cModelsXMLDeserializerHandler.h"

#include <xercesc/dom/DOMElement.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cVersion.h"
#include "XML/DOM/XMLElementReading.h"

namespace zebGraphics {

using xercesc::DOMNode;

namespace {

bool isRoot(zebXML::cDOMDocument* document, const char16_t* name)
{
    const xercesc::DOMElement* root = zebXML::rootElement(document);
    if (!zebXML::isElement(root, name))
        return false;
    // getAttribute gives an empty string for an absent attribute, so a root without a version is
    // refused below before any version is compared.
    const zebCore::cString version = zebXML::toString(root->getAttribute(u"version"));
    if (version.isEmpty())
        return false;
    return zebCore::cVersion(version).equals(zebCore::cVersion(zebCore::cStringBase("2.0")));
}

// The cast is unchecked, so the node must already be known to be an element; readEncryptionKey
// tests its name first. An absent attribute reads as empty text.
zebCore::cString attributeText(const DOMNode* node, const char16_t* name)
{
    return zebXML::toString(static_cast<const xercesc::DOMElement*>(node)->getAttribute(name));
}

// A new model of the class for an element of that name, with its name and identifier; null
// for another element or without an identifier.
template <class T>
zebTypes::tPointer<T> startModel(const DOMNode* node, const char16_t* name)
{
    if (!zebXML::isElement(node, name))
        return nullptr;
    zebTypes::tPointer<T> model(new T());
    // This makes its own pass over the children before the caller makes a second one for the other
    // fields, so an Identifier may stand after a Size or Location.
    if (!cModelsXMLDeserializerHandler::readModelNameAndIdentifier(node, model.get()))
        return nullptr;
    return model;
}

float numberOf(const DOMNode* node)
{
    return zebCore::cString::toNumber<float>(zebXML::firstChildText(node), false);
}

} // namespace

cModelsXMLDeserializerHandler::cModelsXMLDeserializerHandler() = default;

cModelsXMLDeserializerHandler::~cModelsXMLDeserializerHandler() = default;

bool cModelsXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return isModelElement(document) || isModelsElement(document);
}

bool cModelsXMLDeserializerHandler::isModelElement(zebXML::cDOMDocument* document)
{
    return isRoot(document, u"Model");
}

bool cModelsXMLDeserializerHandler::isModelsElement(zebXML::cDOMDocument* document)
{
    return isRoot(document, u"Models");
}

zebCore::cList<zebIO::cNamedObject*>* cModelsXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer* producer, zebXML::cDOMDocument* document, const bool&, zebCore::cString* certificate)
{
    const bool single = isModelElement(document);
    // Past this test the root exists and has one of the two names, which is why the loop uses it
    // without a null check.
    if (!single && !isModelsElement(document))
        return nullptr;
    zebTypes::tPointer<zebCore::cArrayList<cModel*>> models;
    // The children include white space and comments as nodes of their own; they match neither
    // reader and fall through to the continue.
    for (const DOMNode* child = zebXML::rootElement(document)->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        if (zebTypes::tPointer<cModel> model = readModel(child)) {
            if (auto* objectModel = dynamic_cast<cObjectModel*>(model.get()))
                objectModel->setInputStreamProducer(producer);
            // Created with the first model, so a null list after the loop means that none was
            // read.
            if (!models)
                models = new zebCore::cArrayList<cModel*>(0);
            models->add(model.get());
            // Ends the pass for a "Model" root, so later keys are not read: with key, model, key
            // as children, only the first key reaches the producer.
            if (single)
                break;
        } else if (producer != nullptr) {
            zebTypes::tPointer<zebCrypto::cPartialEncryptionKey> key(readEncryptionKey(child));
            if (!key)
                continue;
            // Looked up by name at run time, so this code needs no knowledge of the producer's
            // concrete class; one without the property is passed over.
            const zebCore::cProperty* property =
                producer->getClass()->getProperty(zebCore::cStringBase("encryption key"));
            if (property != nullptr)
                producer->setPropertyValue(property, key.get());
        }
    }
    if (!models || models->size() == 0)
        return nullptr;
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    if (single)
        results->add(new zebIO::cNamedObject(models->get(0), zebCore::cStringBase("model"), certificate));
    else
        results->add(new zebIO::cNamedObject(models.get(), zebCore::cStringBase("models"), certificate));
    return results;
}

// A further kind of model needs a branch here as well as its own read function, since deserialize
// reaches models only through this one.
cModel* cModelsXMLDeserializerHandler::readModel(const DOMNode* node)
{
    if (zebXML::isElement(node, u"PrimitiveModel"))
        return readPrimitiveModel(node);
    if (zebXML::isElement(node, u"ObjectModel"))
        return readObjectModel(node);
    return nullptr;
}

bool cModelsXMLDeserializerHandler::readModelNameAndIdentifier(const DOMNode* node, cModel* model)
{
    if (node == nullptr || model == nullptr)
        return false;
    // The loop does not stop at a match, so the last of repeated elements counts: identifiers "a"
    // then "b" give "b", and "a" followed by an empty one makes the model fail. A missing Name
    // does not.
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"Name"))
            model->setName(new zebCore::cString(zebXML::firstChildText(child)));
        else if (zebXML::isElement(child, u"Identifier"))
            model->setIdentifier(new zebCore::cString(zebXML::firstChildText(child)));
    }
    return model->getIdentifier() != nullptr && !model->getIdentifier()->isEmpty();
}

cPrimitiveModel* cModelsXMLDeserializerHandler::readPrimitiveModel(const DOMNode* node)
{
    zebTypes::tPointer<cPrimitiveModel> model = startModel<cPrimitiveModel>(node, u"PrimitiveModel");
    if (!model)
        return nullptr;
    // Without a Size element the model keeps the size its constructor gave it.
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (zebXML::isElement(child, u"Size"))
            model->setSize(new zebCore::cNumber<float>(numberOf(child)));
    return model.get();
}

cObjectModel* cModelsXMLDeserializerHandler::readObjectModel(const DOMNode* node)
{
    zebTypes::tPointer<cObjectModel> model = startModel<cObjectModel>(node, u"ObjectModel");
    if (!model)
        return nullptr;
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (zebXML::isElement(child, u"Location")) {
            // Locations accumulate while a later Material replaces the earlier one: two of each
            // leave two paths, in document order, and the second material.
            if (model->getModelLocations() == nullptr)
                model->setModelLocations(new zebCore::cArrayList<zebIO::cUNCPath*>(0));
            model->getModelLocations()->add(new zebIO::cUNCPath(zebXML::firstChildText(child)));
        } else if (zebXML::isElement(child, u"Material")) {
            model->setMaterial(readMaterial(child));
        }
    }
    return model.get();
}

cMaterial* cModelsXMLDeserializerHandler::readMaterial(const DOMNode* node)
{
    if (!zebXML::isElement(node, u"Material"))
        return nullptr;
    auto* material = new cMaterial(false);
    for (const DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
        if (zebXML::isElement(child, u"Transparency"))
            material->getTransparency()->set(numberOf(child));
    return material;
}

// Null means only that the node is another element. Missing attributes or content still give a
// key, with empty text in those places.
zebCrypto::cPartialEncryptionKey* cModelsXMLDeserializerHandler::readEncryptionKey(const DOMNode* node)
{
    if (!zebXML::isElement(node, u"EncryptionKey"))
        return nullptr;
    auto* key = new zebCrypto::cPartialEncryptionKey();
    key->setName(attributeText(node, u"name"));
    key->setPartialKeyName(attributeText(node, u"partialKeyName"));
    key->setKey(zebXML::firstChildText(node));
    return key;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cModelsXMLDeserializerHandler, ZEB_FACTORY(zebGraphics::cModelsXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
