#pragma once

#include <atomic>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebIO {

// Mirrors a boolean: every change of the local boolean is sent (data type BOOLEAN_DATA_TYPE,
// one byte, 1 or 0), and a received value is set into it without going back. Threads as for
// the mirrored string.
class cBooleanIPCObject : public cInterProcessCommunicationObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cBooleanIPCObject)

    cBooleanIPCObject();
    explicit cBooleanIPCObject(zebCore::cBoolean* value);
    ~cBooleanIPCObject() override;

    zebCore::cBoolean* getValue() const { return mValue.get(); }
    // Null allowed; then sends (nothing without a value).
    void setValue(zebCore::cBoolean* value);
    void send();

    // The value after applying (1 or 0); -1 without value, for another name or data type, or
    // an empty payload.
    int receive(cInterProcessCommunicationData* message) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mValue;
    std::atomic<bool> mReceiving{false};
};

} // namespace zebIO
