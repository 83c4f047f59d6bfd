/*
 * Turns bytes in a named character set into UTF-8, with ICU doing most of the conversion.
 * decodeToUTF8 first has webEncodingOfLabel reduce the given name to one encoding name through
 * LABELS, then picks a path by that name. Three encodings are settled here without ICU; the others
 * get their ICU name from converterName and go through convert. When the name is empty or ICU
 * reports a failure, the same bytes are read again as UTF-8, so a bad name costs accuracy but not
 * the text. The code keeps no state between calls; its tables are constant.
 */
#include "Platform/Web/WebTextDecoding.h"

#include "Platform/UTF8.h"

#include <unicode/ucnv.h>

#include <cstdint>
#include <vector>

namespace zebPlatform {

namespace webTextDecoding {

// One row of a lookup from name to name. LABELS uses it to go from label to encoding,
// converterName to go from encoding to ICU name.
struct sLabel
{
    // The key, matched exactly. In LABELS it has to be lower case, because the text compared with
    // it has been lowered; a capital there would never match.
    const char* label;
    // The result, whose spelling matters too: converterName and decodeToUTF8 compare it case by
    // case, so "GBK" and "gbk" would not be the same encoding to them.
    const char* encoding;
};

// The Encoding Standard's labels, by encoding.
const sLabel LABELS[] = {
    {"unicode-1-1-utf-8", "UTF-8"}, {"unicode11utf8", "UTF-8"}, {"unicode20utf8", "UTF-8"}, {"utf-8", "UTF-8"},
    {"utf8", "UTF-8"}, {"x-unicode20utf8", "UTF-8"},
    {"866", "IBM866"}, {"cp866", "IBM866"}, {"csibm866", "IBM866"}, {"ibm866", "IBM866"},
    {"csisolatin2", "ISO-8859-2"}, {"iso-8859-2", "ISO-8859-2"}, {"iso-ir-101", "ISO-8859-2"},
    {"iso8859-2", "ISO-8859-2"}, {"iso88592", "ISO-8859-2"}, {"iso_8859-2", "ISO-8859-2"},
    {"iso_8859-2:1987", "ISO-8859-2"}, {"l2", "ISO-8859-2"}, {"latin2", "ISO-8859-2"},
    {"csisolatin3", "ISO-8859-3"}, {"iso-8859-3", "ISO-8859-3"}, {"iso-ir-109", "ISO-8859-3"},
    {"iso8859-3", "ISO-8859-3"}, {"iso88593", "ISO-8859-3"}, {"iso_8859-3", "ISO-8859-3"},
    {"iso_8859-3:1988", "ISO-8859-3"}, {"l3", "ISO-8859-3"}, {"latin3", "ISO-8859-3"},
    {"csisolatin4", "ISO-8859-4"}, {"iso-8859-4", "ISO-8859-4"}, {"iso-ir-110", "ISO-8859-4"},
    {"iso8859-4", "ISO-8859-4"}, {"iso88594", "ISO-8859-4"}, {"iso_8859-4", "ISO-8859-4"},
    {"iso_8859-4:1988", "ISO-8859-4"}, {"l4", "ISO-8859-4"}, {"latin4", "ISO-8859-4"},
    {"csisolatincyrillic", "ISO-8859-5"}, {"cyrillic", "ISO-8859-5"}, {"iso-8859-5", "ISO-8859-5"},
    {"iso-ir-144", "ISO-8859-5"}, {"iso8859-5", "ISO-8859-5"}, {"iso88595", "ISO-8859-5"},
    {"iso_8859-5", "ISO-8859-5"}, {"iso_8859-5:1988", "ISO-8859-5"},
    {"arabic", "ISO-8859-6"}, {"asmo-708", "ISO-8859-6"}, {"csiso88596e", "ISO-8859-6"},
    {"csiso88596i", "ISO-8859-6"}, {"csisolatinarabic", "ISO-8859-6"}, {"ecma-114", "ISO-8859-6"},
    {"iso-8859-6", "ISO-8859-6"}, {"iso-8859-6-e", "ISO-8859-6"}, {"iso-8859-6-i", "ISO-8859-6"},
    {"iso-ir-127", "ISO-8859-6"}, {"iso8859-6", "ISO-8859-6"}, {"iso88596", "ISO-8859-6"},
    {"iso_8859-6", "ISO-8859-6"}, {"iso_8859-6:1987", "ISO-8859-6"},
    {"csisolatingreek", "ISO-8859-7"}, {"ecma-118", "ISO-8859-7"}, {"elot_928", "ISO-8859-7"},
    {"greek", "ISO-8859-7"}, {"greek8", "ISO-8859-7"}, {"iso-8859-7", "ISO-8859-7"}, {"iso-ir-126", "ISO-8859-7"},
    {"iso8859-7", "ISO-8859-7"}, {"iso88597", "ISO-8859-7"}, {"iso_8859-7", "ISO-8859-7"},
    {"iso_8859-7:1987", "ISO-8859-7"}, {"sun_eu_greek", "ISO-8859-7"},
    {"csiso88598e", "ISO-8859-8"}, {"csisolatinhebrew", "ISO-8859-8"}, {"hebrew", "ISO-8859-8"},
    {"iso-8859-8", "ISO-8859-8"}, {"iso-8859-8-e", "ISO-8859-8"}, {"iso-ir-138", "ISO-8859-8"},
    {"iso8859-8", "ISO-8859-8"}, {"iso88598", "ISO-8859-8"}, {"iso_8859-8", "ISO-8859-8"},
    {"iso_8859-8:1988", "ISO-8859-8"}, {"visual", "ISO-8859-8"},
    {"csiso88598i", "ISO-8859-8-I"}, {"iso-8859-8-i", "ISO-8859-8-I"}, {"logical", "ISO-8859-8-I"},
    {"csisolatin6", "ISO-8859-10"}, {"iso-8859-10", "ISO-8859-10"}, {"iso-ir-157", "ISO-8859-10"},
    {"iso8859-10", "ISO-8859-10"}, {"iso885910", "ISO-8859-10"}, {"l6", "ISO-8859-10"}, {"latin6", "ISO-8859-10"},
    {"iso-8859-13", "ISO-8859-13"}, {"iso8859-13", "ISO-8859-13"}, {"iso885913", "ISO-8859-13"},
    {"iso-8859-14", "ISO-8859-14"}, {"iso8859-14", "ISO-8859-14"}, {"iso885914", "ISO-8859-14"},
    {"csisolatin9", "ISO-8859-15"}, {"iso-8859-15", "ISO-8859-15"}, {"iso8859-15", "ISO-8859-15"},
    {"iso885915", "ISO-8859-15"}, {"iso_8859-15", "ISO-8859-15"}, {"l9", "ISO-8859-15"},
    {"iso-8859-16", "ISO-8859-16"},
    {"cskoi8r", "KOI8-R"}, {"koi", "KOI8-R"}, {"koi8", "KOI8-R"}, {"koi8-r", "KOI8-R"}, {"koi8_r", "KOI8-R"},
    {"koi8-ru", "KOI8-U"}, {"koi8-u", "KOI8-U"},
    {"csmacintosh", "macintosh"}, {"mac", "macintosh"}, {"macintosh", "macintosh"}, {"x-mac-roman", "macintosh"},
    {"dos-874", "windows-874"}, {"iso-8859-11", "windows-874"}, {"iso8859-11", "windows-874"},
    {"iso885911", "windows-874"}, {"tis-620", "windows-874"}, {"windows-874", "windows-874"},
    {"cp1250", "windows-1250"}, {"windows-1250", "windows-1250"}, {"x-cp1250", "windows-1250"},
    {"cp1251", "windows-1251"}, {"windows-1251", "windows-1251"}, {"x-cp1251", "windows-1251"},
    {"ansi_x3.4-1968", "windows-1252"}, {"ascii", "windows-1252"}, {"cp1252", "windows-1252"},
    {"cp819", "windows-1252"}, {"csisolatin1", "windows-1252"}, {"ibm819", "windows-1252"},
    {"iso-8859-1", "windows-1252"}, {"iso-ir-100", "windows-1252"}, {"iso8859-1", "windows-1252"},
    {"iso88591", "windows-1252"}, {"iso_8859-1", "windows-1252"}, {"iso_8859-1:1987", "windows-1252"},
    {"l1", "windows-1252"}, {"latin1", "windows-1252"}, {"us-ascii", "windows-1252"},
    {"windows-1252", "windows-1252"}, {"x-cp1252", "windows-1252"},
    {"cp1253", "windows-1253"}, {"windows-1253", "windows-1253"}, {"x-cp1253", "windows-1253"},
    {"cp1254", "windows-1254"}, {"csisolatin5", "windows-1254"}, {"iso-8859-9", "windows-1254"},
    {"iso-ir-148", "windows-1254"}, {"iso8859-9", "windows-1254"}, {"iso88599", "windows-1254"},
    {"iso_8859-9", "windows-1254"}, {"iso_8859-9:1989", "windows-1254"}, {"l5", "windows-1254"},
    {"latin5", "windows-1254"}, {"windows-1254", "windows-1254"}, {"x-cp1254", "windows-1254"},
    {"cp1255", "windows-1255"}, {"windows-1255", "windows-1255"}, {"x-cp1255", "windows-1255"},
    {"cp1256", "windows-1256"}, {"windows-1256", "windows-1256"}, {"x-cp1256", "windows-1256"},
    {"cp1257", "windows-1257"}, {"windows-1257", "windows-1257"}, {"x-cp1257", "windows-1257"},
    {"cp1258", "windows-1258"}, {"windows-1258", "windows-1258"}, {"x-cp1258", "windows-1258"},
    {"x-mac-cyrillic", "x-mac-cyrillic"}, {"x-mac-ukrainian", "x-mac-cyrillic"},
    {"chinese", "GBK"}, {"csgb2312", "GBK"}, {"csiso58gb231280", "GBK"}, {"gb2312", "GBK"}, {"gb_2312", "GBK"},
    {"gb_2312-80", "GBK"}, {"gbk", "GBK"}, {"iso-ir-58", "GBK"}, {"x-gbk", "GBK"},
    {"gb18030", "gb18030"},
    {"big5", "Big5"}, {"big5-hkscs", "Big5"}, {"cn-big5", "Big5"}, {"csbig5", "Big5"}, {"x-x-big5", "Big5"},
    {"cseucpkdfmtjapanese", "EUC-JP"}, {"euc-jp", "EUC-JP"}, {"x-euc-jp", "EUC-JP"},
    {"csiso2022jp", "ISO-2022-JP"}, {"iso-2022-jp", "ISO-2022-JP"},
    {"csshiftjis", "Shift_JIS"}, {"ms932", "Shift_JIS"}, {"ms_kanji", "Shift_JIS"}, {"shift-jis", "Shift_JIS"},
    {"shift_jis", "Shift_JIS"}, {"sjis", "Shift_JIS"}, {"windows-31j", "Shift_JIS"}, {"x-sjis", "Shift_JIS"},
    {"cseuckr", "EUC-KR"}, {"csksc56011987", "EUC-KR"}, {"euc-kr", "EUC-KR"}, {"iso-ir-149", "EUC-KR"},
    {"korean", "EUC-KR"}, {"ks_c_5601-1987", "EUC-KR"}, {"ks_c_5601-1989", "EUC-KR"}, {"ksc5601", "EUC-KR"},
    {"ksc_5601", "EUC-KR"}, {"windows-949", "EUC-KR"},
    {"csiso2022kr", "replacement"}, {"hz-gb-2312", "replacement"}, {"iso-2022-cn", "replacement"},
    {"iso-2022-cn-ext", "replacement"}, {"iso-2022-kr", "replacement"}, {"replacement", "replacement"},
    {"unicodefffe", "UTF-16BE"}, {"utf-16be", "UTF-16BE"},
    {"csunicode", "UTF-16LE"}, {"iso-10646-ucs-2", "UTF-16LE"}, {"ucs-2", "UTF-16LE"}, {"unicode", "UTF-16LE"},
    {"unicodefeff", "UTF-16LE"}, {"utf-16", "UTF-16LE"}, {"utf-16le", "UTF-16LE"},
    {"x-user-defined", "x-user-defined"},
};

// The converter's name for an encoding where it is not the encoding's own: browsers read these
// with the wider set each has become.
const char* converterName(const std::string& encoding)
{
    // Keys are spelled as in the second column of LABELS. For example the label "gb2312" gives
    // "GBK" there, and "GBK" gives "GB18030" here.
    static const sLabel names[] = {
        {"ISO-8859-8-I", "ISO-8859-8"}, {"GBK", "GB18030"},     {"gb18030", "GB18030"},
        {"Big5", "Big5-HKSCS"},         {"Shift_JIS", "windows-31j"}, {"EUC-KR", "windows-949"},
    };
    // A linear search is enough for so short a table, and the order of rows does not matter as no
    // key occurs twice.
    for (const sLabel& name : names)
        if (encoding == name.label)
            return name.encoding;
    // This points into the caller's string, while the rows above give literals. The caller must
    // therefore keep the encoding alive and unchanged for as long as it uses the result, and must
    // not pass a temporary it then outlives.
    return encoding.c_str();
}

// Spelled out instead of using std::isspace, which depends on the locale, also accepts the
// vertical tab and is undefined for negative char values.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Expects a status that holds no failure, since ICU functions return at once when given one. The
// result is "" both for empty input and for a failure, so the caller has to look at status to tell
// them apart.
std::string convert(const std::string& bytes, const char* from, UErrorCode& status)
{
    // Leaves status as it was, so empty input counts as a success and the caller does not try a
    // second character set.
    if (bytes.empty())
        return {};
    // UTF-8 takes at most three bytes for each unit a source byte can make (a lone byte that
    // becomes U+FFFD included), plus the terminator.
    std::vector<char> out(bytes.size() * 3 + 4);
    // The casts to int32_t rely on the size limit in decodeToUTF8: at most 536870911 bytes come
    // in, which makes the buffer 1610612737 bytes, still below the int32_t maximum of 2147483647.
    const int32_t length = ucnv_convert("UTF-8", from, out.data(), int32_t(out.size()), bytes.data(),
                                        int32_t(bytes.size()), &status);
    // U_FAILURE is false for ICU warnings, so a warning still yields the text. After an error the
    // length may not describe what is in the buffer, so nothing of it is used.
    if (U_FAILURE(status))
        return {};
    // Built from the length and not up to the first zero byte, so that a U+0000 in the text does
    // not cut it short.
    return std::string(out.data(), std::size_t(length));
}

// Bytes of 0x80 and above are the private-use characters from U+F780 on.
std::string userDefined(const std::string& bytes)
{
    std::string out;
    // A lower bound only: a byte below 0x80 stays one byte, but one from 0x80 on grows to three in
    // UTF-8.
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, 0x80 would be -128 and pass the test for being below 0x80. The
        // cast keeps the range at 0 to 255.
        const unsigned char byte = static_cast<unsigned char>(c);
        // Adding 0xF700 leaves the low byte visible in the character: 0x80 becomes U+F780 and 0xFF
        // becomes U+F7FF.
        appendUTF8(out, byte < 0x80 ? char32_t(byte) : char32_t(0xF700 + byte));
    }
    return out;
}

// ISO-8859-16, which the converter's data lacks: bytes below 0xA0 are the code points of their
// value, those from 0xA0 on these.
std::string latin10(const std::string& bytes)
{
    // Indexed by byte minus 0xA0, so the 96 entries cover 0xA0 to 0xFF exactly and their order
    // must not change.
    static const std::uint16_t upper[96] = {
        0x00A0, 0x0104, 0x0105, 0x0141, 0x20AC, 0x201E, 0x0160, 0x00A7, 0x0161, 0x00A9, 0x0218, 0x00AB,
        0x0179, 0x00AD, 0x017A, 0x017B, 0x00B0, 0x00B1, 0x010C, 0x0142, 0x017D, 0x201D, 0x00B6, 0x00B7,
        0x017E, 0x010D, 0x0219, 0x00BB, 0x0152, 0x0153, 0x0178, 0x017C, 0x00C0, 0x00C1, 0x00C2, 0x0102,
        0x00C4, 0x0106, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
        0x0110, 0x0143, 0x00D2, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x015A, 0x0170, 0x00D9, 0x00DA, 0x00DB,
        0x00DC, 0x0118, 0x021A, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x0107, 0x00E6, 0x00E7,
        0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x0111, 0x0144, 0x00F2, 0x00F3,
        0x00F4, 0x0151, 0x00F6, 0x015B, 0x0171, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0119, 0x021B, 0x00FF,
    };
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Unsigned for the comparison and for the index below, which a negative char would put
        // outside the table.
        const unsigned char byte = static_cast<unsigned char>(c);
        // Byte 0xA4 takes index 4 and gives U+20AC; byte 0x41 is below 0xA0 and stays U+0041.
        appendUTF8(out, byte < 0xA0 ? char32_t(byte) : char32_t(upper[byte - 0xA0]));
    }
    return out;
}

} // namespace webTextDecoding

