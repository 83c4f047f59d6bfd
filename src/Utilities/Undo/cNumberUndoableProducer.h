#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Undo/cValueUndoableProducer.h"

namespace zebUtilities {

template <class T> class cNumberUndoableProducer;

// A recorded change of a number's value.
template <class T>
class cNumberUndoable : public cValueUndoable<cNumberUndoableProducer<T>, zebCore::cNumber<T>, zebCore::cNumber<T>>
{
    using tBase = cValueUndoable<cNumberUndoableProducer<T>, zebCore::cNumber<T>, zebCore::cNumber<T>>;

public:
    ZEB_DECLARE_CLASS(cNumberUndoable)

    using tBase::tBase;

    bool isScalarChange() const override { return true; }
};

// Watches the value of one number and records each finished change. With an adjusting flag
// set, changes made while the flag is true become one change, recorded when it turns false.
template <class T>
class cNumberUndoableProducer
    : public cObservingValueUndoableProducer<cNumberUndoableProducer<T>, zebCore::cNumber<T>, zebCore::cNumber<T>>
{
    using tBase =
        cObservingValueUndoableProducer<cNumberUndoableProducer<T>, zebCore::cNumber<T>, zebCore::cNumber<T>>;

public:
    ZEB_DECLARE_CLASS(cNumberUndoableProducer)
    using tUndoable = cNumberUndoable<T>;

    cNumberUndoableProducer()
        : tBase("Undo Number Changed", "Redo Number Changed", nullptr)
    {
    }

    zebCore::cNumber<T>* getNumber() const { return this->getWatched(); }
    // Watches the number (null: nothing) and takes its value as the last value.
    bool setNumber(zebCore::cNumber<T>* number) { return this->watchObserved(number); }

    bool isCurrentValue(const zebCore::cNumber<T>* value) const { return value->equalsObject(getNumber()); }
    zebCore::cNumber<T>* copyCurrentValue() const { return copyNumber(getNumber()); }
    static void applyValue(zebCore::cNumber<T>* number, const zebCore::cNumber<T>* value) { number->set(value->get()); }
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cNumberUndoable<T>), ZEB_NO_FACTORY,
                          zebUtilities::cUndoable)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cNumberUndoableProducer<T>), ZEB_NO_FACTORY,
                          zebUtilities::cUndoableEventProducer, zebCore::cPropertyChangeListener)
