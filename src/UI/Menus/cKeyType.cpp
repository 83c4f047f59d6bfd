#include "UI/Menus/cKeyType.h"

#include <string>

#include "Core/Collections/cHashMap.h"
#include "UI/Menus/cNativeKeyMap.h"

namespace zebUI {

namespace {

using tCodeIndex = zebCore::cHashMap<int, const cKeyType*>;

// The keys with a code above 0 by their code, made with the first of them.
zebTypes::tPointer<tCodeIndex>& codeIndex()
{
    static zebTypes::tPointer<tCodeIndex> index;
    return index;
}

zebCore::cString letter(char first, int offset)
{
    return zebCore::cString(std::string(1, static_cast<char>(first + offset)));
}

} // namespace

cKeyType::cKeyType(const zebCore::cString& name, const int& code, const zebCore::cString& symbol)
    : cEnumeration(name)
    , mCode(code)
    , mSymbol(symbol)
{
    if (code <= 0)
        return;
    zebTypes::tPointer<tCodeIndex>& index = codeIndex();
    if (!index)
        index = new tCodeIndex(100, 0.75f);
    index->put(code, this);
}

cKeyType::cKeyType(const zebCore::cString& name, const int& code)
    : cKeyType(name, code, zebCore::cString())
{
}

unsigned short cKeyType::getCharacter() const
{
    return static_cast<unsigned short>(cNativeKeyMap::getKeyEquivalent(this));
}

const cKeyType* cKeyType::forName(const zebCore::cString& name)
{
    // Typed keys are matched against tool shortcuts by name: the lengths rule most out at once.
    const zebCore::cRawArray<const cKeyType*>* values = getValues();
    const int length = name.length();
    for (int i = 0; i < values->getCount(); ++i)
        if (const cKeyType* key = values->get(i);
            key != nullptr && key->getName()->length() == length && key->getName()->equals(name))
            return key;
    return nullptr;
}

const cKeyType* cKeyType::forCode(const int& code)
{
    const zebTypes::tPointer<tCodeIndex>& index = codeIndex();
    return index && code > 0 ? index->get(code) : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cKeyType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cKeyType>)
// The modifiers, with their symbols (option, command, control, shift).
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, ALT, "alt", 18, "\u2325")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, COMMAND, "command", 0, "\u2318")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, CONTROL, "control", 17, "\u2303")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, SHIFT, "shift", 16, "\u21E7")
#define ZEB_KEY_DEFINE(Identifier, Name, Code) ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, Identifier, Name, Code)
ZEB_KEY_TYPES_NAMED(ZEB_KEY_DEFINE)
#undef ZEB_KEY_DEFINE
#define ZEB_KEY_DEFINE_KEYPAD(Identifier, Digit)                                                              \
    ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, Identifier, "NP " #Digit, 0)
ZEB_KEY_TYPES_TEN(ZEB_KEY_DEFINE_KEYPAD, NP_)
#undef ZEB_KEY_DEFINE_KEYPAD
#define ZEB_KEY_DEFINE_FUNCTION(Identifier, Number) ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, Identifier, #Identifier, 0)
ZEB_KEY_TYPES_FUNCTION(ZEB_KEY_DEFINE_FUNCTION)
#undef ZEB_KEY_DEFINE_FUNCTION
#define ZEB_KEY_DEFINE_DIGIT(Identifier, Digit)                                                               \
    ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, Identifier, #Digit, '0' + Digit)
ZEB_KEY_TYPES_TEN(ZEB_KEY_DEFINE_DIGIT, DIGIT_)
#undef ZEB_KEY_DEFINE_DIGIT
#define ZEB_KEY_DEFINE_CAPITAL(Identifier, Offset)                                                            \
    ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, Identifier, zebUI::letter('A', Offset), 'A' + Offset)
ZEB_KEY_TYPES_LETTERS(ZEB_KEY_DEFINE_CAPITAL, )
#undef ZEB_KEY_DEFINE_CAPITAL
#define ZEB_KEY_DEFINE_SMALL(Identifier, Offset)                                                              \
    ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cKeyType, Identifier, zebUI::letter('a', Offset), 'a' + Offset)
ZEB_KEY_TYPES_LETTERS(ZEB_KEY_DEFINE_SMALL, LOWER_)
#undef ZEB_KEY_DEFINE_SMALL
