#include "Networking/IPC/cBooleanIPCObject.h"

#include "Core/Events/cEventProducer.h"

namespace zebIO {

cBooleanIPCObject::cBooleanIPCObject() = default;

cBooleanIPCObject::cBooleanIPCObject(zebCore::cBoolean* value)
    : mValue(value)
{
    if (mValue)
        mValue->addPropertyChangeListener(this);
}

cBooleanIPCObject::~cBooleanIPCObject()
{
    if (mValue)
        mValue->removePropertyChangeListener(this);
}

void cBooleanIPCObject::setValue(zebCore::cBoolean* value)
{
    zebCore::cEventProducer::setObservedObjectProperty(this, nullptr, mValue, value, this, nullptr, nullptr);
    send();
}

void cBooleanIPCObject::send()
{
    if (!mValue)
        return;
    const unsigned char byte = mValue->get() ? 1 : 0;
    sendPayload(zebCore::cDataType::BOOLEAN_DATA_TYPE, &byte, 1);
}

int cBooleanIPCObject::receive(cInterProcessCommunicationData* message)
{
    if (!mValue || !isAddressedTo(message, zebCore::cDataType::BOOLEAN_DATA_TYPE))
        return -1;
    const zebCore::cBuffer<unsigned char>* data = message->getData();
    if (data == nullptr || data->getData() == nullptr || data->getSize() < 1)
        return -1;
    mReceiving = true;
    mValue->set(data->getData()[0] != 0);
    mReceiving = false;
    return mValue->get() ? 1 : 0;
}

void cBooleanIPCObject::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mReceiving || event == nullptr)
        return;
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(mValue.get()) &&
        event->getProperty() == zebCore::cBoolean::VALUE_PROPERTY)
        send();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cBooleanIPCObject, ZEB_FACTORY(zebIO::cBooleanIPCObject),
                 zebIO::cInterProcessCommunicationObject, zebCore::cPropertyChangeListener)
