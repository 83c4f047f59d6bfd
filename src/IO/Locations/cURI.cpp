#include "IO/Locations/cURI.h"

#include <string>

#include "IO/Locations/cUNCPath.h"

namespace zebIO {

namespace {

bool isSchemeChar(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first)
        return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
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

bool isEscape(const std::string& text, std::size_t at)
{
    return at + 2 < text.size() && text[at] == '%' && hexValue(text[at + 1]) >= 0 && hexValue(text[at + 2]) >= 0;
}

bool isUnreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

bool isReserved(unsigned char c)
{
    switch (c) {
    case ':': case '/': case '?': case '#': case '[': case ']': case '@': case '!': case '$': case '&':
    case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        return true;
    default:
        return false;
    }
}

std::string encodeBytes(const std::string& text, bool component)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool keep = isUnreserved(c) || (!component && (isReserved(c) || c == '%'));
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string decodeEscapes(const std::string& bytes)
{
    std::string decoded;
    decoded.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (isEscape(bytes, i)) {
            const int value = hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]);
            if (value > 0) {
                decoded.push_back(static_cast<char>(value));
                i += 2;
                continue;
            }
        }
        decoded.push_back(bytes[i]);
    }
    return decoded;
}

// RFC 3986 remove_dot_segments.
std::string removeDotSegments(std::string input)
{
    std::string output;
    while (!input.empty()) {
        if (input.rfind("../", 0) == 0)
            input.erase(0, 3);
        else if (input.rfind("./", 0) == 0)
            input.erase(0, 2);
        else if (input.rfind("/./", 0) == 0)
            input.erase(0, 2);
        else if (input == "/.")
            input = "/";
        else if (input.rfind("/../", 0) == 0 || input == "/..") {
            input = input.size() == 3 ? std::string("/") : input.substr(3);
            const std::size_t slash = output.find_last_of('/');
            output.erase(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..")
            input.clear();
        else {
            const std::size_t next = input.find('/', input[0] == '/' ? 1 : 0);
            output += input.substr(0, next);
            input = next == std::string::npos ? std::string() : input.substr(next);
        }
    }
    return output;
}

} // namespace

cURI::cURI() = default;

cURI::cURI(const zebCore::cStringBase& text)
{
    parse(text);
}

cURI::cURI(const cURI& base, const zebCore::cStringBase& reference)
{
    const cURI ref(reference);
    std::string path;
    if (!ref.mScheme.isEmpty()) {
        *this = ref;
        path = removeDotSegments(ref.mPath.toStdString());
    } else {
        mScheme = base.mScheme;
        if (ref.mHasAuthority) {
            mHasAuthority = true;
            mAuthority = ref.mAuthority;
            path = removeDotSegments(ref.mPath.toStdString());
            mHasQuery = ref.mHasQuery;
            mQuery = ref.mQuery;
        } else {
            mHasAuthority = base.mHasAuthority;
            mAuthority = base.mAuthority;
            const std::string refPath = ref.mPath.toStdString();
            if (refPath.empty()) {
                path = base.mPath.toStdString();
                mHasQuery = ref.mHasQuery || base.mHasQuery;
                mQuery = ref.mHasQuery ? ref.mQuery : base.mQuery;
            } else {
                if (refPath[0] == '/') {
                    path = removeDotSegments(refPath);
                } else {
                    const std::string basePath = base.mPath.toStdString();
                    std::string merged;
                    if (base.mHasAuthority && basePath.empty())
                        merged = "/" + refPath;
                    else {
                        const std::size_t slash = basePath.find_last_of('/');
                        merged = (slash == std::string::npos ? std::string() : basePath.substr(0, slash + 1)) + refPath;
                    }
                    path = removeDotSegments(merged);
                }
                mHasQuery = ref.mHasQuery;
                mQuery = ref.mQuery;
            }
        }
        mHasFragment = ref.mHasFragment;
        mFragment = ref.mFragment;
    }
    mPath = zebCore::cString(path);
    // The resolved text is parsed again, so every part agrees with it.
    parse(zebCore::cStringBase(compose(false)));
}

cURI::cURI(const cUNCPath& path)
{
    parse(path.toURIString());
}

cURI::cURI(const cURI& other)
    : zebCore::cObjectBase()
    , zebCore::cObject(other)
    , zebCore::cSerializableObject(other)
{
    assign(other);
}

cURI& cURI::operator=(const cURI& other)
{
    assign(other);
    return *this;
}

void cURI::assign(const cURI& other)
{
    if (&other == this)
        return;
    mText = other.mText;
    mScheme = other.mScheme;
    mAuthority = other.mAuthority;
    mPath = other.mPath;
    mQuery = other.mQuery;
    mFragment = other.mFragment;
    mHasAuthority = other.mHasAuthority;
    mHasQuery = other.mHasQuery;
    mHasFragment = other.mHasFragment;
}

void cURI::parse(const zebCore::cStringBase& text)
{
    const std::string s = text.toStdString();
    mText = zebCore::cString(text);
    mScheme = mAuthority = mPath = mQuery = mFragment = zebCore::cString();
    mHasAuthority = mHasQuery = mHasFragment = false;
    std::size_t at = 0;

    // scheme ":" when the colon comes before any "/", "?" or "#".
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':') {
            if (i > 0) {
                mScheme = zebCore::cString(zebCore::cStringBase(s.substr(0, i)).toLowerCase());
                at = i + 1;
            }
            break;
        }
        if (!isSchemeChar(s[i], i == 0))
            break;
    }
    if (s.compare(at, 2, "//") == 0) {
        const std::size_t end = s.find_first_of("/?#", at + 2);
        mHasAuthority = true;
        mAuthority = zebCore::cString(s.substr(at + 2, (end == std::string::npos ? s.size() : end) - at - 2));
        at = end == std::string::npos ? s.size() : end;
    }
    std::size_t pathEnd = s.find_first_of("?#", at);
    if (pathEnd == std::string::npos)
        pathEnd = s.size();
    mPath = zebCore::cString(s.substr(at, pathEnd - at));
    at = pathEnd;
    if (at < s.size() && s[at] == '?') {
        std::size_t end = s.find('#', at);
        if (end == std::string::npos)
            end = s.size();
        mHasQuery = true;
        mQuery = zebCore::cString(s.substr(at + 1, end - at - 1));
        at = end;
    }
    if (at < s.size() && s[at] == '#') {
        mHasFragment = true;
        mFragment = zebCore::cString(s.substr(at + 1));
    }
}

