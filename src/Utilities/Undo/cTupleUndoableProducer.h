#pragma once

#include "Core/Objects/cClass.h"
#include "Math/Tuples/cTuple.h"
#include "Utilities/Undo/cValueUndoableProducer.h"

namespace zebMath {

template <class T> class cTupleUndoableProducer;

// A recorded change of a tuple's components; its values are tuples of the watched tuple's
// own class.
template <class T>
class cTupleUndoable
    : public zebUtilities::cValueUndoable<cTupleUndoableProducer<T>, cTuple<T>, cTuple<T>>
{
    using tBase = zebUtilities::cValueUndoable<cTupleUndoableProducer<T>, cTuple<T>, cTuple<T>>;

public:
    ZEB_DECLARE_CLASS(cTupleUndoable)

    using tBase::tBase;

    bool isScalarChange() const override { return false; }
};

// Watches the components of one tuple and records each finished change. Changes made while
// the adjusting flag is true (a live rotation) are recorded once, when the flag turns false.
template <class T>
class cTupleUndoableProducer
    : public zebUtilities::cObservingValueUndoableProducer<cTupleUndoableProducer<T>, cTuple<T>, cTuple<T>>
{
    using tBase = zebUtilities::cObservingValueUndoableProducer<cTupleUndoableProducer<T>, cTuple<T>, cTuple<T>>;

public:
    ZEB_DECLARE_CLASS(cTupleUndoableProducer)
    using tUndoable = cTupleUndoable<T>;

    cTupleUndoableProducer()
        : tBase("Undo Tuple Changed", "Redo Tuple Changed", new zebCore::cBoolean(false))
    {
    }

    cTuple<T>* getTuple() const { return this->getWatched(); }
    // Watches the tuple (null: nothing) and takes its components as the last value.
    bool setTuple(cTuple<T>* tuple) { return this->watchObserved(tuple); }

    bool isCurrentValue(const cTuple<T>* value) const { return value->equalsTuple(getTuple()); }
    cTuple<T>* copyCurrentValue() const
    {
        const cTuple<T>* tuple = getTuple();
        if (tuple == nullptr)
            return nullptr;
        cTuple<T>* copy = zebUtilities::createInstanceLike(tuple);
        if (copy == nullptr || copy->getSize() != tuple->getSize())
            copy = createPlainTuple<T>(tuple->getSize());
        copy->assign(tuple);
        return copy;
    }
    static void applyValue(cTuple<T>* tuple, const cTuple<T>* value) { tuple->assign(value); }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTupleUndoable<T>), ZEB_NO_FACTORY, zebUtilities::cUndoable)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTupleUndoableProducer<T>),
                          ZEB_FACTORY(zebMath::cTupleUndoableProducer<T>), zebUtilities::cUndoableEventProducer,
                          zebCore::cPropertyChangeListener)
