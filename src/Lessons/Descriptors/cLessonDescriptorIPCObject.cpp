#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"

#include <cstdint>
#include <cstring>

namespace zebLessons {

using zebCore::cString;

namespace descriptorRecords {

bool isPresent(const cString* text)
{
    return text != nullptr && !text->isEmpty();
}

// Sets the text into the descriptor's string when it has one, else gives it a new one.
void setText(cString* held, const cString& value, cLessonDescriptor* descriptor,
             void (cLessonDescriptor::*setter)(cString*))
{
    if (held != nullptr)
        held->set(value);
    else
        (descriptor->*setter)(new cString(value));
}

} // namespace descriptorRecords

cLessonDescriptorIPCObject::cLessonDescriptorIPCObject() = default;

cLessonDescriptorIPCObject::cLessonDescriptorIPCObject(cLessonDescriptor* descriptor)
    : mDescriptor(descriptor)
{
}

cLessonDescriptorIPCObject::~cLessonDescriptorIPCObject() = default;

void cLessonDescriptorIPCObject::setLessonDescriptor(cLessonDescriptor* descriptor)
{
    mDescriptor = descriptor;
    send();
}

void cLessonDescriptorIPCObject::send()
{
    cLessonDescriptor* d = mDescriptor.get();
    if (d == nullptr || d->getName() == nullptr || d->getURL() == nullptr || d->getIdentifier() == nullptr ||
        d->getVersion() == nullptr)
        return;
    const zebTypes::tPointer<zebCore::cBuffer<unsigned char>> payload(new zebCore::cBuffer<unsigned char>(0));
    int offset = 0;
    auto pair = [&](const char* key, const cString& value) {
        offset += writeString(payload.get(), offset, cString(key));
        offset += writeString(payload.get(), offset, value);
    };
    pair("name", *d->getName());
    if (descriptorRecords::isPresent(d->getDescription()))
        pair("description", *d->getDescription());
    pair("url", cString(d->getURL()->toString()));
    if (descriptorRecords::isPresent(d->getTarget()))
        pair("target", *d->getTarget());
    pair("identifier", *d->getIdentifier());
    pair("version", cString(d->getVersion()->toString()));
    sendPayload(nullptr, payload->getData(), static_cast<std::size_t>(payload->getSize()));
}

int cLessonDescriptorIPCObject::receive(zebIO::cInterProcessCommunicationData* message)
{
    if (!mDescriptor)
        return -1;
    if (message != nullptr)
        readDescriptor(message->getData(), mDescriptor.get());
    return 1;
}

void cLessonDescriptorIPCObject::readDescriptor(const zebCore::cBuffer<unsigned char>* payload,
                                                cLessonDescriptor* descriptor)
{
    if (payload == nullptr || descriptor == nullptr)
        return;
    int offset = 0;
    while (offset < payload->getSize()) {
        const int before = offset;
        const cString key = readString(payload, offset);
        const cString value = readString(payload, offset);
        // Bytes too few for a record move nothing: the payload is used up.
        if (offset == before)
            break;
        if (key.isEmpty() || value.isEmpty())
            continue;
        if (key.equals(cString("name"))) {
            descriptorRecords::setText(descriptor->getName(), value, descriptor, &cLessonDescriptor::setName);
        } else if (key.equals(cString("description"))) {
            descriptorRecords::setText(descriptor->getDescription(), value, descriptor, &cLessonDescriptor::setDescription);
        } else if (key.equals(cString("url"))) {
            const zebIO::cURI url(value);
            if (descriptor->getURL() != nullptr)
                descriptor->getURL()->assign(url);
            else
                descriptor->setURL(new zebIO::cURI(url));
        } else if (key.equals(cString("target"))) {
            descriptorRecords::setText(descriptor->getTarget(), value, descriptor, &cLessonDescriptor::setTarget);
        } else if (key.equals(cString("identifier"))) {
            descriptorRecords::setText(descriptor->getIdentifier(), value, descriptor, &cLessonDescriptor::setIdentifier);
        } else if (key.equals(cString("version"))) {
            if (descriptor->getVersion() != nullptr)
                descriptor->getVersion()->parse(value);
            else
                descriptor->setVersion(new zebCore::cVersion(value, zebCore::cStringBase(".")));
        }
    }
}

int cLessonDescriptorIPCObject::writeString(zebCore::cBuffer<unsigned char>* buffer, const int& offset,
                                            const cString& text)
{
    if (buffer == nullptr || offset < 0)
        return 0;
    const int length = text.getCStringLength();
    if (!buffer->setSize(offset + length + 5))
        return 0;
    unsigned char* at = buffer->getData() + offset;
    const std::int32_t field = length + 1;
    std::memcpy(at, &field, sizeof field);
    if (length > 0)
        std::memcpy(at + 4, text.getCString(), static_cast<std::size_t>(length));
    at[4 + length] = 0;
    return length + 5;
}

cString cLessonDescriptorIPCObject::readString(const zebCore::cBuffer<unsigned char>* buffer, int& offset)
{
    if (buffer == nullptr || buffer->getData() == nullptr || offset < 0 || offset >= buffer->getSize() - 4)
        return cString();
    std::int32_t length;
    std::memcpy(&length, buffer->getData() + offset, sizeof length);
    offset += 4;
    if (length <= 0 || static_cast<std::int64_t>(offset) + length > buffer->getSize())
        return cString();
    const cString text(reinterpret_cast<const char*>(buffer->getData()), offset, length - 1);
    offset += length;
    return text;
}

} // namespace zebLessons

ZEB_DEFINE_CLASS(zebLessons::cLessonDescriptorIPCObject, ZEB_NO_FACTORY, zebIO::cInterProcessCommunicationObject)
