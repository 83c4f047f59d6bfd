#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cComponent.h"
#include "UI/Layout/cOrientationType.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebUI {

// A ribbed wheel seen edge-on: dragging along it steps an integer range model's value,
// wrapping from one end to the other. The range may be shared with other controls; the
// rotation amount is a plain number for its users.
class cThumbWheel : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cThumbWheel)
    using tRange = zebUtilities::cBoundedRangeModel<int>;
    static const zebCore::cProperty* RANGE_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;
    static const zebCore::cProperty* ROTATION_AMOUNT_PROPERTY;

    // A new range that does not snap, horizontal, rotation amount 0.
    cThumbWheel();
    ~cThumbWheel() override;

    tRange* getRange() const { return mRange.get(); }
    const cOrientationType* getOrientation() const { return mOrientation.get(); }
    zebCore::cNumber<int>* getRotationAmount() const { return mRotationAmount.get(); }
    // Each refuses null.
    bool setRange(tRange* range);
    bool setOrientation(const cOrientationType* orientation);
    bool setRotationAmount(zebCore::cNumber<int>* amount);

    // The range and rotation amount are object properties; the orientation a const one.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

private:
    zebTypes::tPointer<tRange> mRange;
    zebTypes::tPointer<const cOrientationType> mOrientation;
    zebTypes::tPointer<zebCore::cNumber<int>> mRotationAmount;
};

} // namespace zebUI
