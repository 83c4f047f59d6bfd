// Parses arbitrary bytes as an XML document and reads what parses as SerializedObjects.
#include <cstddef>
#include <cstdint>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cDOMWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 20))
        return 0;
    zebCore::cMemoryManager::getInstance();
    zebCore::cPoolScope scope;
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    zebTypes::tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;
    // Walk and write what parsed: the readers do both.
    zebTypes::tPointer<zebXML::cDOMNode> found(zebXML::findElement(document.get(), zebCore::cString("a")));
    if (found)
        (void)zebXML::getNodeText(found.get(), true);
    zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(document.get()));
    zebCore::cString text;
    writer->writeToString(text, nullptr, false);
    return 0;
}