std::string cURI::compose(bool escaped) const
{
    auto part = [escaped](const zebCore::cString& text) {
        const std::string bytes = text.toStdString();
        return escaped ? encodeBytes(bytes, false) : bytes;
    };
    std::string text;
    if (!mScheme.isEmpty())
        text += mScheme.toStdString() + ":";
    if (mHasAuthority)
        text += "//" + part(mAuthority);
    text += part(mPath);
    if (mHasQuery)
        text += "?" + part(mQuery);
    if (mHasFragment)
        text += "#" + part(mFragment);
    return text;
}

zebCore::cString cURI::getHost() const
{
    std::string authority = mAuthority.toStdString();
    const std::size_t at = authority.find_last_of('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        return zebCore::cString(authority.substr(0, close == std::string::npos ? authority.size() : close + 1));
    }
    const std::size_t colon = authority.find(':');
    return zebCore::cString(authority.substr(0, colon));
}

cPath cURI::getPath() const
{
    return cPath(decode(mPath));
}

zebCore::cString cURI::getFragment() const
{
    return mHasFragment ? zebCore::cString("#" + mFragment) : zebCore::cString();
}

zebCore::cString cURI::getSchemeSpecificPart() const
{
    std::string text;
    if (mHasAuthority)
        text += "//" + mAuthority.toStdString();
    text += mPath.toStdString();
    if (mHasQuery)
        text += "?" + mQuery.toStdString();
    return zebCore::cString(text);
}

zebCore::cStringBase cURI::toString() const
{
    return zebCore::cStringBase(encodeBytes(mText.toStdString(), false));
}

zebCore::cString cURI::getText() const
{
    return zebCore::cString(decode(mText));
}

bool cURI::equals(const zebCore::cObject* other) const
{
    const auto* uri = dynamic_cast<const cURI*>(other);
    return uri != nullptr && equalsURI(*uri);
}

bool cURI::equalsURI(const cURI& other) const
{
    return toString().equalsIgnoreCase(other.toString());
}

bool cURI::equalsIgnoringQueryAndFragment(const cURI& other) const
{
    return mScheme.equalsIgnoreCase(other.mScheme) && mHasAuthority == other.mHasAuthority
           && mAuthority.equalsIgnoreCase(other.mAuthority)
           && zebCore::cStringBase(encodeBytes(mPath.toStdString(), false))
                  .equalsIgnoreCase(zebCore::cStringBase(encodeBytes(other.mPath.toStdString(), false)));
}

int cURI::hashCode() const
{
    return toString().toLowerCase().hashCode();
}

zebCore::cString cURI::toSerializedString() const
{
    return zebCore::cString(mText);
}

void cURI::fromSerializedString(const zebCore::cString& text)
{
    parse(text);
}

zebCore::cStringBase cURI::decode(const zebCore::cStringBase& text)
{
    if (text.indexOf(static_cast<unsigned short>('%')) < 0)
        return text;
    const std::string decoded = decodeEscapes(text.toStdString());
    int units = 0;
    unsigned short* check = zebCore::cStringBase::decodeUTF8(decoded.data(), static_cast<int>(decoded.size()), units);
    const bool valid = check != nullptr && (units > 0 || decoded.empty());
    delete[] check;
    return valid ? zebCore::cStringBase(decoded) : text;
}

std::string cURI::decodeBytes(const std::string& text)
{
    return decodeEscapes(text);
}

zebCore::cStringBase cURI::encode(const zebCore::cStringBase& text, bool component)
{
    return zebCore::cStringBase(encodeBytes(text.toStdString(), component));
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cURI, ZEB_FACTORY(zebIO::cURI), zebCore::cSerializableObject)
