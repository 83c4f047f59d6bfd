#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebIO {

// Mirrors a number: every change of the local number is sent with the object's own data type
// (both programs use INT32_DATA_TYPE) as four bytes, the value as a signed 32-bit integer in
// the host's byte order, and a received value is set into it without going back. Threads as
// for the mirrored string.
template <class T>
class cNumberIPCObject : public cInterProcessCommunicationObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNumberIPCObject)

    explicit cNumberIPCObject(const zebCore::cDataType* dataType)
        : mDataType(dataType)
    {
    }
    cNumberIPCObject(zebCore::cNumber<T>* value, const zebCore::cDataType* dataType)
        : mValue(value)
        , mDataType(dataType)
    {
        if (mValue)
            mValue->addPropertyChangeListener(this);
    }
    ~cNumberIPCObject() override
    {
        if (mValue)
            mValue->removePropertyChangeListener(this);
    }

    zebCore::cNumber<T>* getValue() const { return mValue.get(); }
    const zebCore::cDataType* getDataType() const { return mDataType.get(); }

    // Null allowed; then sends (nothing without a value).
    void setValue(zebCore::cNumber<T>* value)
    {
        zebCore::cEventProducer::setObservedObjectProperty(this, nullptr, mValue, value, this, nullptr, nullptr);
        send();
    }

    void send()
    {
        if (!mValue)
            return;
        const std::int32_t value = mValue->getInt32();
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        sendPayload(mDataType.get(), bytes, sizeof bytes);
    }

    // The value now held; -1 without value, for another name or data type, or a payload of
    // fewer than four bytes.
    int receive(cInterProcessCommunicationData* message) override
    {
        if (!mValue || !isAddressedTo(message, mDataType.get()))
            return -1;
        const zebCore::cBuffer<unsigned char>* data = message->getData();
        if (data == nullptr || data->getData() == nullptr || data->getSize() < 4)
            return -1;
        std::int32_t value;
        std::memcpy(&value, data->getData(), sizeof value);
        mReceiving = true;
        mValue->set(static_cast<T>(value));
        mReceiving = false;
        return mValue->getInt32();
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (mReceiving || event == nullptr)
            return;
        if (event->getSource() == static_cast<zebCore::cEventProducer*>(mValue.get()) &&
            event->getProperty() == zebCore::cNumber<T>::VALUE_PROPERTY)
            send();
    }

private:
    zebTypes::tPointer<zebCore::cNumber<T>> mValue;
    zebTypes::tPointer<const zebCore::cDataType> mDataType;
    std::atomic<bool> mReceiving{false};
};

} // namespace zebIO

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebIO::cNumberIPCObject<T>), ZEB_NO_FACTORY,
                          zebIO::cInterProcessCommunicationObject, zebCore::cPropertyChangeListener)

ZEB_EXTERN_TEMPLATE_CLASS(zebIO::cNumberIPCObject<int>)
