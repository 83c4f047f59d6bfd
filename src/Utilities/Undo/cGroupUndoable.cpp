#include "Utilities/Undo/cGroupUndoable.h"

#include "Core/Text/cString.h"
#include "Utilities/Undo/cUndoableNames.h"

namespace zebUtilities {

cGroupUndoable::cGroupUndoable(zebCore::cString* undoPresentationName, zebCore::cString* redoPresentationName)
    : cUndoable(nullptr)
    , mUndoables(new zebCore::cArrayList<cUndoable*>(0))
    , mRedoPresentationName(redoPresentationName)
    , mUndoPresentationName(undoPresentationName)
{
}

cGroupUndoable::~cGroupUndoable() = default;

zebCore::cString* cGroupUndoable::getRedoPresentationName() const
{
    return copyPresentationName(mRedoPresentationName.get());
}

zebCore::cString* cGroupUndoable::getUndoPresentationName() const
{
    return copyPresentationName(mUndoPresentationName.get());
}

void cGroupUndoable::redo()
{
    // Held for the run: a member may be the last holder of something that holds this group.
    zebTypes::tPointer<zebCore::cArrayList<cUndoable*>> members(mUndoables);
    for (int i = 0; i < members->size(); ++i)
        if (cUndoable* member = members->get(i))
            member->redo();
}

void cGroupUndoable::undo()
{
    zebTypes::tPointer<zebCore::cArrayList<cUndoable*>> members(mUndoables);
    for (int i = members->size() - 1; i >= 0; --i)
        if (cUndoable* member = members->get(i))
            member->undo();
}

int cGroupUndoable::getSize() const
{
    int total = 0;
    for (int i = 0; i < mUndoables->size(); ++i)
        if (const cUndoable* member = mUndoables->get(i))
            total += member->getSize();
    return total;
}

bool cGroupUndoable::setUndoables(zebCore::cArrayList<cUndoable*>* undoables)
{
    if (undoables == nullptr)
        return false;
    mUndoables = undoables;
    return true;
}

bool cGroupUndoable::setUndoPresentationName(zebCore::cString* name)
{
    if (name == nullptr)
        return false;
    mUndoPresentationName = name;
    return true;
}

bool cGroupUndoable::setRedoPresentationName(zebCore::cString* name)
{
    if (name == nullptr)
        return false;
    mRedoPresentationName = name;
    return true;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cGroupUndoable, ZEB_NO_FACTORY, zebUtilities::cUndoable)
