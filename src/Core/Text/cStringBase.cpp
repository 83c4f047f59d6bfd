/*
 * Holds text as a zero-terminated UTF-16 array with an explicit length, next to a UTF-8 copy that
 * is made on demand and dropped when the storage is replaced or cut short. Bytes come in through
 * decodeUTF8 and go out through encodeUTF8, and in-place changes build the new array first and
 * then hand it over. A string without storage has null units and length 0; a stored empty string
 * has an array with just the terminator, and some methods tell the two apart. Derived strings are
 * sized first and then filled through a pointer to the result's own array. Searching and ordering
 * share templates that take either exact or case-folded units.
 */
#include "Core/Text/cStringBase.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace zebCore {

namespace {

using Unit = unsigned short;

// The top bit of each of 8 bytes; a word with none of these bits set holds only ASCII bytes.
constexpr std::uint64_t kAsciiBytesMask = 0x8080808080808080ULL;
// Bits 7 to 15 of each of four units; if all are clear, every unit is below 0x80. The pattern is
// the same for each unit, so the test does not depend on byte order.
constexpr std::uint64_t kAsciiUnitsMask = 0xFF80FF80FF80FF80ULL;

// Only A to Z change, for example 'A' (65) to 'a' (97). Letters outside ASCII stay as they are, so
// every case-insensitive method here treats an accented capital and its small letter as different.
inline Unit fold(Unit unit)
{
    return (unit >= 'A' && unit <= 'Z') ? static_cast<Unit>(unit + 32) : unit;
}

inline Unit upper(Unit unit)
{
    return (unit >= 'a' && unit <= 'z') ? static_cast<Unit>(unit - 32) : unit;
}

// Number of leading ASCII bytes among the 8 at bytes.
inline std::size_t asciiPrefix(const unsigned char* bytes)
{
    // Copied with memcpy because the bytes may sit at any alignment.
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    word &= kAsciiBytesMask;
    if constexpr (std::endian::native == std::endian::little) {
        // The first byte in memory is the lowest byte of the word here. If bytes 0 to 2 are ASCII
        // and byte 3 is 0xC3, the lowest set bit is bit 31, and 31 / 8 gives a prefix of 3.
        return word == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(word)) / 8;
    } else {
        // The first byte in memory is the highest byte of the word here, so leading zeros are
        // counted: with byte 3 the first non-ASCII one there are 24 of them, and 24 / 8 gives 3.
        return word == 0 ? 8 : static_cast<std::size_t>(std::countl_zero(word)) / 8;
    }
}

inline bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

