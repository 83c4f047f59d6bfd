#include "Networking/IPC/cInterProcessCommunicationHandler.h"

#include "Networking/IPC/cInterProcessCommunicationController.h"

namespace zebIO {

cInterProcessCommunicationHandler::cInterProcessCommunicationHandler() = default;

cInterProcessCommunicationHandler::~cInterProcessCommunicationHandler() = default;

cInterProcessCommunicationController* cInterProcessCommunicationHandler::getController() const
{
    return mController.get();
}

void cInterProcessCommunicationHandler::setController(cInterProcessCommunicationController* controller)
{
    mController = controller;
}

int cInterProcessCommunicationHandler::receive(cInterProcessCommunicationData* message)
{
    cInterProcessCommunicationController* controller = mController.get();
    if (message == nullptr || controller == nullptr)
        return -1;
    return controller->dispatch(message);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationHandler, ZEB_NO_FACTORY, zebCore::cObject)
