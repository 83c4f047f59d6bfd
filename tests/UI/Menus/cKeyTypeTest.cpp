/*
 * Pins down the key table and its lookups by comparing them with a hand-written copy of the
 * expected values. The expected rows stand in creation order, so a row's index is also its
 * position in the list that cKeyType returns. The first test walks the rows and checks that the
 * list, the lookups by name and code and the native key map agree on one shared object per key.
 * The other two cover lookups that must find nothing and characters that could be mistaken for one
 * another. A key added, removed or moved in cKeyType needs the same change here, along with the
 * two totals.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Core/Text/cString.h"
#include "UI/Menus/cKeyType.h"
#include "UI/Menus/cNativeKeyMap.h"

using zebCore::cString;
using zebUI::cKeyType;
using zebUI::cNativeKeyMap;

namespace {

// One key as the rest of the program sees it: its name, its code, the character of its key
// equivalent and its symbol.
struct sKeyRow
{
    std::string name;
    // Zero stands for a key without a code. Such a key must not be reachable through forCode.
    int code;
    // Zero means no key equivalent. The value can differ from the code: "down" has code 0 but
    // character 0xF701.
    int character;
    std::u16string symbol;
};

// The whole table in creation order.
std::vector<sKeyRow> keyTable()
{
    // Order matters, because the first test compares row i with entry i of cKeyType's own list.
    // These 73 rows come first and the loops below append the rest.
    std::vector<sKeyRow> rows = {
        {"alt", 18, 18, u"\u2325"},
        {"command", 0, 0, u"\u2318"},
        {"control", 17, 17, u"\u2303"},
        {"shift", 16, 16, u"\u21E7"},
        {"add", 0, 0, u""},
        {"ampersand", 38, 38, u""},
        {"asterisk", 42, 42, u""},
        {"at", 64, 64, u""},
        {"back quote", 0, 0, u""},
        {"back slash", 92, 92, u""},
        {"backspace", 8, 8, u""},
        {"cancel", 24, 24, u""},
        {"caps lock", 20, 20, u""},
        {"circumflex", 94, 94, u""},
        {"clear", 12, 12, u""},
        {"colon", 58, 58, u""},
        {"comma", 44, 44, u""},
        {"decimal", 0, 0, u""},
        {"delete", 127, 127, u""},
        {"divide", 0, 0, u""},
        {"dollar", 36, 36, u""},
        {"down", 0, 0xF701, u""},
        {"end", 0, 0, u""},
        {"end of medium", 25, 25, u""},
        {"end of text", 3, 3, u""},
        {"enter", 13, 13, u""},
        {"equals", 61, 61, u""},
        {"escape", 27, 27, u""},
        {"exclamation mark", 33, 33, u""},
        {"forward delete", 0, 0, u""},
        {"grave accent", 96, 96, u""},
        {"greater", 62, 62, u""},
        {"home", 0, 0, u""},
        {"insert", 0, 0, u""},
        {"kp down", 0, 0, u""},
        {"kp left", 0, 0, u""},
        {"kp right", 0, 0, u""},
        {"kp up", 0, 0, u""},
        {"left", 0, 0xF702, u""},
        {"left curly bracket", 123, 123, u""},
        {"left parenthesis", 40, 40, u""},
        {"left square bracket", 91, 91, u""},
        {"less", 60, 60, u""},
        {"minus", 45, 45, u""},
        {"multiply", 0, 0, u""},
        {"num lock", 0, 0, u""},
        {"number sign", 35, 35, u""},
        {"page down", 0, 0, u""},
        {"page up", 0, 0, u""},
        {"percent sign", 37, 37, u""},
        {"period", 46, 46, u""},
        {"vertical line", 124, 124, u""},
        {"plus", 43, 43, u""},
        {"printscreen", 0, 0, u""},
        {"question mark", 63, 63, u""},
        // The key equivalent of "quote" is the quotation mark, not the apostrophe of its code.
        {"quote", 39, 0x22, u""},
        {"quote dbl", 34, 34, u""},
        {"right", 0, 0xF703, u""},
        {"right curly bracket", 125, 125, u""},
        {"right parenthesis", 41, 41, u""},
        {"right square bracket", 93, 93, u""},
        {"scroll lock", 0, 0, u""},
        {"semi colon", 59, 59, u""},
        {"slash", 47, 47, u""},
        {"start of heading", 1, 1, u""},
        {"space", 32, 32, u""},
        {"substitute", 26, 26, u""},
        {"subtract", 0, 0, u""},
        {"synchronous idle", 22, 22, u""},
        {"tab", 9, 9, u""},
        {"tilde", 126, 126, u""},
        {"underscore", 95, 95, u""},
        {"up", 0, 0xF700, u""},
    };
    // The ten "NP" keys have neither code nor character, so "NP 5" and the typed digit "5" are
    // separate keys.
    for (int i = 0; i <= 9; ++i)
        rows.push_back({"NP " + std::to_string(i), 0, 0, u""});
    for (int i = 1; i <= 24; ++i)
        rows.push_back({"F" + std::to_string(i), 0, 0, u""});
    // For digits and letters the code and the character are both the character's own value: "0"
    // gives 48, "A" gives 65 and "a" gives 97.
    for (char c = '0'; c <= '9'; ++c)
        rows.push_back({std::string(1, c), c, c, u""});
    for (char c = 'A'; c <= 'Z'; ++c)
        rows.push_back({std::string(1, c), c, c, u""});
    for (char c = 'a'; c <= 'z'; ++c)
        rows.push_back({std::string(1, c), c, c, u""});
    return rows;
}

// Copies the text one UTF-16 unit at a time, so that a symbol can be compared with a u"" literal.
std::u16string units(const cString& text)
{
    std::u16string out;
    for (int i = 0; i < text.length(); ++i)
        out.push_back(static_cast<char16_t>(text.charAt(i)));
    return out;
}

} // namespace

TEST(KeyTypeTest, EveryKeyHasItsNameCodeCharacterAndSymbolInCreationOrder)
{
    const std::vector<sKeyRow> rows = keyTable();
    const auto* values = cKeyType::getValues();
    // 73 literal rows, 10 "NP" keys, 24 function keys, 10 digits and 52 letters make 169. Both
    // sizes are asserted before the loop, because the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), 169u);
    ASSERT_EQ(values->getCount(), 169);
    int withCode = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const sKeyRow& row = rows[i];
        SCOPED_TRACE(row.name);
        const cKeyType* key = cKeyType::forName(cString(row.name));
        ASSERT_NE(key, nullptr);
        // Compares pointers, not contents: the list and the lookup by name must yield the same
        // object.
        EXPECT_EQ(values->get(i), key);
        EXPECT_EQ(key->getName()->toStdString(), row.name);
        EXPECT_EQ(key->getCode(), row.code);
        EXPECT_EQ(key->getCharacter(), row.character);
        EXPECT_EQ(cNativeKeyMap::getKeyEquivalent(key), row.character);
        EXPECT_EQ(units(key->getSymbol()), row.symbol);
        // Found by code exactly when it has one.
        EXPECT_EQ(cKeyType::forCode(row.code), row.code > 0 ? key : nullptr);
        // Adds one for a row with a code and zero for the others.
        withCode += row.code > 0;
        // A typed key equivalent comes back as the key; the quotation mark is "quote" and the
        // keys without a character of their own have none to come back from.
        if (row.character != 0 && row.name != "quote dbl") {
            EXPECT_EQ(cNativeKeyMap::getKeyType(row.character), key);
        }
    }
    // 49 of the literal rows have a code, and the 10 digits and 52 letters bring the total to 111.
    EXPECT_EQ(withCode, 111);
}

TEST(KeyTypeTest, LookupsThatFindNothingAnswerNull)
{
    // Names must match exactly, including case: "F1" is a key but "f1" is not.
    for (const char* name : {"", "Period", "vertical bar", "np 0", "f1", "ALT"})
        EXPECT_EQ(cKeyType::forName(cString(name)), nullptr) << name;
    // Zero must not match the many keys that store 0 as their code. 0xF700 is the character of
    // "up", whose code is 0, so it fails here too.
    for (int code : {0, -1, 200, 0xF700})
        EXPECT_EQ(cKeyType::forCode(code), nullptr) << code;
    for (int character : {0, 0xF704, 0xF728, 0xF72C, 200})
        EXPECT_EQ(cNativeKeyMap::getKeyType(character), nullptr) << character;
    // A null key gives the same answer as a key without an equivalent.
    EXPECT_EQ(cNativeKeyMap::getKeyEquivalent(nullptr), 0);
}

TEST(KeyTypeTest, BothQuotationMarksTypeQuoteAndCaseTellsLettersApart)
{
    // 0x22 is also the code of "quote dbl", yet typing it yields "quote". That is why the loop in
    // the first test leaves "quote dbl" out of the way back.
    EXPECT_EQ(cNativeKeyMap::getKeyType(0x22), cKeyType::QUOTE.get());
    EXPECT_EQ(cNativeKeyMap::getKeyType(0x27), cKeyType::QUOTE.get());
    EXPECT_NE(cKeyType::forName(cString("A")), cKeyType::forName(cString("a")));
    EXPECT_EQ(cKeyType::forName(cString("a")), cKeyType::LOWER_A.get());
    EXPECT_EQ(cKeyType::forName(cString("A")), cKeyType::A.get());
    EXPECT_EQ(cKeyType::forCode(124), cKeyType::VERTICAL_LINE.get());
    EXPECT_EQ(cKeyType::forName(cString("period")), cKeyType::forCode(46));
    // The constants are named fields of their class.
    EXPECT_EQ(cKeyType::ZEB_CLASS->getField(zebCore::cStringBase("FORWARD_DELETE"))->getObject(),
              static_cast<const zebCore::cObject*>(cKeyType::FORWARD_DELETE.get()));
}
