// Reads arbitrary bytes as a lesson script document, as the lesson view and state sharing do:
// through the one script reader (first byte even) or straight through the version 5, 4.1 or
// 1.0 reader; every script read is written again in both formats, and what version 5 writes
// must read back with as many lesson states.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV4_1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace {

std::string writtenScript(Pelorin::cScript* script, const char* handler)
{
    zebTypes::tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(out.get()));
    if (!serializer->serialize(script, zebCore::cClass::getClassForName(zebCore::cStringBase(handler)),
                               zebCore::cStringBase()))
        return std::string();
    return std::string(reinterpret_cast<const char*>(out->getBuffer()->getData()),
                       static_cast<std::size_t>(out->getPosition()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1 << 18))
        return 0;
    zebCore::cMemoryManager::getInstance();
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    static const bool registered = [] {
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        return zebXML::cXMLDeserializer::registerHandler(new Pelorin::cScriptXMLDeserializerHandler());
    }();
    (void)registered;
    zebCore::cPoolScope scope;
    const std::uint8_t mode = data[0];
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;
    zebTypes::tPointer<zebXML::cXMLDeserializerHandler> reader;
    switch ((mode >> 1) & 3) {
    case 1: reader = new Pelorin::cScriptXMLDeserializerHandlerV5(); break;
    case 2: reader = new Pelorin::cScriptXMLDeserializerHandlerV4_1(); break;
    case 3: reader = new Pelorin::cScriptXMLDeserializerHandlerV1(); break;
    default: reader = new Pelorin::cScriptXMLDeserializerHandler(); break;
    }
    if (!reader->accepts(document.get()))
        return 0;
    zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> results(reader->deserialize(nullptr, document.get(), false, nullptr));
    if (!results || results->size() == 0 || results->get(0) == nullptr)
        return 0;
    auto* script = dynamic_cast<Pelorin::cScript*>(results->get(0)->getObject());
    if (script == nullptr)
        return 0;
    (void)writtenScript(script, "Pelorin::cScriptXMLSerializerHandlerV4_1");
    const std::string v5 = writtenScript(script, "Pelorin::cScriptXMLSerializerHandlerV5");
    zebTypes::tPointer<zebXML::cXMLDeserializer> again(new zebXML::cXMLDeserializer(zebCore::cString(v5)));
    if (!again->deserialize() || again->getResults() == nullptr || again->getResults()->size() != 1)
        std::abort();
    auto* reread = dynamic_cast<Pelorin::cScript*>(again->getResults()->get(0)->getObject());
    if (reread == nullptr)
        std::abort();
    int written = 0;
    for (int i = 0; i < script->getLessonStates()->size(); ++i)
        written += script->getLessonStates()->get(i) != nullptr ? 1 : 0;
    if (reread->getLessonStates()->size() != written)
        std::abort();
    return 0;
}
