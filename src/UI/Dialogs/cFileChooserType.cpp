/*
 * Registers the enumeration class and its three constants, each under the name by which it can be
 * found.
 */
#include "UI/Dialogs/cFileChooserType.h"

ZEB_DEFINE_CLASS(zebUI::cFileChooserType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cFileChooserType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cFileChooserType, OPEN, "open")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cFileChooserType, SAVE_AS, "save as")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cFileChooserType, DIRECTORY, "directory")
