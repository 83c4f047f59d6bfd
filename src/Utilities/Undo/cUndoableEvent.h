#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

class cUndoable;

// A recorded change on its way from the producer that recorded it (or from the undo
// manager closing a group) to the listeners, usually an undo manager.
class cUndoableEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cUndoableEvent)

    // The undoable is retained by the event.
    cUndoableEvent(zebCore::cEventProducer* source, cUndoable* undoable);
    ~cUndoableEvent() override;

    cUndoable* getUndoable() const { return mUndoable.get(); }

private:
    zebTypes::tPointer<cUndoable> mUndoable;
};

// Told of every change that a producer recorded.
class cUndoableEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cUndoableEventListener)

    virtual void undoableEventHappened(const cUndoableEvent* event) = 0;
};

} // namespace zebUtilities
