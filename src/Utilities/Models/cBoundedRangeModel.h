#pragma once

#include <cmath>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// An observable range value: the value number and the value-is-adjusting flag, each an
// object of its own that the model hands out, so that others can share and set it. The
// setters replace the held object and report the replacement.
//
// The bounds and the interval are numbers of their own too; the valid values are minimum,
// minimum + interval, ... up to maximum, and indexOfValue / valueAtIndex step through them.
// A value set on the model (setAdjustedValue, setStepIndex) is kept within [minimum,
// maximum] and, when the model snaps, rounded to the nearest step of the interval from the
// minimum before it goes into the value number; a value written into the number directly is
// taken as it is. An interval of 0 or less counts as 1 wherever it divides.
template <class T>
class cBoundedRangeModel : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cBoundedRangeModel)
    static const zebCore::cProperty* VALUE_PROPERTY;
    static const zebCore::cProperty* VALUE_IS_ADJUSTING_PROPERTY;
    static const zebCore::cProperty* MINIMUM_PROPERTY;
    static const zebCore::cProperty* MAXIMUM_PROPERTY;
    static const zebCore::cProperty* INTERVAL_PROPERTY;

    cBoundedRangeModel()
        : cBoundedRangeModel(false)
    {
    }

    // Minimum 0, maximum 1, value 0, interval 1, not adjusting; the flag says whether values
    // set through the model snap to multiples of the interval.
    explicit cBoundedRangeModel(const bool& snapToInterval)
        : mValue(new zebCore::cNumber<T>(T(0)))
        , mValueIsAdjusting(new zebCore::cBoolean(false))
        , mMinimum(new zebCore::cNumber<T>(T(0)))
        , mMaximum(new zebCore::cNumber<T>(T(1)))
        , mInterval(new zebCore::cNumber<T>(T(1)))
        , mSnapToInterval(snapToInterval)
    {
    }
    cBoundedRangeModel(const cBoundedRangeModel&) = delete;
    cBoundedRangeModel& operator=(const cBoundedRangeModel&) = delete;
    ~cBoundedRangeModel() override = default;

    zebCore::cNumber<T>* getValue() const { return mValue.get(); }
    zebCore::cBoolean* getValueIsAdjusting() const { return mValueIsAdjusting.get(); }
    zebCore::cNumber<T>* getMinimum() const { return mMinimum.get(); }
    zebCore::cNumber<T>* getMaximum() const { return mMaximum.get(); }
    zebCore::cNumber<T>* getInterval() const { return mInterval.get(); }
    bool getSnapToInterval() const { return mSnapToInterval; }

    // The number of valid values: (maximum - minimum) / interval + 1, at least 1.
    virtual int getValueCount() const
    {
        const T step = intervalOrOne();
        const T span = mMaximum->get() - mMinimum->get();
        return span > T(0) ? static_cast<int>(span / step) + 1 : 1;
    }

    // The index of a value among the valid values, the value clamped to the range first (a
    // value between two valid values counts as the lower one).
    virtual int indexOfValue(const T& value) const
    {
        const T low = mMinimum->get();
        const T high = mMaximum->get();
        const T clamped = value < low ? low : (value > high ? high : value);
        const int index = static_cast<int>((clamped - low) / intervalOrOne());
        return index < getValueCount() - 1 ? index : getValueCount() - 1;
    }

    // The valid value at an index, the index clamped to the count of valid values.
    virtual T valueAtIndex(const int& index) const
    {
        const int last = getValueCount() - 1;
        const int i = index < 0 ? 0 : (index > last ? last : index);
        return static_cast<T>(mMinimum->get() + static_cast<T>(i) * intervalOrOne());
    }

    // The steps of a widget that turns the range: (maximum - minimum + 1) / interval.
    int getStepCount() const
    {
        return static_cast<int>((mMaximum->get() - mMinimum->get() + T(1)) / intervalOrOne());
    }
    // The step of the value, clamped to the range: (value - minimum) / interval.
    int getStepIndex() const
    {
        return static_cast<int>((clamped(mValue->get()) - mMinimum->get()) / intervalOrOne());
    }
    // Sets the value of a step (the index kept within 0 and the step count) as setAdjustedValue
    // does; the step count itself lies past the maximum and gives the maximum.
    bool setStepIndex(const int& index)
    {
        const int count = getStepCount();
        const int i = index < 0 ? 0 : (index > count ? count : index);
        return setAdjustedValue(static_cast<T>(static_cast<T>(i) * intervalOrOne() + mMinimum->get()));
    }
    // Sets the value number (its own set, so listeners may refuse) to the value as the model
    // keeps it; false when the number refused it.
    bool setAdjustedValue(const T& value) { return mValue->set(adjust(value)); }
    // A value as the model keeps it: within the bounds and, when the model snaps, on a step.
    T adjust(const T& value) const
    {
        T v = clamped(value);
        if (mSnapToInterval) {
            const T step = intervalOrOne();
            const double steps = std::round(static_cast<double>(v - mMinimum->get()) / static_cast<double>(step));
            v = static_cast<T>(mMinimum->get() + static_cast<T>(steps) * step);
            // The last step below a maximum that lies between steps.
            if (v > mMaximum->get())
                v = static_cast<T>(v - step);
            v = clamped(v);
        }
        return v;
    }

    // Each refuses null; a different object replaces the held one with a property change, so
    // that two models (or a model and an option) can share one number. Nothing is corrected.
    bool setValue(zebCore::cNumber<T>* value)
    {
        return setNonNullObjectProperty(this, VALUE_PROPERTY, mValue, value);
    }
    bool setValueIsAdjusting(zebCore::cBoolean* flag)
    {
        return setNonNullObjectProperty(this, VALUE_IS_ADJUSTING_PROPERTY, mValueIsAdjusting, flag);
    }
    bool setMinimum(zebCore::cNumber<T>* minimum)
    {
        return setNonNullObjectProperty(this, MINIMUM_PROPERTY, mMinimum, minimum);
    }
    bool setMaximum(zebCore::cNumber<T>* maximum)
    {
        return setNonNullObjectProperty(this, MAXIMUM_PROPERTY, mMaximum, maximum);
    }
    bool setInterval(zebCore::cNumber<T>* interval)
    {
        return setNonNullObjectProperty(this, INTERVAL_PROPERTY, mInterval, interval);
    }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == VALUE_PROPERTY)
            return mValue.get();
        if (property == VALUE_IS_ADJUSTING_PROPERTY)
            return mValueIsAdjusting.get();
        if (property == MINIMUM_PROPERTY)
            return mMinimum.get();
        if (property == MAXIMUM_PROPERTY)
            return mMaximum.get();
        if (property == INTERVAL_PROPERTY)
            return mInterval.get();
        return zebCore::cEventProducer::getPropertyValue(property);
    }

    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        if (property == VALUE_PROPERTY)
            return setValue(dynamic_cast<zebCore::cNumber<T>*>(value));
        if (property == VALUE_IS_ADJUSTING_PROPERTY)
            return setValueIsAdjusting(dynamic_cast<zebCore::cBoolean*>(value));
        if (property == MINIMUM_PROPERTY)
            return setMinimum(dynamic_cast<zebCore::cNumber<T>*>(value));
        if (property == MAXIMUM_PROPERTY)
            return setMaximum(dynamic_cast<zebCore::cNumber<T>*>(value));
        if (property == INTERVAL_PROPERTY)
            return setInterval(dynamic_cast<zebCore::cNumber<T>*>(value));
        return zebCore::cEventProducer::setPropertyValue(property, value);
    }

