#include "UI/Menus/cNativeCheckMenuItem.h"

#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cCheckMenuItem.h"

namespace zebUI {

cNativeCheckMenuItem::cNativeCheckMenuItem(cCheckMenuItem* item)
    : cNativeMenuItem(item)
{
    setToggledListenerEnabled(true);
    setCheckMenuItem(item);
    setRadioCheckListenerEnabled(true);
}

cNativeCheckMenuItem::~cNativeCheckMenuItem()
{
    setCheckMenuItem(nullptr);
}

void cNativeCheckMenuItem::showToggled() const
{
    if (getNativeItem())
        getNativeItem()->setState(getMenuItem()->getToggled()->get() ? zebPlatform::KitMenuItemState::ON
                                                                     : zebPlatform::KitMenuItemState::OFF);
}

bool cNativeCheckMenuItem::vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event)
{
    if (cNativeMenuItem::vetoableDisplayableChange(event))
        return false;
    showToggled();
    return false;
}

void cNativeCheckMenuItem::toggledChanged(zebCore::cPropertyChangeEvent*)
{
    showToggled();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeCheckMenuItem, ZEB_NO_FACTORY, zebUI::cNativeMenuItem, zebUI::cCheckMenuItemListener)
