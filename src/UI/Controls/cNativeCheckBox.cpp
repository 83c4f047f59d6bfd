/*
 * Adapts the push-button peer to a check box that mirrors a toggle state. It reuses createButton
 * for the common properties, then adds the state, swaps in the toggle target and fits the view
 * last. State flows both ways: clicks reach the model through the target, and model changes reach
 * the view through toggleStateChanged.
 */
#include "UI/Controls/cNativeCheckBox.h"

#include <cmath>

#include "UI/Controls/cMacToggleButtonActionTarget.h"
#include "UI/Controls/cNativeSizes.h"
#include "UI/Controls/cToggleButton.h"

namespace zebUI {

cNativeCheckBox::cNativeCheckBox(cToggleButton* button)
    : cNativeButton(button)
{
    // createButton reads the type, so it has to be set before a view is made.
    setButtonType(zebPlatform::KitButtonType::SWITCH);
    setToggleButton(button);
    setToggleStateListenerEnabled(true);
}

cNativeCheckBox::~cNativeCheckBox()
{
    dropTarget();
}

std::shared_ptr<zebPlatform::KitView> cNativeCheckBox::createNativeView()
{
    std::shared_ptr<zebPlatform::KitButton> view = createButton(false);
    cToggleButton* model = getToggleButton();
    if (model != nullptr) {
        view->setState(model->getToggleState()->get() ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF);
        // This replaces the target set by createButton, since a click must update the toggle state
        // before the action is fired.
        view->setTarget(std::make_shared<cMacToggleButtonActionTarget>(model));
        view->setAction(&zebPlatform::KitTarget::actionPerformed);
    }
    sizeToFit(view.get());
    return view;
}

zebPlatform::KitRect cNativeCheckBox::modelBoundsToFrame() const
{
    // Bypasses the bezel growth that the push button adds, so the frame is the plain model
    // rectangle.
    return cNativeComponent::modelBoundsToFrame();
}

int cNativeCheckBox::fittedHeight(double cellHeight) const
{
    return static_cast<int>(std::trunc(cellHeight));
}

void cNativeCheckBox::sizeToFit(zebPlatform::KitButton* button)
{
    cToggleButton* model = getToggleButton();
    if (button == nullptr || model == nullptr)
        return;
    button->sizeToFit();
    const zebPlatform::KitSize cell = button->cell()->cellSize();
    const int width = static_cast<int>(std::trunc(cell.width));
    const int height = fittedHeight(cell.height);
    // The limits first, so that the preferred size is not held to the old ones.
    cNativeSizes::set(getNativeMinimumSize(), width, height);
    cNativeSizes::setHeight(getNativeMaximumSize(), height);
    cNativeSizes::set(model->getBounds()->getPreferredSize(), width, height);
}

void cNativeCheckBox::toggleStateChanged(zebCore::cPropertyChangeEvent*)
{
    cToggleButton* model = getToggleButton();
    if (auto* view = getButtonView(); view != nullptr && model != nullptr)
        view->setState(model->getToggleState()->get() ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeCheckBox, ZEB_NO_FACTORY, zebUI::cNativeButton, zebUI::cToggleButtonListener)
