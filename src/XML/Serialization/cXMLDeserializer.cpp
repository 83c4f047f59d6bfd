#include "XML/Serialization/cXMLDeserializer.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "XML/Crypto/cSignature.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"
#include "XML/Serialization/tHandlerRegistry.h"

namespace zebXML {

namespace {

tHandlerRegistry<cXMLDeserializerHandler>& deserializerRegistry()
{
    static auto* instance = new tHandlerRegistry<cXMLDeserializerHandler>();
    return *instance;
}

std::atomic<bool> gDefaultsRegistered{false};

// The location keys of the documents this thread is reading, outermost first.
thread_local std::vector<std::string> tReading;

bool beingRead(const std::string& key)
{
    return !key.empty() && std::find(tReading.begin(), tReading.end(), key) != tReading.end();
}

// Keeps a document's key in the list while it is read.
class cReadingScope
{
public:
    explicit cReadingScope(const std::string& key)
        : mKept(!key.empty())
    {
        if (mKept)
            tReading.push_back(key);
    }
    ~cReadingScope()
    {
        if (mKept)
            tReading.pop_back();
    }
    cReadingScope(const cReadingScope&) = delete;
    cReadingScope& operator=(const cReadingScope&) = delete;

private:
    bool mKept;
};

// Delayed-load results read their documents with this layer's deserializer.
[[maybe_unused]] const bool gMakerInstalled = [] {
    zebIO::cDelayedLoadDeserializerResult::setDeserializerMaker(
        [](const zebIO::cURI& location, zebIO::cInputStreamProducer* producer) -> zebIO::cDeserializer* {
            return new cXMLDeserializer(location, producer);
        });
    return true;
}();

} // namespace

cXMLDeserializerHandler::cXMLDeserializerHandler() = default;

cXMLDeserializerHandler::cXMLDeserializerHandler(const zebCore::cStringBase& name)
    : mName(new zebCore::cString(name))
{
}

cXMLDeserializerHandler::~cXMLDeserializerHandler() = default;

zebCore::cList<zebIO::cNamedObject*>* cXMLDeserializerHandler::deserialize(zebIO::cInputStreamProducer* producer,
                                                                          cDOMDocument* document,
                                                                          const bool& delayedLoad)
{
    return deserialize(producer, document, delayedLoad, nullptr);
}

cXMLDeserializer::cXMLDeserializer(const zebIO::cURI& location)
    : cDeserializer(location)
{
    registerDefaultHandlers();
}

cXMLDeserializer::cXMLDeserializer(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer)
    : cDeserializer(location, producer)
{
    registerDefaultHandlers();
}

cXMLDeserializer::cXMLDeserializer(const zebCore::cString& text)
    : cDeserializer(text)
    , mText(new zebCore::cString(text))
{
    registerDefaultHandlers();
}

cXMLDeserializer::cXMLDeserializer(zebIO::cInputStream* stream)
    : cDeserializer(stream)
{
    registerDefaultHandlers();
}

cXMLDeserializer::cXMLDeserializer(cDOMDocument* document)
    : mDocument(document)
{
    registerDefaultHandlers();
}

cXMLDeserializer::~cXMLDeserializer() = default;

bool cXMLDeserializer::deserialize()
{
    return deserialize(zebCore::cString());
}

bool cXMLDeserializer::deserialize(const zebCore::cString& handlerName)
{
    zebIO::cInputStream* opened = nullptr;
    zebTypes::tPointer<cDOMDocument> document(parseDocument(opened));
    // Known once the producer that opened the document is: a document read again inside
    // itself would never end.
    const std::string key = locationKey();
    bool read = false;
    if (document && !beingRead(key)) {
        const cReadingScope reading(key);
        zebTypes::tPointer<zebCore::cString> certificate(getVerifiedCertificate(document.get()));
        zebTypes::tPointer<cXMLDeserializerHandler> handler(handlerName.isEmpty() ? findHandler(document.get())
                                                                                  : findHandler(handlerName));
        if (handler && (handlerName.isEmpty() || handler->accepts(document.get()))) {
            const bool delayed = getDelayedLoad()->get();
            zebCore::cList<zebIO::cNamedObject*>* results =
                handler->deserialize(getInputStreamProducer(), document.get(), delayed, certificate.get());
            if (results != nullptr) {
                setResults(results);
                read = true;
            }
        }
    }
    if (opened != nullptr)
        opened->close();
    return read;
}

cDOMDocument* cXMLDeserializer::parseDocument(zebIO::cInputStream*& opened)
{
    opened = nullptr;
    if (mDocument)
        return mDocument.get();
    if (mText && !getURI()) {
        zebTypes::tPointer<cDOMParser> parser(new cDOMParser(*mText));
        return parser->parse();
    }
    zebIO::cInputStream* stream = openInputStream();
    if (stream == nullptr)
        return nullptr;
    opened = stream;
    zebTypes::tPointer<cDOMParser> parser(new cDOMParser(stream));
    cDOMDocument* document = getURI() != nullptr ? parser->parse(getURI()) : parser->parse();
    return document;
}

bool cXMLDeserializer::isBeingRead()
{
    return beingRead(locationKey());
}

std::string cXMLDeserializer::locationKey()
{
    const zebIO::cURI* location = getURI();
    if (location == nullptr)
        return std::string();
    zebIO::cInputStreamProducer* producer = getInputStreamProducer();
    return producer != nullptr ? producer->getLocationKey(*location).toStdString()
                               : location->toString().toStdString();
}

zebCore::cString* cXMLDeserializer::getVerifiedCertificate(cDOMDocument* document)
{
    if (document == nullptr)
        return nullptr;
    zebTypes::tPointer<cSignature> signature(new cSignature());
    signature->load(document);
    return signature->verify() ? signature->getCertificate() : nullptr;
}

cXMLDeserializerHandler* cXMLDeserializer::findHandler(const zebCore::cString& name)
{
    return deserializerRegistry().findByName(name);
}

cXMLDeserializerHandler* cXMLDeserializer::findHandler(cDOMDocument* document)
{
    if (document == nullptr)
        return nullptr;
    for (const auto& handler : deserializerRegistry().snapshot())
        if (handler->accepts(document))
            return tHandlerRegistry<cXMLDeserializerHandler>::freshInstance(handler.get());
    return nullptr;
}

bool cXMLDeserializer::registerHandler(cXMLDeserializerHandler* handler)
{
    return deserializerRegistry().add(handler);
}

void cXMLDeserializer::registerDefaultHandlers()
{
    if (!gDefaultsRegistered.exchange(true))
        registerHandler(new cSerializedObjectsXMLDeserializerHandler());
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cXMLDeserializerHandler, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebXML::cXMLObjectDeserializerHandler, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebXML::cXMLDeserializer, ZEB_NO_FACTORY, zebIO::cDeserializer)