// Trims, lowers and then looks up, so " Latin1\n" becomes "latin1" and gives "windows-1252". A
// label of blanks alone is trimmed to nothing, matches no row and gives "".
std::string webEncodingOfLabel(std::string_view label)
{
    // Only the view shrinks; the caller's text is untouched. The test for empty comes first
    // because front and back need at least one character.
    while (!label.empty() && webTextDecoding::isBlank(label.front()))
        label.remove_prefix(1);
    while (!label.empty() && webTextDecoding::isBlank(label.back()))
        label.remove_suffix(1);
    // Only A to Z are lowered, independent of the locale. Other bytes stay as they are, so a
    // non-ASCII letter cannot turn into one that matches a label.
    std::string lower(label);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // Whole labels are compared, not prefixes: "utf-8" matches but "utf-8x" does not.
    for (const webTextDecoding::sLabel& entry : webTextDecoding::LABELS)
        if (lower == entry.label)
            return entry.encoding;
    return {};
}

std::string decodeToUTF8(const std::string& bytes, const std::string& characterSet)
{
    // Keeps the sizes in convert within int32_t. Longer input gives "", the same as empty input
    // does.
    if (bytes.size() > 0x1FFFFFFF)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // Kept in a local because name below may point into it.
    const std::string encoding = webEncodingOfLabel(characterSet);
    // The bytes are not looked at: any non-empty input gives the single character U+FFFD, written
    // here as its three UTF-8 bytes.
    if (encoding == "replacement")
        return bytes.empty() ? std::string() : std::string("\xEF\xBF\xBD");
    // This encoding and the next have to be caught before converterName, which has no row for them
    // and would hand their names to ICU unchanged.
    if (encoding == "x-user-defined")
        return webTextDecoding::userDefined(bytes);
    if (encoding == "ISO-8859-16")
        return webTextDecoding::latin10(bytes);
    // A name that is no known label goes to ICU as the caller wrote it, neither trimmed nor
    // lowered, so ICU's own aliases work as well.
    const char* name = !encoding.empty() ? webTextDecoding::converterName(encoding) : characterSet.c_str();
    if (*name != 0) {
        std::string text = webTextDecoding::convert(bytes, name, status);
        // Status decides, not whether the text is empty, because an empty text can be a valid
        // result.
        if (U_SUCCESS(status))
            return text;
        // Without this reset the UTF-8 attempt would see the old failure and return at once with
        // nothing.
        status = U_ZERO_ERROR;
    }
    // The last resort: its status is not examined, and a failure here gives "".
    return webTextDecoding::convert(bytes, "UTF-8", status);
}

} // namespace zebPlatform
