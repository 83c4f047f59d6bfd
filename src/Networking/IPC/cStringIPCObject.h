#pragma once

#include <atomic>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebIO {

// Mirrors a string: every change of the local string is sent (data type STRING_DATA_TYPE,
// payload the UTF-16 units and a 0 unit in the host's byte order), and a received string is
// set into it without going back. The string is shared with the code that made it.
//
// Threads: a change is sent on the thread that made it; received values are set on the
// thread that delivers the handler's messages.
class cStringIPCObject : public cInterProcessCommunicationObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cStringIPCObject)

    // The value must not be null.
    explicit cStringIPCObject(zebCore::cString* value);
    ~cStringIPCObject() override;

    zebCore::cString* getValue() const { return mValue.get(); }
    // Null is refused (the value stays); either way the current value is sent.
    void setValue(zebCore::cString* value);
    void send();

    // 1 when applied; -1 without value, for another name or another data type.
    int receive(cInterProcessCommunicationData* message) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cString> mValue;
    std::atomic<bool> mReceiving{false};
};

} // namespace zebIO
