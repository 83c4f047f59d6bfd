#pragma once

#include "Platform/Kit/KitControl.h"

namespace zebUI {

class cComboBox;

// The target of a combo box's pop-up button: the chosen index goes into the selected-index
// number of the combo box's selection list, and the button then shows the index the number
// holds, so that a refused choice springs back. It holds its model without counting it.
class cMacComboBoxActionTarget : public zebPlatform::KitTarget
{
public:
    explicit cMacComboBoxActionTarget(cComboBox* comboBox);
    cComboBox* getComboBox() const { return mComboBox; }
    void actionPerformed(zebPlatform::KitControl& sender) override;

private:
    cComboBox* mComboBox;
};

} // namespace zebUI
