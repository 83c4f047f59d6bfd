/*
 * Defines the line break modes with their platform numbers and turns a mode, or null, into such a
 * number.
 */
#include "UI/Controls/cLineBreakModeType.h"

namespace zebUI {

int cLineBreakModeType::getNativeLineBreakMode(const cLineBreakModeType* mode)
{
    // Null yields 2, the number given to CLIPPING below; the two must stay equal.
    return mode != nullptr ? mode->mNative : 2;
}

} // namespace zebUI

// The numbers are written out, so moving a line does not alter what a mode yields: TRUNCATING_TAIL
// stays 4.
ZEB_DEFINE_CLASS(zebUI::cLineBreakModeType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cLineBreakModeType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, WORD_WRAPPING, "word wrapping", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, CHAR_WRAPPING, "char wrapping", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, CLIPPING, "clipping", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, TRUNCATING_HEAD, "truncating head", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, TRUNCATING_TAIL, "truncating tail", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, TRUNCATING_MIDDLE, "truncating middle", 5)
