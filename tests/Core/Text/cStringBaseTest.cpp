/*
 * Pins down a string class that stores 16-bit units and makes a UTF-8 copy on demand. The tests
 * build strings from bytes or units, apply one operation and read the result back through helpers
 * that look at the storage without creating it. A distinction runs through the groups: a string
 * without storage (null buffer) and an empty string with storage both have length 0 and compare
 * equal, yet region tests and derived strings can treat them differently. Many tests are tables of
 * input and expected result, so a new case is often just a new row.
 */
#include "Core/Text/cStringBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using zebCore::cObjectBase;
using zebCore::cStringBase;

namespace {

// Lets tests write units as u"" literals although the class takes unsigned short. Only the pointer
// type changes; nothing is copied, so the text must outlive the use of the pointer.
const unsigned short* U(const char16_t* text)
{
    return reinterpret_cast<const unsigned short*>(text);
}

// A string holding exactly these units (inner 0 units included).
cStringBase S16(std::u16string_view units)
{
    // The range constructor takes an explicit count, so a 0 unit does not end the text as it would
    // in the constructor that takes only a pointer.
    return cStringBase(U(units.data()), 0, static_cast<int>(units.size()));
}

// A string made from exactly these bytes (inner NUL bytes included).
cStringBase S8(std::string_view bytes)
{
    // Passing the count keeps inner NUL bytes, which the plain const char* form would take for the
    // end.
    return cStringBase(bytes.data(), 0, static_cast<int>(bytes.size()));
}

// Gives an empty result both for a string without storage and for an empty one; a test that cares
// about the difference must also ask hasStorage.
std::u16string unitsOf(const cStringBase& s)
{
    // With false the call only looks. Asking for the characters in the creating way would give the
    // string storage and spoil later checks.
    const unsigned short* p = s.getBuffer(false);
    if (p == nullptr) {
        return {};
    }
    // Uses length() rather than the terminator, so inner 0 units show up in comparisons.
    return std::u16string(reinterpret_cast<const char16_t*>(p), static_cast<std::size_t>(s.length()));
}

// Tells the two kinds of empty string apart: a null buffer means no storage, a buffer holding only
// the terminator means empty text.
bool hasStorage(const cStringBase& s)
{
    return s.getBuffer(false) != nullptr;
}

// Reads the bytes through copyCString, whose array belongs to the caller and is freed here with
// delete[].
std::string copiedBytes(const cStringBase& s)
{
    // Starts at -1 so that a call that fails to set it is noticed: as a size it is huge, and the
    // std::string constructor throws.
    int length = -1;
    std::unique_ptr<char[]> bytes(s.copyCString(&length));
    return std::string(bytes.get(), static_cast<std::size_t>(length));
}

} // namespace

// ---------------------------------------------------------------- conversion

struct ConversionCase
{
    const char* name;
    // Passed on as c_str(), so a row cannot hold an inner NUL; such texts are tested separately
    // with explicit counts.
    std::string bytes;
    std::u16string units;
};

