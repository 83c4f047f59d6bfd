/*
 * Implements the response object and defines the constants of its status and format types.
 */
#include "WebServices/REST/cRESTResponse.h"

namespace zebWebServices {

// Message, HTTP response and object start out null; the setters fill in what the outcome has.
cRESTResponse::cRESTResponse(const cRESTResponseStatus* status)
    : mStatus(status)
{
}

cRESTResponse::~cRESTResponse() = default;

bool cRESTResponse::setStatus(const cRESTResponseStatus* status)
{
    if (status == nullptr)
        return false;
    mStatus = status;
    return true;
}

} // namespace zebWebServices

// The names are more than labels: "xml" is what the client's media type puts after the plus sign.
ZEB_DEFINE_CLASS(zebWebServices::cRESTResponseStatus, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebWebServices::cRESTResponseStatus>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebWebServices::cRESTResponseStatus, REST_SUCCESS, "Success")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebWebServices::cRESTResponseStatus, REST_ERROR, "Error")

ZEB_DEFINE_CLASS(zebWebServices::cRESTSerializationType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebWebServices::cRESTSerializationType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebWebServices::cRESTSerializationType, XML, "xml")

ZEB_DEFINE_CLASS(zebWebServices::cRESTResponse, ZEB_NO_FACTORY, zebCore::cObject)
