// Parses arbitrary bytes as an XML document, reads what parses as SerializedObjects and
// writes the objects read back out, as the readers and the preferences store do.
#include <cstddef>
#include <cstdint>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMWriter.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 20))
        return 0;
    zebCore::cMemoryManager::getInstance();
    // The libraries stay up between inputs, as in a running program.
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    zebCore::cPoolScope scope;
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;
    zebTypes::tPointer<zebXML::cDOMNode> found(zebXML::findElement(document.get(), zebCore::cString("a")));
    if (found)
        (void)zebXML::getNodeText(found.get(), true);
    zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(document.get()));
    zebCore::cString text;
    writer->writeToString(text, nullptr, false);

    zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer(new zebXML::cXMLDeserializer(document.get()));
    if (deserializer->deserialize()) {
        auto* results = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(deserializer->getResults());
        zebTypes::tPointer<zebIO::cBufferOutputStream> out(new zebIO::cBufferOutputStream());
        zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(out.get()));
        if (results != nullptr)
            serializer->serialize(results);
    }
    return 0;
}
