#pragma once

#include "Platform/Kit/KitControl.h"
#include "UI/Component/cActionEventProducer.h"

namespace zebUI {

class cToggleButton;

// The target of every toggle button's kit button: it writes the button's new state into the
// model before the click fires the model's action. With auto toggle on, the model's state is
// set from the button; a refused change puts the button back and fires nothing. With auto toggle
// off, the button goes back to the model's state and the action is fired, so that its listeners
// decide.
class cMacToggleButtonActionTarget : public cMacActionEventProducerTarget, public zebPlatform::KitTarget
{
public:
    explicit cMacToggleButtonActionTarget(cToggleButton* button);
    void actionPerformed(zebPlatform::KitControl& sender) override;

private:
    cToggleButton* mToggleButton;
};

} // namespace zebUI
