/*
 * Undo and redo of the base are one and the same step: they swap the tracked flag's value with the
 * saved one. With false saved and the flag at true, undo leaves the flag false and true saved, and
 * redo swaps them back.
 */
#include "Utilities/Undo/cUndoable.h"

#include "Core/Values/cBoolean.h"
#include "Utilities/Undo/cUndoableEventProducer.h"

namespace zebUtilities {

cUndoable::cUndoable(cUndoableEventProducer* producer)
    : mProducer(producer)
{
}

cUndoable::~cUndoable() = default;

void cUndoable::redo()
{
    exchangeTrackedFlag();
}

void cUndoable::undo()
{
    exchangeTrackedFlag();
}

int cUndoable::getSize() const
{
    return 12;
}

bool cUndoable::setTrackedFlag(zebCore::cBoolean* flag)
{
    mTrackedFlag = flag;
    // With a null flag the saved value stays as it was, and exchangeTrackedFlag returns early.
    if (mTrackedFlag)
        mSavedFlagValue = mTrackedFlag->get();
    return true;
}

void cUndoable::exchangeTrackedFlag()
{
    if (!mTrackedFlag)
        return;
    // Held locally: a listener of the flag may drop this undoable's hold on it.
    zebTypes::tPointer<zebCore::cBoolean> flag(mTrackedFlag);
    const bool current = flag->get();
    flag->set(mSavedFlagValue);
    mSavedFlagValue = current;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cUndoable, ZEB_NO_FACTORY, zebCore::cObject)
