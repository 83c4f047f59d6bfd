#include "Core/Values/cVersion.h"

#include "Core/Text/cStringTokenizer.h"

namespace zebCore {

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
    parse(other.toString());
}

cVersion::~cVersion() = default;

cVersion& cVersion::operator=(const cVersion& other)
{
    if (&other != this)
        parse(other.toString());
    return *this;
}

void cVersion::parse(const cStringBase& text)
{
    mComponents.clear();
    cStringTokenizer tokens(cString(text), mSeparator, false);
    while (tokens.hasMoreTokens())
        mComponents.push_back(cString::toNumber<int>(tokens.nextToken(), false));
}

cStringBase cVersion::toString() const
{
    return toString(1);
}

cStringBase cVersion::toString(int minimum) const
{
    cStringBase text("");
    int written = 0;
    for (int component : mComponents) {
        if (written++ > 0)
            text.append(mSeparator);
        text.append(std::to_string(component).c_str());
    }
    for (; written < minimum; ++written) {
        if (written > 0)
            text.append(mSeparator);
        text.append("0");
    }
    return text;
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
    const auto* version = dynamic_cast<const cVersion*>(other);
    return version != nullptr && compare(*version) == 0;
}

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
    while (!result->mComponents.empty() && result->mComponents.back() == 0)
        result->mComponents.pop_back();
    return result;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cVersion, ZEB_FACTORY(zebCore::cVersion), zebCore::cSerializableObject)
