#include "UI/Menus/cNativeKeyMap.h"

namespace zebUI {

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
