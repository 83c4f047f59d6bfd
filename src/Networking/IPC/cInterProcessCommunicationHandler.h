#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebIO {

class cInterProcessCommunicationData;

// One program's end of the channel to the other program: it makes its own end reachable,
// sends messages to the peer (waiting for the peer's integer answer when the message expects
// one) and gives the channel up. The transport is a subclass's.
class cInterProcessCommunicationHandler : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInterProcessCommunicationHandler)

    virtual void start() = 0;
    // The peer's answer to a message that expects one, else 0; 0 too when there is no peer.
    virtual int send(cInterProcessCommunicationData* message) = 0;
    virtual void stop() = 0;
};

} // namespace zebIO
