#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cString.h"

// The named keys, in the order they are made and listed: the four modifiers (with their
// symbols), the named keys, the keypad digits, the function keys, the digits, the capital and
// the small letters. Each row: identifier, name, code (0 for a key without a character code
// of its own; those are not found by code).
#define ZEB_KEY_TYPES_NAMED(KEY)                                                                                \
    KEY(ADD, "add", 0)                                                                                          \
    KEY(AMPERSAND, "ampersand", 38)                                                                             \
    KEY(ASTERISK, "asterisk", 42)                                                                               \
    KEY(AT, "at", 64)                                                                                           \
    KEY(BACK_QUOTE, "back quote", 0)                                                                            \
    KEY(BACK_SLASH, "back slash", 92)                                                                           \
    KEY(BACKSPACE, "backspace", 8)                                                                              \
    KEY(CANCEL, "cancel", 24)                                                                                   \
    KEY(CAPS_LOCK, "caps lock", 20)                                                                             \
    KEY(CIRCUMFLEX, "circumflex", 94)                                                                           \
    KEY(CLEAR, "clear", 12)                                                                                     \
    KEY(COLON, "colon", 58)                                                                                     \
    KEY(COMMA, "comma", 44)                                                                                     \
    KEY(DECIMAL, "decimal", 0)                                                                                  \
    KEY(DELETE, "delete", 127)                                                                                  \
    KEY(DIVIDE, "divide", 0)                                                                                    \
    KEY(DOLLAR, "dollar", 36)                                                                                   \
    KEY(DOWN, "down", 0)                                                                                        \
    KEY(END, "end", 0)                                                                                          \
    KEY(END_OF_MEDIUM, "end of medium", 25)                                                                     \
    KEY(END_OF_TEXT, "end of text", 3)                                                                          \
    KEY(ENTER, "enter", 13)                                                                                     \
    KEY(EQUALS, "equals", 61)                                                                                   \
    KEY(ESCAPE, "escape", 27)                                                                                   \
    KEY(EXCLAMATION_MARK, "exclamation mark", 33)                                                               \
    KEY(FORWARD_DELETE, "forward delete", 0)                                                                    \
    KEY(GRAVE_ACCENT, "grave accent", 96)                                                                       \
    KEY(GREATER, "greater", 62)                                                                                 \
    KEY(HOME, "home", 0)                                                                                        \
    KEY(INSERT, "insert", 0)                                                                                    \
    KEY(KP_DOWN, "kp down", 0)                                                                                  \
    KEY(KP_LEFT, "kp left", 0)                                                                                  \
    KEY(KP_RIGHT, "kp right", 0)                                                                                \
    KEY(KP_UP, "kp up", 0)                                                                                      \
    KEY(LEFT, "left", 0)                                                                                        \
    KEY(LEFT_CURLY_BRACKET, "left curly bracket", 123)                                                          \
    KEY(LEFT_PARENTHESIS, "left parenthesis", 40)                                                               \
    KEY(LEFT_SQUARE_BRACKET, "left square bracket", 91)                                                         \
    KEY(LESS, "less", 60)                                                                                       \
    KEY(MINUS, "minus", 45)                                                                                     \
    KEY(MULTIPLY, "multiply", 0)                                                                                \
    KEY(NUM_LOCK, "num lock", 0)                                                                                \
    KEY(NUMBER_SIGN, "number sign", 35)                                                                         \
    KEY(PAGE_DOWN, "page down", 0)                                                                              \
    KEY(PAGE_UP, "page up", 0)                                                                                  \
    KEY(PERCENT_SIGN, "percent sign", 37)                                                                       \
    KEY(PERIOD, "period", 46)                                                                                   \
    KEY(VERTICAL_LINE, "vertical line", 124)                                                                    \
    KEY(PLUS, "plus", 43)                                                                                       \
    KEY(PRINTSCREEN, "printscreen", 0)                                                                          \
    KEY(QUESTION_MARK, "question mark", 63)                                                                     \
    KEY(QUOTE, "quote", 39)                                                                                     \
    KEY(QUOTE_DBL, "quote dbl", 34)                                                                             \
    KEY(RIGHT, "right", 0)                                                                                      \
    KEY(RIGHT_CURLY_BRACKET, "right curly bracket", 125)                                                        \
    KEY(RIGHT_PARENTHESIS, "right parenthesis", 41)                                                             \
    KEY(RIGHT_SQUARE_BRACKET, "right square bracket", 93)                                                       \
    KEY(SCROLL_LOCK, "scroll lock", 0)                                                                          \
    KEY(SEMI_COLON, "semi colon", 59)                                                                           \
    KEY(SLASH, "slash", 47)                                                                                     \
    KEY(START_OF_HEADING, "start of heading", 1)                                                                \
    KEY(SPACE, "space", 32)                                                                                     \
    KEY(SUBSTITUTE, "substitute", 26)                                                                           \
    KEY(SUBTRACT, "subtract", 0)                                                                                \
    KEY(SYNCHRONOUS_IDLE, "synchronous idle", 22)                                                               \
    KEY(TAB, "tab", 9)                                                                                          \
    KEY(TILDE, "tilde", 126)                                                                                    \
    KEY(UNDERSCORE, "underscore", 95)                                                                           \
    KEY(UP, "up", 0)

