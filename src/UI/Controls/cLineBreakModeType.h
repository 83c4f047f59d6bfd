#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How a text that does not fit its field is broken or cut.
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

    // The platform's value of a mode (0 to 5 in the order above); clipping (2) for anything else.
    static int getNativeLineBreakMode(const cLineBreakModeType* mode);

private:
    cLineBreakModeType(const zebCore::cStringBase& name, int native)
        : cEnumeration(name)
        , mNative(native)
    {
    }
    int mNative;
};

} // namespace zebUI
