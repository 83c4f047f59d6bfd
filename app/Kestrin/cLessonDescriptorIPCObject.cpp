#include "Kestrin/cLessonDescriptorIPCObject.h"

#include <cstdint>
#include <cstring>

#include "Core/Collections/cBuffer.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"

namespace Kestrin {

using zebCore::cString;

namespace descriptorMessageParts {

cString textOf(const cString* text)
{
    return text != nullptr ? cString(*text) : cString("");
}

// One text of a payload at the offset; "" and the offset at the end when no count fits, "" and
// the offset past the count when its bytes do not.
cString readText(const unsigned char* bytes, std::size_t size, std::size_t& offset)
{
    if (size < 4 || offset > size - 4) {
        offset = size;
        return cString("");
    }
    std::int32_t count = 0;
    std::memcpy(&count, bytes + offset, 4);
    offset += 4;
    if (count <= 0 || static_cast<std::size_t>(count) > size - offset)
        return cString("");
    cString text(reinterpret_cast<const char*>(bytes + offset), 0, count - 1);
    offset += static_cast<std::size_t>(count);
    return text;
}

} // namespace descriptorMessageParts

cLessonDescriptorIPCObject::cLessonDescriptorIPCObject() = default;

cLessonDescriptorIPCObject::cLessonDescriptorIPCObject(cLessonDescriptor* descriptor)
    : mDescriptor(descriptor)
{
}

cLessonDescriptorIPCObject::~cLessonDescriptorIPCObject() = default;

void cLessonDescriptorIPCObject::setDescriptor(cLessonDescriptor* descriptor)
{
    mDescriptor = descriptor;
    sendDescriptor();
}

zebCore::cBuffer<unsigned char>* cLessonDescriptorIPCObject::writePayload(const cLessonDescriptor& descriptor)
{
    using descriptorMessageParts::textOf;
    using zebLessons::cLessonDescriptorIPCObject;
    auto* payload = new zebCore::cBuffer<unsigned char>(0);
    int offset = 0;
    auto pair = [&](const char* key, const cString& value) {
        offset += cLessonDescriptorIPCObject::writeString(payload, offset, cString(key));
        offset += cLessonDescriptorIPCObject::writeString(payload, offset, value);
    };
    pair("name", textOf(descriptor.getName()));
    if (descriptor.getDescription() != nullptr && !descriptor.getDescription()->isEmpty())
        pair("description", *descriptor.getDescription());
    pair("url", descriptor.getURL() != nullptr ? cString(descriptor.getURL()->toString()) : cString(""));
    pair("identifier", textOf(descriptor.getIdentifier()));
    pair("version", descriptor.getVersion() != nullptr ? cString(descriptor.getVersion()->toString()) : cString(""));
    return payload;
}

void cLessonDescriptorIPCObject::sendDescriptor()
{
    if (!mDescriptor)
        return;
    const zebTypes::tPointer<zebCore::cBuffer<unsigned char>> payload(writePayload(*mDescriptor));
    sendPayload(nullptr, payload->getData(), static_cast<std::size_t>(payload->getSize()));
}

void cLessonDescriptorIPCObject::readPayload(const unsigned char* bytes, std::size_t size, cLessonDescriptor& d)
{
    using descriptorMessageParts::readText;
    if (bytes == nullptr)
        return;
    std::size_t offset = 0;
    while (offset < size) {
        const cString key = readText(bytes, size, offset);
        const cString value = readText(bytes, size, offset);
        if (key.isEmpty() || value.isEmpty())
            continue;
        auto setText = [&](cString* held, void (cLessonDescriptor::*setter)(cString*)) {
            if (held != nullptr)
                held->set(value);
            else
                (d.*setter)(new cString(value));
        };
        if (key.equals(cString("name")))
            setText(d.getName(), &cLessonDescriptor::setName);
        else if (key.equals(cString("description")))
            setText(d.getDescription(), &cLessonDescriptor::setDescription);
        else if (key.equals(cString("identifier")))
            setText(d.getIdentifier(), &cLessonDescriptor::setIdentifier);
        else if (key.equals(cString("url"))) {
            if (d.getURL() != nullptr)
                *d.getURL() = zebIO::cURI(value);
            else
                d.setURL(new zebIO::cURI(value));
        } else if (key.equals(cString("version"))) {
            if (d.getVersion() != nullptr)
                d.getVersion()->parse(value);
            else
                d.setVersion(new zebCore::cVersion(value, zebCore::cStringBase(".")));
        }
    }
}

int cLessonDescriptorIPCObject::receiveMessage(zebIO::cInterProcessCommunicationData* message)
{
    if (!mDescriptor)
        return -1;
    const zebCore::cBuffer<unsigned char>* data = message != nullptr ? message->getData() : nullptr;
    if (data != nullptr)
        readPayload(data->getData(), static_cast<std::size_t>(data->getSize()), *mDescriptor);
    return 1;
}

} // namespace Kestrin

ZEB_DEFINE_CLASS(Kestrin::cLessonDescriptorIPCObject, ZEB_NO_FACTORY, zebIO::cInterProcessCommunicationObject)
