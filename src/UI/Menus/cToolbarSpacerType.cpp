/*
 * Defines the three spacer kinds as shared named constants, each with its own text, and gives the
 * type no factory.
 */
#include "UI/Menus/cToolbarSpacerType.h"

ZEB_DEFINE_CLASS(zebUI::cToolbarSpacerType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cToolbarSpacerType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarSpacerType, FIXED, "fixed")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarSpacerType, FLEXIBLE, "flexible")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cToolbarSpacerType, SEPARATOR, "separator")
