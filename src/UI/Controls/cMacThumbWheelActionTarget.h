#pragma once

#include "Platform/Kit/KitControl.h"

namespace zebUI {

class cThumbWheel;

// A target for a continuous control that shows a thumb wheel's range value: it sets the value
// from the control (truncated) and shows back what the range kept.
class cMacThumbWheelActionTarget : public zebPlatform::KitTarget
{
public:
    explicit cMacThumbWheelActionTarget(cThumbWheel* wheel);
    void actionPerformed(zebPlatform::KitControl& sender) override;

private:
    cThumbWheel* mThumbWheel;
};

} // namespace zebUI
