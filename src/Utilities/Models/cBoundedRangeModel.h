#pragma once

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
// Only the value and its adjusting flag are here so far; the bounds and the interval of a
// full range come with the widgets that need them.
template <class T>
class cBoundedRangeModel : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cBoundedRangeModel)
    static const zebCore::cProperty* VALUE_PROPERTY;
    static const zebCore::cProperty* VALUE_IS_ADJUSTING_PROPERTY;

    cBoundedRangeModel()
        : mValue(new zebCore::cNumber<T>(T(0)))
        , mValueIsAdjusting(new zebCore::cBoolean(false))
    {
    }
    cBoundedRangeModel(const cBoundedRangeModel&) = delete;
    cBoundedRangeModel& operator=(const cBoundedRangeModel&) = delete;
    ~cBoundedRangeModel() override = default;

    zebCore::cNumber<T>* getValue() const { return mValue.get(); }
    zebCore::cBoolean* getValueIsAdjusting() const { return mValueIsAdjusting.get(); }

    // Each refuses null; a different object replaces the held one with a property change.
    bool setValue(zebCore::cNumber<T>* value)
    {
        return setNonNullObjectProperty(this, VALUE_PROPERTY, mValue, value);
    }
    bool setValueIsAdjusting(zebCore::cBoolean* flag)
    {
        return setNonNullObjectProperty(this, VALUE_IS_ADJUSTING_PROPERTY, mValueIsAdjusting, flag);
    }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property == VALUE_PROPERTY)
            return mValue.get();
        if (property == VALUE_IS_ADJUSTING_PROPERTY)
            return mValueIsAdjusting.get();
        return zebCore::cEventProducer::getPropertyValue(property);
    }

    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        if (property == VALUE_PROPERTY)
            return setValue(dynamic_cast<zebCore::cNumber<T>*>(value));
        if (property == VALUE_IS_ADJUSTING_PROPERTY)
            return setValueIsAdjusting(dynamic_cast<zebCore::cBoolean*>(value));
        return zebCore::cEventProducer::setPropertyValue(property, value);
    }

private:
    zebTypes::tPointer<zebCore::cNumber<T>> mValue;
    zebTypes::tPointer<zebCore::cBoolean> mValueIsAdjusting;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cBoundedRangeModel<T>),
                          ZEB_FACTORY(zebUtilities::cBoundedRangeModel<T>), zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), VALUE_PROPERTY, "value",
                             zebCore::cNumber<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cBoundedRangeModel<T>), VALUE_IS_ADJUSTING_PROPERTY,
                             "value is adjusting", zebCore::cBoolean, nullptr, nullptr)
