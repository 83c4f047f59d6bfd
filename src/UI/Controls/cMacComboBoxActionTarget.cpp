/*
 * Carries a choice made in the pop-up button into the combo box's selection list and the resulting
 * index back to the button.
 */
#include "UI/Controls/cMacComboBoxActionTarget.h"

#include "Platform/Kit/KitPopUpButton.h"
#include "UI/Controls/cComboBox.h"

namespace zebUI {

cMacComboBoxActionTarget::cMacComboBoxActionTarget(cComboBox* comboBox)
    : mComboBox(comboBox)
{
}

void cMacComboBoxActionTarget::actionPerformed(zebPlatform::KitControl& sender)
{
    auto* button = dynamic_cast<zebPlatform::KitPopUpButton*>(&sender);
    if (button == nullptr || mComboBox == nullptr)
        return;
    // Holds the combo box, and with it the index, in case a reaction to the new index releases it.
    zebTypes::tPointer<cComboBox> keep(mComboBox);
    zebCore::cNumber<int>* index = mComboBox->getSelectionList()->getSelectedIndex();
    index->set(button->indexOfSelectedItem());
    // If 3 was chosen but the number still holds 1, the button returns to 1.
    button->selectItemAtIndex(index->get());
}

} // namespace zebUI
