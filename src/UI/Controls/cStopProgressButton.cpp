#include "UI/Controls/cStopProgressButton.h"

#include "UI/Controls/cNativeStopProgressButton.h"

namespace zebUI {

cStopProgressButton::cStopProgressButton(const bool& light)
    : cButton(false)
{
    setNativeComponent(new cNativeStopProgressButton(this, light));
}

cStopProgressButton::~cStopProgressButton() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cStopProgressButton, ZEB_NO_FACTORY, zebUI::cButton)
