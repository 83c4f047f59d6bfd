/*
 * Builds strings from text, characters, numbers and objects, reads numbers back and makes derived
 * strings, leaving storage and basic unit work to cStringBase. Numbers are written with to_chars,
 * so the program's locale has no say in them. Assignment, set, append and stream input run through
 * store, which lets change listeners alter or refuse the new text before it is taken. Assignment
 * ends the text at its first 0 unit, while appending keeps such units. The derived-string methods
 * return new strings and leave the receiver as it was.
 */
#include "Core/Text/cString.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <istream>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zebCore {

namespace {

// ASCII bytes widened to units (number texts never need the UTF-8 decoder).
cStringBase asciiText(const char* bytes, std::size_t count)
{
    // The sized constructor hands back its writable buffer through this pointer, so the text is
    // filled in after it is made. Exactly count units may be written.
    unsigned short* units = nullptr;
    cStringBase text(static_cast<int>(count), &units);
    for (std::size_t i = 0; i < count; ++i) {
        // The step through unsigned char keeps a negative char from filling the high half of the
        // unit with ones.
        units[i] = static_cast<unsigned char>(bytes[i]);
    }
    return text;
}

template <class T>
cStringBase decimalText(T value)
{
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so the
    // conversion always fits and its error code needs no check. to_chars writes no ending 0; the
    // length comes from result.ptr.
    char buffer[24];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return asciiText(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// Fixed notation as a classic-locale stream writes it: no exponent, no trimming;
// "nan", "inf" and "-inf" for the special values. A negative precision means 6, as
// for the stream.
cStringBase fixedText(double value, int precision)
{
    if (precision < 0) {
        precision = 6;
    }
    // The largest double has 309 integer digits.
    std::vector<char> buffer(static_cast<std::size_t>(precision) + 320);
    // The longest result has a sign, 309 digits, a point and the decimals: with precision 6 that
    // is 317 characters in a buffer of 326, so the conversion cannot run out of room.
    const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                      std::chars_format::fixed, precision);
    return asciiText(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

// Fills with zeros on the left up to width and never cuts: 255 in hexadecimal with width 4 gives
// "00ff", and 1234 in decimal with width 2 stays "1234". Hexadecimal goes through unsigned, so -1
// gives "ffffffff" and no minus sign.
cStringBase paddedText(int value, bool hexadecimal, int width)
{
    char digits[16];
    const std::to_chars_result result =
        hexadecimal ? std::to_chars(digits, digits + sizeof(digits), static_cast<unsigned int>(value), 16)
                    : std::to_chars(digits, digits + sizeof(digits), value);
    const int count = static_cast<int>(result.ptr - digits);
    // A width that is zero, negative or already reached must give no fill, as the difference also
    // sizes the buffer.
    const int fill = width > count ? width - count : 0;
    unsigned short* units = nullptr;
    cStringBase text(fill + count, &units);
    for (int i = 0; i < fill; ++i) {
        units[i] = '0';
    }
    for (int i = 0; i < count; ++i) {
        units[fill + i] = static_cast<unsigned char>(digits[i]);
    }
    return text;
}

// A null object has a text too, so building from or appending a null object pointer needs no check
// by the caller.
cStringBase objectText(const cObjectBase* object)
{
    return object != nullptr ? object->toString() : cStringBase("nullptr");
}

// The sum is handed on as base text, not as a cString, so the constructor used makes no cut at a 0
// unit. appendWhole depends on that to keep such units.
cString join(const cStringBase& left, const cStringBase& right)
{
    return cString(left + right);
}

bool isSeparator(const cString& separator, const char* wanted)
{
    const int length = static_cast<int>(std::strlen(wanted));
    // The length is compared first, so "\r\n" is not taken for "\r" and charAt stays inside the
    // text.
    if (separator.length() != length) {
        return false;
    }
    for (int i = 0; i < length; ++i) {
        if (separator.charAt(i) != static_cast<unsigned short>(wanted[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- construction

cString::cString() = default;

// Copies from the bare unit pointer without a length, so the copy ends at the first 0 unit. The
// object bases are built fresh rather than from other, so its listeners do not come along.
cString::cString(const cString& other)
    : cObjectBase()
    , cObject()
    , cSerializableObject()
    , cStringBase(other.getBuffer(false))
{
}

cString::cString(cString&& other)
    : cObjectBase()
    , cObject()
    , cSerializableObject()
    , cStringBase(std::move(static_cast<cStringBase&>(other)))
{
    // The move takes over the other's text whole; the cut makes the result the same as that of a
    // copy. The units a, 0, b become "a" either way.
    truncateAtFirstZero();
}

// Unlike the copy from a cString, this makes no cut of its own at a 0 unit. store picks this
// constructor by a cast when every unit counts.
cString::cString(const cStringBase& text)
    : cStringBase(text)
{
}

cString::cString(cStringBase&& text)
    : cStringBase(std::move(text))
{
}

cString::cString(const char* text)
    : cStringBase(text)
{
}

cString::cString(const char* bytes, const int& offset, const int& length)
    : cStringBase(bytes, offset, length)
{
}

cString::cString(const unsigned short* units)
    : cStringBase(units)
{
}

cString::cString(const unsigned short* units, const int& offset, const int& count)
    : cStringBase(units, offset, count)
{
}

cString::cString(const std::string& text)
    : cStringBase(text)
{
}

// The count of 1 is given because a lone unit has no 0 after it to end the text.
cString::cString(const unsigned short& unit)
    : cStringBase(&unit, 0, 1)
{
}

cString::cString(const char& byte)
    : cStringBase(&byte, 0, 1)
{
}

cString::cString(const signed char& character)
    : cStringBase(reinterpret_cast<const char*>(&character), 0, 1)
{
}

cString::cString(const unsigned char& character)
    : cStringBase(reinterpret_cast<const char*>(&character), 0, 1)
{
}

cString::cString(const bool& value)
    : cStringBase(value ? "true" : "false")
{
}

// Six decimals are always written: 2.5 gives "2.500000".
cString::cString(const double& value)
    : cStringBase(fixedText(value, 6))
{
}

cString::cString(const float& value)
    : cStringBase(fixedText(value, 6))
{
}

cString::cString(const double& value, const int& precision)
    : cStringBase(fixedText(value, precision))
{
}

// The float is widened to double first, so a high precision shows its binary value: 0.1f with 10
// decimals gives "0.1000000015".
cString::cString(const float& value, const int& precision)
    : cStringBase(fixedText(value, precision))
{
}

cString::cString(const int& value)
    : cStringBase(decimalText(value))
{
}

cString::cString(const unsigned int& value)
    : cStringBase(decimalText(value))
{
}

cString::cString(const long& value)
    : cStringBase(decimalText(value))
{
}

cString::cString(const unsigned long& value)
    : cStringBase(decimalText(value))
{
}

cString::cString(const long long& value)
    : cStringBase(decimalText(value))
{
}

cString::cString(const unsigned long long& value)
    : cStringBase(decimalText(value))
{
}

cString::cString(const int& value, const bool& hexadecimal, const int& width)
    : cStringBase(paddedText(value, hexadecimal, width))
{
}

cString::cString(const cObjectBase& object)
    : cStringBase(object.toString())
{
}

cString::cString(const cObjectBase* object)
    : cStringBase(objectText(object))
{
}

cString::~cString() = default;

// ---------------------------------------------------------------- object

bool cString::equals(const cObjectBase* other) const
{
    // Hashed containers find keys through this: two strings with the same units are one
    // key (the hash already agrees), whichever objects hold them.
    if (cObjectBase::equals(other))
        return true;
    // The cast to cStringBase lets any object that carries such text match, not just a cString.
    // Null or an object of another kind gives a null pointer and so false.
    const auto* text = dynamic_cast<const cStringBase*>(other);
    return text != nullptr && cStringBase::equals(*text);
}

// Taken from the text and not from the object's identity, so changing a string while a hashed
// container uses it as a key also changes its hash.
int cString::hashCode() const
{
    return cStringBase::hashCode();
}

cStringBase cString::toString() const
{
    return cStringBase(static_cast<const cStringBase&>(*this));
}

cString cString::toSerializedString() const
{
    // This is the copy constructor, so the serialised text ends at the first 0 unit.
    return cString(*this);
}

// Goes through set, so listeners hear of a value that is read back and may alter or refuse it.
void cString::fromSerializedString(const cString& text)
{
    set(text);
}

// ---------------------------------------------------------------- observed setter

namespace {

// The same units, one by one: a text that only adds 0 units is another text (operator== stops
// at the first 0, and would drop an appended 0 unit).
bool stringUnitsMatch(const cStringBase& a, const cStringBase& b)
{
    if (a.length() != b.length()) {
        return false;
    }
    for (int i = 0; i < a.length(); ++i) {
        if (a.charAt(i) != b.charAt(i)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool cString::set(const cString& value)
{
    return store(value, false);
}

// True means the string now holds the value asked for; false means a listener altered or refused
// it. For example, "a" is to become "b" and a listener edits the scratch copy to "c": proposed is
// "c", the scratch copy then takes "a", the receiver takes "c", the final event carries both, and
// the result is false.
bool cString::store(const cString& value, bool whole)
{
    // Whole: every unit counts, 0 units too (an append adds them); otherwise the text ends at
    // its first 0 unit, as assignment has it.
    auto same = [&](const cStringBase& text) { return whole ? stringUnitsMatch(*this, text) : *this == text; };
    auto take = [whole](cString& into, const cStringBase& text) {
        if (whole) {
            // The length is passed along, so 0 units inside the text are stored like any others.
            into.assignUnits(text.getCharacters(), text.length());
        } else {
            // The base operator is named outright because cString's own assignment calls set and
            // so store again, without end.
            into.cStringBase::operator=(text);
        }
    };
    // Storing the text already held ends here, before any event, so listeners are not told of a
    // change that is none.
    if (same(value)) {
        return true;
    }
    // Without listeners the scratch copy and the three events are spared.
    if (!hasChangeListeners()) {
        take(*this, value);
        return true;
    }

    // Listeners work on a scratch copy; it carries the old text in the final event,
    // while the receiver itself is the new value.
    cString* scratch = whole ? new cString(static_cast<const cStringBase&>(value)) : new cString(value);
    // Listeners may edit the scratch copy in this call, and what it holds afterwards is the
    // proposal.
    const bool modified = fireModifiableChange(VALUE_PROPERTY, this, scratch);
    // A copy is needed because the scratch string is overwritten with the old text further down,
    // and an edit made during the veto round must not slip into the result.
    const cStringBase proposed(static_cast<const cStringBase&>(*scratch));
    // The listeners have brought the proposal back to the present text, so there is nothing to
    // store or announce.
    if (same(proposed)) {
        return !modified;
    }
    // The receiver has not been touched yet, so a refusal needs nothing undone.
    if (fireVetoableChange(VALUE_PROPERTY, this, scratch)) {
        return false;
    }
    // The old text must be saved before the receiver is overwritten; in the other order both would
    // hold the new text and the final event would lose the old one.
    take(*scratch, *this);
    take(*this, proposed);
    firePropertyChange(VALUE_PROPERTY, scratch, this);
    return !modified;
}

// The result of set is dropped here, so after an assignment the string may hold a listener's text,
// or still the old one after a refusal.
cString& cString::operator=(const cString& value)
{
    set(value);
    return *this;
}

// ---------------------------------------------------------------- numbers

namespace {

// A plain decimal text (what documents hold) read whole without a stream: true with the value
// when every character was taken and the value is in range, as the stream would read it too
// (both round floating-point values correctly). Anything else is left to the stream.
template <class T>
bool readPlainDecimal(const cString& text, T& value)
{
    if constexpr (std::is_same_v<T, unsigned char>) {
        return false; // a stream reads a character, not a number
    } else {
        char ascii[64];
        const int length = text.length();
        // Texts of 1 to 63 units are tried here; an empty or longer one goes to the stream.
        if (length <= 0 || length >= static_cast<int>(sizeof(ascii)))
            return false;
        const unsigned short* units = text.getCharacters();
        // Digits, a minus sign and, for floating point, a point and an exponent: never
        // "inf" or "nan", which from_chars takes and the stream does not, nor a leading "+",
        // which the stream takes and from_chars does not.
        for (int i = 0; i < length; ++i) {
            const unsigned short c = units[i];
            const bool allowed = (c >= '0' && c <= '9') || c == '-'
                                 || (std::is_floating_point_v<T> && (c == '.' || c == 'e' || c == 'E' || (c == '+' && i > 0)));
            if (!allowed)
                return false;
            ascii[i] = static_cast<char>(c);
        }
        const auto [end, error] = std::from_chars(ascii, ascii + length, value);
        // Both conditions are needed. "12-3" converts without an error but stops after "12", and
        // "40000" as a short is out of range; the stream path then reads 12 and clamps to 32767.
        return error == std::errc() && end == ascii + length;
    }
}

} // namespace

// The text's UTF-8 copy read by a classic-locale stream: leading white space skipped,
// the longest valid prefix taken, the rest ignored; 0 when nothing can be read.
template <class T>
T cString::toNumber(const cString& text, const bool& hexadecimal)
{
    if (text == "") {
        return T(0);
    }
    // The quick path knows decimal notation alone, so hexadecimal texts go straight to the stream.
    if (T plain{}; !hexadecimal && readPlainDecimal(text, plain)) {
        return plain;
    }
    std::istringstream stream(text.getCString());
    // The classic locale keeps the point as decimal sign, whatever global locale the program has
    // set.
    stream.imbue(std::locale::classic());
    if (hexadecimal) {
        stream >> std::hex;
    }
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, short>) {
        // Read wider and clamp, so that a value beyond the range gives the limit.
        long long wide = 0;
        // "3000000000" read as int gives 2147483647, and so does "ffffffff" in hexadecimal, not
        // -1. A text beyond even long long leaves that type's limit in wide and is clamped in the
        // same way; an unreadable one leaves 0.
        stream >> wide;
        if (wide > std::numeric_limits<T>::max()) {
            return std::numeric_limits<T>::max();
        }
        if (wide < std::numeric_limits<T>::min()) {
            return std::numeric_limits<T>::min();
        }
        return static_cast<T>(wide);
    } else {
        // On failure the stream stores 0, or the type's limit for a value beyond range.
        T value = T(0);
        stream >> value;
        return value;
    }
}

// The template's body stands in this source file, so callers elsewhere can link just the types
// instantiated here. A further type needs a line of its own.
template int cString::toNumber<int>(const cString&, const bool&);
template short cString::toNumber<short>(const cString&, const bool&);
template unsigned short cString::toNumber<unsigned short>(const cString&, const bool&);
template long long cString::toNumber<long long>(const cString&, const bool&);
template float cString::toNumber<float>(const cString&, const bool&);
template double cString::toNumber<double>(const cString&, const bool&);
// Reads one character and gives its code, so "7" gives 55.
template unsigned char cString::toNumber<unsigned char>(const cString&, const bool&);

// ---------------------------------------------------------------- derived strings

cString cString::substring(const int& begin, const int& end) const
{
    // The base method is named outright: without the qualifier this method would call itself
    // without end. The same goes for the wrappers below.
    return cString(cStringBase::substring(begin, end));
}

cString cString::substring(const int& begin) const
{
    return cString(cStringBase::substring(begin));
}

cString cString::toLowerCase() const
{
    return cString(cStringBase::toLowerCase());
}

cString cString::toUpperCase() const
{
    return cString(cStringBase::toUpperCase());
}

cString cString::trim() const
{
    return cString(cStringBase::trim());
}

cString cString::trimStart() const
{
    return cString(cStringBase::trimStart());
}

cString cString::trimEnd() const
{
    return cString(cStringBase::trimEnd());
}

cString cString::replace(const unsigned short& from, const unsigned short& to) const
{
    return cString(cStringBase::replace(from, to));
}

cString cString::replaceAll(const cString& from, const cString& to) const
{
    return cString(cStringBase::replaceAll(from, to));
}

cString cString::replaceFirst(const cString& from, const cString& to) const
{
    return cString(cStringBase::replaceFirst(from, to));
}

cString cString::repeat(const cString& text, const int& count)
{
    return cString(cStringBase::repeat(text, count));
}

cString cString::removeWhitespace() const
{
    const unsigned short* units = getBuffer(false);
    // A null buffer means there is no text at all, so it must not be indexed.
    if (units == nullptr) {
        return cString();
    }
    const int count = length();
    // The first pass counts what stays so that the result is allocated at its exact size: "a b c"
    // has 5 units and keeps 3. Both passes must use the same test, or the second would write more
    // or fewer units than were allocated.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        kept += isWhitespace(units[i]) ? 0 : 1;
    }
    unsigned short* out = nullptr;
    cStringBase result(kept, &out);
    for (int i = 0; i < count; ++i) {
        if (!isWhitespace(units[i])) {
            *out++ = units[i];
        }
    }
    return cString(std::move(result));
}

cString cString::normalizeLineEndings(const cString& text, const cString& separator)
{
    // This separator gets a pass of its own, because replacing each "\n" with "\r\n" would also
    // hit the line feeds of pairs already there. "a\nb\r\nc\r" has 7 units and 2 lone endings, so
    // the result has 9: "a\r\nb\r\nc\r\n".
    if (isSeparator(separator, "\r\n")) {
        const unsigned short* units = text.getBuffer(false);
        if (units == nullptr) {
            return cString();
        }
        const int count = text.length();
        // Every lone carriage return or line feed grows by one unit.
        int lone = 0;
        for (int i = 0; i < count; ++i) {
            if (units[i] == '\r') {
                if (i + 1 < count && units[i + 1] == '\n') {
                    // Steps over the line feed of the pair, which would otherwise be counted as a
                    // lone one.
                    ++i;
                } else {
                    ++lone;
                }
            } else if (units[i] == '\n') {
                ++lone;
            }
        }
        unsigned short* out = nullptr;
        cStringBase result(count + lone, &out);
        for (int i = 0; i < count; ++i) {
            const unsigned short unit = units[i];
            if (unit == '\r') {
                *out++ = '\r';
                *out++ = '\n';
                // The pair has been written already, so its line feed is skipped. This must pair
                // up endings just as the counting loop does, since that loop sized the buffer.
                if (i + 1 < count && units[i + 1] == '\n') {
                    ++i;
                }
            } else if (unit == '\n') {
                *out++ = '\r';
                *out++ = '\n';
            } else {
                *out++ = unit;
            }
        }
        return cString(std::move(result));
    }
    if (isSeparator(separator, "\r")) {
        // Pairs are replaced first; the other way round "\r\n" would turn into "\r\r", two line
        // ends instead of one.
        return text.replaceAll(cString("\r\n"), separator).replaceAll(cString("\n"), cString("\r"));
    }
    if (isSeparator(separator, "\n")) {
        // Pairs first here as well, or "\r\n" would end up as "\n\n".
        return text.replaceAll(cString("\r\n"), separator).replaceAll(cString("\r"), cString("\n"));
    }
    // A separator other than these three gives the empty string, not the text unchanged.
    return cString();
}

cString cString::normalizeLineEndings(const cString& text)
{
    return normalizeLineEndings(text, cString("\n"));
}

// ---------------------------------------------------------------- appending

// Each append stores the concatenation as set does, so listeners may refuse it, keeping every
// unit appended (the unit 0 too).
cString& cString::appendWhole(const cString& joined)
{
    // The result is dropped, so a refused append leaves the string as it was and the caller is not
    // told.
    store(joined, true);
    return *this;
}

// The joined text is complete before the string changes, so a string can be appended to itself.
// Each append copies the text held so far, which adds up when many small pieces are appended in a
// loop.
cString& cString::append(const cString& other) { return appendWhole(*this + other); }
cString& cString::append(const cStringBase& other) { return appendWhole(*this + other); }
cString& cString::append(const char* text) { return appendWhole(*this + text); }
cString& cString::append(const unsigned short* units) { return appendWhole(*this + units); }
// Appends the unit itself as a character: 65 adds "A", not "65".
cString& cString::append(const unsigned short& unit) { return appendWhole(*this + unit); }
cString& cString::append(const char& byte) { return appendWhole(*this + byte); }
cString& cString::append(const bool& value) { return appendWhole(*this + value); }
cString& cString::append(const double& value) { return appendWhole(*this + value); }
cString& cString::append(const float& value) { return appendWhole(*this + value); }
cString& cString::append(const int& value) { return appendWhole(*this + value); }
cString& cString::append(const unsigned int& value) { return appendWhole(*this + value); }
cString& cString::append(const long& value) { return appendWhole(*this + value); }
cString& cString::append(const unsigned long& value) { return appendWhole(*this + value); }
cString& cString::append(const long long& value) { return appendWhole(*this + value); }
cString& cString::append(const unsigned long long& value) { return appendWhole(*this + value); }
cString& cString::append(const cObjectBase& object) { return appendWhole(*this + object); }
cString& cString::append(const cObjectBase* object) { return appendWhole(*this + object); }

// ---------------------------------------------------------------- queries

bool cString::equals(const cString& other) const
{
    // Compares with the operator that stops at the first 0 unit, so units behind it do not make
    // two strings differ here.
    return cStringBase::operator==(other);
}

int cString::countOccurrences(const cString& text) const
{
    int count = 0;
    // The search resumes one unit after each hit, not behind it, so overlapping occurrences count:
    // "aa" is found twice in "aaa".
    for (int at = indexOf(text, 0); at >= 0; at = indexOf(text, at + 1)) {
        ++count;
    }
    return count;
}

// The caller owns the returned array and must free it with delete[]. It ends with a 0 unit, and an
// empty string gives an array holding just that.
unsigned short* cString::copyCharacters() const
{
    const int count = length();
    unsigned short* units = new unsigned short[static_cast<std::size_t>(count) + 1];
    // An empty string may have a null buffer, and memcpy must not be given a null pointer even for
    // zero bytes.
    if (count > 0) {
        std::memcpy(units, getBuffer(false), static_cast<std::size_t>(count) * sizeof(unsigned short));
    }
    units[count] = 0;
    return units;
}

// ---------------------------------------------------------------- concatenation

cString operator+(const cString& left, const cString& right) { return join(left, right); }
cString operator+(const cString& left, const cStringBase& right) { return join(left, right); }
cString operator+(const cString& left, const char* right) { return join(left, cStringBase(right)); }
cString operator+(const cString& left, const unsigned short* right) { return join(left, cStringBase(right)); }
// The right operand becomes text through the matching cString constructor, so the operators below
// share its formats: adding 2.5 to "x" gives "x2.500000", and adding true gives "xtrue". An
// unsigned short is taken as one unit, not as a number.
cString operator+(const cString& left, const unsigned short& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const char& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const bool& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const double& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const float& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const int& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const unsigned int& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const long& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const unsigned long& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const long long& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const unsigned long long& right) { return join(left, cString(right)); }
cString operator+(const cString& left, const cObjectBase& right) { return join(left, cString(right)); }
// A null pointer adds the text "nullptr".
cString operator+(const cString& left, const cObjectBase* right) { return join(left, cString(right)); }

cString operator+(const cStringBase& left, const cString& right) { return join(left, right); }
cString operator+(const char* left, const cString& right) { return join(cStringBase(left), right); }
cString operator+(const unsigned short* left, const cString& right) { return join(cStringBase(left), right); }
cString operator+(const unsigned short& left, const cString& right) { return join(cString(left), right); }
cString operator+(const char& left, const cString& right) { return join(cString(left), right); }
cString operator+(const bool& left, const cString& right) { return join(cString(left), right); }
cString operator+(const double& left, const cString& right) { return join(cString(left), right); }
cString operator+(const float& left, const cString& right) { return join(cString(left), right); }
cString operator+(const int& left, const cString& right) { return join(cString(left), right); }
cString operator+(const unsigned int& left, const cString& right) { return join(cString(left), right); }
cString operator+(const long& left, const cString& right) { return join(cString(left), right); }
cString operator+(const unsigned long& left, const cString& right) { return join(cString(left), right); }
cString operator+(const long long& left, const cString& right) { return join(cString(left), right); }
cString operator+(const unsigned long long& left, const cString& right) { return join(cString(left), right); }
cString operator+(const cObjectBase& left, const cString& right) { return join(cString(left), right); }
cString operator+(const cObjectBase* left, const cString& right) { return join(cString(left), right); }

// ---------------------------------------------------------------- streams

std::ostream& operator<<(std::ostream& stream, const cString& text)
{
    // The length is handed over with the bytes, so the output does not depend on finding an ending
    // 0.
    return stream << std::string_view(text.getCString(), static_cast<std::size_t>(text.getCStringLength()));
}

std::istream& operator>>(std::istream& stream, cString& text)
{
    std::string word;
    // Limits one read to 4095 bytes; the rest of a longer word stays in the stream for the next
    // read.
    stream.width(4095);
    if (stream >> word) {
        // Reached only when a word was read, so a failed read leaves the text alone. Listeners may
        // still alter or refuse the word, and the stream's state does not show that.
        text.set(cString(word));
    }
    return stream;
}

} // namespace zebCore

// VALUE_PROPERTY, defined just below, is the property that store names in its modifiable, vetoable
// and final change events.
ZEB_DEFINE_CLASS(zebCore::cString, ZEB_FACTORY(zebCore::cString), zebCore::cSerializableObject)
ZEB_DEFINE_PROPERTY(zebCore::cString, VALUE_PROPERTY, "value", zebCore::cString, nullptr, nullptr)