// The keys named by a rule: KEY(identifier, index) for the ten digits, the 24 function keys
// (from 1) and the 26 letters.
#define ZEB_KEY_TYPES_TEN(KEY, PREFIX)                                                                          \
    KEY(PREFIX##0, 0) KEY(PREFIX##1, 1) KEY(PREFIX##2, 2) KEY(PREFIX##3, 3) KEY(PREFIX##4, 4) KEY(PREFIX##5, 5)           \
    KEY(PREFIX##6, 6) KEY(PREFIX##7, 7) KEY(PREFIX##8, 8) KEY(PREFIX##9, 9)
#define ZEB_KEY_TYPES_FUNCTION(KEY)                                                                             \
    KEY(F1, 1) KEY(F2, 2) KEY(F3, 3) KEY(F4, 4) KEY(F5, 5) KEY(F6, 6) KEY(F7, 7) KEY(F8, 8) KEY(F9, 9) KEY(F10, 10) KEY(F11, 11)    \
    KEY(F12, 12) KEY(F13, 13) KEY(F14, 14) KEY(F15, 15) KEY(F16, 16) KEY(F17, 17) KEY(F18, 18) KEY(F19, 19) KEY(F20, 20)        \
    KEY(F21, 21) KEY(F22, 22) KEY(F23, 23) KEY(F24, 24)
#define ZEB_KEY_TYPES_LETTERS(KEY, PREFIX)                                                                      \
    KEY(PREFIX##A, 0) KEY(PREFIX##B, 1) KEY(PREFIX##C, 2) KEY(PREFIX##D, 3) KEY(PREFIX##E, 4) KEY(PREFIX##F, 5)           \
    KEY(PREFIX##G, 6) KEY(PREFIX##H, 7) KEY(PREFIX##I, 8) KEY(PREFIX##J, 9) KEY(PREFIX##K, 10) KEY(PREFIX##L, 11)         \
    KEY(PREFIX##M, 12) KEY(PREFIX##N, 13) KEY(PREFIX##O, 14) KEY(PREFIX##P, 15) KEY(PREFIX##Q, 16) KEY(PREFIX##R, 17)     \
    KEY(PREFIX##S, 18) KEY(PREFIX##T, 19) KEY(PREFIX##U, 20) KEY(PREFIX##V, 21) KEY(PREFIX##W, 22) KEY(PREFIX##X, 23)     \
    KEY(PREFIX##Y, 24) KEY(PREFIX##Z, 25)

namespace zebUI {

// The closed set of named keyboard keys: 169 constants, each with a name, a code (as a rule the
// character the key produces, 16 to 18 for shift, control and alt, 0 for keys without one of
// their own) and, for the four modifiers, a display symbol. Menu shortcuts, tool shortcuts, key
// events and key combinations speak of keys through them; they are compared by pointer. All
// exist from static initialisation on and are read-only afterwards (any thread may read them).
class cKeyType : public zebCore::cEnumeration<cKeyType>
{
public:
    ZEB_DECLARE_CLASS(cKeyType)

#define ZEB_KEY_DECLARE(Identifier, ...) static tConstant Identifier;
    static tConstant ALT;
    static tConstant COMMAND;
    static tConstant CONTROL;
    static tConstant SHIFT;
    ZEB_KEY_TYPES_NAMED(ZEB_KEY_DECLARE)
    ZEB_KEY_TYPES_TEN(ZEB_KEY_DECLARE, NP_)
    ZEB_KEY_TYPES_FUNCTION(ZEB_KEY_DECLARE)
    ZEB_KEY_TYPES_TEN(ZEB_KEY_DECLARE, DIGIT_)
    ZEB_KEY_TYPES_LETTERS(ZEB_KEY_DECLARE, )
    ZEB_KEY_TYPES_LETTERS(ZEB_KEY_DECLARE, LOWER_)
#undef ZEB_KEY_DECLARE

    // A modifier with its symbol.
    cKeyType(const zebCore::cString& name, const int& code, const zebCore::cString& symbol);
    cKeyType(const zebCore::cString& name, const int& code);

    int getCode() const { return mCode; }
    // A copy of the display symbol: empty for every key but the modifiers.
    zebCore::cString getSymbol() const { return mSymbol; }
    // The key-equivalent character of the key (the native key map's), cut to 16 bits.
    unsigned short getCharacter() const;

    // The first key, in creation order, whose name equals the text exactly; null for none.
    static const cKeyType* forName(const zebCore::cString& name);
    // The key of a code; null for 0, negative codes and codes no key has.
    static const cKeyType* forCode(const int& code);

private:
    int mCode;
    zebCore::cString mSymbol;
};

} // namespace zebUI
