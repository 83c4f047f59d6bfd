#include "UI/Menus/cTextToggleMenuItem.h"

namespace zebUI {

cTextToggleMenuItem::cTextToggleMenuItem()
{
    initialize();
}

cTextToggleMenuItem::cTextToggleMenuItem(const zebCore::cString& text)
    : cMenuItem(text)
{
    initialize();
}

cTextToggleMenuItem::cTextToggleMenuItem(zebCore::cString* text)
    : cMenuItem(text)
{
    initialize();
}

cTextToggleMenuItem::cTextToggleMenuItem(const zebCore::cString& text, const cKeyType* key)
    : cMenuItem(text, key)
{
    initialize();
}

cTextToggleMenuItem::cTextToggleMenuItem(zebCore::cString* text, const cKeyType* key)
    : cMenuItem(text, key)
{
    initialize();
}

cTextToggleMenuItem::cTextToggleMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift)
    : cMenuItem(text, key, shift)
{
    initialize();
}

cTextToggleMenuItem::cTextToggleMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift)
    : cMenuItem(text, key, shift)
{
    initialize();
}

void cTextToggleMenuItem::initialize()
{
    mToggledText = new zebCore::cString();
    mUntoggledText = getMenuText();
    setToggledListenerEnabled(true);
}

void cTextToggleMenuItem::show(zebCore::cString* shown, const zebCore::cString& before, const zebCore::cString& after)
{
    setMenuText(shown);
    if (getActionCommand()->equals(before))
        getActionCommand()->set(after);
}

void cTextToggleMenuItem::toggledChanged(zebCore::cPropertyChangeEvent*)
{
    const zebCore::cString toggled = mToggledText ? *mToggledText : zebCore::cString();
    const zebCore::cString untoggled = mUntoggledText ? *mUntoggledText : zebCore::cString();
    if (getToggled()->get())
        show(mToggledText.get(), toggled, untoggled);
    else
        show(mUntoggledText.get(), untoggled, toggled);
}

void cTextToggleMenuItem::replace(zebTypes::tPointer<zebCore::cString>& slot, zebCore::cString* text, bool whileToggled)
{
    const zebCore::cString before = slot ? *slot : zebCore::cString();
    if (text != nullptr && text != slot.get())
        slot = text;
    if (getToggled()->get() == whileToggled)
        show(slot.get(), before, slot ? *slot : zebCore::cString());
}

void cTextToggleMenuItem::setToggledText(zebCore::cString* text)
{
    replace(mToggledText, text, true);
}

void cTextToggleMenuItem::setUntoggledText(zebCore::cString* text)
{
    replace(mUntoggledText, text, false);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTextToggleMenuItem, ZEB_FACTORY(zebUI::cTextToggleMenuItem), zebUI::cMenuItem)
