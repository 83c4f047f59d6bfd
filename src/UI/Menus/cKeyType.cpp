#include "UI/Menus/cKeyType.h"

#include "UI/Menus/cNativeKeyMap.h"

namespace zebUI {

zebCore::cString cKeyType::getSymbol() const
{
    // Option, command, control and shift.
    if (this == ALT.get())
        return zebCore::cString("\u2325");
    if (this == COMMAND.get())
        return zebCore::cString("\u2318");
    if (this == CONTROL.get())
        return zebCore::cString("\u2303");
    if (this == SHIFT.get())
        return zebCore::cString("\u21E7");
    return zebCore::cString();
}

unsigned short cKeyType::getCharacter() const
{
    return static_cast<unsigned short>(cNativeKeyMap::getKeyEquivalent(this));
}

const cKeyType* cKeyType::forName(const zebCore::cString& name)
{
    const auto* values = getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const cKeyType* key = values->get(i); key != nullptr && key->getName()->equals(name))
            return key;
    return nullptr;
}

const cKeyType* cKeyType::forCode(int code)
{
    const auto* values = getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (values->get(i)->getCode() == code)
            return values->get(i);
    return nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cKeyType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cKeyType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, COMMAND, "command", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, BACKSPACE, "backspace", 8)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, TAB, "tab", 9)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, ENTER, "enter", 13)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, SHIFT, "shift", 16)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, CONTROL, "control", 17)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, ALT, "alt", 18)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, ESCAPE, "escape", 27)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, SPACE, "space", 32)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, PAGE_UP, "page up", 33)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, PAGE_DOWN, "page down", 34)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, END, "end", 35)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, HOME, "home", 36)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, LEFT, "left", 37)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, UP, "up", 38)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, RIGHT, "right", 39)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, DOWN, "down", 40)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, DELETE, "delete", 127)
#define ZEB_KEY(k, c) ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, k, #k, c)
ZEB_KEY(A, 65) ZEB_KEY(B, 66) ZEB_KEY(C, 67) ZEB_KEY(D, 68) ZEB_KEY(E, 69) ZEB_KEY(F, 70) ZEB_KEY(G, 71)
ZEB_KEY(H, 72) ZEB_KEY(I, 73) ZEB_KEY(J, 74) ZEB_KEY(K, 75) ZEB_KEY(L, 76) ZEB_KEY(M, 77) ZEB_KEY(N, 78)
ZEB_KEY(O, 79) ZEB_KEY(P, 80) ZEB_KEY(Q, 81) ZEB_KEY(R, 82) ZEB_KEY(S, 83) ZEB_KEY(T, 84) ZEB_KEY(U, 85)
ZEB_KEY(V, 86) ZEB_KEY(W, 87) ZEB_KEY(X, 88) ZEB_KEY(Y, 89) ZEB_KEY(Z, 90)
#undef ZEB_KEY
#define ZEB_DIGIT(n) ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, DIGIT_##n, #n, 48 + n)
ZEB_DIGIT(0) ZEB_DIGIT(1) ZEB_DIGIT(2) ZEB_DIGIT(3) ZEB_DIGIT(4) ZEB_DIGIT(5) ZEB_DIGIT(6) ZEB_DIGIT(7)
ZEB_DIGIT(8) ZEB_DIGIT(9)
#undef ZEB_DIGIT
