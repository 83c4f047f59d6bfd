#pragma once

#include "Core/Objects/cObjectBase.h"

#include <string>

namespace zebCore {

// UTF-16 text storage and text algebra of every framework string.
//
// The units are held in an owned array followed by one 0 unit; a default string
// has no array at all and reads as empty everywhere except in the region tests.
// A UTF-8 copy is made on first demand and kept until the units are replaced.
// Not counted and not registered: used by value, as a member, local or result.
// One string must not be used from two threads at once (readers may create
// the empty array or the UTF-8 copy).
class cStringBase : public virtual cObjectBase
{
public:
    cStringBase() noexcept;
    cStringBase(const cStringBase& other);
    cStringBase(cStringBase&& other) noexcept;
    cStringBase(const char* text);
    cStringBase(const char* bytes, const int& offset, const int& length);
    cStringBase(const unsigned short* units);
    cStringBase(const unsigned short* units, const int& offset, const int& count);
    // Zero-filled storage for length units, handed to the caller to fill.
    cStringBase(int length, unsigned short** storage);
    cStringBase(const std::string& text);
    ~cStringBase() override;

    using cObjectBase::equals;
    int hashCode() const override;
    cStringBase toString() const override;

    // Derived strings; the receiver is unchanged.
    cStringBase substring(const int& begin, const int& end) const;
    cStringBase substring(const int& begin) const;
    cStringBase toLowerCase() const;
    cStringBase toUpperCase() const;
    cStringBase trimStart() const;
    cStringBase trimEnd() const;
    cStringBase trim() const;
    cStringBase replace(const unsigned short& from, const unsigned short& to) const;
    cStringBase replaceAll(const cStringBase& from, const cStringBase& to) const;
    cStringBase replaceFirst(const cStringBase& from, const cStringBase& to) const;
    static cStringBase repeat(const cStringBase& text, const int& count);

    // In-place changes.
    cStringBase& operator=(const cStringBase& other);
    cStringBase& operator=(cStringBase&& other) noexcept;
    cStringBase& append(const cStringBase& other);
    cStringBase& append(const char* text);
    cStringBase& append(const unsigned short* units);
    void setCharacters(const unsigned short* units);
    void setCString(const char* text);
    void resize(const int& length);

    // Queries.
    int length() const { return mLength; }
    bool isEmpty() const { return mLength == 0; }
    bool isValidIndex(const int& index) const { return index >= 0 && index < mLength; }
    unsigned short charAt(const int& index) const
    {
        return isValidIndex(index) ? mUnits[index] : static_cast<unsigned short>(0);
    }
    unsigned short operator[](const int& index) const { return charAt(index); }
    bool charAtEquals(const unsigned short& unit, const int& index) const;
    bool charAtEqualsIgnoreCase(const unsigned short& unit, const int& index) const;

    bool startsWith(const unsigned short& unit) const;
    bool endsWith(const unsigned short& unit) const;
    bool startsWithIgnoreCase(const unsigned short& unit) const;
    bool endsWithIgnoreCase(const unsigned short& unit) const;
    bool startsWith(const cStringBase& text) const;
    bool endsWith(const cStringBase& text) const;
    bool startsWithIgnoreCase(const cStringBase& text) const;
    bool endsWithIgnoreCase(const cStringBase& text) const;
    bool regionMatches(const cStringBase& text, const int& at) const;
    bool regionMatchesIgnoreCase(const cStringBase& text, const int& at) const;

    int indexOf(const unsigned short& unit) const;
    int indexOf(const unsigned short& unit, const int& from) const;
    int indexOf(const cStringBase& text) const;
    int indexOf(const cStringBase& text, const int& from) const;
    int lastIndexOf(const unsigned short& unit) const;
    int lastIndexOf(const unsigned short& unit, const int& from) const;
    int lastIndexOf(const cStringBase& text) const;
    int lastIndexOf(const cStringBase& text, const int& from) const;
    int indexOfIgnoreCase(const unsigned short& unit) const;
    int indexOfIgnoreCase(const unsigned short& unit, const int& from) const;
    int indexOfIgnoreCase(const cStringBase& text) const;
    int indexOfIgnoreCase(const cStringBase& text, const int& from) const;
    int lastIndexOfIgnoreCase(const unsigned short& unit) const;
    int lastIndexOfIgnoreCase(const unsigned short& unit, const int& from) const;
    int lastIndexOfIgnoreCase(const cStringBase& text) const;
    int lastIndexOfIgnoreCase(const cStringBase& text, const int& from) const;
    bool contains(const cStringBase& text) const;

    bool equals(const cStringBase& other) const;
    bool equalsIgnoreCase(const cStringBase& other) const;
    int compare(const cStringBase& other) const;
    int compareIgnoreCase(const cStringBase& other) const;

    bool operator==(const cStringBase& other) const;
    bool operator==(const unsigned short* units) const;
    bool operator==(const char* text) const;
    bool operator!=(const cStringBase& other) const { return !(*this == other); }
    bool operator!=(const unsigned short* units) const { return !(*this == units); }
    bool operator!=(const char* text) const { return !(*this == text); }

    static bool isWhitespace(const unsigned short& unit)
    {
        return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n';
    }
    bool isWhitespace() const;

    // Storage and UTF-8 text.
    unsigned short* getCharacters();
    const unsigned short* getCharacters() const;
    unsigned short* getBuffer(bool create);
    const unsigned short* getBuffer(bool create) const;
    const char* getCString() const;
    const char* getCString(bool create) const;
    int getCStringLength() const;
    // A new caller-owned UTF-8 array (delete[]); the cached copy is not touched.
    char* copyCString(int* byteLength) const;
    std::string toStdString() const;

    // Conversions. Both answer a new[] array with a terminating 0 and the count
    // without it. Bytes that are not well-formed UTF-8 give an empty result.
    static unsigned short* decodeUTF8(const char* bytes, int byteCount, int& unitCount);
    static char* encodeUTF8(const unsigned short* units, int unitCount, int& byteCount);

    friend cStringBase operator+(const cStringBase& left, const cStringBase& right);
    friend cStringBase operator+(const cStringBase& left, const char* right);
    friend cStringBase operator+(const cStringBase& left, const unsigned short* right);
    friend cStringBase operator+(const char* left, const cStringBase& right);
    friend cStringBase operator+(const unsigned short* left, const cStringBase& right);

protected:
    // Replaces the text by count units (0 units after the first are kept).
    void assignUnits(const unsigned short* units, int count);
    // Takes ownership of a new[] array of count units plus terminator.
    void adoptUnits(unsigned short* units, int count) noexcept;
    // Cuts the text at its first 0 unit, as assignment does.
    void truncateAtFirstZero() noexcept;
    void clearUTF8() const noexcept;
    void freeAll() noexcept;

private:
    static cStringBase concatenate(const unsigned short* left, int leftLength,
                                   const unsigned short* right, int rightLength);
    void makeUTF8() const;
    bool equalsUnits(const unsigned short* units) const;

    mutable unsigned short* mUnits;
    int mLength;
    mutable char* mUTF8;
    mutable int mUTF8Length;
};

cStringBase operator+(const cStringBase& left, const cStringBase& right);
cStringBase operator+(const cStringBase& left, const char* right);
cStringBase operator+(const cStringBase& left, const unsigned short* right);
cStringBase operator+(const char* left, const cStringBase& right);
cStringBase operator+(const unsigned short* left, const cStringBase& right);

} // namespace zebCore