private:
    T intervalOrOne() const { return mInterval->get() > T(0) ? mInterval->get() : T(1); }
    T clamped(const T& value) const
    {
        const T low = mMinimum->get();
        const T high = mMaximum->get();
        return value < low ? low : (value > high ? high : value);
    }

    zebTypes::tPointer<zebCore::cNumber<T>> mValue;
    zebTypes::tPointer<zebCore::cBoolean> mValueIsAdjusting;
    zebTypes::tPointer<zebCore::cNumber<T>> mMinimum;
    zebTypes::tPointer<zebCore::cNumber<T>> mMaximum;
    zebTypes::tPointer<zebCore::cNumber<T>> mInterval;
    bool mSnapToInterval;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBoundedRangeModel<T>),
                          ZEB_FACTORY(zebUtilities::cBoundedRangeModel<T>), zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), VALUE_PROPERTY, "value",
                             zebCore::cNumber<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), VALUE_IS_ADJUSTING_PROPERTY,
                             "value is adjusting", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), MINIMUM_PROPERTY, "minimum",
                             zebCore::cNumber<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), MAXIMUM_PROPERTY, "maximum",
                             zebCore::cNumber<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), INTERVAL_PROPERTY, "interval",
                             zebCore::cNumber<T>, nullptr, nullptr)
