#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Controls/cButton.h"

namespace zebUI {

// A button with two states: the toggle state, and whether a click flips it by itself (auto
// toggle) or leaves that to the action's listeners. The base of check boxes, radio buttons and
// image toggle buttons, which bring their own peers; the button part is shared (virtual).
class cToggleButton : public virtual cButton
{
public:
    ZEB_DECLARE_CLASS(cToggleButton)
    static const zebCore::cProperty* AUTO_TOGGLE_PROPERTY;
    static const zebCore::cProperty* TOGGLE_STATE_PROPERTY;

    // Auto toggle on, state off; the push-button peer only when asked for.
    explicit cToggleButton(const bool& createPeer);
    // The button's text string takes the text.
    cToggleButton(const zebCore::cStringBase& text, const bool& createPeer);
    cToggleButton(const zebCore::cStringBase& text, const bool& state, const bool& createPeer);
    ~cToggleButton() override;

    zebCore::cBoolean* getAutoToggle() const { return mAutoToggle.get(); }
    zebCore::cBoolean* getToggleState() const { return mToggleState.get(); }
    // Each refuses null; a click changes the held state's value instead.
    bool setAutoToggle(zebCore::cBoolean* autoToggle);
    bool setToggleState(zebCore::cBoolean* state);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mAutoToggle;
    zebTypes::tPointer<zebCore::cBoolean> mToggleState;
};

} // namespace zebUI
