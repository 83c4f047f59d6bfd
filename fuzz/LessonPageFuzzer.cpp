// Reads arbitrary bytes as a lesson page, as the lesson view hands a loaded page's source to
// the script loader: finds and reads its script (plain or compressed) and writes a script into
// its head. With the first byte odd the rest are the bytes of a compressed script's archive,
// Base64-encoded into a page's script element.
#include <cstddef>
#include <cstdint>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Pelorin/Scripts/cScriptLoader.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/Shell/cFeatures.h"
#include "XML/DOM/cBase64.h"
#include "XML/Serialization/cXMLDeserializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > (1 << 18))
        return 0;
    zebCore::cMemoryManager::getInstance();
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    static const bool registered = [] {
        zebXML::cXMLDeserializer::registerDefaultHandlers();
        zebXML::cXMLDeserializer::registerHandler(new Pelorin::cScriptXMLDeserializerHandler());
        Pelorin::cFeatures::setInstance(Pelorin::cFeatures::createDefaults());
        return true;
    }();
    (void)registered;
    zebCore::cPoolScope scope;
    zebCore::cString page;
    if (data[0] & 1) {
        zebTypes::tPointer<zebXML::cBase64> base64(new zebXML::cBase64());
        if (size < 2 || !base64->encode(data + 1, static_cast<int>(size - 1)))
            return 0;
        page = zebCore::cString("<html><head><script language=\"PLNScript\" type=\"text/PLNScript\">"
                                "<CompressedPelorinScript>") +
               *base64->getResult() + zebCore::cString("</CompressedPelorinScript></script></head></html>");
    } else {
        page = zebCore::cString(reinterpret_cast<const char*>(data + 1), 0, static_cast<int>(size - 1));
    }
    zebTypes::tPointer<Pelorin::cScript> script(Pelorin::cScriptLoader::loadScript(page));
    int start = 0;
    int end = 0;
    (void)Pelorin::cScriptLoader::findHTMLScript(page, start, end);
    if (start > end || (start < 0) != (end < 0) || end >= page.length())
        __builtin_trap();
    zebTypes::tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
    zebCore::cString written(page);
    Pelorin::cScriptLoader::writeHTMLScript(written, script ? script.get() : new Pelorin::cScript(), out,
                                            zebTypes::tPointer<zebCore::cVersion>(new zebCore::cVersion(zebCore::cStringBase("5"))),
                                            zebIO::cTextEncodingType::ZEB_UTF_8.get(), zebCore::cString("\n"));
    return 0;
}
