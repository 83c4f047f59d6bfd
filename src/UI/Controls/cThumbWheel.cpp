#include "UI/Controls/cThumbWheel.h"

#include "UI/Controls/cNativeThumbWheel.h"

namespace zebUI {

cThumbWheel::cThumbWheel()
    : cComponent(false)
    , mRange(new tRange(false))
    , mOrientation(cOrientationType::HORIZONTAL.get())
    , mRotationAmount(new zebCore::cNumber<int>(0))
{
    setNativeComponent(new cNativeThumbWheel(this));
}

cThumbWheel::~cThumbWheel() = default;

bool cThumbWheel::setRange(tRange* range)
{
    return setNonNullObjectProperty(this, RANGE_PROPERTY, mRange, range);
}

bool cThumbWheel::setOrientation(const cOrientationType* orientation)
{
    return setNonNullObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation);
}

bool cThumbWheel::setRotationAmount(zebCore::cNumber<int>* amount)
{
    return setNonNullObjectProperty(this, ROTATION_AMOUNT_PROPERTY, mRotationAmount, amount);
}

zebCore::cObject* cThumbWheel::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == RANGE_PROPERTY)
        return mRange.get();
    if (property == ROTATION_AMOUNT_PROPERTY)
        return mRotationAmount.get();
    return cComponent::getPropertyValue(property);
}

bool cThumbWheel::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == RANGE_PROPERTY)
        return setRange(dynamic_cast<tRange*>(value));
    if (property == ROTATION_AMOUNT_PROPERTY)
        return setRotationAmount(dynamic_cast<zebCore::cNumber<int>*>(value));
    return cComponent::setPropertyValue(property, value);
}

const zebCore::cObject* cThumbWheel::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == ORIENTATION_PROPERTY)
        return mOrientation.get();
    return cComponent::getConstPropertyValue(property);
}

bool cThumbWheel::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property == ORIENTATION_PROPERTY)
        return setOrientation(dynamic_cast<const cOrientationType*>(value));
    return cComponent::setConstPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cThumbWheel, ZEB_FACTORY(zebUI::cThumbWheel), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cThumbWheel, RANGE_PROPERTY, "range", zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cThumbWheel, ORIENTATION_PROPERTY, "orientation", zebUI::cOrientationType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cThumbWheel, ROTATION_AMOUNT_PROPERTY, "rotation amount", zebCore::cNumber<int>, nullptr,
                    nullptr)
