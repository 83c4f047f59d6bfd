#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Networking/HTTP/cHTTPResponse.h"

namespace zebWebServices {

// Whether a call of a web service succeeded.
class cRESTResponseStatus : public zebCore::cEnumeration<cRESTResponseStatus>
{
public:
    ZEB_DECLARE_CLASS(cRESTResponseStatus)

    static tConstant REST_SUCCESS;
    static tConstant REST_ERROR;

private:
    explicit cRESTResponseStatus(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// The document formats a web service is spoken to in.
class cRESTSerializationType : public zebCore::cEnumeration<cRESTSerializationType>
{
public:
    ZEB_DECLARE_CLASS(cRESTSerializationType)

    static tConstant XML;

private:
    explicit cRESTSerializationType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// The outcome of a call: its status, an error message (none on success, and for some server
// errors), the server's HTTP response when there was one, and the object read from the answer.
class cRESTResponse : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRESTResponse)

    explicit cRESTResponse(const cRESTResponseStatus* status);
    ~cRESTResponse() override;

    const cRESTResponseStatus* getStatus() const { return mStatus.get(); }
    // Null is refused.
    bool setStatus(const cRESTResponseStatus* status);
    zebCore::cString* getErrorMessage() const { return mErrorMessage.get(); }
    void setErrorMessage(zebCore::cString* message) { mErrorMessage = message; }
    zebNetworking::cHTTPResponse* getHTTPResponse() const { return mHTTPResponse.get(); }
    void setHTTPResponse(zebNetworking::cHTTPResponse* response) { mHTTPResponse = response; }
    zebCore::cObject* getObject() const { return mObject.get(); }
    void setObject(zebCore::cObject* object) { mObject = object; }

private:
    cRESTResponse(const cRESTResponse&) = delete;
    cRESTResponse& operator=(const cRESTResponse&) = delete;

    zebTypes::tPointer<const cRESTResponseStatus> mStatus;
    zebTypes::tPointer<zebCore::cString> mErrorMessage;
    zebTypes::tPointer<zebNetworking::cHTTPResponse> mHTTPResponse;
    zebTypes::tPointer<zebCore::cObject> mObject;
};

} // namespace zebWebServices
