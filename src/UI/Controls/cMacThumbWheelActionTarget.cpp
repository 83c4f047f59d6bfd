/*
 * Carries a control's value into the range of the wheel and then back, so the control shows the
 * number the range kept; without a wheel nothing happens.
 */
#include "UI/Controls/cMacThumbWheelActionTarget.h"

#include "Core/Values/cNumber.h"
#include "UI/Controls/cThumbWheel.h"

namespace zebUI {

cMacThumbWheelActionTarget::cMacThumbWheelActionTarget(cThumbWheel* wheel)
    : mThumbWheel(wheel)
{
}

void cMacThumbWheelActionTarget::actionPerformed(zebPlatform::KitControl& sender)
{
    if (mThumbWheel == nullptr)
        return;
    zebCore::cNumber<int>* value = mThumbWheel->getRange()->getValue();
    value->set(zebCore::numberCast<int>(sender.doubleValue()));
    sender.setDoubleValue(value->get());
}

} // namespace zebUI
