#pragma once

#include "Utilities/Actions/cActionEvent.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Undo/cUndoableEvent.h"

namespace zebCore {
class cBoolean;
class cString;
template <class T> class cNumber;
} // namespace zebCore

namespace zebUtilities {

class cGroupUndoable;
class cUndoable;
class cUndoableEventProducer;

// The history of undoable changes. Producers send each recorded change to the manager; it
// keeps them in one list whose position divides the done changes (before it) from the undone
// ones that can be redone (from it on), undoes and redoes them, bundles changes into groups,
// bounds the history by a size budget and publishes whether undo and redo are possible and
// what they are called, for menu items and buttons to bind to.
//
// Recording can be suspended (nested); a new manager starts suspended and records nothing
// until its first resumeRecording. Undo and redo suspend recording around their own work.
// Used from one thread.
class cUndoManager : public virtual cUndoableEventListener,
                     public virtual zebUI::cActionEventListener,
                     public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cUndoManager)
    static const zebCore::cProperty* CAN_REDO_PROPERTY;
    static const zebCore::cProperty* CAN_UNDO_PROPERTY;
    static const zebCore::cProperty* REDO_PRESENTATION_NAME;
    static const zebCore::cProperty* UNDO_PRESENTATION_NAME;
    static const zebCore::cProperty* MAX_SIZE_PROPERTY;

    static constexpr int DEFAULT_MAX_SIZE = 1000000;

    // The default names are shown when nothing can be undone or redone; retained, not copied.
    cUndoManager(zebCore::cString* defaultUndoName, zebCore::cString* defaultRedoName);
    ~cUndoManager() override;

    // Records the event's undoable (into the open group while one is open).
    void undoableEventHappened(const cUndoableEvent* event) override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    // True when this call ended the suspension.
    virtual bool resumeRecording();
    // What a triggered action does: "Redo" redoes, "Undo" undoes (exact comparison);
    // any other command, or none, is ignored.
    void performActionCommand(const zebCore::cString* actionCommand);
    // The "Undo" and "Redo" actions of menus and toolbars.
    void actionPerformed(const zebUI::cActionEvent* event) override;

    void undo();
    void redo();
    void suspendRecording();

    // Everything recorded between the outermost begin and its end becomes one step named
    // by the outermost call's names. Ignored while recording is suspended.
    void beginUndoGroup(zebCore::cString* undoName, zebCore::cString* redoName);
    void endUndoGroup();

    zebCore::cBoolean* getCanUndo() const { return mCanUndo.get(); }
    zebCore::cBoolean* getCanRedo() const { return mCanRedo.get(); }
    zebCore::cString* getUndoPresentationName() const { return mUndoPresentationName.get(); }
    zebCore::cString* getRedoPresentationName() const { return mRedoPresentationName.get(); }
    zebCore::cNumber<int>* getMaxSize() const { return mMaxSize.get(); }

    // Each refuses null; a different object replaces the held one with a property change.
    bool setCanUndo(zebCore::cBoolean* value);
    bool setCanRedo(zebCore::cBoolean* value);
    bool setUndoPresentationName(zebCore::cString* value);
    bool setRedoPresentationName(zebCore::cString* value);
    // Then trims the done changes to the new budget.
    bool setMaxSize(zebCore::cNumber<int>* value);

    void discardAllUndoables();
    void removeLastUndoable();
    // Drops every change recorded by the producer (null: the groups).
    void removeUndoablesOf(cUndoableEventProducer* producer);

    // The history, oldest first, and the number of done changes in it.
    const zebCore::cArrayList<cUndoable*>* getUndoables() const { return &mUndoables; }
    int getPosition() const { return mPosition; }
    int getSizeTotal() const { return mSizeTotal; }

private:
    cUndoManager(const cUndoManager&) = delete;
    cUndoManager& operator=(const cUndoManager&) = delete;

    void removeUndoableAt(int index);
    void trim();
    void refresh();

    zebTypes::tPointer<zebCore::cNumber<int>> mMaxSize;
    int mSizeTotal = 0;
    zebTypes::tPointer<zebCore::cBoolean> mCanRedo;
    zebTypes::tPointer<zebCore::cBoolean> mCanUndo;
    zebTypes::tPointer<zebCore::cString> mRedoPresentationName;
    zebTypes::tPointer<zebCore::cString> mUndoPresentationName;
    zebTypes::tPointer<zebCore::cString> mDefaultRedoName;
    zebTypes::tPointer<zebCore::cString> mDefaultUndoName;
    int mPosition = 0;
    zebCore::cArrayList<cUndoable*> mUndoables;
    bool mIgnoring = true;
    int mSuspensionCount = 1;
    zebTypes::tPointer<cGroupUndoable> mOpenGroup;
    int mGroupDepth = 0;
};

} // namespace zebUtilities
