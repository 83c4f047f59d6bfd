#pragma once

#include "UI/Menus/cKeyType.h"

namespace zebUI {

// Maps a typed character to its named key.
class cNativeKeyMap
{
public:
    // The key-equivalent character of a key (0 for null): the arrows are the function-key
    // characters U+F700 to U+F703, every other key its code.
    static int getKeyEquivalent(const cKeyType* key);
    // The key type of one UTF-16 unit typed on the keyboard, or null: the page and arrow
    // keys by explicit cases (the kit's function-key characters among them), letters by
    // their capital, everything else through the key-type table's code lookup.
    static const cKeyType* getKeyType(unsigned short character);
};

} // namespace zebUI
