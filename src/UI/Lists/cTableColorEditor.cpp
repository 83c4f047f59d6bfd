/*
 * Registers the abstract colour editor class, without a factory as it cannot be instantiated.
 */
#include "UI/Lists/cTableColorEditor.h"

ZEB_DEFINE_CLASS(zebUI::cTableColorEditor, ZEB_NO_FACTORY, zebCore::cObject)
