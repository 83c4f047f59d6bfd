#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Controls/cToggleButton.h"

namespace zebUI {

// A check box: a toggle button shown as a box with a check mark beside its title.
class cCheckBox : public cToggleButton
{
public:
    ZEB_DECLARE_CLASS(cCheckBox)

    cCheckBox();
    explicit cCheckBox(const zebCore::cStringBase& text);
    cCheckBox(const zebCore::cStringBase& text, const bool& state);
    ~cCheckBox() override;
};

} // namespace zebUI
