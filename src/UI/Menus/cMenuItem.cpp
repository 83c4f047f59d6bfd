#include "UI/Menus/cMenuItem.h"

#include "UI/Menus/cNativeMenuItem.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUI {

namespace {

const cKeyType* keyNamed(const zebCore::cString& name)
{
    return cKeyType::forName(name);
}

} // namespace

cMenuItem::cMenuItem()
{
    initialize(nullptr, false, true, true);
}

cMenuItem::cMenuItem(sNoPeer)
{
    initialize(nullptr, false, true, false);
}

cMenuItem::cMenuItem(const zebCore::cString& text)
    : cMenuComponent(text)
{
    initialize(nullptr, false, false, true);
}

cMenuItem::cMenuItem(zebCore::cString* text)
    : cMenuComponent(text)
{
    initialize(nullptr, false, false, true);
}

cMenuItem::cMenuItem(const zebCore::cString& text, const cKeyType* key)
    : cMenuComponent(text)
{
    initialize(key, false, false, true);
}

cMenuItem::cMenuItem(zebCore::cString* text, const cKeyType* key)
    : cMenuComponent(text)
{
    initialize(key, false, false, true);
}

cMenuItem::cMenuItem(const zebCore::cString& text, const zebCore::cString& keyName)
    : cMenuComponent(text)
{
    initialize(keyNamed(keyName), false, false, true);
}

cMenuItem::cMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift)
    : cMenuComponent(text)
{
    initialize(key, shift, false, true);
}

cMenuItem::cMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift)
    : cMenuComponent(text)
{
    initialize(key, shift, false, true);
}

cMenuItem::cMenuItem(const zebCore::cString& text, const zebCore::cString& keyName, const bool& shift)
    : cMenuComponent(text)
{
    initialize(keyNamed(keyName), shift, false, true);
}

cMenuItem::cMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift, const bool& createPeer)
    : cMenuComponent(text)
{
    initialize(key, shift, false, createPeer);
}

cMenuItem::cMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift, const bool& createPeer)
    : cMenuComponent(text)
{
    initialize(key, shift, false, createPeer);
}

void cMenuItem::initialize(const cKeyType* key, bool shift, bool separator, bool createPeer)
{
    getEnabled()->addOperand(new zebCore::cBoolean(true), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    mToggled = new zebCore::cBoolean(false);
    mShortcut = key;
    mShiftModifier = new zebCore::cBoolean(shift);
    mElevationRequired = new zebCore::cBoolean(false);
    mSeparator = separator;
    // The command starts with the text's characters, in a string of its own.
    getActionCommand()->set(getMenuText() != nullptr ? *getMenuText() : zebCore::cString());
    if (createPeer)
        setNativeMenuComponent(new cNativeMenuItem(this));
    setMenuItem(this);
}

cMenuItem::~cMenuItem()
{
    setNativeMenuComponent(nullptr);
    setMenuItem(nullptr);
}

bool cMenuItem::setEnabled(zebCore::cBoolean* enabled)
{
    if (enabled != nullptr)
        getEnabled()->setFirstOperand(enabled);
    return true;
}

bool cMenuItem::setToggled(zebCore::cBoolean* toggled)
{
    return setNonNullObjectProperty(this, TOGGLED_PROPERTY, mToggled, toggled);
}

bool cMenuItem::setShortcut(const cKeyType* key)
{
    zebTypes::tPointer<const cKeyType> old = mShortcut;
    mShortcut = key;
    firePropertyChange(SHORTCUT_PROPERTY, old.get(), key);
    return true;
}

bool cMenuItem::setShiftModifier(zebCore::cBoolean* shift)
{
    return setNonNullObjectProperty(this, SHIFT_MODIFIER_PROPERTY, mShiftModifier, shift);
}

bool cMenuItem::setElevationRequired(zebCore::cBoolean* required)
{
    return setNonNullObjectProperty(this, ELEVATION_REQUIRED_PROPERTY, mElevationRequired, required);
}

zebCore::cObject* cMenuItem::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == TOGGLED_PROPERTY)
        return mToggled.get();
    if (property == SHIFT_MODIFIER_PROPERTY)
        return mShiftModifier.get();
    if (property == ELEVATION_REQUIRED_PROPERTY)
        return mElevationRequired.get();
    if (zebCore::cObject* value = cMenuComponent::getPropertyValue(property))
        return value;
    return cActionEventProducer::getPropertyValue(property);
}

const zebCore::cObject* cMenuItem::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == ENABLED_PROPERTY)
        return getEnabled();
    if (property == SHORTCUT_PROPERTY)
        return mShortcut.get();
    if (const zebCore::cObject* value = zebCore::cEventProducer::getConstPropertyValue(property))
        return value;
    return cActionEventProducer::getConstPropertyValue(property);
}

bool cMenuItem::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ENABLED_PROPERTY)
        return setEnabled(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == TOGGLED_PROPERTY)
        return setToggled(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == SHIFT_MODIFIER_PROPERTY)
        return setShiftModifier(dynamic_cast<zebCore::cBoolean*>(value));
    if (property == ELEVATION_REQUIRED_PROPERTY)
        return setElevationRequired(dynamic_cast<zebCore::cBoolean*>(value));
    if (cMenuComponent::setPropertyValue(property, value))
        return true;
    return cActionEventProducer::setPropertyValue(property, value);
}

bool cMenuItem::setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value)
{
    if (property == SHORTCUT_PROPERTY)
        return setShortcut(dynamic_cast<const cKeyType*>(value));
    if (zebCore::cEventProducer::setConstPropertyValue(property, value))
        return true;
    return cActionEventProducer::setConstPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuItem, ZEB_FACTORY(zebUI::cMenuItem), zebUI::cMenuComponent, zebUI::cActionEventProducer,
                 zebUI::cMenuItemListener)
ZEB_DEFINE_PROPERTY(zebUI::cMenuItem, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuItem, TOGGLED_PROPERTY, "toggled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuItem, SHORTCUT_PROPERTY, "shortcut", zebUI::cKeyType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuItem, SHIFT_MODIFIER_PROPERTY, "shift modifier", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cMenuItem, ELEVATION_REQUIRED_PROPERTY, "elevation required", zebCore::cBoolean, nullptr,
                    nullptr)
