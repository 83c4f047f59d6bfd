/*
 * Defines the class data and the three constants of the display mode, each with its own text.
 */
#include "UI/Menus/cToolbarDisplayMode.h"

ZEB_DEFINE_CLASS(zebUI::cToolbarDisplayMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cToolbarDisplayMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarDisplayMode, TEXT_ONLY, "text only")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarDisplayMode, TEXT_AND_SMALL_ICON, "text and small icon")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarDisplayMode, TEXT_AND_LARGE_ICON, "text and large icon")
