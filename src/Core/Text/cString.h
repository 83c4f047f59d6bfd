#pragma once

#include <iosfwd>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {

// The framework's string: UTF-16 text that is also an observable, serialisable object.
// Used by value (never counted) or made with `new` (counted, left to the current pool).
// Every visible change of the text goes through `set`, which tells the listeners of
// VALUE_PROPERTY; assignment and append are observed the same way.
class cString : public cSerializableObject, public cStringBase
{
public:
    ZEB_DECLARE_CLASS(cString)
    static const cProperty* VALUE_PROPERTY;

    cString();
    cString(const cString& other);
    cString(cString&& other);
    cString(const cStringBase& text);
    cString(cStringBase&& text);
    cString(const char* text);
    cString(const char* bytes, const int& offset, const int& length);
    cString(const unsigned short* units);
    cString(const unsigned short* units, const int& offset, const int& count);
    cString(const std::string& text);
    explicit cString(const unsigned short& unit);
    explicit cString(const char& byte);
    explicit cString(const signed char& character);
    explicit cString(const unsigned char& character);
    explicit cString(const bool& value);
    explicit cString(const double& value);
    explicit cString(const float& value);
    cString(const double& value, const int& precision);
    cString(const float& value, const int& precision);
    explicit cString(const int& value);
    explicit cString(const unsigned int& value);
    explicit cString(const long& value);
    explicit cString(const unsigned long& value);
    explicit cString(const long long& value);
    explicit cString(const unsigned long long& value);
    // At least width characters, filled with "0" on the left (before any sign);
    // lower-case hexadecimal digits of the unsigned 32-bit value when hexadecimal.
    cString(const int& value, const bool& hexadecimal, const int& width);
    explicit cString(const cObjectBase& object);
    explicit cString(const cObjectBase* object);
    ~cString() override;

    // cObjectBase: both bases override it, so the string decides: equal units are equal.
    using cObject::equals;
    bool equals(const cObjectBase* other) const override;
    int hashCode() const override;
    cStringBase toString() const override;

    cString toSerializedString() const override;
    void fromSerializedString(const cString& text) override;

    // The observed setter: true when the value was stored as given (or was equal
    // already); false when a listener vetoed it or changed the proposed value.
    virtual bool set(const cString& value);
    cString& operator=(const cString& value);

    template <class T>
    static T toNumber(const cString& text, const bool& hexadecimal);

    // Derived strings; the receiver is unchanged.
    cString substring(const int& begin, const int& end) const;
    cString substring(const int& begin) const;
    cString toLowerCase() const;
    cString toUpperCase() const;
    cString trim() const;
    cString trimStart() const;
    cString trimEnd() const;
    cString replace(const unsigned short& from, const unsigned short& to) const;
    cString replaceAll(const cString& from, const cString& to) const;
    cString replaceFirst(const cString& from, const cString& to) const;
    static cString repeat(const cString& text, const int& count);
    cString removeWhitespace() const;
    static cString normalizeLineEndings(const cString& text, const cString& separator);
    static cString normalizeLineEndings(const cString& text);

    // Observed appends (through set; false from set is not reported here).
    cString& append(const cString& other);
    cString& append(const cStringBase& other);
    cString& append(const char* text);
    cString& append(const unsigned short* units);
    cString& append(const unsigned short& unit);
    cString& append(const char& byte);
    cString& append(const bool& value);
    cString& append(const double& value);
    cString& append(const float& value);
    cString& append(const int& value);
    cString& append(const unsigned int& value);
    cString& append(const long& value);
    cString& append(const unsigned long& value);
    cString& append(const long long& value);
    cString& append(const unsigned long long& value);
    cString& append(const cObjectBase& object);
    cString& append(const cObjectBase* object);

    // Units compared as operator== does (up to the other's first 0 unit).
    bool equals(const cString& other) const;
    int countOccurrences(const cString& text) const;
    // A new caller-owned copy of the units with the terminator (delete[]).
    unsigned short* copyCharacters() const;

private:
    // The observed store of set (whole: every unit of the value kept, 0 units too, as an
    // append needs; otherwise up to the first 0 unit, as assignment has it).
    bool store(const cString& value, bool whole);
    cString& appendWhole(const cString& joined);
};

cString operator+(const cString& left, const cString& right);
cString operator+(const cString& left, const cStringBase& right);
cString operator+(const cString& left, const char* right);
cString operator+(const cString& left, const unsigned short* right);
cString operator+(const cString& left, const unsigned short& right);
cString operator+(const cString& left, const char& right);
cString operator+(const cString& left, const bool& right);
cString operator+(const cString& left, const double& right);
cString operator+(const cString& left, const float& right);
cString operator+(const cString& left, const int& right);
cString operator+(const cString& left, const unsigned int& right);
cString operator+(const cString& left, const long& right);
cString operator+(const cString& left, const unsigned long& right);
cString operator+(const cString& left, const long long& right);
cString operator+(const cString& left, const unsigned long long& right);
cString operator+(const cString& left, const cObjectBase& right);
cString operator+(const cString& left, const cObjectBase* right);

// Without this one, string-storage + string would be ambiguous.
cString operator+(const cStringBase& left, const cString& right);
cString operator+(const char* left, const cString& right);
cString operator+(const unsigned short* left, const cString& right);
cString operator+(const unsigned short& left, const cString& right);
cString operator+(const char& left, const cString& right);
cString operator+(const bool& left, const cString& right);
cString operator+(const double& left, const cString& right);
cString operator+(const float& left, const cString& right);
cString operator+(const int& left, const cString& right);
cString operator+(const unsigned int& left, const cString& right);
cString operator+(const long& left, const cString& right);
cString operator+(const unsigned long& left, const cString& right);
cString operator+(const long long& left, const cString& right);
cString operator+(const unsigned long long& left, const cString& right);
cString operator+(const cObjectBase& left, const cString& right);
cString operator+(const cObjectBase* left, const cString& right);

// Writes the UTF-8 text, honouring the stream's width and fill.
std::ostream& operator<<(std::ostream& stream, const cString& text);
// Reads one white-space-delimited word of at most 4095 bytes and stores it through set.
std::istream& operator>>(std::istream& stream, cString& text);

extern template int cString::toNumber<int>(const cString&, const bool&);
extern template short cString::toNumber<short>(const cString&, const bool&);
extern template unsigned short cString::toNumber<unsigned short>(const cString&, const bool&);
extern template long long cString::toNumber<long long>(const cString&, const bool&);
extern template float cString::toNumber<float>(const cString&, const bool&);
extern template double cString::toNumber<double>(const cString&, const bool&);
extern template unsigned char cString::toNumber<unsigned char>(const cString&, const bool&);

} // namespace zebCore
