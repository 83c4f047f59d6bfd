// Reads arbitrary bytes with the plain document reader and with the XML library's own parser:
// whatever the reader reads, the library must find flawless and build alike, node for node.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "XML/DOM/cBase64.h"
#include "XML/DOM/cPlainDocumentReader.h"
#include "XML/support/XMLTreeComparison.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1 << 20))
        return 0;
    zebCore::cMemoryManager::getInstance();
    // The libraries stay up between inputs, as in a running program.
    static zebTypes::tPointer<zebXML::cXercesObject> keepAlive(new zebXML::cBase64());
    xercesc::DOMDocument* plain = zebXML::cPlainDocumentReader::read(data, size, u"FakeId");
    if (plain == nullptr)
        return 0;
    xmlTest::cLibraryParse library(std::string(reinterpret_cast<const char*>(data), size), u"FakeId");
    if (!library.flawless() || library.document() == nullptr
        || !xmlTest::firstDifference(plain, library.document()).empty())
        __builtin_trap();
    plain->release();
    return 0;
}
