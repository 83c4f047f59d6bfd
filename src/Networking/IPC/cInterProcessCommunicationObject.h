#pragma once

#include <cstddef>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"

namespace zebIO {

// A named object on the channel between the two programs. Registering it gives it the
// program's handler, through which it sends, and its name; messages for that name arrive at
// receive, whose answer goes back to a sender that waits for one.
class cInterProcessCommunicationObject : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInterProcessCommunicationObject)

    ~cInterProcessCommunicationObject() override;

    cInterProcessCommunicationHandler* getHandler() const { return mHandler.get(); }
    void setHandler(cInterProcessCommunicationHandler* handler) { mHandler = handler; }
    zebCore::cString* getName() const { return mName.get(); }
    void setName(zebCore::cString* name) { mName = name; }

    // A message sent to this object's name (its payload comes from the other process).
    virtual int receive(cInterProcessCommunicationData* message) = 0;

protected:
    // Sends a message of this object's name, the data type (null for none) and a copy of the
    // payload to the peer without waiting; nothing without a handler or a name.
    void sendPayload(const zebCore::cDataType* dataType, const unsigned char* bytes, std::size_t size) const;
    // Whether a received message is of this object's name (exactly) and of the data type.
    bool isAddressedTo(const cInterProcessCommunicationData* message, const zebCore::cDataType* dataType) const;

private:
    zebTypes::tPointer<cInterProcessCommunicationHandler> mHandler;
    zebTypes::tPointer<zebCore::cString> mName;
};

} // namespace zebIO
