/*
 * Turns text such as "1.2.3" into a list of int components and back, and compares, slices and
 * joins such lists. Parsing and printing share the separator string: parse treats each of its
 * characters as a delimiter, while toString writes it whole between components. Comparison looks
 * at the list alone, so the separator plays no part in equality. Methods that derive a version
 * leave this one unchanged and return a newly allocated object.
 */
#include "Core/cVersion.h"

#include <climits>

namespace zebCore {

namespace {

bool isSpace(unsigned short unit)
{
    return unit == ' ' || unit == '\t' || unit == '\n' || unit == '\r' || unit == '\v' || unit == '\f';
}

// Optional white space and sign, then the leading digits; 0 without digits, clamped to int.
int readInteger(const cStringBase& text, int begin, int end)
{
    int i = begin;
    while (i < end && isSpace(text.charAt(i)))
        ++i;
    bool negative = false;
    if (i < end && (text.charAt(i) == '+' || text.charAt(i) == '-')) {
        negative = text.charAt(i) == '-';
        ++i;
    }
    long long value = 0;
    for (; i < end && text.charAt(i) >= '0' && text.charAt(i) <= '9'; ++i) {
        value = value * 10 + (text.charAt(i) - '0');
        // Stopping at INT_MAX + 1 keeps the next multiplication by ten inside long long, and still
        // lets "-2147483648" reach INT_MIN exactly.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // already beyond either limit
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

cVersion::cVersion()
    : mSeparator(".")
{
}

cVersion::cVersion(const cStringBase& text)
    : mSeparator(".")
{
    parse(text);
}

cVersion::cVersion(const cStringBase& text, const cStringBase& separator)
    : mSeparator(separator)
{
    parse(text);
}

cVersion::cVersion(const cVersion& other)
    : cObjectBase()
    , cObject(other)
    , cSerializableObject(other)
    , mSeparator(static_cast<const cStringBase&>(other.mSeparator))
{
    // The separator is already the other's here, so the text splits where it was joined. A version
    // without components prints as "0" and arrives as the single component 0, which compares
    // equal.
    parse(other.toString());
}

cVersion::~cVersion() = default;

cVersion& cVersion::operator=(const cVersion& other)
{
    if (&other != this)
        parse(other.toString());
    return *this;
}

// Runs of delimiters and delimiters at the ends make no components, while a piece without leading
// digits still counts as 0: with ".", "1..2" gives 1, 2 and "1.x.3b" gives 1, 0, 3.
void cVersion::parse(const cStringBase& text)
{
    mComponents.clear();
    const int length = text.length();
    int start = 0;
    while (start < length) {
        // Skip delimiters, then take the piece up to the next one.
        while (start < length && separator().indexOf(text.charAt(start)) >= 0)
            ++start;
        int end = start;
        while (end < length && separator().indexOf(text.charAt(end)) < 0)
            ++end;
        if (end > start)
            mComponents.push_back(readInteger(text, start, end));
        start = end;
    }
}

cStringBase cVersion::toString() const
{
    return toString(1);
}

// Pads with zeros up to minimum components but never cuts: 1.2 gives "1.2.0" for 3 and "1.2" for
// 1.
cStringBase cVersion::toString(int minimum) const
{
    cStringBase text("");
    int written = 0;
    for (int component : mComponents) {
        if (written++ > 0)
            text.append(separator());
        text.append(std::to_string(component).c_str());
    }
    for (; written < minimum; ++written) {
        if (written > 0)
            text.append(separator());
        text.append("0");
    }
    return text;
}

cString cVersion::toSerializedString() const
{
    return cString(toString());
}

void cVersion::fromSerializedString(const cString& text)
{
    parse(text);
}

void cVersion::setSeparator(const cStringBase& separator)
{
    mSeparator = cString(separator);
}

int cVersion::getComponent(int index) const
{
    return index >= 0 && index < static_cast<int>(mComponents.size()) ? mComponents[static_cast<std::size_t>(index)] : 0;
}

void cVersion::setComponent(int index, int value)
{
    if (index >= 0 && index < static_cast<int>(mComponents.size()))
        mComponents[static_cast<std::size_t>(index)] = value;
}

// Extra zeros make no difference, so 1.2 equals 1.2.0, but any other extra component makes the
// longer version the greater: 1.2 comes before 1.2.0.1.
int cVersion::compare(const cVersion& other) const
{
    const std::size_t n = mComponents.size();
    const std::size_t k = other.mComponents.size();
    for (std::size_t i = 0; i < n && i < k; ++i) {
        if (mComponents[i] < other.mComponents[i])
            return -1;
        if (mComponents[i] > other.mComponents[i])
            return 1;
    }
    for (std::size_t i = n; i < k; ++i)
        if (other.mComponents[i] != 0)
            return -1;
    for (std::size_t i = k; i < n; ++i)
        if (mComponents[i] != 0)
            return 1;
    return 0;
}

bool cVersion::equalsObject(const cObject* other) const
{
    if (other == this)
        return true;
    if (other == nullptr || !other->isInstanceOf(ZEB_CLASS))
        return false;
    const auto* version = dynamic_cast<const cVersion*>(other);
    return version != nullptr && compare(*version) == 0;
}

// Positions outside the list read as 0 through getComponent, so 1.2.3 from 1 to 3 gives 2.3.0;
// from above to gives no components. The long long counter lets the loop end when to is INT_MAX.
cVersion* cVersion::subVersion(int from, int to) const
{
    auto* result = new cVersion();
    result->mSeparator = mSeparator;
    for (long long i = from; i <= to; ++i)
        result->mComponents.push_back(getComponent(static_cast<int>(i)));
    return result;
}

cVersion* cVersion::subVersion(int from) const
{
    return subVersion(from, static_cast<int>(mComponents.size()) - 1);
}

cVersion* cVersion::concatenate(const cVersion& other) const
{
    auto* result = new cVersion();
    result->mSeparator = mSeparator;
    result->mComponents = mComponents;
    result->mComponents.insert(result->mComponents.end(), other.mComponents.begin(), other.mComponents.end());
    return result;
}

cVersion* cVersion::trimTrailingZeros() const
{
    auto* result = new cVersion(*this);
    // The empty test must come first, since back() needs an element; a version of zeros only ends
    // with no components.
    while (!result->mComponents.empty() && result->mComponents.back() == 0)
        result->mComponents.pop_back();
    return result;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cVersion, ZEB_FACTORY(zebCore::cVersion), zebCore::cSerializableObject)
