#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebIO {

cInterProcessCommunicationObject::~cInterProcessCommunicationObject() = default;

void cInterProcessCommunicationObject::sendPayload(const zebCore::cDataType* dataType, const unsigned char* bytes,
                                                   std::size_t size) const
{
    cInterProcessCommunicationHandler* handler = mHandler.get();
    if (handler == nullptr || !mName)
        return;
    const zebTypes::tPointer<cInterProcessCommunicationData> message(new cInterProcessCommunicationData());
    message->setName(new zebCore::cString(*mName));
    message->setDataType(dataType);
    message->setData(new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(bytes), static_cast<int>(size), true));
    handler->send(message.get());
}

bool cInterProcessCommunicationObject::isAddressedTo(const cInterProcessCommunicationData* message,
                                                     const zebCore::cDataType* dataType) const
{
    return message != nullptr && message->getName() != nullptr && mName &&
           message->getName()->equals(*mName) && message->getDataType() == dataType;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationObject, ZEB_NO_FACTORY, zebCore::cObject)
