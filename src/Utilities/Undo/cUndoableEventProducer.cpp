/*
 * Keeps the listeners and the optional flag of an object that records changes. A recorder calls
 * attachTrackedFlag first and fireUndoableEvent second, so that the undoable has saved the flag's
 * value before a listener sees the undoable or changes the flag.
 */
#include "Utilities/Undo/cUndoableEventProducer.h"

#include "Core/Values/cBoolean.h"
#include "Utilities/Undo/cUndoable.h"

namespace zebUtilities {

cUndoableEventProducer::cUndoableEventProducer() = default;

cUndoableEventProducer::~cUndoableEventProducer() = default;

bool cUndoableEventProducer::setTrackedFlag(zebCore::cBoolean* flag)
{
    // Undoables that already took the earlier flag keep it, as they hold their own pointer.
    mTrackedFlag = flag;
    return true;
}

void cUndoableEventProducer::addUndoableEventListener(cUndoableEventListener* listener)
{
    mUndoableListeners.add(listener);
}

void cUndoableEventProducer::removeUndoableEventListener(cUndoableEventListener* listener)
{
    mUndoableListeners.remove(listener);
}

bool cUndoableEventProducer::hasUndoableEventListeners() const
{
    return mUndoableListeners.hasListeners();
}

void cUndoableEventProducer::attachTrackedFlag(cUndoable* undoable) const
{
    // Skipping a null flag leaves the undoable's own flag in place, where passing null on would
    // clear it.
    if (undoable != nullptr && mTrackedFlag)
        undoable->setTrackedFlag(mTrackedFlag.get());
}

void cUndoableEventProducer::fireUndoableEvent(cUndoable* undoable)
{
    if (!hasUndoableEventListeners())
        return;
    // The event retains this producer, so a listener that lets go of it ends no walk early.
    auto* event = new cUndoableEvent(this, undoable);
    mUndoableListeners.tell(event, &cUndoableEventListener::undoableEventHappened);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cUndoableEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
