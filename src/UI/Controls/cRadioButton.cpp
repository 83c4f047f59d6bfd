/*
 * Gives a toggle button a radio button's peer; the shorter constructors pass defaults to the
 * longest, which alone makes the peer.
 */
#include "UI/Controls/cRadioButton.h"

#include "UI/Controls/cNativeRadioButton.h"

namespace zebUI {

cRadioButton::cRadioButton()
    : cRadioButton(zebCore::cStringBase(), false)
{
}

cRadioButton::cRadioButton(const zebCore::cStringBase& text)
    : cRadioButton(text, false)
{
}

// cButton can be named here only as a virtual base, which the most derived class must construct
// itself.
cRadioButton::cRadioButton(const zebCore::cStringBase& text, const bool& state)
    : cButton(false)
    , cToggleButton(text, state, false)
{
    setNativeComponent(new cNativeRadioButton(this));
}

cRadioButton::~cRadioButton() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cRadioButton, ZEB_NO_FACTORY, zebUI::cComponent)
