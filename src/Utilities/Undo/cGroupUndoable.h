#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Undo/cUndoable.h"

namespace zebCore {
class cString;
}

namespace zebUtilities {

// Undoables undone and redone together as one step of the history: redo runs the members
// in the order they were recorded, undo in the reverse order. Groups may contain groups.
// A group has no producer and no tracked flag.
class cGroupUndoable : public cUndoable
{
public:
    ZEB_DECLARE_CLASS(cGroupUndoable)

    // Note the order: undo name first. Both are retained, not copied.
    cGroupUndoable(zebCore::cString* undoPresentationName, zebCore::cString* redoPresentationName);
    ~cGroupUndoable() override;

    bool isSignificant() const override { return true; }
    bool isScalarChange() const override { return false; }
    // New copies of the held names.
    zebCore::cString* getRedoPresentationName() const override;
    zebCore::cString* getUndoPresentationName() const override;
    void redo() override;
    void undo() override;
    // The sum of the members' sizes.
    int getSize() const override;

    // The member list itself; members are appended to it with `add`.
    zebCore::cArrayList<cUndoable*>* getUndoables() const { return mUndoables.get(); }
    // Each refuses null (false) and fires nothing.
    bool setUndoables(zebCore::cArrayList<cUndoable*>* undoables);
    bool setUndoPresentationName(zebCore::cString* name);
    bool setRedoPresentationName(zebCore::cString* name);

private:
    zebTypes::tPointer<zebCore::cArrayList<cUndoable*>> mUndoables;
    zebTypes::tPointer<zebCore::cString> mRedoPresentationName;
    zebTypes::tPointer<zebCore::cString> mUndoPresentationName;
};

} // namespace zebUtilities