inline bool isHighSurrogate(Unit unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool isLowSurrogate(Unit unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Lengths beyond int cannot be represented; treat them as exhausted memory.
inline int checkedLength(std::int64_t length)
{
    if (length > INT_MAX) {
        throw std::bad_alloc();
    }
    return static_cast<int>(length);
}

// A new array of count units plus the terminator (only the terminator is set).
inline Unit* allocateUnits(int count)
{
    // Widened before adding 1, so that a count of INT_MAX does not overflow int. The caller must
    // pass a count of at least 0 and owns the array.
    Unit* units = new Unit[static_cast<std::size_t>(count) + 1];
    units[count] = 0;
    return units;
}

inline int countUnits(const Unit* units)
{
    int count = 0;
    while (units[count] != 0) {
        ++count;
    }
    return count;
}

// Compares raw bytes, which is enough for equality but would give the wrong order on little-endian
// machines; compareUnits orders by unit value instead.
inline bool unitsEqual(const Unit* a, const Unit* b, int count)
{
    return std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof(Unit)) == 0;
}

inline bool unitsEqualFolded(const Unit* a, const Unit* b, int count)
{
    for (int i = 0; i < count; ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// The two ways units compare: exactly, or with ASCII letters folded to lower case.
struct sExactUnits
{
    // The key is what the search and ordering templates compare; equal checks a whole run and must
    // agree with key, since findText tests the first unit by key and the rest by equal.
    static Unit key(Unit unit) { return unit; }
    static bool equal(const Unit* a, const Unit* b, int count) { return unitsEqual(a, b, count); }
};

struct sFoldedUnits
{
    static Unit key(Unit unit) { return fold(unit); }
    static bool equal(const Unit* a, const Unit* b, int count) { return unitsEqualFolded(a, b, count); }
};

// A negative start is taken as 0, and a start at or past the length finds nothing. Null units are
// not read, because their length is 0.
template <class Units>
inline int findUnit(const Unit* units, int length, Unit unit, int from)
{
    const Unit wanted = Units::key(unit);
    for (int i = std::max(from, 0); i < length; ++i) {
        if (Units::key(units[i]) == wanted) {
            return i;
        }
    }
    return -1;
}

// A start past the end is pulled back to the last unit; a negative start, or a length of 0, skips
// the loop and gives -1.
template <class Units>
inline int findUnitBackward(const Unit* units, int length, Unit unit, int from)
{
    const Unit wanted = Units::key(unit);
    for (int i = std::min(from, length - 1); i >= 0; --i) {
        if (Units::key(units[i]) == wanted) {
            return i;
        }
    }
    return -1;
}

// A text without storage or without units is never found (and never read).
template <class Units>
inline int findText(const Unit* units, int length, const Unit* text, int textLength, int from)
{
    if (units == nullptr || text == nullptr || textLength == 0) {
        return -1;
    }
    const Unit first = Units::key(text[0]);
    const Unit* rest = text + 1;
    const int restLength = textLength - 1;
    // The last index where the text still fits. It is negative when the text is longer than the
    // units, so the loop does not run.
    const int last = length - textLength;
    for (int i = std::max(from, 0); i <= last; ++i) {
        // The cheap test of the first unit rejects most positions before the remaining units are
        // compared.
        if (Units::key(units[i]) == first && Units::equal(units + i + 1, rest, restLength)) {
            return i;
        }
    }
    return -1;
}

// Here from is the highest index at which a match may begin, not where it may end. Looking for
// "ab" in "abab", a start of 3 is limited to 4 - 2 = 2 and matches there, while a start of 1 falls
// back to the match at 0.
template <class Units>
inline int findTextBackward(const Unit* units, int length, const Unit* text, int textLength, int from)
{
    if (units == nullptr || text == nullptr || textLength == 0) {
        return -1;
    }
    const Unit first = Units::key(text[0]);
    const Unit* rest = text + 1;
    const int restLength = textLength - 1;
    for (int i = std::min(from, length - textLength); i >= 0; --i) {
        if (Units::key(units[i]) == first && Units::equal(units + i + 1, rest, restLength)) {
            return i;
        }
    }
    return -1;
}

// Unit order throughout (-1, 0 or 1), so the ordering is consistent for equal and
// unequal lengths alike.
template <class Units>
inline int compareUnits(const Unit* a, int aLength, const Unit* b, int bLength)
{
    const int shorter = std::min(aLength, bLength);
    for (int i = 0; i < shorter; ++i) {
        // Comparing keys means the folded order uses lower-case values: '_' (95) comes before 'A'
        // folded to 97, though it comes after 'A' (65) in exact order. Surrogates compare as plain
        // units, so U+1F600 (first unit 0xD83D) sorts before U+FFFD.
        const Unit x = Units::key(a[i]);
        const Unit y = Units::key(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (aLength == bLength) {
        return 0;
    }
    // All shared units are equal, so the shorter text is a prefix of the other and comes first.
    return aLength < bLength ? -1 : 1;
}

// Decodes the bytes into out (room for count units) and answers the number of
// units, or -1 when the bytes are not well-formed UTF-8 (overlong forms, encoded
// surrogates, code points above U+10FFFF, stray or missing continuation bytes).
std::int64_t decodeUTF8Checked(const unsigned char* bytes, std::size_t count, Unit* out)
{
    Unit* const begin = out;
    std::size_t i = 0;
    while (i < count) {
        // Fast path for runs of ASCII, eight bytes at a time. It needs eight bytes left in the
        // input, both for the read and for the eight stores into out.
        while (count - i >= 8) {
            const std::size_t ascii = asciiPrefix(bytes + i);
            for (std::size_t k = 0; k < 8; ++k) {
                // Units past the prefix are overwritten below; the output never runs
                // ahead of the input, so these stores stay inside the array.
                out[k] = bytes[i + k];
            }
            out += ascii;
            i += ascii;
            if (ascii < 8) {
                break;
            }
        }
        // The fast path may have used up the input exactly, and then there is no lead byte to
        // read.
        if (i >= count) {
            break;
        }
        const unsigned lead = bytes[i];
        const std::size_t left = count - i;
        if (lead < 0x80) {
            *out++ = static_cast<Unit>(lead);
            i += 1;
        } else if (lead < 0xC2) {
            // Covers 0x80 to 0xBF, continuation bytes with no lead, and 0xC0 and 0xC1, which could
            // only start overlong forms of ASCII.
            return -1;
        } else if (lead < 0xE0) {
            // The length is tested first so the second byte is not read past the end. For C3 A9
            // the result is (0x03 << 6) | 0x29 = 0xE9.
            if (left < 2 || !isContinuation(bytes[i + 1])) {
                return -1;
            }
            *out++ = static_cast<Unit>(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
            i += 2;
        } else if (lead < 0xF0) {
            if (left < 3) {
                return -1;
            }
            const unsigned second = bytes[i + 1];
            // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one
            // above 0x9F would encode a surrogate. E2 82 AC passes and gives 0x2000 | 0x80 | 0x2C
            // = 0x20AC.
            if (!isContinuation(static_cast<unsigned char>(second)) || !isContinuation(bytes[i + 2])
                || (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) {
                return -1;
            }
            *out++ = static_cast<Unit>(((lead & 0x0F) << 12) | ((second & 0x3F) << 6)
                                       | (bytes[i + 2] & 0x3F));
            i += 3;
        } else if (lead < 0xF5) {
            if (left < 4) {
                return -1;
            }
            const unsigned second = bytes[i + 1];
            // After 0xF0 a second byte below 0x90 would be an overlong form, and after 0xF4 one
            // above 0x8F would exceed U+10FFFF.
            if (!isContinuation(static_cast<unsigned char>(second)) || !isContinuation(bytes[i + 2])
                || !isContinuation(bytes[i + 3]) || (lead == 0xF0 && second < 0x90)
                || (lead == 0xF4 && second > 0x8F)) {
                return -1;
            }
            // Subtracting 0x10000 leaves 20 bits, ten for each surrogate. F0 9F 98 80 is U+1F600,
            // leaving 0xF600: the high half 0x3D gives 0xD83D and the low half 0x200 gives 0xDE00.
            const unsigned codePoint = (((lead & 0x07) << 18) | ((second & 0x3F) << 12)
                                        | ((bytes[i + 2] & 0x3F) << 6) | (bytes[i + 3] & 0x3F))
                                       - 0x10000;
            *out++ = static_cast<Unit>(0xD800 | (codePoint >> 10));
            *out++ = static_cast<Unit>(0xDC00 | (codePoint & 0x3FF));
            i += 4;
        } else {
            return -1;
        }
    }
    return out - begin;
}

// Number of UTF-8 bytes the units encode to (see encodeUTF8 for lone surrogates).
std::int64_t measureUTF16(const Unit* units, int count)
{
    // Counted in 64 bits because a unit can need three bytes, so the total may pass INT_MAX;
    // encodeUTF8 checks it before allocating.
    std::int64_t bytes = 0;
    int i = 0;
    while (i < count) {
        while (count - i >= 4) {
            std::uint64_t word;
            std::memcpy(&word, units + i, 8);
            if ((word & kAsciiUnitsMask) != 0) {
                break;
            }
            i += 4;
            bytes += 4;
        }
        if (i >= count) {
            break;
        }
        const Unit unit = units[i];
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            // The branches here must agree with encodeUTF16 case by case, since that function
            // writes without a bounds check into an array of the size measured here.
            bytes += 2;
        } else if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(units[i + 1])) {
            bytes += 4;
            // A pair is two units and one four-byte sequence; this steps over the low half and the
            // increment below over the high half.
            ++i;
        } else {
            // A lone surrogate is counted here as well: its replacement U+FFFD also takes three
            // bytes.
            bytes += 3;
        }
        ++i;
    }
    return bytes;
}

// Writes exactly as many bytes as measureUTF16 reports for the same units, and no terminator; the
// caller provides the room and adds the terminator.
void encodeUTF16(const Unit* units, int count, unsigned char* out)
{
    int i = 0;
    while (i < count) {
        while (count - i >= 4) {
            std::uint64_t word;
            std::memcpy(&word, units + i, 8);
            if ((word & kAsciiUnitsMask) != 0) {
                break;
            }
            out[0] = static_cast<unsigned char>(units[i]);
            out[1] = static_cast<unsigned char>(units[i + 1]);
            out[2] = static_cast<unsigned char>(units[i + 2]);
            out[3] = static_cast<unsigned char>(units[i + 3]);
            out += 4;
            i += 4;
        }
        if (i >= count) {
            break;
        }
        unsigned codePoint = units[i];
        if (codePoint < 0x80) {
            *out++ = static_cast<unsigned char>(codePoint);
        } else if (codePoint < 0x800) {
            *out++ = static_cast<unsigned char>(0xC0 | (codePoint >> 6));
            *out++ = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        } else {
            if (isHighSurrogate(static_cast<Unit>(codePoint)) && i + 1 < count
                && isLowSurrogate(units[i + 1])) {
                // Reverses the split made when decoding: 0xD83D 0xDE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600. The first two of its four bytes, F0 9F, are written in
                // this branch, and the last two, 98 80, by the lines shared with the three-byte
                // form.
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
                *out++ = static_cast<unsigned char>(0xF0 | (codePoint >> 18));
                *out++ = static_cast<unsigned char>(0x80 | ((codePoint >> 12) & 0x3F));
            } else {
                if (isHighSurrogate(static_cast<Unit>(codePoint))
                    || isLowSurrogate(static_cast<Unit>(codePoint))) {
                    codePoint = 0xFFFD;
                }
                *out++ = static_cast<unsigned char>(0xE0 | (codePoint >> 12));
            }
            *out++ = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
            *out++ = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
        }
        ++i;
    }
}

} // namespace

// ---------------------------------------------------------------- conversion

// One pass into an array sized for the worst case (one unit per byte); that array
// is kept for pure ASCII, otherwise the units move to an array of the exact size.
unsigned short* cStringBase::decodeUTF8(const char* bytes, int byteCount, int& unitCount)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    // Null bytes or a negative count are handled as an empty input, which still gives the caller
    // an array of its own.
    const int count = (bytes != nullptr && byteCount > 0) ? byteCount : 0;
    std::unique_ptr<Unit[]> units(new Unit[static_cast<std::size_t>(count) + 1]);
    const std::int64_t decoded = decodeUTF8Checked(in, static_cast<std::size_t>(count), units.get());
    // Malformed input (-1) and empty input (0) end the same way, as a stored empty string. One bad
    // byte thus discards the whole text and not just the part after it.
    if (decoded <= 0) {
        unitCount = 0;
        return allocateUnits(0);
    }
    unitCount = static_cast<int>(decoded);
    // Each multi-byte sequence yields fewer units than bytes, so equal counts mean that all bytes
    // were ASCII and the array already has the exact size.
    if (unitCount == count) {
        units[unitCount] = 0;
        return units.release();
    }
    Unit* exact = allocateUnits(unitCount);
    std::memcpy(exact, units.get(), static_cast<std::size_t>(unitCount) * sizeof(Unit));
    return exact;
}

// An unpaired surrogate unit cannot be written as UTF-8; it becomes U+FFFD, so the
// rest of the text is kept.
char* cStringBase::encodeUTF8(const unsigned short* units, int unitCount, int& byteCount)
{
    // Null units encode to an empty, terminated string, so the result is never null. The caller
    // owns it and frees it with delete[].
    const int count = (units != nullptr && unitCount > 0) ? unitCount : 0;
    byteCount = checkedLength(measureUTF16(units, count));
    char* out = new char[static_cast<std::size_t>(byteCount) + 1];
    encodeUTF16(units, count, reinterpret_cast<unsigned char*>(out));
    out[byteCount] = '\0';
    return out;
}

// ---------------------------------------------------------------- construction

cStringBase::cStringBase() noexcept
    : mUnits(nullptr), mLength(0), mUTF8(nullptr), mUTF8Length(0)
{
}

// Copies all mLength units, including 0 units inside the text, unlike the copy assignment, which
// stops at the first one. A source without storage gives a copy without storage, and the UTF-8
// copy is left to be made again when needed.
cStringBase::cStringBase(const cStringBase& other)
    : cObjectBase(), mUnits(nullptr), mLength(other.mLength), mUTF8(nullptr), mUTF8Length(0)
{
    if (other.mUnits != nullptr) {
        mUnits = allocateUnits(mLength);
        std::memcpy(mUnits, other.mUnits, (static_cast<std::size_t>(mLength) + 1) * sizeof(Unit));
    }
}

// Takes both arrays and leaves the other string without storage, so that its destructor has
// nothing to free.
cStringBase::cStringBase(cStringBase&& other) noexcept
    : cObjectBase(), mUnits(other.mUnits), mLength(other.mLength), mUTF8(other.mUTF8),
      mUTF8Length(other.mUTF8Length)
{
    other.mUnits = nullptr;
    other.mLength = 0;
    other.mUTF8 = nullptr;
    other.mUTF8Length = 0;
}

// Null text leaves the string without storage, while "" gives a stored empty string. Delegating to
// the default constructor sets all fields before decoding starts.
cStringBase::cStringBase(const char* text) : cStringBase()
{
    if (text != nullptr) {
        mUnits = decodeUTF8(text, checkedLength(static_cast<std::int64_t>(std::strlen(text))), mLength);
    }
}

cStringBase::cStringBase(const char* bytes, const int& offset, const int& length) : cStringBase()
{
    if (bytes != nullptr) {
        // The offset and length count bytes and are not checked against the source, so the range
        // must lie inside it. It should also begin and end on character boundaries, since a cut
        // sequence makes the whole result empty.
        mUnits = decodeUTF8(bytes + offset, length, mLength);
    }
}

cStringBase::cStringBase(const unsigned short* units) : cStringBase()
{
    if (units != nullptr) {
        mLength = countUnits(units);
        mUnits = allocateUnits(mLength);
        std::memcpy(mUnits, units, static_cast<std::size_t>(mLength) * sizeof(Unit));
    }
}

// A negative count becomes 0, but the caller must make sure the range lies inside the array. Units
// of value 0 in the range are copied like any others.
cStringBase::cStringBase(const unsigned short* units, const int& offset, const int& count)
    : cStringBase()
{
    if (units != nullptr) {
        mLength = std::max(count, 0);
        mUnits = allocateUnits(mLength);
        std::memcpy(mUnits, units + offset, static_cast<std::size_t>(mLength) * sizeof(Unit));
    }
}

// Makes a string of the given length filled with 0 units and hands out its array, so that the
// caller can write the text in place without a second copy. The array stays owned by the string
// and moves with it, and the caller must write no more than length units.
cStringBase::cStringBase(int length, unsigned short** storage) : cStringBase()
{
    mLength = std::max(length, 0);
    mUnits = new Unit[static_cast<std::size_t>(mLength) + 1]();
    if (storage != nullptr) {
        *storage = mUnits;
    }
}

cStringBase::cStringBase(const std::string& text) : cStringBase()
{
    // Stops at the first zero byte, as the const char* constructor does: a std::string of the five
    // bytes 'a', 'b', 0, 'c', 'd' gives "ab". When there is none, find returns npos and the size
    // is the smaller value.
    const std::size_t end = std::min(text.find('\0'), text.size());
    mUnits = decodeUTF8(text.data(), checkedLength(static_cast<std::int64_t>(end)), mLength);
}

cStringBase::~cStringBase()
{
    freeAll();
}

// ---------------------------------------------------------------- storage helpers

void cStringBase::clearUTF8() const noexcept
{
    delete[] mUTF8;
    mUTF8 = nullptr;
    mUTF8Length = 0;
}

void cStringBase::freeAll() noexcept
{
    clearUTF8();
    delete[] mUnits;
    mUnits = nullptr;
    mLength = 0;
}

// Takes ownership of an array made with new[] that has count units and a terminator. It must not
// be this string's present array, because that is freed first.
void cStringBase::adoptUnits(unsigned short* units, int count) noexcept
{
    freeAll();
    mUnits = units;
    mLength = count;
}

void cStringBase::assignUnits(const unsigned short* units, int count)
{
    // Copy before freeing: the source may be this string's own array.
    Unit* copy = allocateUnits(count);
    if (count > 0) {
        std::memcpy(copy, units, static_cast<std::size_t>(count) * sizeof(Unit));
    }
    adoptUnits(copy, count);
}

void cStringBase::makeUTF8() const
{
    // An empty text also gets a non-null array, so null means just that no copy has been made yet.
    // Code that changes the units has to call clearUTF8, or the old bytes would be returned.
    if (mUTF8 == nullptr) {
        mUTF8 = encodeUTF8(mUnits, mLength, mUTF8Length);
    }
}

// ---------------------------------------------------------------- object base

int cStringBase::hashCode() const
{
    if (mUnits == nullptr) {
        return 0;
    }
    std::uint32_t hash = 0;
    const Unit* units = mUnits;
    for (int i = 0, n = mLength; i < n; ++i) {
        // Letters are folded, so texts that differ only in ASCII case share a hash: "Ab" and "aB"
        // both give 97 * 31 + 98 = 3105. The unsigned type makes overflow wrap in a defined way.
        hash = hash * 31u + fold(units[i]);
    }
    return static_cast<int>(hash);
}

cStringBase cStringBase::toString() const
{
    return *this;
}

// ---------------------------------------------------------------- derived strings

cStringBase cStringBase::substring(const int& begin, const int& end) const
{
    // The end index is inclusive: substring(1, 3) of "hello" is "ell", 3 - 1 + 1 = 3 units. A
    // range that does not fit gives a string without storage and is not shortened to fit.
    if (mUnits == nullptr || begin < 0 || end < begin || end >= mLength) {
        return cStringBase();
    }
    return cStringBase(mUnits, begin, end - begin + 1);
}

// A begin equal to the length makes end smaller than begin, so the result is a string without
// storage.
cStringBase cStringBase::substring(const int& begin) const
{
    return substring(begin, mLength - 1);
}

cStringBase cStringBase::toLowerCase() const
{
    if (mUnits == nullptr) {
        return cStringBase();
    }
    Unit* out = nullptr;
    cStringBase result(mLength, &out);
    for (int i = 0; i < mLength; ++i) {
        out[i] = fold(mUnits[i]);
    }
    return result;
}

cStringBase cStringBase::toUpperCase() const
{
    if (mUnits == nullptr) {
        return cStringBase();
    }
    Unit* out = nullptr;
    cStringBase result(mLength, &out);
    for (int i = 0; i < mLength; ++i) {
        out[i] = upper(mUnits[i]);
    }
    return result;
}

// Text that is all white space gives a stored empty string; only a source without storage gives a
// result without storage. The same holds for trimEnd and trim.
cStringBase cStringBase::trimStart() const
{
    if (mUnits == nullptr) {
        return cStringBase();
    }
    int begin = 0;
    while (begin < mLength && isWhitespace(mUnits[begin])) {
        ++begin;
    }
    return cStringBase(mUnits, begin, mLength - begin);
}

cStringBase cStringBase::trimEnd() const
{
    if (mUnits == nullptr) {
        return cStringBase();
    }
    int end = mLength;
    while (end > 0 && isWhitespace(mUnits[end - 1])) {
        --end;
    }
    return cStringBase(mUnits, 0, end);
}

cStringBase cStringBase::trim() const
{
    if (mUnits == nullptr) {
        return cStringBase();
    }
    int begin = 0;
    while (begin < mLength && isWhitespace(mUnits[begin])) {
        ++begin;
    }
    int end = mLength;
    // Stopping at begin keeps the length from going negative when everything is white space.
    while (end > begin && isWhitespace(mUnits[end - 1])) {
        --end;
    }
    return cStringBase(mUnits, begin, end - begin);
}

// Needs no test for null units, because the length is then 0. The result has storage even when
// this string has none.
cStringBase cStringBase::replace(const unsigned short& from, const unsigned short& to) const
{
    Unit* out = nullptr;
    cStringBase result(mLength, &out);
    for (int i = 0; i < mLength; ++i) {
        const Unit unit = mUnits[i];
        out[i] = unit == from ? to : unit;
    }
    return result;
}

cStringBase cStringBase::replaceAll(const cStringBase& from, const cStringBase& to) const
{
    std::vector<int> matches;
    // Matches are collected first so that the result is allocated once at its final size. The
    // search goes on after each match, so matches do not overlap: "aa" in "aaa" is found once, at
    // 0. An empty search text is not found, which also keeps this loop from running forever.
    for (int at = indexOf(from, 0); at >= 0; at = indexOf(from, at + from.mLength)) {
        matches.push_back(at);
    }
    if (matches.empty()) {
        return *this;
    }
    // Each match changes the length by the difference of the two texts: replacing "-" with "--" in
    // "a-b-c" gives 5 + 2 * (2 - 1) = 7. The sum is made in 64 bits and then checked against int.
    const std::int64_t length = mLength + static_cast<std::int64_t>(matches.size())
                                                  * (static_cast<std::int64_t>(to.mLength) - from.mLength);
    Unit* out = nullptr;
    cStringBase result(checkedLength(length), &out);
    int position = 0;
    for (const int at : matches) {
        std::memcpy(out, mUnits + position, static_cast<std::size_t>(at - position) * sizeof(Unit));
        out += at - position;
        if (to.mLength > 0) {
            std::memcpy(out, to.mUnits, static_cast<std::size_t>(to.mLength) * sizeof(Unit));
            out += to.mLength;
        }
        position = at + from.mLength;
    }
    // Copies what follows the last match; out has by now moved on to the place where it belongs.
    std::memcpy(out, mUnits + position, static_cast<std::size_t>(mLength - position) * sizeof(Unit));
    return result;
}

cStringBase cStringBase::replaceFirst(const cStringBase& from, const cStringBase& to) const
{
    const int at = indexOf(from, 0);
    if (at < 0) {
        return *this;
    }
    // The units after the match. Replacing "bc" with "X" in "abcabc" has the match at 1 and a tail
    // of 6 - 1 - 2 = 3, so the result "aXabc" has 1 + 1 + 3 = 5 units.
    const int tail = mLength - at - from.mLength;
    Unit* out = nullptr;
    cStringBase result(checkedLength(static_cast<std::int64_t>(at) + to.mLength + tail), &out);
    std::memcpy(out, mUnits, static_cast<std::size_t>(at) * sizeof(Unit));
    if (to.mLength > 0) {
        std::memcpy(out + at, to.mUnits, static_cast<std::size_t>(to.mLength) * sizeof(Unit));
    }
    std::memcpy(out + at + to.mLength, mUnits + at + from.mLength,
                static_cast<std::size_t>(tail) * sizeof(Unit));
    return result;
}

cStringBase cStringBase::repeat(const cStringBase& text, const int& count)
{
    // A count of 0 or less gives a stored empty string.
    const int times = std::max(count, 0);
    Unit* out = nullptr;
    cStringBase result(checkedLength(static_cast<std::int64_t>(text.mLength) * times), &out);
    if (text.mLength > 0) {
        const std::size_t bytes = static_cast<std::size_t>(text.mLength) * sizeof(Unit);
        for (int i = 0; i < times; ++i) {
            std::memcpy(out, text.mUnits, bytes);
            out += text.mLength;
        }
    }
    return result;
}

cStringBase cStringBase::concatenate(const unsigned short* left, int leftLength,
                                     const unsigned short* right, int rightLength)
{
    // Only two null sides give a string without storage. If either side has an array, the result
    // has one too, even with no units in it.
    if (left == nullptr && right == nullptr) {
        return cStringBase();
    }
    Unit* out = nullptr;
    cStringBase result(checkedLength(static_cast<std::int64_t>(leftLength) + rightLength), &out);
    if (leftLength > 0) {
        std::memcpy(out, left, static_cast<std::size_t>(leftLength) * sizeof(Unit));
    }
    if (rightLength > 0) {
        std::memcpy(out + leftLength, right, static_cast<std::size_t>(rightLength) * sizeof(Unit));
    }
    return result;
}

cStringBase operator+(const cStringBase& left, const cStringBase& right)
{
    return cStringBase::concatenate(left.mUnits, left.mLength, right.mUnits, right.mLength);
}

cStringBase operator+(const cStringBase& left, const char* right)
{
    // The bytes are decoded into a temporary first, so null or malformed text adds nothing.
    const cStringBase other(right);
    return cStringBase::concatenate(left.mUnits, left.mLength, other.mUnits, other.mLength);
}

cStringBase operator+(const cStringBase& left, const unsigned short* right)
{
    const int count = right != nullptr ? countUnits(right) : 0;
    return cStringBase::concatenate(left.mUnits, left.mLength, right, count);
}

cStringBase operator+(const char* left, const cStringBase& right)
{
    const cStringBase other(left);
    return cStringBase::concatenate(other.mUnits, other.mLength, right.mUnits, right.mLength);
}

cStringBase operator+(const unsigned short* left, const cStringBase& right)
{
    const int count = left != nullptr ? countUnits(left) : 0;
    return cStringBase::concatenate(left, count, right.mUnits, right.mLength);
}

// ---------------------------------------------------------------- in-place changes

cStringBase& cStringBase::operator=(const cStringBase& other)
{
    if (this != &other) {
        // Counts up to the first 0 unit and not by mLength, so anything after it is dropped. A
        // source without storage leaves this string with a stored empty text.
        assignUnits(other.mUnits, other.mUnits != nullptr ? countUnits(other.mUnits) : 0);
    }
    return *this;
}

// Same result as the copy assignment (text up to the first 0 unit, never without
// storage), but takes the other's arrays instead of copying them.
cStringBase& cStringBase::operator=(cStringBase&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    freeAll();
    mUnits = other.mUnits;
    mLength = other.mLength;
    mUTF8 = other.mUTF8;
    mUTF8Length = other.mUTF8Length;
    other.mUnits = nullptr;
    other.mLength = 0;
    other.mUTF8 = nullptr;
    other.mUTF8Length = 0;
    if (mUnits == nullptr) {
        // Bytes taken over from a source without units are dropped and made again when next asked
        // for.
        clearUTF8();
        // Uses the non-throwing form because an exception leaving a noexcept function would end
        // the program.
        mUnits = new (std::nothrow) Unit[1]();
        // Without memory for one unit the string simply stays without storage.
        return *this;
    }
    truncateAtFirstZero();
    return *this;
}

void cStringBase::truncateAtFirstZero() noexcept
{
    for (int i = 0; i < mLength; ++i) {
        if (mUnits[i] == 0) {
            // Only the length shrinks; the array keeps its size, and the 0 unit found now serves
            // as the terminator. The UTF-8 copy still covers the longer text and must go as well.
            mLength = i;
            clearUTF8();
            return;
        }
    }
}

cStringBase& cStringBase::append(const cStringBase& other)
{
    // The joined text is complete before this string changes, so appending a string to itself
    // works. The move assignment then cuts the result at its first 0 unit.
    return *this = *this + other;
}

cStringBase& cStringBase::append(const char* text)
{
    return *this = *this + text;
}

cStringBase& cStringBase::append(const unsigned short* units)
{
    return *this = *this + units;
}

// Null removes the storage, whereas assigning a string without storage leaves a stored empty text.
void cStringBase::setCharacters(const unsigned short* units)
{
    if (units == nullptr) {
        freeAll();
        return;
    }
    assignUnits(units, countUnits(units));
}

void cStringBase::setCString(const char* text)
{
    if (text == nullptr) {
        freeAll();
        return;
    }
    // Decode first: the text may be this string's own UTF-8 copy.
    int count = 0;
    Unit* units = decodeUTF8(text, checkedLength(static_cast<std::int64_t>(std::strlen(text))), count);
    adoptUnits(units, count);
}

// Discards the old text instead of keeping its beginning. The new string has the given length and
// consists of 0 units, ready to be filled through its buffer.
void cStringBase::resize(const int& length)
{
    const int count = std::max(length, 0);
    Unit* units = new Unit[static_cast<std::size_t>(count) + 1]();
    adoptUnits(units, count);
}

// ---------------------------------------------------------------- unit queries

bool cStringBase::charAtEquals(const unsigned short& unit, const int& index) const
{
    // The index is checked before the unit is read, so an index outside the text gives false.
    return isValidIndex(index) && mUnits[index] == unit;
}

bool cStringBase::charAtEqualsIgnoreCase(const unsigned short& unit, const int& index) const
{
    return isValidIndex(index) && fold(mUnits[index]) == fold(unit);
}

bool cStringBase::startsWith(const unsigned short& unit) const
{
    return mLength > 0 && mUnits[0] == unit;
}

bool cStringBase::endsWith(const unsigned short& unit) const
{
    return mLength > 0 && mUnits[mLength - 1] == unit;
}

bool cStringBase::startsWithIgnoreCase(const unsigned short& unit) const
{
    return mLength > 0 && fold(mUnits[0]) == fold(unit);
}

bool cStringBase::endsWithIgnoreCase(const unsigned short& unit) const
{
    return mLength > 0 && fold(mUnits[mLength - 1]) == fold(unit);
}

// ---------------------------------------------------------------- region tests

bool cStringBase::regionMatches(const cStringBase& text, const int& at) const
{
    // Written as a subtraction so that a large position cannot overflow; a position past the end
    // makes the right side negative and fails too. A stored empty text matches at each position
    // from 0 to the length, while a text without storage matches nowhere.
    if (at < 0 || mUnits == nullptr || text.mUnits == nullptr || text.mLength > mLength - at) {
        return false;
    }
    return unitsEqual(mUnits + at, text.mUnits, text.mLength);
}

bool cStringBase::regionMatchesIgnoreCase(const cStringBase& text, const int& at) const
{
    if (at < 0 || mUnits == nullptr || text.mUnits == nullptr || text.mLength > mLength - at) {
        return false;
    }
    return unitsEqualFolded(mUnits + at, text.mUnits, text.mLength);
}

bool cStringBase::startsWith(const cStringBase& text) const
{
    return regionMatches(text, 0);
}

bool cStringBase::endsWith(const cStringBase& text) const
{
    // When the text is longer than this string, the position is negative and regionMatches answers
    // false.
    return regionMatches(text, mLength - text.mLength);
}

bool cStringBase::startsWithIgnoreCase(const cStringBase& text) const
{
    return regionMatchesIgnoreCase(text, 0);
}

bool cStringBase::endsWithIgnoreCase(const cStringBase& text) const
{
    return regionMatchesIgnoreCase(text, mLength - text.mLength);
}

// ---------------------------------------------------------------- searching

int cStringBase::indexOf(const unsigned short& unit) const
{
    return indexOf(unit, 0);
}

int cStringBase::indexOf(const unsigned short& unit, const int& from) const
{
    return findUnit<sExactUnits>(mUnits, mLength, unit, from);
}

int cStringBase::indexOf(const cStringBase& text) const
{
    return indexOf(text, 0);
}

int cStringBase::indexOf(const cStringBase& text, const int& from) const
{
    return findText<sExactUnits>(mUnits, mLength, text.mUnits, text.mLength, from);
}

int cStringBase::lastIndexOf(const unsigned short& unit) const
{
    // An empty string passes -1 as the start, which finds nothing.
    return lastIndexOf(unit, mLength - 1);
}

int cStringBase::lastIndexOf(const unsigned short& unit, const int& from) const
{
    return findUnitBackward<sExactUnits>(mUnits, mLength, unit, from);
}

int cStringBase::lastIndexOf(const cStringBase& text) const
{
    return lastIndexOf(text, mLength - 1);
}

int cStringBase::lastIndexOf(const cStringBase& text, const int& from) const
{
    return findTextBackward<sExactUnits>(mUnits, mLength, text.mUnits, text.mLength, from);
}

int cStringBase::indexOfIgnoreCase(const unsigned short& unit) const
{
    return indexOfIgnoreCase(unit, 0);
}

int cStringBase::indexOfIgnoreCase(const unsigned short& unit, const int& from) const
{
    return findUnit<sFoldedUnits>(mUnits, mLength, unit, from);
}

int cStringBase::indexOfIgnoreCase(const cStringBase& text) const
{
    return indexOfIgnoreCase(text, 0);
}

int cStringBase::indexOfIgnoreCase(const cStringBase& text, const int& from) const
{
    return findText<sFoldedUnits>(mUnits, mLength, text.mUnits, text.mLength, from);
}

int cStringBase::lastIndexOfIgnoreCase(const unsigned short& unit) const
{
    return lastIndexOfIgnoreCase(unit, mLength - 1);
}

int cStringBase::lastIndexOfIgnoreCase(const unsigned short& unit, const int& from) const
{
    return findUnitBackward<sFoldedUnits>(mUnits, mLength, unit, from);
}

int cStringBase::lastIndexOfIgnoreCase(const cStringBase& text) const
{
    return lastIndexOfIgnoreCase(text, mLength - 1);
}

int cStringBase::lastIndexOfIgnoreCase(const cStringBase& text, const int& from) const
{
    return findTextBackward<sFoldedUnits>(mUnits, mLength, text.mUnits, text.mLength, from);
}

bool cStringBase::contains(const cStringBase& text) const
{
    // An empty text is not found, so this is false for it, although startsWith is true for a
    // stored empty text.
    return indexOf(text, 0) >= 0;
}

// ---------------------------------------------------------------- equality and ordering

bool cStringBase::equals(const cStringBase& other) const
{
    // Compares full lengths, so 0 units inside the text count, unlike in operator==. Strings
    // without storage and stored empty strings are equal, because both have length 0.
    if (mLength != other.mLength) {
        return false;
    }
    return mLength == 0 || unitsEqual(mUnits, other.mUnits, mLength);
}

bool cStringBase::equalsIgnoreCase(const cStringBase& other) const
{
    return compareIgnoreCase(other) == 0;
}

int cStringBase::compare(const cStringBase& other) const
{
    return compareUnits<sExactUnits>(mUnits, mLength, other.mUnits, other.mLength);
}

int cStringBase::compareIgnoreCase(const cStringBase& other) const
{
    return compareUnits<sFoldedUnits>(mUnits, mLength, other.mUnits, other.mLength);
}

// The other side counts up to its first 0 unit; a side without storage or with a
// leading 0 unit is empty.
bool cStringBase::equalsUnits(const unsigned short* units) const
{
    const bool selfEmpty = mUnits == nullptr || mUnits[0] == 0;
    const bool otherEmpty = units == nullptr || units[0] == 0;
    if (selfEmpty || otherEmpty) {
        return selfEmpty && otherEmpty;
    }
    for (int i = 0; i < mLength; ++i) {
        // Testing for 0 first ends the loop at the other side's terminator, so its array is not
        // read beyond it.
        if (units[i] == 0 || units[i] != mUnits[i]) {
            return false;
        }
    }
    // All units of this string matched, so the other side must end here too: "ab" against "abc"
    // finds 'c' at index 2 and gives false.
    return units[mLength] == 0;
}

bool cStringBase::operator==(const cStringBase& other) const
{
    return equalsUnits(other.mUnits);
}

bool cStringBase::operator==(const unsigned short* units) const
{
    return equalsUnits(units);
}

bool cStringBase::operator==(const char* text) const
{
    const bool selfEmpty = mUnits == nullptr || mUnits[0] == 0;
    if (selfEmpty && (text == nullptr || text[0] == '\0')) {
        return true;
    }
    if (mUnits == nullptr || text == nullptr) {
        return false;
    }
    // Compares in UTF-8, so the text's bytes need no decoding; the encoded copy is kept for later
    // calls.
    makeUTF8();
    for (int i = 0; i < mUTF8Length; ++i) {
        if (text[i] == '\0' || text[i] != mUTF8[i]) {
            return false;
        }
    }
    return text[mUTF8Length] == '\0';
}

bool cStringBase::isWhitespace() const
{
    // An empty string does not count as white space, so callers looking for blank text must test
    // for empty separately.
    if (mLength == 0) {
        return false;
    }
    for (int i = 0; i < mLength; ++i) {
        if (!isWhitespace(mUnits[i])) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- storage access

unsigned short* cStringBase::getCharacters()
{
    // Gives a string without storage an array holding only the terminator, so callers get a
    // non-null pointer. The string still owns it.
    if (mUnits == nullptr) {
        mUnits = allocateUnits(0);
    }
    return mUnits;
}

const unsigned short* cStringBase::getCharacters() const
{
    if (mUnits == nullptr) {
        mUnits = allocateUnits(0);
    }
    return mUnits;
}

unsigned short* cStringBase::getBuffer(bool create)
{
    // Without create the result may be null, which lets a caller ask whether storage exists
    // without making it.
    return create ? getCharacters() : mUnits;
}

const unsigned short* cStringBase::getBuffer(bool create) const
{
    return create ? getCharacters() : mUnits;
}

const char* cStringBase::getCString() const
{
    // The pointer belongs to the string and is valid only until the UTF-8 copy is dropped, for
    // example by an assignment, append or resize.
    makeUTF8();
    return mUTF8;
}

const char* cStringBase::getCString(bool create) const
{
    if (create) {
        makeUTF8();
    }
    // Null when create is false and no UTF-8 copy has been made, even if the string has text.
    return mUTF8;
}

int cStringBase::getCStringLength() const
{
    makeUTF8();
    return mUTF8Length;
}

char* cStringBase::copyCString(int* byteLength) const
{
    int count = 0;
    // Encodes afresh instead of using the kept copy, so the caller gets an array of its own to
    // free with delete[].
    char* bytes = encodeUTF8(mUnits, mLength, count);
    if (byteLength != nullptr) {
        *byteLength = count;
    }
    return bytes;
}

std::string cStringBase::toStdString() const
{
    makeUTF8();
    // Passing the length keeps zero bytes inside the text, where a plain C string would stop at
    // the first.
    return std::string(mUTF8, static_cast<std::size_t>(mUTF8Length));
}

} // namespace zebCore
