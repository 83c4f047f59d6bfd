#pragma once

#include <memory>

#include "Platform/Kit/KitControl.h"

namespace zebUI {

class cSlider;

// The target of a slider's kit slider: each action sets the range model's value from the
// slider, inside a value-is-adjusting bracket that opens with the first action and closes
// once the pointer is released. A value the model turns back is written to the slider, and
// the rest of that adjustment is ignored.
class cMacSliderActionTarget : public zebPlatform::KitTarget,
                               public std::enable_shared_from_this<cMacSliderActionTarget>
{
public:
    explicit cMacSliderActionTarget(cSlider* slider);

    void actionPerformed(zebPlatform::KitControl& sender) override;
    // Closes the adjustment: clears the flag and starts taking actions again.
    void actionCompleted(zebPlatform::KitControl& sender);

    bool isIgnoringEvents() const { return mIgnoreEvents; }
    // The model is going away: later actions change nothing.
    void forgetSlider() { mSlider = nullptr; }

private:
    cSlider* mSlider;
    bool mIgnoreEvents = false;
};

} // namespace zebUI
