#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cString.h"

namespace zebUI {

// Named keys, each with a display name and an integer code: the keys the input events name
// (the rest of the table comes with menu key equivalents).
class cKeyType : public zebCore::cEnumeration<cKeyType>
{
public:
    ZEB_DECLARE_CLASS(cKeyType)

    static tConstant COMMAND;
    static tConstant BACKSPACE;
    static tConstant TAB;
    static tConstant ENTER;
    static tConstant SHIFT;
    static tConstant CONTROL;
    static tConstant ALT;
    static tConstant ESCAPE;
    static tConstant SPACE;
    static tConstant PAGE_UP;
    static tConstant PAGE_DOWN;
    static tConstant END;
    static tConstant HOME;
    static tConstant LEFT;
    static tConstant UP;
    static tConstant RIGHT;
    static tConstant DOWN;
    static tConstant DELETE;
    static tConstant A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
    static tConstant DIGIT_0, DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9;

    int getCode() const { return mCode; }
    // A copy of the display symbol: empty for every key but the four modifiers.
    zebCore::cString getSymbol() const;
    // The key-equivalent character of the key (the native key map's), cut to 16 bits.
    unsigned short getCharacter() const;

    // The first key, in creation order, whose name equals the text exactly; null for none.
    static const cKeyType* forName(const zebCore::cString& name);
    // The key type with the code, or null.
    static const cKeyType* forCode(int code);

private:
    cKeyType(const char* name, int code)
        : cEnumeration(name)
        , mCode(code)
    {
    }
    int mCode;
};

} // namespace zebUI
