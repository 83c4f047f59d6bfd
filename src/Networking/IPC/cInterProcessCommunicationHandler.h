#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebIO {

class cInterProcessCommunicationController;
class cInterProcessCommunicationData;

// One program's end of the channel to the other program: it makes its own end reachable,
// sends messages to the peer (waiting for the peer's integer answer when the message expects
// one) and gives the channel up. The transport is a subclass's; what arrives goes to the
// controller, which the handler knows without keeping it alive.
class cInterProcessCommunicationHandler : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInterProcessCommunicationHandler)

    cInterProcessCommunicationHandler();
    ~cInterProcessCommunicationHandler() override;

    virtual void start() = 0;
    // The peer's answer to a message that expects one, else 0; 0 too when there is no peer.
    virtual int send(cInterProcessCommunicationData* message) = 0;
    virtual void stop() = 0;

    cInterProcessCommunicationController* getController() const;
    // The controller's constructor calls it with itself.
    void setController(cInterProcessCommunicationController* controller);

    // A received message to the controller: its answer, or -1 for a null message and when the
    // controller is gone.
    int receive(cInterProcessCommunicationData* message);

private:
    zebTypes::tSoftPointer<cInterProcessCommunicationController> mController;
};

} // namespace zebIO
