#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cVersion.h"

namespace zebNetworking {

// The response statuses: 39 constants with their code, reason phrase (the name) and the HTTP
// version that defines them. None for 306 or above 505; 100 and 101 are the only ones below
// 200.
class cHTTPResponseStatusType : public zebCore::cEnumeration<cHTTPResponseStatusType>
{
public:
    ZEB_DECLARE_CLASS(cHTTPResponseStatusType)

    static tConstant CONTINUE;
    static tConstant SWITCHING_PROTOCOLS;
    static tConstant OK;
    static tConstant CREATED;
    static tConstant ACCEPTED;
    static tConstant NON_AUTHORITATIVE_INFORMATION;
    static tConstant NO_CONTENT;
    static tConstant RESET_CONTENT;
    static tConstant PARTIAL_CONTENT;
    static tConstant MULTIPLE_CHOICES;
    static tConstant MOVED_PERMANENTLY;
    static tConstant FOUND;
    static tConstant SEE_OTHER;
    static tConstant NOT_MODIFIED;
    static tConstant USE_PROXY;
    static tConstant TEMPORARY_REDIRECT;
    static tConstant BAD_REQUEST;
    static tConstant UNAUTHORIZED;
    static tConstant PAYMENT_REQUIRED;
    static tConstant FORBIDDEN;
    static tConstant NOT_FOUND;
    static tConstant METHOD_NOT_ALLOWED;
    static tConstant NOT_ACCEPTABLE;
    static tConstant PROXY_AUTHENTICATION_REQUIRED;
    static tConstant REQUEST_TIME_OUT;
    static tConstant CONFLICT;
    static tConstant GONE;
    static tConstant LENGTH_REQUIRED;
    static tConstant PRECONDITION_FAILED;
    static tConstant REQUEST_ENTITY_TOO_LARGE;
    static tConstant REQUEST_URI_TOO_LARGE;
    static tConstant UNSUPPORTED_MEDIA_TYPE;
    static tConstant REQUESTED_RANGE_NOT_SATISFIABLE;
    static tConstant INTERNAL_SERVER_ERROR;
    static tConstant NOT_IMPLEMENTED;
    static tConstant BAD_GATEWAY;
    static tConstant SERVICE_UNAVAILABLE;
    static tConstant GATEWAY_TIME_OUT;
    static tConstant HTTP_VERSION_NOT_SUPPORTED;

    int getCode() const { return mCode; }
    const zebCore::cVersion* getVersion() const { return mVersion.get(); }
    // The code, a blank and the phrase: "404 Not Found".
    zebCore::cStringBase toString() const override;

    // The first constant with the code; null for codes outside the table.
    static const cHTTPResponseStatusType* forCode(const int& code);

private:
    cHTTPResponseStatusType(const zebCore::cStringBase& phrase, int code, const zebCore::cVersion* version);

    int mCode;
    zebTypes::tPointer<const zebCore::cVersion> mVersion;
};

} // namespace zebNetworking
