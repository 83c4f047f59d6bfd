#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Controls/cNativeCheckBox.h"

namespace zebUI {

class cToggleButton;

// The peer of a radio button: a check box's peer with a radio-type kit button, always 22 high.
class cNativeRadioButton : public cNativeCheckBox
{
public:
    ZEB_DECLARE_CLASS(cNativeRadioButton)

    explicit cNativeRadioButton(cToggleButton* button);
    ~cNativeRadioButton() override;

protected:
    int fittedHeight(double cellHeight) const override;
};

} // namespace zebUI