TEST(cStringBaseConversion, WellFormedUTF8DecodesAndEncodesBack)
{
    // The rows sit at the edges of each sequence length: U+007F is followed by two bytes from
    // U+0080, three from U+0800 and four from U+10000. Example: E2 82 AC carries the bits 0010,
    // 000010 and 101100, which join to 20AC, the euro sign.
    const std::vector<ConversionCase> cases = {
        {"empty", "", u""},
        {"ascii", "Hello, world", u"Hello, world"},
        {"ascii longer than a word", "abcdefghijklmnopqrstuvwxyz0123456789", u"abcdefghijklmnopqrstuvwxyz0123456789"},
        {"two-byte letter in a word", "h\xC3\xA9llo", u"h\u00E9llo"},
        {"lowest two-byte", "\xC2\x80", u"\u0080"},
        {"highest two-byte", "\xDF\xBF", u"\u07FF"},
        {"lowest three-byte", "\xE0\xA0\x80", u"\u0800"},
        {"euro sign", "\xE2\x82\xAC", u"\u20AC"},
        {"last before surrogates", "\xED\x9F\xBF", u"\uD7FF"},
        {"first after surrogates", "\xEE\x80\x80", u"\uE000"},
        {"byte order mark kept", "\xEF\xBB\xBFx", u"\uFEFFx"},
        {"highest three-byte", "\xEF\xBF\xBF", u"\uFFFF"},
        {"lowest four-byte", "\xF0\x90\x80\x80", u"\U00010000"},
        {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"mixed after ascii run", "abcdefgh\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80ijklmnopq",
         u"abcdefgh\u00E4\u20AC\U0001F600ijklmnopq"},
        {"cjk", "\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const cStringBase s(c.bytes.c_str());
        EXPECT_EQ(unitsOf(s), c.units);
        // Holds for the "empty" row too: text that is empty but not null gets storage.
        EXPECT_TRUE(hasStorage(s));
        EXPECT_EQ(std::string(s.getCString()), c.bytes);
        // Counts bytes, not units: the euro sign is one unit but three bytes.
        EXPECT_EQ(s.getCStringLength(), static_cast<int>(c.bytes.size()));
        // Encodes from units that never went through the decoder, so an error in decoding cannot
        // hide a matching one in encoding.
        EXPECT_EQ(copiedBytes(S16(c.units)), c.bytes);
        EXPECT_EQ(cStringBase(c.bytes).toStdString(), c.bytes);
    }
}

// ASCII is converted a word at a time: put sequences at every offset around the
// word boundaries.
TEST(cStringBaseConversion, SequencesAtEveryOffsetOfAsciiRuns)
{
    // One sequence each of two, three and four bytes; the last becomes two units, so byte and unit
    // offsets drift apart by different amounts.
    const std::vector<std::pair<std::string, std::u16string>> sequences = {
        {"\xC3\xA9", u"\u00E9"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const auto& [bytes, units] : sequences) {
        // Zero to 17 letters move the start of the sequence across offsets 8 and 16, so it falls
        // at each position within an eight-byte word and on both sides of its edges.
        for (int before = 0; before <= 17; ++before) {
            for (int after = 0; after <= 17; after += 3) {
                SCOPED_TRACE(testing::Message() << before << " " << after);
                const std::string text = std::string(before, 'a') + bytes + std::string(after, 'b');
                const std::u16string expected = std::u16string(before, u'a') + units + std::u16string(after, u'b');
                const cStringBase s(text);
                EXPECT_EQ(unitsOf(s), expected);
                EXPECT_EQ(s.toStdString(), text);
                // Cuts the last byte of the sequence and the tail after it. With two letters
                // before é this leaves "aa" and a lone C3, and the whole string must come out
                // empty, not as "aa".
                const std::string truncated = text.substr(0, before + bytes.size() - 1);
                EXPECT_EQ(cStringBase(truncated).length(), 0);
            }
        }
    }
}

TEST(cStringBaseConversion, FiveLetterWordWithTwoByteLetterRoundTrips)
{
    // The è takes two bytes but one unit, hence 5 units and 6 bytes.
    const cStringBase s("cr\xC3\xA8me");
    EXPECT_EQ(s.length(), 5);
    EXPECT_EQ(s.getCStringLength(), 6);
    EXPECT_STREQ(s.getCString(), "cr\xC3\xA8me");
}

TEST(cStringBaseConversion, MalformedUTF8GivesEmptyStringWithStorage)
{
    // One bad sequence empties the whole string: "abc" followed by a stray BF has length 0, not 3.
    // The overlong rows encode values that fit in fewer bytes, such as E0 9F BF for U+07FF, and F4
    // 90 80 80 would be U+110000, just past the last code point.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"bad continuation", "\xC3\x28"},
        {"stray continuation", "\x80"},
        {"stray continuation after text", "abc\xBF"},
        {"overlong two-byte C0", "\xC0\x80"},
        {"overlong two-byte C1", "\xC1\xBF"},
        {"overlong three-byte", "\xE0\x80\x80"},
        {"overlong three-byte high", "\xE0\x9F\xBF"},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF"},
        {"encoded high surrogate", "\xED\xA0\x80"},
        {"encoded low surrogate", "\xED\xBF\xBF"},
        {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"lead F5", "\xF5\x80\x80\x80"},
        {"byte FE", "\xFE"},
        {"byte FF", "a\xFF"},
        {"truncated two-byte", "ab\xC3"},
        {"truncated three-byte", "\xE2\x82"},
        {"truncated four-byte", "\xF0\x9F\x98"},
        {"missing third byte", "\xE2\x82z"},
        {"missing fourth byte", "\xF0\x9F\x98z"},
        {"truncated after ascii run", "abcdefghij\xC3"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const cStringBase s(bytes.c_str());
        EXPECT_EQ(s.length(), 0);
        // Malformed text still gives storage, which sets it apart from null text.
        EXPECT_TRUE(hasStorage(s));
        EXPECT_STREQ(s.getCString(), "");
        // The same bytes through the constructor with a count, which must reject them just as the
        // NUL-terminated one does.
        EXPECT_EQ(S8(bytes).length(), 0);
    }
}

TEST(cStringBaseConversion, NullTextGivesStringWithoutStorage)
{
    // The casts choose between the byte and the unit constructor, as a bare nullptr fits both.
    // With null text the count is not used: asking for 4 units still gives no storage.
    EXPECT_FALSE(hasStorage(cStringBase(static_cast<const char*>(nullptr))));
    EXPECT_FALSE(hasStorage(cStringBase(static_cast<const unsigned short*>(nullptr))));
    EXPECT_FALSE(hasStorage(cStringBase(static_cast<const char*>(nullptr), 0, 4)));
    EXPECT_FALSE(hasStorage(cStringBase(static_cast<const unsigned short*>(nullptr), 0, 4)));
}

TEST(cStringBaseConversion, InnerZeroUnitsSurviveRangesCopiesAndEncoding)
{
    // The count 3 is needed to build the std::string; without it the literal would end at its
    // inner NUL and the test would see only "a".
    const cStringBase fromBytes = S8(std::string("a\0b", 3));
    EXPECT_EQ(unitsOf(fromBytes), std::u16string(u"a\0b", 3));
    EXPECT_EQ(copiedBytes(fromBytes), std::string("a\0b", 3));
    EXPECT_EQ(fromBytes.getCStringLength(), 3);
    EXPECT_EQ(fromBytes.toStdString(), std::string("a\0b", 3));

    const cStringBase copy(fromBytes);
    EXPECT_EQ(unitsOf(copy), std::u16string(u"a\0b", 3));

    // The plain unit and std::string forms stop at the first 0.
    EXPECT_EQ(unitsOf(cStringBase(U(u"xy\0z"))), u"xy");
    // The std::string really holds four bytes, so it is the string's constructor that drops the z.
    EXPECT_EQ(unitsOf(cStringBase(std::string("xy\0z", 4))), u"xy");
}

TEST(cStringBaseConversion, RangesTakeOffsetAndCount)
{
    // The arguments are offset and count, not begin and end: 6 and 5 take units 6 to 10, "world".
    EXPECT_EQ(unitsOf(cStringBase("hello world", 6, 5)), u"world");
    EXPECT_EQ(unitsOf(cStringBase(U(u"hello world"), 0, 5)), u"hello");
    // A range cutting a multi-byte sequence is malformed.
    EXPECT_EQ(cStringBase("\xC3\xA9", 0, 1).length(), 0);
    // A count of zero or below gives empty text with storage as long as the pointer is not null.
    EXPECT_TRUE(hasStorage(cStringBase("abc", 0, 0)));
    EXPECT_TRUE(hasStorage(cStringBase("abc", 0, -1)));
}

TEST(cStringBaseConversion, UnpairedSurrogatesEncodeAsReplacementCharacter)
{
    // Each surrogate without its partner becomes U+FFFD, the bytes EF BF BD, so such units do not
    // survive a round trip. A pair in the wrong order counts as two lone ones. The last row is the
    // valid pair: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {std::u16string(1, u'\xD800'), "\xEF\xBF\xBD"},
        {std::u16string(1, u'\xDC00'), "\xEF\xBF\xBD"},
        {u"a" + std::u16string(1, u'\xD83D'), "a\xEF\xBF\xBD"},
        {std::u16string{u'\xDC00', u'\xD800'}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::u16string{u'\xD83D', u'x', u'\xDE00'}, "\xEF\xBF\xBDx\xEF\xBF\xBD"},
        {std::u16string{u'\xD83D', u'\xDE00'}, "\xF0\x9F\x98\x80"},
    };
    for (const auto& [units, bytes] : cases) {
        const cStringBase s = S16(units);
        EXPECT_EQ(std::string(s.getCString()), bytes);
        EXPECT_EQ(copiedBytes(s), bytes);
    }
}

TEST(cStringBaseConversion, StaticConvertersReportCounts)
{
    int units = -1;
    // The caller owns the returned array. Four bytes of emoji give two units and z a third, so the
    // terminator sits at index 3, beyond the reported count.
    std::unique_ptr<unsigned short[]> decoded(cStringBase::decodeUTF8("\xF0\x9F\x98\x80z", 5, units));
    EXPECT_EQ(units, 3);
    EXPECT_EQ(decoded[3], 0);

    int bytes = -1;
    // Null with a count of 0 gives an array holding just the terminator, not a null pointer, so
    // the result can be read and freed like the others.
    std::unique_ptr<char[]> encoded(cStringBase::encodeUTF8(nullptr, 0, bytes));
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(encoded[0], '\0');
}

// ---------------------------------------------------------------- construction and storage

TEST(cStringBaseStorage, DefaultStringReadsAsEmpty)
{
    // A string without storage must be usable in reading calls: getCString gives "" rather than
    // null, and charAt gives 0.
    const cStringBase s;
    EXPECT_EQ(s.length(), 0);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_FALSE(hasStorage(s));
    EXPECT_EQ(s.hashCode(), 0);
    EXPECT_STREQ(s.getCString(), "");
    EXPECT_EQ(s.toStdString(), "");
    EXPECT_TRUE(s.equals(cStringBase("")));
    EXPECT_TRUE(s == cStringBase(""));
    EXPECT_EQ(s.charAt(0), 0);
}

TEST(cStringBaseStorage, GetCharactersCreatesEmptyStorage)
{
    cStringBase s;
    EXPECT_EQ(s.getBuffer(false), nullptr);
    // getCharacters never hands out null: it gives a string without storage an empty array, which
    // the string then keeps, as the next look with getBuffer(false) shows.
    const unsigned short* units = s.getCharacters();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units[0], 0);
    EXPECT_EQ(s.getBuffer(false), units);
    EXPECT_EQ(s.length(), 0);
}

