// An answer of the sharing service, on any bytes: parsed as XML and read by the service's
// response reader. A result must be one named object, "url" holding an address or "lesson
// state" holding a lesson state; any other outcome is no result at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "IO/Serialization/cNamedObject.h"
#include "Pelorin/Lessons/cWebServiceStateXMLHandlers.h"
#include "Pelorin/States/cLessonState.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

using zebTypes::tPointer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    tPointer<zebXML::cDOMDocument> document(parser->parse());
    if (!document)
        return 0;
    tPointer<Pelorin::cWebServiceStateXMLDeserializerHandler> reader(new Pelorin::cWebServiceStateXMLDeserializerHandler());
    const bool accepted = reader->accepts(document.get());
    tPointer<zebCore::cList<zebIO::cNamedObject*>> results(reader->deserialize(nullptr, document.get(), false, nullptr));
    if (!results)
        return 0;
    if (!accepted || results->size() != 1 || results->get(0) == nullptr || results->get(0)->getName() == nullptr)
        std::abort();
    zebIO::cNamedObject* result = results->get(0);
    const zebCore::cString& name = *result->getName();
    if (name.equals(zebCore::cString("url"))) {
        if (dynamic_cast<zebIO::cURI*>(result->getObject()) == nullptr)
            std::abort();
    } else if (name.equals(zebCore::cString("lesson state"))) {
        if (dynamic_cast<Pelorin::cLessonState*>(result->getObject()) == nullptr)
            std::abort();
    } else {
        std::abort();
    }
    return 0;
}
