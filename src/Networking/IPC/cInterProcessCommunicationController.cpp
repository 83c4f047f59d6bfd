#include "Networking/IPC/cInterProcessCommunicationController.h"

#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"

namespace zebIO {

cInterProcessCommunicationController::cInterProcessCommunicationController(cInterProcessCommunicationHandler* handler)
    : mHandler(handler)
    , mObjects(new zebCore::cHashMap<zebCore::cString*, cInterProcessCommunicationObject*>(100, 0.75f))
{
    if (mHandler)
        mHandler->setController(this);
}

cInterProcessCommunicationController::~cInterProcessCommunicationController()
{
    stop();
}

void cInterProcessCommunicationController::start()
{
    if (mHandler)
        mHandler->start();
}

void cInterProcessCommunicationController::stop()
{
    if (mHandler)
        mHandler->stop();
}

void cInterProcessCommunicationController::addObject(cInterProcessCommunicationObject* object,
                                                     const zebCore::cString* name)
{
    if (object == nullptr || name == nullptr || name->isEmpty())
        return;
    object->setHandler(mHandler.get());
    object->setName(new zebCore::cString(*name));
    // The entry of an earlier object of the name is replaced whole, its key with it.
    const zebTypes::tPointer<cInterProcessCommunicationObject> earlier(mObjects->remove(object->getName()));
    mObjects->put(object->getName(), object);
}

cInterProcessCommunicationObject* cInterProcessCommunicationController::removeObject(const zebCore::cString* name)
{
    if (name == nullptr)
        return nullptr;
    zebCore::cString key(*name);
    return mObjects->remove(&key);
}

cInterProcessCommunicationObject* cInterProcessCommunicationController::getObject(const zebCore::cString* name) const
{
    if (name == nullptr)
        return nullptr;
    zebCore::cString key(*name);
    return mObjects->get(&key);
}

int cInterProcessCommunicationController::dispatch(cInterProcessCommunicationData* message)
{
    if (message == nullptr || message->getName() == nullptr)
        return -1;
    const zebTypes::tPointer<cInterProcessCommunicationObject> object(mObjects->get(message->getName()));
    if (!object)
        return -1;
    return object->receive(message);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationController, ZEB_NO_FACTORY, zebCore::cObject)
