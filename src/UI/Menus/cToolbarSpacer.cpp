/*
 * Pairs a spacer entry with its native counterpart, which the constructor installs and the
 * destructor takes away by setting null.
 */
#include "UI/Menus/cToolbarSpacer.h"

#include "UI/Menus/cNativeToolbarSpacer.h"

namespace zebUI {

cToolbarSpacer::cToolbarSpacer(const cToolbarSpacerType* type)
    : mType(type)
{
    setNativeToolbarItem(new cNativeToolbarSpacer(this));
}

cToolbarSpacer::~cToolbarSpacer()
{
    setNativeToolbarItem(nullptr);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarSpacer, ZEB_NO_FACTORY, zebUI::cToolbarItem)
