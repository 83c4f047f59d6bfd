#pragma once

#include "UI/Menus/cKeyType.h"

namespace zebUI {

// Maps a typed character to its named key.
class cNativeKeyMap
{
public:
    // The key type of one UTF-16 unit typed on the keyboard, or null: the page and arrow
    // keys by explicit cases (the kit's function-key characters among them), letters by
    // their capital, everything else through the key-type table's code lookup.
    static const cKeyType* getKeyType(unsigned short character);
};

} // namespace zebUI
