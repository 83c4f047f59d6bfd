#pragma once

#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"

namespace zebIO {

class cInterProcessCommunicationData;
class cInterProcessCommunicationObject;

// The registry of one program's mirrored objects: it owns the program's handler, gives every
// object added to it the handler and its name, and hands every message the handler receives
// to the object of the message's name (names compared exactly, letter case included).
//
// Threads: messages are dispatched on the thread that receives them (the thread that started
// the handler); objects may be added and removed while the channel runs.
class cInterProcessCommunicationController : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInterProcessCommunicationController)

    // The handler must not be null; it learns of the controller without keeping it alive.
    explicit cInterProcessCommunicationController(cInterProcessCommunicationHandler* handler);
    // Stops the handler (a connected peer is told), then lets the objects and the handler go.
    ~cInterProcessCommunicationController() override;

    cInterProcessCommunicationHandler* getHandler() const { return mHandler.get(); }

    void start();
    void stop();

    // Registers the object under the name (a fresh copy of it); a null object or a null or
    // empty name is ignored. An object registered under the name before leaves the registry
    // but keeps its handler and name.
    void addObject(cInterProcessCommunicationObject* object, const zebCore::cString* name);
    // The object that was registered under the name (it keeps handler and name), or null.
    cInterProcessCommunicationObject* removeObject(const zebCore::cString* name);
    // The object registered under the name, or null.
    cInterProcessCommunicationObject* getObject(const zebCore::cString* name) const;

    // A received message to its object: the object's answer, or -1 for a null message and a
    // name nobody registered.
    int dispatch(cInterProcessCommunicationData* message);

private:
    cInterProcessCommunicationController(const cInterProcessCommunicationController&) = delete;
    cInterProcessCommunicationController& operator=(const cInterProcessCommunicationController&) = delete;

    zebTypes::tPointer<cInterProcessCommunicationHandler> mHandler;
    zebTypes::tPointer<zebCore::cHashMap<zebCore::cString*, cInterProcessCommunicationObject*>> mObjects;
};

} // namespace zebIO
