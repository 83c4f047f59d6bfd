/*
 * Turns a slider's actions into one adjustment of its range model. The first action sets the
 * adjusting flag and schedules the closing step, later ones just update the value, and
 * actionCompleted clears the flag after tracking.
 */
#include "UI/Controls/cMacSliderActionTarget.h"

#include "UI/Controls/cSlider.h"

namespace zebUI {

cMacSliderActionTarget::cMacSliderActionTarget(cSlider* slider)
    : mSlider(slider)
{
}

void cMacSliderActionTarget::actionPerformed(zebPlatform::KitControl& sender)
{
    cSlider::tRange* range = mSlider != nullptr ? mSlider->getRange() : nullptr;
    if (range == nullptr)
        return;
    bool started = false;
    if (range->getValueIsAdjusting()->get()) {
        // Once a value was turned back, further actions of this adjustment are dropped.
        if (mIgnoreEvents)
            return;
    } else {
        range->getValueIsAdjusting()->set(true);
        mIgnoreEvents = false;
        started = true;
    }
    const int wanted = sender.intValue();
    range->setAdjustedValue(wanted);
    const int kept = range->getValue()->get();
    // If the slider asks for 80 and the model keeps 50, the slider is set to 50 and the adjustment
    // takes no more values.
    if (kept != wanted) {
        sender.setIntValue(kept);
        mIgnoreEvents = true;
    }
    // Only the action that opened the adjustment schedules its end, so a drag of many actions
    // closes once.
    if (!started)
        return;
    // Closed once the slider's tracking loop is over; neither side is kept alive for it.
    std::weak_ptr<cMacSliderActionTarget> self = weak_from_this();
    std::weak_ptr<zebPlatform::KitView> view = sender.shared_from_this();
    zebPlatform::KitControl::performAfterTracking([self, view] {
        auto target = self.lock();
        auto control = std::dynamic_pointer_cast<zebPlatform::KitControl>(view.lock());
        if (target && control)
            target->actionCompleted(*control);
    });
}

void cMacSliderActionTarget::actionCompleted(zebPlatform::KitControl&)
{
    cSlider::tRange* range = mSlider != nullptr ? mSlider->getRange() : nullptr;
    if (range == nullptr || !range->getValueIsAdjusting()->get())
        return;
    // Cleared before the flag, so that whoever reacts to the flag finds actions accepted again.
    mIgnoreEvents = false;
    range->getValueIsAdjusting()->set(false);
}

} // namespace zebUI
