#include "UI/Menus/cMenuBar.h"

#include "UI/Menus/cNativeMenuBar.h"

namespace zebUI {

cMenuBar::cMenuBar()
{
    setNativeMenuComponent(new cNativeMenuBar(this));
}

cMenuBar::~cMenuBar()
{
    setNativeMenuComponent(nullptr);
}

bool cMenuBar::setWindowMenuOffset(const int& offset)
{
    mWindowMenuOffset = offset;
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuBar, ZEB_FACTORY(zebUI::cMenuBar), zebUI::cMenuContainer)
