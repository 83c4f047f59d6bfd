#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Undo/cUndoableEvent.h"

namespace zebCore {
class cBoolean;
}

namespace zebUtilities {

class cUndoable;

// Base of every object that records changes: it hands each new undoable, wrapped in an
// undoable event, to its listeners. Listeners are not retained and drop out when destroyed.
class cUndoableEventProducer : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cUndoableEventProducer)

    cUndoableEventProducer();
    ~cUndoableEventProducer() override;

    zebCore::cBoolean* getTrackedFlag() const { return mTrackedFlag.get(); }
    // Replaces the flag that every undoable recorded from now on captures; fires nothing.
    bool setTrackedFlag(zebCore::cBoolean* flag);

    void addUndoableEventListener(cUndoableEventListener* listener);
    void removeUndoableEventListener(cUndoableEventListener* listener);
    bool hasUndoableEventListeners() const;

    // Gives the undoable this producer's tracked flag, when it holds one.
    void attachTrackedFlag(cUndoable* undoable) const;
    // One event with this producer as source, to every listener registered when the call
    // starts, first added first; no event is made when nobody listens.
    void fireUndoableEvent(cUndoable* undoable);

private:
    cUndoableEventProducer(const cUndoableEventProducer&) = delete;
    cUndoableEventProducer& operator=(const cUndoableEventProducer&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mTrackedFlag;
    zebCore::tLazyListenerList<cUndoableEventListener*> mUndoableListeners;
};

} // namespace zebUtilities
