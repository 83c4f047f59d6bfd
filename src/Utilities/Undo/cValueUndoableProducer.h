#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Undo/cUndoable.h"
#include "Utilities/Undo/cUndoableEventProducer.h"
#include "Utilities/Undo/cUndoableNames.h"

namespace zebUtilities {

// A new object of the source's own class, made through its class record (so a point watched
// as a tuple is copied as a point); null when the class cannot make one of type V.
template <class V>
V* createInstanceLike(const V* source)
{
    const zebCore::cClass* c = source != nullptr ? source->getClass() : nullptr;
    zebCore::cObject* object = c != nullptr ? c->createInstance() : nullptr;
    return dynamic_cast<V*>(object);
}

// A new number of the source's own class (a plain number when that class makes none, as a
// cast number does) holding its value.
template <class T>
zebCore::cNumber<T>* copyNumber(const zebCore::cNumber<T>* source)
{
    if (source == nullptr)
        return nullptr;
    zebCore::cNumber<T>* copy = createInstanceLike(source);
    if (copy == nullptr)
        return new zebCore::cNumber<T>(source->get());
    copy->set(source->get());
    return copy;
}

// The shared part of the producers that watch one value (a selected index, a range value, a
// tuple, a number) and record each finished change as an undoable holding the value before
// and after it. tDerived answers, for its kind of watched object:
//   bool isAdjusting() const                       a run of changes is still going on
//   bool isCurrentValue(const tValue*) const       the watched value equals the given one
//   tValue* copyCurrentValue() const               a new copy of the watched value
//   static void applyValue(tWatched*, const tValue*)   puts a value into a watched object
// and names its undoable class as tDerived::tUndoable.
template <class tDerived, class tWatched, class tValue>
class cValueUndoableProducer : public cUndoableEventProducer
{
public:
    // Only undoables recorded afterwards carry a new name; null or the same name changes nothing.
    bool setUndoPresentationName(zebCore::cString* name) { return replacePresentationName(mUndoName, name); }
    bool setRedoPresentationName(zebCore::cString* name) { return replacePresentationName(mRedoName, name); }

    // The last value becomes a copy of the current one (none while nothing is watched).
    void storeCurrentValue()
    {
        mLastValue = mWatched ? derived().copyCurrentValue() : nullptr;
    }

    // Puts a recorded value back without recording the change it causes.
    void restoreValue(tWatched* watched, const tValue* value)
    {
        mBusy = true;
        if (watched != nullptr && value != nullptr)
            tDerived::applyValue(watched, value);
        mBusy = false;
        storeCurrentValue();
    }

protected:
    cValueUndoableProducer(const char* undoName, const char* redoName)
        : mUndoName(new zebCore::cString(undoName))
        , mRedoName(new zebCore::cString(redoName))
    {
    }

    tWatched* getWatched() const { return mWatched.get(); }

    // Watches another object (null: none), `follow` moving the listening to it, then takes
    // its value as the last value.
    template <class tFollow>
    bool watch(tWatched* watched, tFollow follow)
    {
        if (watched != mWatched.get()) {
            zebTypes::tPointer<tWatched> old(mWatched);
            mWatched = watched;
            follow(old.get(), watched);
        }
        storeCurrentValue();
        return true;
    }

    // A finished change of the watched value becomes one undoable, sent to the listeners.
    void recordChange()
    {
        if (mBusy || !mWatched)
            return;
        // While a run of changes goes on, the value before the run stays the last value.
        if (derived().isAdjusting())
            return;
        if (mLastValue && derived().isCurrentValue(mLastValue.get()))
            return;
        auto* undoable = new typename tDerived::tUndoable(&derived(), mWatched.get(), mLastValue.get(),
                                                          mUndoName.get(), mRedoName.get());
        attachTrackedFlag(undoable);
        fireUndoableEvent(undoable);
        storeCurrentValue();
    }

private:
    tDerived& derived() { return static_cast<tDerived&>(*this); }
    const tDerived& derived() const { return static_cast<const tDerived&>(*this); }

