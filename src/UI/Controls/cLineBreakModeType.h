#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How a text field breaks or shortens text that does not fit its width.
class cLineBreakModeType : public zebCore::cEnumeration<cLineBreakModeType>
{
public:
    ZEB_DECLARE_CLASS(cLineBreakModeType)
    static tConstant WORD_WRAPPING;
    static tConstant CHAR_WRAPPING;
    static tConstant CLIPPING;
    static tConstant TRUNCATING_HEAD;
    static tConstant TRUNCATING_TAIL;
    static tConstant TRUNCATING_MIDDLE;

    // The kit's line-break mode of the constant (0 to 5 in the order above); clipping (2)
    // for any other value, null included.
    static int getNativeLineBreakMode(const cLineBreakModeType* mode);

private:
    explicit cLineBreakModeType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
