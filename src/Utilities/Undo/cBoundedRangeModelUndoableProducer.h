#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"
#include "Utilities/Undo/cValueUndoableProducer.h"

namespace zebUtilities {

template <class T> class cBoundedRangeModelUndoableProducer;

// A recorded change of a bounded range model's value.
template <class T>
class cBoundedRangeModelUndoable
    : public cValueUndoable<cBoundedRangeModelUndoableProducer<T>, cBoundedRangeModel<T>, zebCore::cNumber<T>>
{
    using tBase = cValueUndoable<cBoundedRangeModelUndoableProducer<T>, cBoundedRangeModel<T>, zebCore::cNumber<T>>;

public:
    ZEB_DECLARE_CLASS(cBoundedRangeModelUndoable)

    using tBase::tBase;

    bool isScalarChange() const override { return true; }
};

// Watches the value of one bounded range model and records each finished change; a drag
// (changes while the model's value-is-adjusting flag is true) is recorded once, from the value
// before it to the value when the flag turns false. Only the value is recorded, although the
// default names speak of bounds.
template <class T>
class cBoundedRangeModelUndoableProducer
    : public cValueUndoableProducer<cBoundedRangeModelUndoableProducer<T>, cBoundedRangeModel<T>, zebCore::cNumber<T>>,
      public cBoundedRangeModelListener<T>
{
    using tBase =
        cValueUndoableProducer<cBoundedRangeModelUndoableProducer<T>, cBoundedRangeModel<T>, zebCore::cNumber<T>>;

public:
    ZEB_DECLARE_CLASS(cBoundedRangeModelUndoableProducer)
    using tUndoable = cBoundedRangeModelUndoable<T>;

    cBoundedRangeModelUndoableProducer()
        : tBase("Undo Bounds Changed", "Redo Bounds Changed")
    {
        this->setListeningToValue(true);
        this->setListeningToValueIsAdjusting(true);
    }

    // Watches the model (null: nothing) and takes its value as the last value.
    bool setBoundedRangeModel(cBoundedRangeModel<T>* model)
    {
        return this->watch(model,
                           [this](auto*, auto* now) { cBoundedRangeModelListener<T>::setBoundedRangeModel(now); });
    }

    void valueChanged(zebCore::cPropertyChangeEvent* event) override { this->recordChange(); }
    void valueIsAdjustingChanged(zebCore::cPropertyChangeEvent* event) override { valueChanged(nullptr); }

    bool isAdjusting() const
    {
        const zebCore::cBoolean* adjusting = this->getWatched()->getValueIsAdjusting();
        return adjusting != nullptr && adjusting->get();
    }
    bool isCurrentValue(const zebCore::cNumber<T>* value) const
    {
        return value->equalsObject(this->getWatched()->getValue());
    }
    zebCore::cNumber<T>* copyCurrentValue() const
    {
        return copyNumber(this->getWatched()->getValue());
    }
    static void applyValue(cBoundedRangeModel<T>* model, const zebCore::cNumber<T>* value)
    {
        if (zebCore::cNumber<T>* number = model->getValue())
            number->set(value->get());
    }
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBoundedRangeModelUndoable<T>), ZEB_NO_FACTORY,
                          zebUtilities::cUndoable)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBoundedRangeModelUndoableProducer<T>), ZEB_NO_FACTORY,
                          zebUtilities::cUndoableEventProducer, zebUtilities::cBoundedRangeModelListener<T>)
