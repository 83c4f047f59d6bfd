#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {
class cBoolean;
class cString;
} // namespace zebCore

namespace zebUtilities {

class cUndoableEventProducer;

// One recorded change that can be undone and redone and that names itself for the Undo and
// Redo items. It keeps the producer that recorded it alive, so that the undo manager can
// drop every change of one producer.
//
// A producer may give its undoables a tracked flag: each undo or redo of the base exchanges
// the flag's value with the value saved when the change was recorded, so the flag follows
// the history (a "modified" mark, for instance).
class cUndoable : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cUndoable)

    // The producer is retained; null for undoables made by the undo manager itself.
    explicit cUndoable(cUndoableEventProducer* producer);
    ~cUndoable() override;

    // Whether the change is a step the user would name; every kind answers true.
    virtual bool isSignificant() const = 0;
    // Whether the change concerns one single value (a number, an index, a bounded value).
    virtual bool isScalarChange() const = 0;
    // New strings for the Undo and Redo items.
    virtual zebCore::cString* getRedoPresentationName() const = 0;
    virtual zebCore::cString* getUndoPresentationName() const = 0;
    // Exchange the tracked flag's value with the saved one; nothing without a flag.
    // Concrete undoables put their own value back first.
    virtual void redo();
    virtual void undo();
    // What the change counts against the undo manager's size budget.
    virtual int getSize() const;

    zebCore::cBoolean* getTrackedFlag() const { return mTrackedFlag.get(); }
    // Holds the flag (the same object changes nothing) and saves its current value.
    bool setTrackedFlag(zebCore::cBoolean* flag);
    cUndoableEventProducer* getProducer() const { return mProducer.get(); }

private:
    cUndoable(const cUndoable&) = delete;
    cUndoable& operator=(const cUndoable&) = delete;

    void exchangeTrackedFlag();

    zebTypes::tPointer<zebCore::cBoolean> mTrackedFlag;
    bool mSavedFlagValue = false;
    zebTypes::tPointer<cUndoableEventProducer> mProducer;
};

} // namespace zebUtilities