TEST(cStringBaseStorage, LengthConstructorHandsOutZeroedStorage)
{
    unsigned short* storage = nullptr;
    // The second argument receives a pointer to the string's own array of 3 units plus terminator,
    // for the caller to fill in place. The string keeps ownership.
    cStringBase s(3, &storage);
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(s.length(), 3);
    EXPECT_EQ(storage[0], 0);
    EXPECT_EQ(storage[3], 0);
    storage[0] = 'a';
    storage[1] = 'b';
    storage[2] = 'c';
    // The first getCString comes after the writes, so the UTF-8 copy is made from the filled
    // units.
    EXPECT_STREQ(s.getCString(), "abc");

    // resize does not keep the old text: two zero units remain, not "ab".
    s.resize(2);
    EXPECT_EQ(unitsOf(s), std::u16string(2, u'\0'));
}

TEST(cStringBaseStorage, MoveStealsArraysAndLeavesSourceWithoutStorage)
{
    cStringBase source("moved text");
    // Makes the UTF-8 copy before the move, so that there are two arrays to hand over. Equal
    // pointers afterwards show that neither was copied.
    const char* utf8 = source.getCString();
    const unsigned short* units = source.getBuffer(false);
    cStringBase target(std::move(source));
    EXPECT_EQ(target.getBuffer(false), units);
    EXPECT_EQ(target.getCString(false), utf8);
    // The source is read after the move on purpose: it must be left as a valid string without
    // storage.
    EXPECT_FALSE(hasStorage(source));
    EXPECT_EQ(source.length(), 0);
}

TEST(cStringBaseStorage, MoveAssignmentMatchesCopyAssignment)
{
    struct Case
    {
        const char* name;
        cStringBase source;
    };
    // The rows cover the kinds of source an assignment can meet; the inner-zero row checks that
    // the full length is carried over.
    std::vector<Case> cases;
    cases.push_back({"no storage", cStringBase()});
    cases.push_back({"empty", cStringBase("")});
    cases.push_back({"text", cStringBase("text")});
    cases.push_back({"inner zero", S16(std::u16string(u"ab\0cd", 5))});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        cStringBase copied("old");
        copied = c.source;
        cStringBase moved("old");
        // Moves from a temporary copy, so the row's source keeps its text.
        moved = cStringBase(c.source);
        EXPECT_EQ(unitsOf(moved), unitsOf(copied));
        EXPECT_EQ(moved.length(), copied.length());
        // Assigning gives storage even when the source has none, unlike setCString(nullptr), which
        // takes it away.
        EXPECT_TRUE(hasStorage(copied));
        EXPECT_TRUE(hasStorage(moved));
        EXPECT_EQ(moved.getCStringLength(), copied.getCStringLength());
    }
}

TEST(cStringBaseStorage, AssignmentToSelfKeepsText)
{
    cStringBase s("same");
    // Through the alias, source and target are one object. Freeing the old arrays before taking
    // the new ones would lose the text.
    cStringBase& alias = s;
    s = alias;
    EXPECT_STREQ(s.getCString(), "same");
    s = std::move(alias);
    EXPECT_STREQ(s.getCString(), "same");
}

TEST(cStringBaseStorage, SetCharactersAndSetCString)
{
    cStringBase s("x");
    // Units are read up to the first 0, so "tail" is dropped.
    s.setCharacters(U(u"units\0tail"));
    EXPECT_EQ(unitsOf(s), u"units");
    // Null removes the storage instead of leaving empty text.
    s.setCharacters(nullptr);
    EXPECT_FALSE(hasStorage(s));
    s.setCString("bytes");
    EXPECT_EQ(unitsOf(s), u"bytes");
    s.setCString(nullptr);
    EXPECT_FALSE(hasStorage(s));
}

