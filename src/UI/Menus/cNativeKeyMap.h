#pragma once

#include "UI/Menus/cKeyType.h"

namespace zebUI {

// Translates between key types and the characters that key equivalents and typed keys
// carry: the arrows are the function-key characters U+F700 to U+F703, "quote" is the
// quotation mark U+0022, every other key its code. Stateless; any thread.
class cNativeKeyMap
{
public:
    virtual ~cNativeKeyMap() = default;

    // The key-equivalent character of a key (0 for null and for keys of code 0 without a
    // character of their own: the function keys, "command", "home", "forward delete"...).
    static int getKeyEquivalent(const cKeyType* key);
    // The key of a typed character (a UTF-16 unit), or null. The quotation mark and the
    // apostrophe both give "quote", never "quote dbl": callers have always read it so.
    static const cKeyType* getKeyType(const int& character);
};

} // namespace zebUI
