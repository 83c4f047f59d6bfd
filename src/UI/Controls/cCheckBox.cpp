/*
 * Builds a toggle button with a check-box peer; the shorter constructors pass through the one
 * taking text and state.
 */
#include "UI/Controls/cCheckBox.h"

#include "UI/Controls/cNativeCheckBox.h"

namespace zebUI {

cCheckBox::cCheckBox()
    : cCheckBox(zebCore::cStringBase(), false)
{
}

cCheckBox::cCheckBox(const zebCore::cStringBase& text)
    : cCheckBox(text, false)
{
}

// As a virtual base, cButton is initialised here; false leaves the peer to this body.
cCheckBox::cCheckBox(const zebCore::cStringBase& text, const bool& state)
    : cButton(false)
    , cToggleButton(text, state, false)
{
    setNativeComponent(new cNativeCheckBox(this));
}

cCheckBox::~cCheckBox() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cCheckBox, ZEB_FACTORY(zebUI::cCheckBox), zebUI::cToggleButton)
