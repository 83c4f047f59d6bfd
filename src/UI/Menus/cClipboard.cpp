#include "UI/Menus/cClipboard.h"

ZEB_DEFINE_CLASS(zebUI::cClipboard, ZEB_NO_FACTORY, zebCore::cObject)
