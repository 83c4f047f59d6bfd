// Reads arbitrary bytes as a preferences document of an earlier release, as the first run's
// import does: through the version 2.0 reader and the version 1.0 rewriting with the generic
// reader behind it (with the reader of old dataset view states registered, as start-up does).
#include <cstddef>
#include <cstdint>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandler.h"
#include "Pelorin/Preferences/cPreferencesXMLDeserializerHandlerV4_1.h"
#include "Pelorin/States/cDatasetViewStateObjectDeserializerHandler.h"
#include "XML/Serialization/cSerializedObjectsXMLDeserializerHandler.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLDeserializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 18))
        return 0;
    zebCore::cMemoryManager::getInstance();
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    static const bool registered = [] {
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        zebXML::cSerializedObjectsXMLDeserializerHandler::registerObjectDeserializerHandler(
            zebCore::cString("Pelorin::cPelorinDatasetViewState"), new Pelorin::cDatasetViewStateObjectDeserializerHandler());
        return true;
    }();
    (void)registered;
    zebCore::cPoolScope scope;
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;
    zebTypes::tPointer<zebXML::cXMLDeserializerHandler> readers[] = {new Pelorin::cPreferencesXMLDeserializerHandler(),
                                                                     new Pelorin::cPreferencesXMLDeserializerHandlerV4_1()};
    for (const zebTypes::tPointer<zebXML::cXMLDeserializerHandler>& reader : readers)
        if (reader->accepts(document.get()))
            zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> results(
                reader->deserialize(nullptr, document.get(), false, nullptr));
    return 0;
}
