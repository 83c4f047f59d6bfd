/*
 * Defines the class data and the two menu behaviours, each with its text.
 */
#include "UI/Menus/cToolbarPopupButtonType.h"

ZEB_DEFINE_CLASS(zebUI::cToolbarPopupButtonType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cToolbarPopupButtonType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarPopupButtonType, POP_UP, "pop up")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarPopupButtonType, PULL_DOWN, "pull down")
