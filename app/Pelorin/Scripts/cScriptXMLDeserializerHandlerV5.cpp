#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"

namespace Pelorin {

cScriptXMLDeserializerHandlerV5::cScriptXMLDeserializerHandlerV5()
    : mRewriter(cScriptDocumentRewriter::eFormat::V5)
{
}

cScriptXMLDeserializerHandlerV5::~cScriptXMLDeserializerHandlerV5() = default;

bool cScriptXMLDeserializerHandlerV5::accepts(zebXML::cDOMDocument* document)
{
    return cScriptDocumentRewriter::declares(document, u"version", u"5");
}

zebCore::cList<zebIO::cNamedObject*>* cScriptXMLDeserializerHandlerV5::deserialize(zebIO::cInputStreamProducer* producer,
                                                                                 zebXML::cDOMDocument* document,
                                                                                 const bool& delayedLoad,
                                                                                 zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    return mRewriter.read(producer, document, delayedLoad, certificate);
}

zebXML::cDOMDocument* cScriptXMLDeserializerHandlerV5::rewrite(zebXML::cDOMDocument* document)
{
    return accepts(document) ? mRewriter.rewrite(document) : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandlerV5, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandlerV5),
                 zebXML::cXMLDeserializerHandler)
