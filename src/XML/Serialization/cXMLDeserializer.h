#pragma once

#include <string>

#include "Core/Collections/cList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Serialization/cDeserializer.h"
#include "IO/Serialization/cNamedObject.h"
#include "XML/DOM/cDOMDocument.h"

namespace zebXML {

// Reads one kind of XML document into named objects. Every document is read by a fresh
// instance of the registered handler's class.
class cXMLDeserializerHandler : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cXMLDeserializerHandler)

    cXMLDeserializerHandler();
    explicit cXMLDeserializerHandler(const zebCore::cStringBase& name);
    ~cXMLDeserializerHandler() override;

    // Null for an unnamed handler.
    zebCore::cString* getName() const { return mName.get(); }
    // Whether this handler reads the document.
    virtual bool accepts(cDOMDocument* document) = 0;
    // With a null certificate.
    virtual zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                             cDOMDocument* document, const bool& delayedLoad);
    // A new list of the document's objects, each carrying the certificate; null for nothing.
    virtual zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                             cDOMDocument* document, const bool& delayedLoad,
                                                             zebCore::cString* certificate) = 0;

private:
    zebTypes::tPointer<zebCore::cString> mName;
};

// Builds the object of one element of a SerializedObjects document itself.
class cXMLObjectDeserializerHandler : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cXMLObjectDeserializerHandler)

    // The object for the element, or null when this reader does not handle it.
    virtual zebCore::cObject* deserialize(cDOMNode* element, zebCore::cString* certificate) = 0;
};

// Turns one XML document (from a location, a text, a stream or a parsed document) into named
// objects: parses it, verifies an enveloped signature when it carries one, and lets a fresh
// instance of the first registered handler that accepts it read it. An unsigned or badly
// signed document is read all the same, its objects carrying no certificate. A document that
// the same thread is reading already (reached again through the documents it names) is not
// read a second time inside itself.
class cXMLDeserializer : public zebIO::cDeserializer
{
public:
    ZEB_DECLARE_CLASS(cXMLDeserializer)

    explicit cXMLDeserializer(const zebIO::cURI& location);
    cXMLDeserializer(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer);
    explicit cXMLDeserializer(const zebCore::cString& text);
    explicit cXMLDeserializer(zebIO::cInputStream* stream);
    explicit cXMLDeserializer(cDOMDocument* document);
    ~cXMLDeserializer() override;

    bool deserialize() override;
    // With a handler name, that handler must accept the document; an empty name takes the first
    // handler that accepts it.
    bool deserialize(const zebCore::cString& handlerName);
    // The document to read; the stream it opened, if any, through `opened`.
    cDOMDocument* parseDocument(zebIO::cInputStream*& opened);
    // Whether this thread is reading the document of this deserializer's location already (the
    // key of the location that the held producer gives, else the location's text, decides);
    // false without a location.
    bool isBeingRead();

    // The certificate text of the document's verified signature, or null.
    static zebCore::cString* getVerifiedCertificate(cDOMDocument* document);
    // A fresh instance of the first registered handler of that exact name, or null.
    static cXMLDeserializerHandler* findHandler(const zebCore::cString& name);
    // A fresh instance of the first registered handler that accepts the document, or null.
    static cXMLDeserializerHandler* findHandler(cDOMDocument* document);
    // Keeps the handler for the run; a second one of the same class is not kept (true).
    static bool registerHandler(cXMLDeserializerHandler* handler);
    // The SerializedObjects reader, behind every handler registered before the first call.
    static void registerDefaultHandlers();

private:
    cXMLDeserializer(const cXMLDeserializer&) = delete;
    cXMLDeserializer& operator=(const cXMLDeserializer&) = delete;

    zebTypes::tPointer<cDOMDocument> mDocument;
    // The text is parsed as text: its bytes never go through a declared encoding again.
    zebTypes::tPointer<zebCore::cString> mText;
    // The held producer's key of the location, else its text; empty without a location.
    std::string locationKey();
};

} // namespace zebXML
