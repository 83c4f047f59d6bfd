/*
 * Defines the class data and the single key, with its text.
 */
#include "UI/Menus/cToolbarObservedObject.h"

ZEB_DEFINE_CLASS(zebUI::cToolbarObservedObject, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cToolbarObservedObject>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarObservedObject, TOOLBAR_DISPLAY_MODE, "toolbar display mode")
