/*
 * Defines the five column type constants and their names; a column descriptor made without a type
 * falls back on STRING_TYPE.
 */
#include "UI/Lists/cTableColumnType.h"

ZEB_DEFINE_CLASS(zebUI::cTableColumnType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cTableColumnType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cTableColumnType, CHECK_BOX_TYPE, "check box")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cTableColumnType, COLOR_TYPE, "color")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cTableColumnType, IMAGE_TYPE, "image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cTableColumnType, STRING_TYPE, "string")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cTableColumnType, PROGRESS_TYPE, "progress")
