#include "UI/Controls/cLineBreakModeType.h"

namespace zebUI {

int cLineBreakModeType::getNativeLineBreakMode(const cLineBreakModeType* mode)
{
    const cLineBreakModeType* modes[] = {WORD_WRAPPING.get(),  CHAR_WRAPPING.get(),   CLIPPING.get(),
                                         TRUNCATING_HEAD.get(), TRUNCATING_TAIL.get(), TRUNCATING_MIDDLE.get()};
    for (int i = 0; i < 6; ++i)
        if (mode != nullptr && mode == modes[i])
            return i;
    return 2;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cLineBreakModeType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cLineBreakModeType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, WORD_WRAPPING, "word wrapping")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, CHAR_WRAPPING, "char wrapping")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, CLIPPING, "clipping")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, TRUNCATING_HEAD, "truncating head")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, TRUNCATING_TAIL, "truncating tail")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cLineBreakModeType, TRUNCATING_MIDDLE, "truncating middle")
