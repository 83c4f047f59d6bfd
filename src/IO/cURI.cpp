#include "IO/cURI.h"

#include <string>

namespace zebIO {

namespace {

bool isSchemeUnit(unsigned short unit, bool first)
{
    const bool letter = (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
    if (first)
        return letter;
    return letter || (unit >= '0' && unit <= '9') || unit == '+' || unit == '-' || unit == '.';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" escapes become the bytes they stand for, read as UTF-8. A "%" that starts no escape
// stays as it is, and so does "%00": a NUL would cut the path short.
zebCore::cStringBase percentDecode(const zebCore::cStringBase& text)
{
    if (text.indexOf(static_cast<unsigned short>('%')) < 0)
        return text;
    const std::string bytes = text.toStdString();
    std::string decoded;
    decoded.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int value = bytes[i] == '%' && i + 2 < bytes.size()
                              ? (hexValue(bytes[i + 1]) < 0 || hexValue(bytes[i + 2]) < 0
                                     ? -1
                                     : hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]))
                              : -1;
        if (value > 0) {
            decoded.push_back(static_cast<char>(value));
            i += 2;
        } else {
            decoded.push_back(bytes[i]);
        }
    }
    return zebCore::cStringBase(decoded);
}

} // namespace

cURI::cURI() = default;

cURI::cURI(const zebCore::cStringBase& text)
{
    parse(text);
}

cURI::cURI(const cURI& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , mText(other.mText)
    , mScheme(other.mScheme)
    , mAuthority(other.mAuthority)
    , mPath(other.mPath)
    , mQuery(other.mQuery)
    , mFragment(other.mFragment)
{
}

cURI& cURI::operator=(const cURI& other)
{
    mText = other.mText;
    mScheme = other.mScheme;
    mAuthority = other.mAuthority;
    mPath = other.mPath;
    mQuery = other.mQuery;
    mFragment = other.mFragment;
    return *this;
}

void cURI::parse(const zebCore::cStringBase& text)
{
    mText = zebCore::cString(text);
    const int length = text.length();
    int at = 0;

    // scheme ":" when the colon comes before any "/", "?" or "#".
    int colon = -1;
    for (int i = 0; i < length; ++i) {
        const unsigned short unit = text.charAt(i);
        if (unit == ':') {
            colon = i;
            break;
        }
        if (unit == '/' || unit == '?' || unit == '#' || !isSchemeUnit(unit, i == 0))
            break;
    }
    if (colon > 0) {
        mScheme = zebCore::cString(text.substring(0, colon - 1).toLowerCase());
        at = colon + 1;
    }

    // "//" authority, up to the path, query or fragment.
    if (at + 1 < length && text.charAt(at) == '/' && text.charAt(at + 1) == '/') {
        int end = at + 2;
        while (end < length && text.charAt(end) != '/' && text.charAt(end) != '?' && text.charAt(end) != '#')
            ++end;
        mAuthority = zebCore::cString(end > at + 2 ? text.substring(at + 2, end - 1) : zebCore::cStringBase());
        at = end;
    }

    int pathEnd = at;
    while (pathEnd < length && text.charAt(pathEnd) != '?' && text.charAt(pathEnd) != '#')
        ++pathEnd;
    mPath = zebCore::cString(pathEnd > at ? text.substring(at, pathEnd - 1) : zebCore::cStringBase());
    at = pathEnd;

    if (at < length && text.charAt(at) == '?') {
        int end = at + 1;
        while (end < length && text.charAt(end) != '#')
            ++end;
        mQuery = zebCore::cString(end > at + 1 ? text.substring(at + 1, end - 1) : zebCore::cStringBase());
        at = end;
    }
    if (at < length && text.charAt(at) == '#')
        mFragment = zebCore::cString(text.substring(at + 1));
}

cPath cURI::getPath() const
{
    return cPath(percentDecode(mPath));
}

zebCore::cStringBase cURI::toString() const
{
    return mText;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cURI, ZEB_FACTORY(zebIO::cURI), zebCore::cObject)
