/*
 * Keeps a button's toggle state and auto-toggle flag as two replaceable boolean objects. Typed
 * setters and the generic property calls meet in the same place: the generic ones compare the
 * property pointer, cast the value and call the typed setter, and pass other properties on to
 * cButton. No click is handled here.
 */
#include "UI/Controls/cToggleButton.h"

namespace zebUI {

// cButton is a virtual base, so its initializer here counts only when cToggleButton is the most
// derived class; a subclass must hand createPeer to cButton itself.
cToggleButton::cToggleButton(const bool& createPeer)
    : cButton(createPeer)
    , mAutoToggle(new zebCore::cBoolean(true))
    , mToggleState(new zebCore::cBoolean(false))
{
}

cToggleButton::cToggleButton(const zebCore::cStringBase& text, const bool& createPeer)
    : cToggleButton(text, false, createPeer)
{
}

cToggleButton::cToggleButton(const zebCore::cStringBase& text, const bool& state, const bool& createPeer)
    : cButton(createPeer)
    , mAutoToggle(new zebCore::cBoolean(true))
    , mToggleState(new zebCore::cBoolean(state))
{
    // The text is written into the string object the button already holds, so that object is not
    // replaced.
    getText()->set(text);
}

cToggleButton::~cToggleButton() = default;

bool cToggleButton::setAutoToggle(zebCore::cBoolean* autoToggle)
{
    return setNonNullObjectProperty(this, AUTO_TOGGLE_PROPERTY, mAutoToggle, autoToggle);
}

bool cToggleButton::setToggleState(zebCore::cBoolean* state)
{
    return setNonNullObjectProperty(this, TOGGLE_STATE_PROPERTY, mToggleState, state);
}

zebCore::cObject* cToggleButton::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == AUTO_TOGGLE_PROPERTY)
        return mAutoToggle.get();
    if (property == TOGGLE_STATE_PROPERTY)
        return mToggleState.get();
    return cButton::getPropertyValue(property);
}

bool cToggleButton::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type casts to null, which the setter refuses just as it refuses a null
    // value.
    if (property == AUTO_TOGGLE_PROPERTY)
        return setAutoToggle(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == TOGGLE_STATE_PROPERTY)
        return setToggleState(dynamic_cast<zebCore::cBoolean*>(value));
    return cButton::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToggleButton, ZEB_NO_FACTORY, zebUI::cButton)
ZEB_DEFINE_PROPERTY(zebUI::cToggleButton, AUTO_TOGGLE_PROPERTY, "auto toggle", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToggleButton, TOGGLE_STATE_PROPERTY, "toggle state", zebCore::cBoolean, nullptr, nullptr)
