// Parses arbitrary bytes as an XML document, reads what parses as SerializedObjects and
// writes the objects read back out, as the readers and the preferences store do.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cDOMWriter.h"
#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"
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
        if (results != nullptr && serializer->serialize(results)) {
            // UTF-8 documents are written as text; they must equal what the tree of the same
            // objects writes.
            zebTypes::tPointer<zebXML::cDOMDocument> tree(new zebXML::cDOMDocument(zebCore::cString("SerializedObjects")));
            zebTypes::tPointer<zebXML::cDOMElement> root(tree->getDocumentElement());
            zebTypes::tPointer<zebXML::cSerializedObjectsXMLSerializerHandler> handler(
                new zebXML::cSerializedObjectsXMLSerializerHandler());
            try {
                for (int i = 0; i < results->size(); ++i)
                    if (zebIO::cNamedObject* item = results->get(i))
                        handler->writeObject(item->getObject(),
                                             item->getName() != nullptr ? *item->getName() : zebCore::cString(),
                                             root.get(), tree.get());
                zebTypes::tPointer<zebXML::cDOMWriter> treeWriter(new zebXML::cDOMWriter(tree.get()));
                zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes(
                    treeWriter->serialize(zebIO::cTextEncodingType::ZEB_UTF_8.get(), false));
                if (bytes && (bytes->getSize() != out->getPosition()
                              || std::memcmp(bytes->getData(), out->getBuffer()->getData(),
                                             static_cast<std::size_t>(bytes->getSize())) != 0))
                    __builtin_trap();
            } catch (...) {
                // The writing succeeded, so the tree must not refuse these objects either.
                __builtin_trap();
            }
        }
    }
    return 0;
}
