/*
 * Defines the two selection constants and their names; the native peers compare with SINGLE by
 * pointer.
 */
#include "UI/Lists/cSelectionType.h"

ZEB_DEFINE_CLASS(zebUI::cSelectionType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cSelectionType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cSelectionType, SINGLE, "single")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cSelectionType, MULTIPLE_INTERVAL, "multiple interval")
