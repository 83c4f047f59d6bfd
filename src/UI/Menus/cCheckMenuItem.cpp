#include "UI/Menus/cCheckMenuItem.h"

#include "UI/Menus/cNativeCheckMenuItem.h"

namespace zebUI {

cCheckMenuItem::cCheckMenuItem()
    : cMenuItem(sNoPeer{})
{
    initialize();
}

cCheckMenuItem::cCheckMenuItem(const zebCore::cString& text)
    : cMenuItem(text, nullptr, false, false)
{
    initialize();
}

cCheckMenuItem::cCheckMenuItem(zebCore::cString* text)
    : cMenuItem(text, nullptr, false, false)
{
    initialize();
}

cCheckMenuItem::cCheckMenuItem(const zebCore::cString& text, const cKeyType* key)
    : cMenuItem(text, key, false, false)
{
    initialize();
}

cCheckMenuItem::cCheckMenuItem(zebCore::cString* text, const cKeyType* key)
    : cMenuItem(text, key, false, false)
{
    initialize();
}

cCheckMenuItem::cCheckMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift)
    : cMenuItem(text, key, shift, false)
{
    initialize();
}

cCheckMenuItem::cCheckMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift)
    : cMenuItem(text, key, shift, false)
{
    initialize();
}

void cCheckMenuItem::initialize()
{
    mRadioCheck = new zebCore::cBoolean(false);
    setNativeMenuComponent(new cNativeCheckMenuItem(this));
}

cCheckMenuItem::~cCheckMenuItem()
{
    // The check peer follows the radio check held here.
    setNativeMenuComponent(nullptr);
}

bool cCheckMenuItem::setRadioCheck(zebCore::cBoolean* radioCheck)
{
    return setNonNullObjectProperty(this, RADIO_CHECK_PROPERTY, mRadioCheck, radioCheck);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cCheckMenuItem, ZEB_FACTORY(zebUI::cCheckMenuItem), zebUI::cMenuItem)
ZEB_DEFINE_PROPERTY(zebUI::cCheckMenuItem, RADIO_CHECK_PROPERTY, "radio check", zebCore::cBoolean, nullptr, nullptr)