TEST(cStringBaseStorage, SettersAcceptTheStringsOwnArrays)
{
    cStringBase s("own text");
    // The argument points into an array that the call itself replaces, so the new text must be
    // built before the old array is let go.
    s.setCString(s.getCString());
    EXPECT_STREQ(s.getCString(), "own text");
    s.setCharacters(s.getCharacters());
    EXPECT_STREQ(s.getCString(), "own text");
}

// ---------------------------------------------------------------- UTF-8 copy

TEST(cStringBaseUTF8Copy, MadeOnceAndDroppedWhenUnitsChange)
{
    cStringBase s("first");
    // With false, getCString reports the copy only if it exists already: null here, since nothing
    // has asked for it yet.
    EXPECT_EQ(s.getCString(false), nullptr);
    const char* copy = s.getCString();
    EXPECT_STREQ(copy, "first");
    // The same pointer again: the copy is kept until the units change, so repeated calls do not
    // convert again.
    EXPECT_EQ(s.getCString(), copy);
    EXPECT_EQ(s.getCString(false), copy);

    using Change = void (*)(cStringBase&);
    // Each row must end in "second" by a different way of changing units. The append row makes a
    // copy of "sec" midway, so that append has an outdated copy to drop. A new method that changes
    // units belongs here.
    const std::vector<std::pair<const char*, Change>> changes = {
        {"assignment", [](cStringBase& t) { t = cStringBase("second"); }},
        {"copy assignment", [](cStringBase& t) { const cStringBase o("second"); t = o; }},
        {"append", [](cStringBase& t) { t.setCString("sec"); t.getCString(); t.append("ond"); }},
        {"setCString", [](cStringBase& t) { t.setCString("second"); }},
        {"setCharacters", [](cStringBase& t) { t.setCharacters(U(u"second")); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        cStringBase t("first");
        // Needed before the change: without an existing copy of "first", a change that forgot to
        // drop it would go unnoticed.
        EXPECT_STREQ(t.getCString(), "first");
        change(t);
        EXPECT_STREQ(t.getCString(), "second");
        EXPECT_EQ(t.getCStringLength(), 6);
        EXPECT_EQ(t.toStdString(), "second");
    }

    cStringBase r("abc");
    r.getCString();
    // Resizing must drop the copy as well, even when no units remain.
    r.resize(0);
    EXPECT_EQ(r.getCString(false), nullptr);
    EXPECT_STREQ(r.getCString(), "");
}

TEST(cStringBaseUTF8Copy, CopyCStringLeavesCacheAlone)
{
    const cStringBase s("caller owned");
    int length = 0;
    // Makes a fresh array for the caller and does not fill the string's own cache, which is still
    // null afterwards.
    std::unique_ptr<char[]> bytes(s.copyCString(&length));
    EXPECT_EQ(length, 12);
    EXPECT_STREQ(bytes.get(), "caller owned");
    EXPECT_EQ(s.getCString(false), nullptr);
    // The length pointer is optional.
    std::unique_ptr<char[]> again(s.copyCString(nullptr));
    EXPECT_STREQ(again.get(), "caller owned");

    // Even without storage the caller gets an array to free, holding an empty text.
    std::unique_ptr<char[]> none(cStringBase().copyCString(&length));
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(none.get(), "");
}

// ---------------------------------------------------------------- unit queries

TEST(cStringBaseQueries, CharAtAndUnitTests)
{
    const cStringBase s("aBc");
    EXPECT_EQ(s.charAt(0), 'a');
    EXPECT_EQ(s[1], 'B');
    // An index outside the text reads as 0 instead of failing. A 0 unit inside the text reads the
    // same, so isValidIndex is the way to tell them apart.
    EXPECT_EQ(s.charAt(3), 0);
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_TRUE(s.isValidIndex(2));
    EXPECT_FALSE(s.isValidIndex(3));
    EXPECT_TRUE(s.charAtEquals('B', 1));
    EXPECT_FALSE(s.charAtEquals('b', 1));
    EXPECT_TRUE(s.charAtEqualsIgnoreCase('b', 1));
    EXPECT_FALSE(s.charAtEqualsIgnoreCase('b', 7));
    // The cast selects the overload for a single unit rather than the one for text.
    EXPECT_TRUE(s.startsWith(static_cast<unsigned short>('a')));
    EXPECT_FALSE(s.startsWith(static_cast<unsigned short>('A')));
    EXPECT_TRUE(s.startsWithIgnoreCase(static_cast<unsigned short>('A')));
    EXPECT_TRUE(s.endsWith(static_cast<unsigned short>('c')));
    EXPECT_TRUE(s.endsWithIgnoreCase(static_cast<unsigned short>('C')));
    // Since charAt(0) of an empty string is 0, a test that only compared that unit would wrongly
    // match here; the length has to be checked too.
    EXPECT_FALSE(cStringBase().startsWith(static_cast<unsigned short>(0)));
    EXPECT_FALSE(cStringBase("").endsWith(static_cast<unsigned short>(0)));
}

TEST(cStringBaseQueries, Whitespace)
{
    for (const char16_t unit : {u' ', u'\t', u'\r', u'\n'}) {
        EXPECT_TRUE(cStringBase::isWhitespace(static_cast<unsigned short>(unit)));
    }
    // Only space, tab, carriage return and line feed count. Vertical tab, form feed and the
    // no-break space do not, and trimming follows the same set.
    for (const char16_t unit : {u'\v', u'\f', u'\u00A0', u'a', u'\0'}) {
        EXPECT_FALSE(cStringBase::isWhitespace(static_cast<unsigned short>(unit)));
    }
    EXPECT_TRUE(cStringBase(" \t\r\n").isWhitespace());
    EXPECT_FALSE(cStringBase(" x ").isWhitespace());
    // The whole-string form needs at least one unit, so an empty string is not whitespace.
    EXPECT_FALSE(cStringBase("").isWhitespace());
    EXPECT_FALSE(cStringBase().isWhitespace());
}

// ---------------------------------------------------------------- region tests

TEST(cStringBaseRegions, RegionMatchesTable)
{
    struct Case
    {
        cStringBase receiver;
        cStringBase text;
        // Index in the receiver where the text must lie whole; an index that does not fit gives
        // false, not an error.
        int at;
        bool matches;
        bool matchesIgnoreCase;
    };
    // "World" at 6 ends at 11, the receiver's length, and fits; at 7 it would run past the end. An
    // empty text with storage matches up to index 11 but not at 12. Missing storage on either side
    // gives false. In the last row É and é differ even when case is ignored, as only ASCII letters
    // are folded.
    const std::vector<Case> cases = {
        {"Hello World", "World", 6, true, true},
        {"Hello World", "world", 6, false, true},
        {"Hello World", "World", 5, false, false},
        {"Hello World", "World", 7, false, false},
        {"Hello World", "Hello", 0, true, true},
        {"Hello World", "", 11, true, true},
        {"Hello World", "", 12, false, false},
        {"Hello World", "H", -1, false, false},
        {"Hello World", cStringBase(), 0, false, false},
        {cStringBase(), "", 0, false, false},
        {"", "", 0, true, true},
        {"abc", "abcd", 0, false, false},
        {"\u00C9t\u00E9", "\u00E9t\u00E9", 0, false, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(c.receiver.regionMatches(c.text, c.at), c.matches);
        EXPECT_EQ(c.receiver.regionMatchesIgnoreCase(c.text, c.at), c.matchesIgnoreCase);
    }
}

TEST(cStringBaseRegions, StartsAndEndsWithText)
{
    const cStringBase s("Prefix and Suffix");
    EXPECT_TRUE(s.startsWith(cStringBase("Prefix")));
    EXPECT_FALSE(s.startsWith(cStringBase("prefix")));
    EXPECT_TRUE(s.startsWithIgnoreCase(cStringBase("prefix")));
    // The start is counted back from the end: 17 units less 6 gives index 11. For a text longer
    // than the receiver that start would be negative, and the answer is false.
    EXPECT_TRUE(s.endsWith(cStringBase("Suffix")));
    EXPECT_FALSE(s.endsWith(cStringBase("suffix")));
    EXPECT_TRUE(s.endsWithIgnoreCase(cStringBase("SUFFIX")));
    EXPECT_FALSE(s.endsWith(cStringBase("a longer text than the receiver")));

    // The empty text with storage matches; a text without storage never does.
    EXPECT_TRUE(s.startsWith(cStringBase("")));
    EXPECT_TRUE(s.endsWith(cStringBase("")));
    EXPECT_TRUE(cStringBase("").startsWith(cStringBase("")));
    EXPECT_FALSE(s.startsWith(cStringBase()));
    EXPECT_FALSE(s.endsWith(cStringBase()));
    EXPECT_FALSE(cStringBase().startsWith(cStringBase("")));
    EXPECT_FALSE(cStringBase().startsWith(cStringBase()));
}

// ---------------------------------------------------------------- searching

TEST(cStringBaseSearch, UnitSearchTable)
{
    const cStringBase s("abcABCabc");
    struct Case
    {
        char16_t unit;
        // Start for the forward searches, and the highest index a backward search may return.
        int from;
        int index;
        int lastIndex;
        int indexIgnoreCase;
        int lastIndexIgnoreCase;
    };
    // The units are a0 b1 c2 A3 B4 C5 a6 b7 c8. From 1, the next exact a is at 6, but ignoring
    // case the A at 3 comes first; backward from 1 both give 0. A start of 100 finds nothing
    // forward and counts as the end backward; -5 counts as 0 forward and finds nothing backward.
    const std::vector<Case> cases = {
        {u'a', 0, 0, 0, 0, 0},
        {u'a', 1, 6, 0, 3, 0},
        {u'a', 8, -1, 6, -1, 6},
        {u'a', 100, -1, 6, -1, 6},
        {u'a', -5, 0, -1, 0, -1},
        {u'A', 0, 3, -1, 0, 0},
        {u'A', 4, -1, 3, 6, 3},
        {u'z', 0, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(c.unit) << " from " << c.from);
        // Converted from char16_t to the class's unit type, so the calls below take the
        // single-unit overloads.
        const unsigned short unit = c.unit;
        EXPECT_EQ(s.indexOf(unit, c.from), c.index);
        EXPECT_EQ(s.lastIndexOf(unit, c.from), c.lastIndex);
        EXPECT_EQ(s.indexOfIgnoreCase(unit, c.from), c.indexIgnoreCase);
        EXPECT_EQ(s.lastIndexOfIgnoreCase(unit, c.from), c.lastIndexIgnoreCase);
    }
    // Without a start, the forward search covers the text from 0 and the backward one from its
    // end.
    EXPECT_EQ(s.indexOf(static_cast<unsigned short>('c')), 2);
    EXPECT_EQ(s.lastIndexOf(static_cast<unsigned short>('c')), 8);
    EXPECT_EQ(s.indexOfIgnoreCase(static_cast<unsigned short>('C')), 2);
    EXPECT_EQ(s.lastIndexOfIgnoreCase(static_cast<unsigned short>('C')), 8);
    EXPECT_EQ(cStringBase().indexOf(static_cast<unsigned short>('a')), -1);
    EXPECT_EQ(cStringBase().lastIndexOf(static_cast<unsigned short>('a')), -1);
}

TEST(cStringBaseSearch, TextSearchTable)
{
    const cStringBase s("one two One two one");
    struct Case
    {
        const char* text;
        int from;
        int index;
        int lastIndex;
        int indexIgnoreCase;
        int lastIndexIgnoreCase;
    };
    // Matches start at 0, 4, 8, 12 and 16. For backward searches the start limits where a match
    // begins, not where it ends: from 1, "one" is still found at 0 although it reaches index 2.
    // The text with "!" is longer than the receiver and cannot match.
    const std::vector<Case> cases = {
        {"one", 0, 0, 0, 0, 0},
        {"one", 1, 16, 0, 8, 0},
        {"one", 100, -1, 16, -1, 16},
        {"one", -3, 0, -1, 0, -1},
        {"One", 0, 8, -1, 0, 0},
        {"One", 15, -1, 8, 16, 8},
        {"two one", 0, 12, -1, 4, -1},
        {"two one", 19, -1, 12, -1, 12},
        {"one two One two one!", 0, -1, -1, -1, -1},
        {"xyz", 0, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.from);
        const cStringBase text(c.text);
        EXPECT_EQ(s.indexOf(text, c.from), c.index);
        EXPECT_EQ(s.lastIndexOf(text, c.from), c.lastIndex);
        EXPECT_EQ(s.indexOfIgnoreCase(text, c.from), c.indexIgnoreCase);
        EXPECT_EQ(s.lastIndexOfIgnoreCase(text, c.from), c.lastIndexIgnoreCase);
    }
    EXPECT_EQ(s.indexOf(cStringBase("two")), 4);
    EXPECT_EQ(s.lastIndexOf(cStringBase("two")), 12);
    EXPECT_EQ(s.indexOfIgnoreCase(cStringBase("TWO")), 4);
    EXPECT_EQ(s.lastIndexOfIgnoreCase(cStringBase("ONE")), 16);
    EXPECT_TRUE(s.contains(cStringBase("two One")));
    // contains respects case: ignoring it, this text would match at 4 as "two One two".
    EXPECT_FALSE(s.contains(cStringBase("two one two")));
}

// A search text without storage or without units is never found, and no array
// is read (the receiver has storage, the text does not).
TEST(cStringBaseSearch, EmptyOrStoragelessTextIsNeverFound)
{
    const cStringBase receiver("some text");
    // Unlike startsWith and endsWith, which accept an empty text with storage, the searches below
    // give -1 for it, whatever the start.
    for (const cStringBase& text : {cStringBase(), cStringBase("")}) {
        EXPECT_EQ(receiver.indexOf(text), -1);
        EXPECT_EQ(receiver.indexOf(text, 3), -1);
        EXPECT_EQ(receiver.lastIndexOf(text), -1);
        EXPECT_EQ(receiver.lastIndexOf(text, 3), -1);
        EXPECT_EQ(receiver.indexOfIgnoreCase(text), -1);
        EXPECT_EQ(receiver.indexOfIgnoreCase(text, 3), -1);
        EXPECT_EQ(receiver.lastIndexOfIgnoreCase(text), -1);
        EXPECT_EQ(receiver.lastIndexOfIgnoreCase(text, 3), -1);
        EXPECT_FALSE(receiver.contains(text));
        EXPECT_EQ(cStringBase().indexOf(text), -1);
        EXPECT_EQ(cStringBase().lastIndexOf(text), -1);
        EXPECT_FALSE(cStringBase().contains(text));
    }
    EXPECT_EQ(cStringBase().indexOf(cStringBase("a")), -1);
    EXPECT_EQ(cStringBase().lastIndexOfIgnoreCase(cStringBase("a")), -1);
}

// ---------------------------------------------------------------- equality, ordering, hash

TEST(cStringBaseOrdering, CompareTable)
{
    struct Case
    {
        cStringBase left;
        cStringBase right;
        // The exact result, not just its sign: compare gives -1, 0 or 1.
        int compare;
        int compareIgnoreCase;
    };
    // A shorter text sorts before a longer one that begins with it, and no storage sorts as empty.
    // The "[" rows show that ignoring case folds to lower case: "[" is 0x5B, above "A" at 0x41 but
    // below "a" at 0x61, so against "A" the result turns from 1 to -1.
    const std::vector<Case> cases = {
        {cStringBase(), cStringBase(), 0, 0},
        {cStringBase(), "", 0, 0},
        {"", "a", -1, -1},
        {"a", cStringBase(), 1, 1},
        {"abc", "abc", 0, 0},
        {"abc", "ABC", 1, 0},
        {"ABC", "abc", -1, 0},
        {"abc", "abd", -1, -1},
        {"abd", "abc", 1, 1},
        {"ab", "abc", -1, -1},
        {"ABC", "abcd", -1, -1},
        {"abcd", "ABC", 1, 1},
        // Unit order, not byte order: U+0100 sorts after U+00FF.
        {"\xC4\x80", "\xC3\xBF", 1, 1},
        {"[", "a", -1, -1},
        {"[", "A", 1, -1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(c.left.compare(c.right), c.compare);
        EXPECT_EQ(c.left.compareIgnoreCase(c.right), c.compareIgnoreCase);
        // equals must agree with compare giving 0, and likewise for the pair that ignores case.
        EXPECT_EQ(c.left.equals(c.right), c.compare == 0);
        EXPECT_EQ(c.left.equalsIgnoreCase(c.right), c.compareIgnoreCase == 0);
    }
}

TEST(cStringBaseOrdering, CaseVariantsAreEqualIgnoringCaseAndHashAlike)
{
    const cStringBase a("Hello World");
    const cStringBase b("hELLO wORLD");
    EXPECT_FALSE(a.equals(b));
    EXPECT_TRUE(a.equalsIgnoreCase(b));
    // The hash ignores case so that strings equal under equalsIgnoreCase share it. Strings that
    // differ only in case therefore share a hash although equals tells them apart.
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_EQ(cStringBase("Hello").compareIgnoreCase(cStringBase("hello world")), -1);
}

TEST(cStringBaseOrdering, HashCodeTable)
{
    // Each step multiplies by 31 and adds the unit, with ASCII letters in lower case: "ab" is 97 *
    // 31 + 98 = 3105, and "A" hashes like "a". Units are used, not bytes: "été" is (233 * 31 +
    // 116) * 31 + 233 = 227742. Long texts wrap in 32 bits and can turn negative, as in the last
    // row.
    const std::vector<std::pair<cStringBase, int>> cases = {
        {cStringBase(), 0},
        {cStringBase(""), 0},
        {cStringBase("a"), 97},
        {cStringBase("A"), 97},
        {cStringBase("ab"), 3105},
        {cStringBase("hello"), 99162322},
        {cStringBase("HeLLo World"), 1794106052},
        {cStringBase("\xC3\xA9t\xC3\xA9"), 227742},
        {cStringBase("The quick brown fox jumps over the lazy dog"), -2082818701},
    };
    for (const auto& [text, hash] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text.hashCode(), hash);
    }
    // Non-ASCII letters are not folded.
    EXPECT_NE(cStringBase("\xC3\x89").hashCode(), cStringBase("\xC3\xA9").hashCode());
}

TEST(cStringBaseEquality, OperatorEqualsWithStrings)
{
    struct Case
    {
        const char* name;
        cStringBase left;
        cStringBase right;
        bool equal;
    };
    // The right side is read up to its first 0 unit, while the left counts with its full length.
    // So "ab" equals a right side of a, b, 0, c, but that four-unit string on the left does not
    // equal itself. The operator is therefore not interchangeable with equals for texts with inner
    // zeros.
    const std::vector<Case> cases = {
        {"no storage both", cStringBase(), cStringBase(), true},
        {"no storage and empty", cStringBase(), cStringBase(""), true},
        {"empty and no storage", cStringBase(""), cStringBase(), true},
        {"no storage and text", cStringBase(), cStringBase("a"), false},
        {"text and no storage", cStringBase("a"), cStringBase(), false},
        {"same text", cStringBase("abc"), cStringBase("abc"), true},
        {"case differs", cStringBase("abc"), cStringBase("ABC"), false},
        {"prefix", cStringBase("ab"), cStringBase("abc"), false},
        {"longer", cStringBase("abc"), cStringBase("ab"), false},
        {"other stops at inner zero", cStringBase("ab"), S16(std::u16string(u"ab\0c", 4)), true},
        {"leading zero counts as empty", S16(std::u16string(u"\0x", 2)), cStringBase(""), true},
        {"receiver with inner zero", S16(std::u16string(u"ab\0c", 4)), S16(std::u16string(u"ab\0c", 4)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        EXPECT_EQ(c.left != c.right, !c.equal);
        // A bare unit pointer carries no length, so it too ends at its first 0; null, from a
        // string without storage, counts as empty.
        EXPECT_EQ(c.left == c.right.getBuffer(false), c.equal);
        EXPECT_EQ(c.left != c.right.getBuffer(false), !c.equal);
    }
}

TEST(cStringBaseEquality, OperatorEqualsWithUTF8Text)
{
    struct Case
    {
        const char* name;
        cStringBase left;
        const char* text;
        bool equal;
    };
    // A null text equals an empty string, with or without storage, but not "a". As with unit text,
    // the receiver's full length counts, so a, b, 0, c differs from "ab".
    const std::vector<Case> cases = {
        {"no storage and null", cStringBase(), nullptr, true},
        {"no storage and empty", cStringBase(), "", true},
        {"empty and null", cStringBase(""), nullptr, true},
        {"no storage and text", cStringBase(), "a", false},
        {"text and null", cStringBase("a"), nullptr, false},
        {"same", cStringBase("gr\xC3\xBC\xC3\x9F"), "gr\xC3\xBC\xC3\x9F", true},
        {"case differs", cStringBase("abc"), "Abc", false},
        {"shorter text", cStringBase("abc"), "ab", false},
        {"longer text", cStringBase("ab"), "abc", false},
        {"receiver with inner zero", S16(std::u16string(u"ab\0c", 4)), "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.text, c.equal);
        EXPECT_EQ(c.left != c.text, !c.equal);
    }
}

TEST(cStringBaseEquality, ObjectBaseInterface)
{
    const cStringBase s("virtual");
    // Through the base reference the calls are dispatched to the string's own versions: the hash
    // ignores case here as well.
    const cObjectBase& base = s;
    EXPECT_EQ(base.hashCode(), cStringBase("VIRTUAL").hashCode());
    EXPECT_STREQ(base.toString().getCString(), "virtual");
    EXPECT_TRUE(base.equals(&s));
    const cStringBase other("virtual");
    // equals with a pointer asks whether it is the same object, so another string with the same
    // text is not equal. The overload taking a string reference compares text.
    EXPECT_FALSE(base.equals(&other));
}

// ---------------------------------------------------------------- derived strings

TEST(cStringBaseDerived, SubstringTable)
{
    const cStringBase s("abcdef");
    struct Case
    {
        int begin;
        // Inclusive: 2 to 4 gives "cde", three units, and 0 to 0 gives "a".
        int end;
        const char16_t* units;
        bool storage;
    };
    // A range that does not lie within 0 to 5, or whose end is before its begin, is not clamped
    // but gives a string without storage.
    const std::vector<Case> cases = {
        {0, 5, u"abcdef", true},
        {0, 0, u"a", true},
        {2, 4, u"cde", true},
        {5, 5, u"f", true},
        {2, 1, u"", false},
        {0, 6, u"", false},
        {-1, 2, u"", false},
        {6, 6, u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin << ".." << c.end);
        const cStringBase sub = s.substring(c.begin, c.end);
        EXPECT_EQ(unitsOf(sub), c.units);
        EXPECT_EQ(hasStorage(sub), c.storage);
    }
    EXPECT_EQ(unitsOf(s.substring(3)), u"def");
    // A begin equal to the length is already outside, so this gives no storage rather than empty
    // text.
    EXPECT_FALSE(hasStorage(s.substring(6)));
    EXPECT_FALSE(hasStorage(cStringBase().substring(0, 0)));
}

TEST(cStringBaseDerived, CaseMappingIsAsciiOnly)
{
    // The accented, Greek and Cyrillic letters must come through both mappings unchanged. "@" and
    // "[" lie directly before "A" and after "Z", so they catch a letter range that is one too
    // wide.
    const cStringBase mixed("Hello \xC3\xA9\xC3\x89 \xCE\xB1\xCE\x91 \xD0\xB4\xD0\x94 [Z@]");
    EXPECT_EQ(unitsOf(mixed.toUpperCase()), u"HELLO \u00E9\u00C9 \u03B1\u0391 \u0434\u0414 [Z@]");
    EXPECT_EQ(unitsOf(mixed.toLowerCase()), u"hello \u00E9\u00C9 \u03B1\u0391 \u0434\u0414 [z@]");
    EXPECT_FALSE(hasStorage(cStringBase().toUpperCase()));
    EXPECT_TRUE(hasStorage(cStringBase("").toLowerCase()));
}

TEST(cStringBaseDerived, TrimTable)
{
    struct Case
    {
        const char* text;
        const char16_t* trimmed;
        const char16_t* start;
        const char16_t* end;
    };
    // Vertical tab and form feed are not trimmed: in the fourth row only the outer spaces go.
    // Whitespace inside the text stays, as in "x y".
    const std::vector<Case> cases = {
        {"  abc  ", u"abc", u"abc  ", u"  abc"},
        {"\t\r\n x y \n\r\t", u"x y", u"x y \n\r\t", u"\t\r\n x y"},
        {"\vabc\f", u"\vabc\f", u"\vabc\f", u"\vabc\f"},
        {" \vabc\f ", u"\vabc\f", u"\vabc\f ", u" \vabc\f"},
        {" \t\r\n", u"", u"", u""},
        {"", u"", u"", u""},
        {"abc", u"abc", u"abc", u"abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const cStringBase s(c.text);
        EXPECT_EQ(unitsOf(s.trim()), c.trimmed);
        EXPECT_EQ(unitsOf(s.trimStart()), c.start);
        EXPECT_EQ(unitsOf(s.trimEnd()), c.end);
    }
    // Text that is trimmed away entirely still has storage; a string that had none gets none.
    EXPECT_TRUE(hasStorage(cStringBase("   ").trim()));
    EXPECT_FALSE(hasStorage(cStringBase().trim()));
}

TEST(cStringBaseDerived, ReplaceUnit)
{
    EXPECT_EQ(unitsOf(cStringBase("a.b.c").replace('.', '/')), u"a/b/c");
    EXPECT_EQ(unitsOf(cStringBase("abc").replace('x', 'y')), u"abc");
    const cStringBase none = cStringBase().replace('a', 'b');
    // Replacing a unit gives storage even when the receiver has none, whereas replaceAll below
    // leaves such a string without it.
    EXPECT_TRUE(hasStorage(none));
    EXPECT_EQ(none.length(), 0);
}

TEST(cStringBaseDerived, ReplaceAllAndFirstTable)
{
    struct Case
    {
        cStringBase text;
        cStringBase from;
        cStringBase to;
        const char16_t* all;
        const char16_t* first;
    };
    // Matches are taken from the left without overlap: "aaaa" has "aa" at 0 and 2, giving "bb".
    // Inserted text is not searched again, or replacing "a" by "aa" would never end. An empty or
    // missing search text changes nothing, while a missing replacement deletes the match.
    const std::vector<Case> cases = {
        {"a-b-c", "-", "+", u"a+b+c", u"a+b-c"},
        {"a-b-c", "-", "--", u"a--b--c", u"a--b-c"},
        {"a--b--c", "--", "", u"abc", u"ab--c"},
        {"a--b--c", "--", cStringBase(), u"abc", u"ab--c"},
        {"aaaa", "aa", "b", u"bb", u"baa"},
        {"aaa", "a", "aa", u"aaaaaa", u"aaaa"},
        {"abc", "x", "y", u"abc", u"abc"},
        {"abc", "", "y", u"abc", u"abc"},
        {"abc", cStringBase(), "y", u"abc", u"abc"},
        {"abc", "abc", "xyz", u"xyz", u"xyz"},
        {"Abc abc", "abc", "x", u"Abc x", u"Abc x"},
        {"", "a", "b", u"", u""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const cStringBase all = c.text.replaceAll(c.from, c.to);
        const cStringBase first = c.text.replaceFirst(c.from, c.to);
        EXPECT_EQ(unitsOf(all), c.all);
        EXPECT_EQ(unitsOf(first), c.first);
        EXPECT_EQ(all.length(), static_cast<int>(std::char_traits<char16_t>::length(c.all)));
    }
    EXPECT_FALSE(hasStorage(cStringBase().replaceAll(cStringBase("a"), cStringBase("b"))));
}

TEST(cStringBaseDerived, RepeatTable)
{
    // A count of zero or below gives empty text, and the result has storage even when the repeated
    // text has none.
    const std::vector<std::tuple<cStringBase, int, const char16_t*>> cases = {
        {cStringBase("ab"), 3, u"ababab"},
        {cStringBase("ab"), 1, u"ab"},
        {cStringBase("ab"), 0, u""},
        {cStringBase("ab"), -2, u""},
        {cStringBase(""), 5, u""},
        {cStringBase(), 5, u""},
    };
    for (const auto& [text, count, units] : cases) {
        SCOPED_TRACE(count);
        const cStringBase result = cStringBase::repeat(text, count);
        EXPECT_EQ(unitsOf(result), units);
        EXPECT_TRUE(hasStorage(result));
    }
}

TEST(cStringBaseDerived, ConcatenationTable)
{
    // The result lacks storage only when both sides do; one empty text with storage is enough to
    // give it some.
    EXPECT_FALSE(hasStorage(cStringBase() + cStringBase()));
    EXPECT_TRUE(hasStorage(cStringBase() + cStringBase("")));
    EXPECT_TRUE(hasStorage(cStringBase("") + cStringBase()));
    EXPECT_EQ(unitsOf(cStringBase("ab") + cStringBase("cd")), u"abcd");
    EXPECT_EQ(unitsOf(cStringBase("ab") + "c\xC3\xA9"), u"abc\u00E9");
    EXPECT_EQ(unitsOf("x" + cStringBase("y")), u"xy");
    EXPECT_EQ(unitsOf(cStringBase("ab") + U(u"cd")), u"abcd");
    EXPECT_EQ(unitsOf(U(u"ab") + cStringBase("cd")), u"abcd");
    // A null pointer on either side acts like a string without storage and adds nothing.
    EXPECT_FALSE(hasStorage(cStringBase() + static_cast<const char*>(nullptr)));
    EXPECT_FALSE(hasStorage(static_cast<const unsigned short*>(nullptr) + cStringBase()));
    EXPECT_EQ(unitsOf(cStringBase("ab") + static_cast<const char*>(nullptr)), u"ab");
    // Both sides are taken whole, inner 0 units included.
    const cStringBase zero = S16(std::u16string(u"a\0", 2));
    EXPECT_EQ(unitsOf(zero + zero), std::u16string(u"a\0a\0", 4));
}

TEST(cStringBaseDerived, AppendStoresTheConcatenation)
{
    cStringBase s;
    // append returns the string itself, so calls can be chained, here over its three kinds of
    // argument.
    s.append(cStringBase("ab")).append("c").append(U(u"d"));
    EXPECT_EQ(unitsOf(s), u"abcd");
    cStringBase empty;
    empty.append(cStringBase());
    // Differs from operator+, which gives no storage for two such strings: append stores its
    // result in the string, and storing leaves storage, as assignment does.
    EXPECT_TRUE(hasStorage(empty));
    EXPECT_EQ(empty.length(), 0);
}
