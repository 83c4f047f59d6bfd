/*
 * Defines the class data and the two places a toolbar can have, with their texts.
 */
#include "UI/Menus/cToolbarLocation.h"

ZEB_DEFINE_CLASS(zebUI::cToolbarLocation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cToolbarLocation>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarLocation, TOOLBAR_TOP, "top")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarLocation, TOOLBAR_BOTTOM, "bottom")
