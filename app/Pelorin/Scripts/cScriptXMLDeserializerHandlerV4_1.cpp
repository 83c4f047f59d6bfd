#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV4_1.h"

namespace Pelorin {

cScriptXMLDeserializerHandlerV4_1::cScriptXMLDeserializerHandlerV4_1()
    : mRewriter(cScriptDocumentRewriter::eFormat::V4_1)
{
}

cScriptXMLDeserializerHandlerV4_1::~cScriptXMLDeserializerHandlerV4_1() = default;

bool cScriptXMLDeserializerHandlerV4_1::accepts(zebXML::cDOMDocument* document)
{
    return cScriptDocumentRewriter::declares(document, u"compatible version", u"4.1");
}

zebCore::cList<zebIO::cNamedObject*>* cScriptXMLDeserializerHandlerV4_1::deserialize(zebIO::cInputStreamProducer* producer,
                                                                                 zebXML::cDOMDocument* document,
                                                                                 const bool& delayedLoad,
                                                                                 zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    return mRewriter.read(producer, document, delayedLoad, certificate);
}

zebXML::cDOMDocument* cScriptXMLDeserializerHandlerV4_1::rewrite(zebXML::cDOMDocument* document)
{
    return accepts(document) ? mRewriter.rewrite(document) : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandlerV4_1, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandlerV4_1),
                 zebXML::cXMLDeserializerHandler)
