/*
 * Brings a toggle button's view and model to the same state when the button is clicked, then hands
 * the action to the base target. A change the model does not keep ends early, so the base target
 * is not reached.
 */
#include "UI/Controls/cMacToggleButtonActionTarget.h"

#include "Platform/Kit/KitButton.h"
#include "UI/Controls/cToggleButton.h"

namespace zebUI {

namespace {

int stateOf(const cToggleButton* button)
{
    return button->getToggleState()->get() ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF;
}

} // namespace

cMacToggleButtonActionTarget::cMacToggleButtonActionTarget(cToggleButton* button)
    : cMacActionEventProducerTarget(static_cast<cActionEventProducer*>(button))
    , mToggleButton(button)
{
}

void cMacToggleButtonActionTarget::actionPerformed(zebPlatform::KitControl& sender)
{
    auto* view = dynamic_cast<zebPlatform::KitButton*>(&sender);
    if (mToggleButton == nullptr || view == nullptr)
        return;
    if (mToggleButton->getAutoToggle()->get()) {
        const bool on = view->state() == zebPlatform::KitCellState::ON;
        mToggleButton->getToggleState()->set(on);
        // Reading the state back reveals a refusal: view ON, model still off, so the view returns
        // to OFF.
        if (mToggleButton->getToggleState()->get() != on) {
            view->setState(stateOf(mToggleButton));
            return;
        }
    } else {
        view->setState(stateOf(mToggleButton));
    }
    cMacActionEventProducerTarget::actionPerformed(&sender);
}

} // namespace zebUI
