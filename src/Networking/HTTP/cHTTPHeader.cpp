/*
 * Turns header fields into text and received lines back into fields, with names limited to the
 * constants of cHTTPHeaderType.
 */
#include "Networking/HTTP/cHTTPHeader.h"

#include "Core/Events/cEventProducer.h"

namespace zebNetworking {

cHTTPHeader::cHTTPHeader(const cHTTPHeaderType* type, const zebCore::cStringBase& value)
    : mHeaderType(type)
    , mValue(new zebCore::cString(value))
{
}

cHTTPHeader::~cHTTPHeader() = default;

bool cHTTPHeader::setHeaderType(const cHTTPHeaderType* type)
{
    // The shared setter gets the property along with the member, here and in setValue, so both
    // follow the same null rule.
    return zebCore::cEventProducer::setNonNullObjectProperty(this, HEADER_TYPE_PROPERTY, mHeaderType, type);
}

bool cHTTPHeader::setValue(zebCore::cString* value)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, VALUE_PROPERTY, mValue, value);
}

zebCore::cStringBase cHTTPHeader::toString() const
{
    zebCore::cStringBase text = mHeaderType ? mHeaderType->toString() : zebCore::cStringBase();
    text.append(": ");
    if (mValue)
        text.append(*mValue);
    return text;
}

cHTTPHeader* cHTTPHeader::parse(const zebCore::cString& line)
{
    if (line.isEmpty())
        return nullptr;
    const unsigned short colon = ':';
    int start = 0;
    // Skips leading colons: ":status: 200" is looked up as "status", which is no known name and
    // gives null.
    while (start < line.length() && line.charAt(start) == colon)
        ++start;
    int end = line.indexOf(colon, start);
    if (end < 0)
        end = line.length();
    // The second index is the last character taken: in "Host: a" the colon is at 4, and 0 to 3
    // give "Host". A line without colon has end at its length and is refused here, before the
    // value is cut out behind it.
    const cHTTPHeaderType* type = cHTTPHeaderType::forName(line.substring(start, end - 1));
    if (type == nullptr || end >= line.length())
        return nullptr;
    const zebCore::cString value = line.substring(end + 1).trim();
    if (value.isEmpty())
        return nullptr;
    return new cHTTPHeader(type, value);
}

} // namespace zebNetworking

// No factory, as a header cannot be made without a type and a value.
ZEB_DEFINE_CLASS(zebNetworking::cHTTPHeader, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebNetworking::cHTTPHeader, HEADER_TYPE_PROPERTY, "header type", zebNetworking::cHTTPHeaderType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebNetworking::cHTTPHeader, VALUE_PROPERTY, "value", zebCore::cString, nullptr, nullptr)