    zebTypes::tPointer<tWatched> mWatched;
    zebTypes::tPointer<tValue> mLastValue;
    zebTypes::tPointer<zebCore::cString> mUndoName;
    zebTypes::tPointer<zebCore::cString> mRedoName;
    bool mBusy = false;
};

// The value producers that hear their watched object, and an optional adjusting flag, as
// property changes (numbers, tuples).
template <class tDerived, class tWatched, class tValue>
class cObservingValueUndoableProducer : public cValueUndoableProducer<tDerived, tWatched, tValue>,
                                        public zebCore::cPropertyChangeListener
{
public:
    // Each concrete producer names its own class record.
    const zebCore::cClass* getClass() const override = 0;

    zebCore::cBoolean* getAdjusting() const { return mAdjusting.get(); }

    // A change of the flag itself runs the check, so a run ends when it turns false.
    bool setAdjusting(zebCore::cBoolean* flag)
    {
        return zebCore::cEventProducer::setObservedObjectProperty(nullptr, nullptr, mAdjusting, flag, this, nullptr,
                                                                   nullptr);
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override { this->recordChange(); }

    bool isAdjusting() const { return mAdjusting && mAdjusting->get(); }

protected:
    // The initial flag, when given, is held but not listened to.
    cObservingValueUndoableProducer(const char* undoName, const char* redoName, zebCore::cBoolean* adjusting)
        : cValueUndoableProducer<tDerived, tWatched, tValue>(undoName, redoName)
        , mAdjusting(adjusting)
    {
    }

    bool watchObserved(tWatched* watched)
    {
        return this->watch(watched, [this](tWatched* old, tWatched* now) {
            if (old != nullptr)
                old->removePropertyChangeListener(this);
            if (now != nullptr)
                now->addPropertyChangeListener(this);
        });
    }

private:
    zebTypes::tPointer<zebCore::cBoolean> mAdjusting;
};

// The shared part of the undoables of value producers: the value after the change (copied
// when the undoable is made), the value before it (the producer's last value), the watched
// object, the producer and the names it had then. Undo and redo put one value back through
// the producer, then exchange the tracked flag.
template <class tProducer, class tWatched, class tValue>
class cValueUndoable : public cUndoable
{
public:
    cValueUndoable(tProducer* producer, tWatched* watched, tValue* oldValue, zebCore::cString* undoName,
                   zebCore::cString* redoName)
        : cUndoable(producer)
        , mNewValue(producer->copyCurrentValue())
        , mOldValue(oldValue)
        , mWatched(watched)
        , mProducer(producer)
        , mRedoName(redoName)
        , mUndoName(undoName)
    {
    }

    bool isSignificant() const override { return true; }
    zebCore::cString* getRedoPresentationName() const override { return copyPresentationName(mRedoName.get()); }
    zebCore::cString* getUndoPresentationName() const override { return copyPresentationName(mUndoName.get()); }
    void redo() override
    {
        mProducer->restoreValue(mWatched.get(), mNewValue.get());
        cUndoable::redo();
    }
    void undo() override
    {
        mProducer->restoreValue(mWatched.get(), mOldValue.get());
        cUndoable::undo();
    }
    int getSize() const override { return cUndoable::getSize() + 20; }

    tValue* getNewValue() const { return mNewValue.get(); }
    tValue* getOldValue() const { return mOldValue.get(); }

private:
    zebTypes::tPointer<tValue> mNewValue;
    zebTypes::tPointer<tValue> mOldValue;
    zebTypes::tPointer<tWatched> mWatched;
    zebTypes::tPointer<tProducer> mProducer;
    zebTypes::tPointer<zebCore::cString> mRedoName;
    zebTypes::tPointer<zebCore::cString> mUndoName;
};

} // namespace zebUtilities
