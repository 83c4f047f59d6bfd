#include "UI/Controls/cStandardButtonType.h"

ZEB_DEFINE_CLASS(zebUI::cStandardButtonType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cStandardButtonType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, OK, "OK")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, CANCEL, "Cancel")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, BROWSE, "Browse")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, APPLY, "Apply")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, STOP_LIGHT, "Stop Light")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cStandardButtonType, STOP_DARK, "Stop Dark")
