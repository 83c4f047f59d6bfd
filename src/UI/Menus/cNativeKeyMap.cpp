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
    return key->getCode();
}

const cKeyType* cNativeKeyMap::getKeyType(unsigned short c)
{
    switch (c) {
    case 33: return nullptr; // "!" is no named key; the page keys come as function characters
    case 0xF72C: return cKeyType::PAGE_UP.get();
    case 0xF72D: return cKeyType::PAGE_DOWN.get();
    case 0xF72B: return cKeyType::END.get();
    case 0xF729: return cKeyType::HOME.get();
    case 0xF700: return cKeyType::UP.get();
    case 0xF701: return cKeyType::DOWN.get();
    case 0xF702: return cKeyType::LEFT.get();
    case 0xF703: return cKeyType::RIGHT.get();
    case 0xF728: return cKeyType::DELETE.get();
    case 0x7F: return cKeyType::BACKSPACE.get();
    case 0x03: return cKeyType::ENTER.get();
    default: break;
    }
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned short>(c - 'a' + 'A');
    return cKeyType::forCode(c);
}

} // namespace zebUI
