/*
 * Defines the three arrow-style constants with their names and registers their enumeration class,
 * which gets no factory.
 */
#include "UI/Controls/cArrowStyleType.h"

ZEB_DEFINE_CLASS(zebUI::cArrowStyleType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cArrowStyleType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cArrowStyleType, UP_LEFT, "up left")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cArrowStyleType, DOWN_RIGHT, "down right")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cArrowStyleType, NONE, "none")
