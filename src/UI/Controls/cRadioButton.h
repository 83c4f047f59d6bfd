#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Controls/cToggleButton.h"

namespace zebUI {

// A radio button: a toggle button shown as a round mark beside its title. Buttons are not grouped:
// whoever holds several sets the others off.
class cRadioButton : public cToggleButton
{
public:
    ZEB_DECLARE_CLASS(cRadioButton)

    cRadioButton();
    explicit cRadioButton(const zebCore::cStringBase& text);
    cRadioButton(const zebCore::cStringBase& text, const bool& state);
    ~cRadioButton() override;
};

} // namespace zebUI
