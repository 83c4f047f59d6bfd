#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"

namespace zebNetworking {

// The closed vocabulary of HTTP header names: 48 constants whose name is the field name as
// written in a header line ("Content-Type"). Nothing else is a header type.
class cHTTPHeaderType : public zebCore::cEnumeration<cHTTPHeaderType>
{
public:
    ZEB_DECLARE_CLASS(cHTTPHeaderType)

    // Every constant in creation order; made before the first of them.
    static const zebTypes::tPointer<zebCore::cArrayList<const cHTTPHeaderType*>> HEADER_TYPES;

    static tConstant ACCEPT;
    static tConstant ACCEPT_CHARSET;
    static tConstant ACCEPT_ENCODING;
    static tConstant ACCEPT_LANGUAGE;
    static tConstant ACCEPT_RANGES;
    static tConstant AGE;
    static tConstant ALLOW;
    static tConstant AUTHORIZATION;
    static tConstant CACHE_CONTROL;
    static tConstant CONNECTION;
    static tConstant CONTENT_DISPOSITION;
    static tConstant CONTENT_ENCODING;
    static tConstant CONTENT_LANGUAGE;
    static tConstant CONTENT_LENGTH;
    static tConstant CONTENT_LOCATION;
    static tConstant CONTENT_MD5;
    static tConstant CONTENT_RANGE;
    static tConstant CONTENT_TYPE;
    static tConstant CONTENT_DATE;
    static tConstant DATE;
    static tConstant ETAG;
    static tConstant EXPECT;
    static tConstant EXPIRES;
    static tConstant FROM;
    static tConstant HOST;
    static tConstant IF_MATCH;
    static tConstant IF_MODIFIED_SINCE;
    static tConstant IF_NONE_MATCH;
    static tConstant IF_RANGE;
    static tConstant IF_UNMODIFIED_SINCE;
    static tConstant LAST_MODIFIED;
    static tConstant LOCATION;
    static tConstant MAX_FORWARDS;
    static tConstant PRAGMA;
    static tConstant PROXY_AUTHENTICATE;
    static tConstant PROXY_AUTHORIZATION;
    static tConstant RANGE;
    static tConstant REFERER;
    static tConstant RETRY_AFTER;
    static tConstant SERVER;
    static tConstant TE;
    static tConstant TRAILER;
    static tConstant TRANSFER_ENCODING;
    static tConstant UPGRADE;
    static tConstant USER_AGENT;
    static tConstant VARY;
    static tConstant WARNING;
    static tConstant WWW_AUTHENTICATE;

    // The constant whose name equals the text exactly (letter case included, nothing
    // trimmed); null for any other text.
    static const cHTTPHeaderType* forName(const zebCore::cStringBase& name);

private:
    explicit cHTTPHeaderType(const zebCore::cStringBase& name);
};

} // namespace zebNetworking
