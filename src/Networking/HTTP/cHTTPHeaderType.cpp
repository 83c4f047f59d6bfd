/*
 * Keeps the known HTTP header names as one shared constant each and finds a constant by its name.
 * Each constant enters itself in a common list while it is constructed, and forName searches that
 * list. This works only because the list is defined ahead of the constants: statics of one source
 * file are initialised from top to bottom. cHTTPHeader::parse depends on the lookup, so the names
 * at the end of this file also decide which received header lines become objects.
 */
#include "Networking/HTTP/cHTTPHeaderType.h"

#include "Core/Text/cString.h"

namespace zebNetworking {

cHTTPHeaderType::cHTTPHeaderType(const zebCore::cStringBase& name)
    : cEnumeration(name)
{
    // The base class has taken the name by now, so the entry can be found as soon as it is in the
    // list. A constant made while there is no list would be left out without any error, and
    // forName would not find it.
    if (HEADER_TYPES)
        HEADER_TYPES->add(this);
}

// Returns the shared constant itself, not a copy. As each name has one object, callers can compare
// header types by pointer, and they must not delete the result.
const cHTTPHeaderType* cHTTPHeaderType::forName(const zebCore::cStringBase& name)
{
    // Static initialisers of other source files run in no fixed order relative to this one, so a
    // lookup made during start-up may come before the list exists. It then gets null, the same
    // answer as for an unknown name.
    if (!HEADER_TYPES)
        return nullptr;
    for (int i = 0; i < HEADER_TYPES->size(); ++i) {
        const cHTTPHeaderType* type = HEADER_TYPES->get(i);
        // The whole name has to match: "Content" does not find "Content-Type". The texts below all
        // differ, so the first match is the only one and the order of the list does not affect the
        // result.
        if (type != nullptr && type->getName()->equals(name))
            return type;
    }
    return nullptr;
}

} // namespace zebNetworking

// No factory, because every object of this class joins the list when it is made: one created
// elsewhere would become a further name that forName can return.
ZEB_DEFINE_CLASS(zebNetworking::cHTTPHeaderType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebNetworking::cHTTPHeaderType>)
// The list first: every constant joins it as it is made.
const zebTypes::tPointer<zebCore::cArrayList<const zebNetworking::cHTTPHeaderType*>>
    zebNetworking::cHTTPHeaderType::HEADER_TYPES(new zebCore::cArrayList<const zebNetworking::cHTTPHeaderType*>(0));
// The second argument is the name used in code, the third the text that is matched in received
// lines and written by cHTTPHeader::toString. A header missing here is dropped by
// cHTTPHeader::parse: "Set-Cookie: a=b" gives null. A new constant has to stay below the list and
// needs its declaration in the class as well.
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ACCEPT, "Accept")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ACCEPT_CHARSET, "Accept-Charset")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ACCEPT_ENCODING, "Accept-Encoding")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ACCEPT_LANGUAGE, "Accept-Language")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ACCEPT_RANGES, "Accept-Ranges")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, AGE, "Age")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ALLOW, "Allow")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, AUTHORIZATION, "Authorization")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CACHE_CONTROL, "Cache-Control")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONNECTION, "Connection")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_DISPOSITION, "Content-Disposition")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_ENCODING, "Content-Encoding")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_LANGUAGE, "Content-Language")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_LENGTH, "Content-Length")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_LOCATION, "Content-Location")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_MD5, "Content-MD5")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_RANGE, "Content-Range")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_TYPE, "Content-Type")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, CONTENT_DATE, "Content-Date")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, DATE, "Date")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, ETAG, "ETag")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, EXPECT, "Expect")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, EXPIRES, "Expires")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, FROM, "From")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, HOST, "Host")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, IF_MATCH, "If-Match")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, IF_MODIFIED_SINCE, "If-Modified-Since")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, IF_NONE_MATCH, "If-None-Match")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, IF_RANGE, "If-Range")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, IF_UNMODIFIED_SINCE, "If-Unmodified-Since")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, LAST_MODIFIED, "Last-Modified")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, LOCATION, "Location")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, MAX_FORWARDS, "Max-Forwards")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, PRAGMA, "Pragma")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, PROXY_AUTHENTICATE, "Proxy-Authenticate")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, PROXY_AUTHORIZATION, "Proxy-Authorization")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, RANGE, "Range")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, REFERER, "Referer")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, RETRY_AFTER, "Retry-After")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, SERVER, "Server")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, TE, "TE")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, TRAILER, "Trailer")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, TRANSFER_ENCODING, "Transfer-Encoding")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, UPGRADE, "Upgrade")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, USER_AGENT, "User-Agent")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, VARY, "Vary")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, WARNING, "Warning")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPHeaderType, WWW_AUTHENTICATE, "WWW-Authenticate")
