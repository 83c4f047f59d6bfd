/*
 * Builds the event that carries one undoable to the listeners: the source goes to the cEvent base,
 * the undoable into the event's own pointer.
 */
#include "Utilities/Undo/cUndoableEvent.h"

#include "Utilities/Undo/cUndoable.h"

namespace zebUtilities {

cUndoableEvent::cUndoableEvent(zebCore::cEventProducer* source, cUndoable* undoable)
    : zebCore::cEvent(source)
    , mUndoable(undoable)
{
}

cUndoableEvent::~cUndoableEvent() = default;

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cUndoableEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUtilities::cUndoableEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
