#include "UI/Menus/cNativeKeyMap.h"

namespace zebUI {

int cNativeKeyMap::getKeyEquivalent(const cKeyType* key)
{
    if (key == nullptr)
        return 0;
    if (key == cKeyType::UP.get())
        return 0xF700;
    if (key == cKeyType::DOWN.get())
        return 0xF701;
    if (key == cKeyType::LEFT.get())
        return 0xF702;
    if (key == cKeyType::RIGHT.get())
        return 0xF703;
    if (key == cKeyType::QUOTE.get())
        return 0x22;
    return key->getCode();
}

const cKeyType* cNativeKeyMap::getKeyType(const int& character)
{
    switch (character) {
    case 0xF700: return cKeyType::UP.get();
    case 0xF701: return cKeyType::DOWN.get();
    case 0xF702: return cKeyType::LEFT.get();
    case 0xF703: return cKeyType::RIGHT.get();
    case 0x22: return cKeyType::QUOTE.get();
    default: return cKeyType::forCode(character);
    }
}

} // namespace zebUI
