#include "Utilities/Undo/cUndoableEventProducer.h"

#include "Core/Values/cBoolean.h"
#include "Utilities/Undo/cUndoable.h"

namespace zebUtilities {

cUndoableEventProducer::cUndoableEventProducer() = default;

cUndoableEventProducer::~cUndoableEventProducer() = default;

bool cUndoableEventProducer::setTrackedFlag(zebCore::cBoolean* flag)
{
    mTrackedFlag = flag;
    return true;
}

void cUndoableEventProducer::addUndoableEventListener(cUndoableEventListener* listener)
{
    if (listener == nullptr)
        return;
    if (!mUndoableListeners)
        mUndoableListeners = new zebCore::cListenerList<cUndoableEventListener*>();
    mUndoableListeners->add(listener);
}

void cUndoableEventProducer::removeUndoableEventListener(cUndoableEventListener* listener)
{
    if (mUndoableListeners)
        mUndoableListeners->remove(listener);
}

bool cUndoableEventProducer::hasUndoableEventListeners() const
{
    return mUndoableListeners && !mUndoableListeners->isEmpty();
}

void cUndoableEventProducer::attachTrackedFlag(cUndoable* undoable) const
{
    if (undoable != nullptr && mTrackedFlag)
        undoable->setTrackedFlag(mTrackedFlag.get());
}

void cUndoableEventProducer::fireUndoableEvent(cUndoable* undoable)
{
    if (!hasUndoableEventListeners())
        return;
    // The event retains this producer, so a listener that lets go of it ends no walk early.
    auto* event = new cUndoableEvent(this, undoable);
    zebCore::cListenerList<cUndoableEventListener*>* list = mUndoableListeners.get();
    for (int i = 0; i < list->getCount(); ++i)
        if (cUndoableEventListener* listener = list->get(i))
            listener->undoableEventHappened(event);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cUndoableEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
