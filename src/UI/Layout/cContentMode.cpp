#include "UI/Layout/cContentMode.h"

ZEB_DEFINE_CLASS(zebUI::cContentMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cContentMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, ASPECT_FIT, "aspect fit")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, ASPECT_FIT_WIDTH, "aspect fit width")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, ASPECT_FIT_HEIGHT, "aspect fit height")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, CENTER, "center")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, SCALE_FIT, "scale fit")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, SCALE_FIT_WIDTH, "scale fit width")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cContentMode, SCALE_FIT_HEIGHT, "scale fit height")
