#include "Networking/IPC/cStringIPCObject.h"

#include <cstring>
#include <vector>

#include "Core/Events/cEventProducer.h"

namespace zebIO {

cStringIPCObject::cStringIPCObject(zebCore::cString* value)
    : mValue(value)
{
    if (mValue)
        mValue->addPropertyChangeListener(this);
}

cStringIPCObject::~cStringIPCObject()
{
    if (mValue)
        mValue->removePropertyChangeListener(this);
}

void cStringIPCObject::setValue(zebCore::cString* value)
{
    if (value != nullptr)
        zebCore::cEventProducer::setObservedObjectProperty(this, nullptr, mValue, value, this, nullptr, nullptr);
    send();
}

void cStringIPCObject::send()
{
    if (!mValue)
        return;
    const std::size_t bytes = (static_cast<std::size_t>(mValue->length()) + 1) * sizeof(unsigned short);
    std::vector<unsigned char> payload(bytes, 0);
    if (mValue->length() > 0)
        std::memcpy(payload.data(), mValue->getCharacters(), bytes - sizeof(unsigned short));
    sendPayload(zebCore::cDataType::STRING_DATA_TYPE, payload.data(), payload.size());
}

int cStringIPCObject::receive(cInterProcessCommunicationData* message)
{
    if (!mValue || !isAddressedTo(message, zebCore::cDataType::STRING_DATA_TYPE))
        return -1;
    // Up to the first 0 unit, or the end of the payload when it has none.
    std::vector<unsigned short> units;
    if (const zebCore::cBuffer<unsigned char>* data = message->getData(); data != nullptr && data->getData() != nullptr) {
        const std::size_t count = static_cast<std::size_t>(data->getSize() > 0 ? data->getSize() : 0) / 2;
        units.resize(count);
        if (count > 0)
            std::memcpy(units.data(), data->getData(), count * 2);
    }
    units.push_back(0);
    mReceiving = true;
    mValue->set(zebCore::cString(units.data()));
    mReceiving = false;
    return 1;
}

void cStringIPCObject::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mReceiving || event == nullptr)
        return;
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(mValue.get()) &&
        event->getProperty() == zebCore::cString::VALUE_PROPERTY)
        send();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cStringIPCObject, ZEB_NO_FACTORY, zebIO::cInterProcessCommunicationObject,
                 zebCore::cPropertyChangeListener)
