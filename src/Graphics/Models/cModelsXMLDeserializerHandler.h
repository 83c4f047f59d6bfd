#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Crypto/cPartialEncryptionKey.h"
#include "Graphics/Models/cModel.h"
#include "Graphics/Models/cObjectModel.h"
#include "Graphics/Models/cPrimitiveModel.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebGraphics {

// Reads the models file: a root "Models" (a list of models, named "models") or "Model" (the
// first model alone, named "model"), version 2.0, whose direct children are
//   PrimitiveModel  Name, Identifier, Size
//   ObjectModel     Name, Identifier, Location (each one more file path, relative to the
//                   models file), Material with Transparency
//   EncryptionKey   attributes "name" and "partialKeyName", the key text as content: set on
//                   the producer that read the file when it has an "encryption key" (a zip
//                   archive's), to open its encrypted entries
// Names compare exactly; an element's text is its first text child, untrimmed. A model
// without a non-empty identifier is dropped; everything else unknown is skipped in silence.
// Object models get the producer that read the file (none when read from a text or stream).
// Keys are installation data and never shown. Found only by what it accepts.
class cModelsXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cModelsXMLDeserializerHandler)

    cModelsXMLDeserializerHandler();
    ~cModelsXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    // Root "Model" (respectively "Models") with a "version" equal to 2.0 as a version.
    static bool isModelElement(zebXML::cDOMDocument* document);
    static bool isModelsElement(zebXML::cDOMDocument* document);

    using zebXML::cXMLDeserializerHandler::deserialize;
    // One named object carrying the certificate; null when the document is not accepted or
    // yields no model (keys already set stay on the producer).
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

    // New objects for their elements; null for a node of another kind (or a model without
    // an identifier).
    static cModel* readModel(const xercesc::DOMNode* node);
    static cPrimitiveModel* readPrimitiveModel(const xercesc::DOMNode* node);
    static cObjectModel* readObjectModel(const xercesc::DOMNode* node);
    // Name and identifier from the children; whether the identifier is then not empty.
    static bool readModelNameAndIdentifier(const xercesc::DOMNode* node, cModel* model);
    static cMaterial* readMaterial(const xercesc::DOMNode* node);
    static zebCrypto::cPartialEncryptionKey* readEncryptionKey(const xercesc::DOMNode* node);
};

} // namespace zebGraphics
