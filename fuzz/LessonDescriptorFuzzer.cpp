// A lesson archive's manifest, on any bytes: read as XML through the descriptor reader, each
// descriptor's installed page must lie inside its lesson's folder and its anchor must carry no
// markup of the archive's; sent to the other program and read back there, it must arrive
// with the same texts. The same bytes are also read as a received descriptor payload, which
// must end whatever its records say.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Core/Collections/cBuffer.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cBufferInputStream.h"
#include "Lessons/Descriptors/cLessonDescripterXMLDeserializerHandler.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"

using zebCore::cString;
using zebLessons::cLessonDescriptor;
using zebLessons::cLessonDescriptorIPCObject;
using zebTypes::tPointer;

namespace {

// Keeps the payload of what the descriptor object sends.
class cKeepingHandler : public zebIO::cInterProcessCommunicationHandler
{
public:
    void start() override {}
    void stop() override {}
    int send(zebIO::cInterProcessCommunicationData* message) override
    {
        payload = message->getData();
        return 0;
    }
    tPointer<zebCore::cBuffer<unsigned char>> payload;
};

bool same(const cString* a, const cString* b)
{
    return (a == nullptr) == (b == nullptr) && (a == nullptr || a->equals(*b));
}

void check(cLessonDescriptor* descriptor)
{
    const zebIO::cUNCPath folder(cString("/lessons/a/b/c/"));
    const tPointer<zebIO::cUNCPath> installed(descriptor->isInstalled(&folder));
    if (installed && !folder.contains(*installed))
        std::abort();
    const cString anchor = descriptor->toHTMLAnchor(&folder);
    // One element: every < and > of the texts was escaped.
    if (!anchor.isEmpty() && (anchor.countOccurrences(cString("<")) != 2 || anchor.countOccurrences(cString(">")) != 2))
        std::abort();
    descriptor->isIdentifierValid();
    descriptor->getIdentifierPath();

    const tPointer<cKeepingHandler> handler(new cKeepingHandler());
    const tPointer<zebIO::cInterProcessCommunicationController> controller(
        new zebIO::cInterProcessCommunicationController(handler.get()));
    const tPointer<cLessonDescriptorIPCObject> object(new cLessonDescriptorIPCObject());
    const cString name("installedLessonDescriptor");
    controller->addObject(object.get(), &name);
    object->setLessonDescriptor(descriptor);
    if (!handler->payload)
        return;
    const tPointer<cLessonDescriptor> received(new cLessonDescriptor());
    cLessonDescriptorIPCObject::readDescriptor(handler->payload.get(), received.get());
    // Empty texts are not sent; what was sent arrives unchanged (the UTF-8 form of a text cut
    // at a 0 unit aside).
    if (!descriptor->getName()->isEmpty() && descriptor->getName()->getCStringLength() > 0 &&
        !same(received->getName(), descriptor->getName()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    static const bool registered =
        zebXML::cXMLDeserializer::registerHandler(new zebLessons::cLessonDescripterXMLDeserializerHandler());
    (void)registered;
    const tPointer<zebCore::cBuffer<unsigned char>> bytes(
        new zebCore::cBuffer<unsigned char>(const_cast<std::uint8_t*>(data), static_cast<int>(size), true));

    const tPointer<cLessonDescriptor> fromPayload(new cLessonDescriptor());
    cLessonDescriptorIPCObject::readDescriptor(bytes.get(), fromPayload.get());

    const tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(new zebIO::cBufferInputStream(bytes.get())));
    if (!reader->deserialize() || reader->getResults() == nullptr)
        return 0;
    zebCore::cList<zebIO::cNamedObject*>* results = reader->getResults();
    for (int i = 0; i < results->size(); ++i)
        if (auto* descriptor = dynamic_cast<cLessonDescriptor*>(results->getAt(i)->getObject()))
            check(descriptor);
    return 0;
}
