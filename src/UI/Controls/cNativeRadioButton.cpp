/*
 * Turns the check box peer into a radio button by switching the button type once the base is built
 * and by answering one fixed height, whatever the cell measures.
 */
#include "UI/Controls/cNativeRadioButton.h"

#include "Platform/Kit/KitMetrics.h"

namespace zebUI {

cNativeRadioButton::cNativeRadioButton(cToggleButton* button)
    : cNativeCheckBox(button)
{
    setButtonType(zebPlatform::KitButtonType::RADIO);
}

cNativeRadioButton::~cNativeRadioButton() = default;

int cNativeRadioButton::fittedHeight(double) const
{
    return static_cast<int>(zebPlatform::KitMetrics::SINGLE_LINE_HEIGHT);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeRadioButton, ZEB_NO_FACTORY, zebUI::cNativeButton, zebUI::cToggleButtonListener)
