#include "Networking/HTTP/cHTTPResponseStatusType.h"

#include "Core/Text/cString.h"
#include "Networking/HTTP/cHTTPMessage.h"

// The versions are the message's, made here before the statuses that hold them: one source
// file keeps the order of its static objects.
const zebTypes::tPointer<zebCore::cVersion> zebNetworking::cHTTPMessage::HTTP_VERSION_1_0(
    new zebCore::cVersion(zebCore::cStringBase("1.0")));
const zebTypes::tPointer<zebCore::cVersion> zebNetworking::cHTTPMessage::HTTP_VERSION_1_1(
    new zebCore::cVersion(zebCore::cStringBase("1.1")));

namespace zebNetworking {

cHTTPResponseStatusType::cHTTPResponseStatusType(const zebCore::cStringBase& phrase, int code,
                                                 const zebCore::cVersion* version)
    : cEnumeration(phrase)
    , mCode(code)
    , mVersion(version)
{
}

zebCore::cStringBase cHTTPResponseStatusType::toString() const
{
    zebCore::cStringBase text = zebCore::cString(mCode);
    text.append(" ");
    text.append(*getName());
    return text;
}

const cHTTPResponseStatusType* cHTTPResponseStatusType::forCode(const int& code)
{
    const zebCore::cRawArray<const cHTTPResponseStatusType*>* values = getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const cHTTPResponseStatusType* status = values->get(i); status != nullptr && status->mCode == code)
            return status;
    return nullptr;
}

} // namespace zebNetworking

#define ZEB_STATUS(Identifier, Code, Phrase, Version)                                                         \
    ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cHTTPResponseStatusType, Identifier, Phrase, Code,          \
                                    zebNetworking::cHTTPMessage::HTTP_VERSION_##Version.get())

ZEB_DEFINE_CLASS(zebNetworking::cHTTPResponseStatusType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebNetworking::cHTTPResponseStatusType>)
ZEB_STATUS(CONTINUE, 100, "Continue", 1_1)
ZEB_STATUS(SWITCHING_PROTOCOLS, 101, "Switching Protocols", 1_1)
ZEB_STATUS(OK, 200, "OK", 1_0)
ZEB_STATUS(CREATED, 201, "Created", 1_0)
ZEB_STATUS(ACCEPTED, 202, "Accepted", 1_0)
ZEB_STATUS(NON_AUTHORITATIVE_INFORMATION, 203, "Non-Authoritative Information", 1_1)
ZEB_STATUS(NO_CONTENT, 204, "No Content", 1_0)
ZEB_STATUS(RESET_CONTENT, 205, "Reset Content", 1_1)
ZEB_STATUS(PARTIAL_CONTENT, 206, "Partial Content", 1_1)
ZEB_STATUS(MULTIPLE_CHOICES, 300, "Multiple Choices", 1_0)
ZEB_STATUS(MOVED_PERMANENTLY, 301, "Moved Permanently", 1_0)
ZEB_STATUS(FOUND, 302, "Found", 1_1)
ZEB_STATUS(SEE_OTHER, 303, "See Other", 1_1)
ZEB_STATUS(NOT_MODIFIED, 304, "Not Modified", 1_0)
ZEB_STATUS(USE_PROXY, 305, "Use Proxy", 1_1)
ZEB_STATUS(TEMPORARY_REDIRECT, 307, "Temporary Redirect", 1_1)
ZEB_STATUS(BAD_REQUEST, 400, "Bad Request", 1_0)
ZEB_STATUS(UNAUTHORIZED, 401, "Unauthorized", 1_0)
ZEB_STATUS(PAYMENT_REQUIRED, 402, "Payment Required", 1_1)
ZEB_STATUS(FORBIDDEN, 403, "Forbidden", 1_0)
ZEB_STATUS(NOT_FOUND, 404, "Not Found", 1_0)
ZEB_STATUS(METHOD_NOT_ALLOWED, 405, "Method Not Allowed", 1_1)
ZEB_STATUS(NOT_ACCEPTABLE, 406, "Not Acceptable", 1_1)
ZEB_STATUS(PROXY_AUTHENTICATION_REQUIRED, 407, "Proxy Authentication Required", 1_1)
ZEB_STATUS(REQUEST_TIME_OUT, 408, "Request Time-out", 1_1)
ZEB_STATUS(CONFLICT, 409, "Conflict", 1_1)
ZEB_STATUS(GONE, 410, "Gone", 1_1)
ZEB_STATUS(LENGTH_REQUIRED, 411, "Length Required", 1_1)
ZEB_STATUS(PRECONDITION_FAILED, 412, "Precondition Failed", 1_1)
ZEB_STATUS(REQUEST_ENTITY_TOO_LARGE, 413, "Request Entity Too Large", 1_1)
ZEB_STATUS(REQUEST_URI_TOO_LARGE, 414, "Request-URI Too Large", 1_1)
ZEB_STATUS(UNSUPPORTED_MEDIA_TYPE, 415, "Unsupported Media Type", 1_1)
ZEB_STATUS(REQUESTED_RANGE_NOT_SATISFIABLE, 416, "Requested range not satisfiable", 1_1)
ZEB_STATUS(INTERNAL_SERVER_ERROR, 500, "Internal Server Error", 1_0)
ZEB_STATUS(NOT_IMPLEMENTED, 501, "Not Implemented", 1_0)
ZEB_STATUS(BAD_GATEWAY, 502, "Bad Gateway", 1_0)
ZEB_STATUS(SERVICE_UNAVAILABLE, 503, "Service Unavailable", 1_0)
ZEB_STATUS(GATEWAY_TIME_OUT, 504, "Gateway Time-out", 1_1)
ZEB_STATUS(HTTP_VERSION_NOT_SUPPORTED, 505, "HTTP Version not supported", 1_1)

#undef ZEB_STATUS
