#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Controls/cButton.h"

namespace zebUI {

// A small borderless button without text showing the stop symbol, which cancels a running
// task beside a progress display: as drawn (dark) or with its colours inverted (light). A click
// fires its action as a push button's does.
class cStopProgressButton : public cButton
{
public:
    ZEB_DECLARE_CLASS(cStopProgressButton)

    explicit cStopProgressButton(const bool& light);
    ~cStopProgressButton() override;
};

} // namespace zebUI
