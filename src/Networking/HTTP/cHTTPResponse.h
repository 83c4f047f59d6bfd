#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Networking/HTTP/cHTTPMessage.h"
#include "Networking/HTTP/cHTTPResponseStatusType.h"

namespace zebNetworking {

// A received response: the message with its status (OK for a new response).
class cHTTPResponse : public cHTTPMessage
{
public:
    ZEB_DECLARE_CLASS(cHTTPResponse)
    static const zebCore::cProperty* HTTP_RESPONSE_STATUS_TYPE_PROPERTY;

    cHTTPResponse();
    // Null allowed: a status line with an unknown code gives a response without status.
    explicit cHTTPResponse(const cHTTPResponseStatusType* status);
    ~cHTTPResponse() override;

    const cHTTPResponseStatusType* getStatusType() const { return mStatusType.get(); }
    // Null is refused.
    bool setStatusType(const cHTTPResponseStatusType* status);

    // The response head: "HTTP/" version, a blank, the status ("200 OK"), CR LF; a line per
    // header ending in CR LF; a final CR LF. A response without status writes its code as 0.
    zebCore::cStringBase toString() const override;

    // A new response from a status line ("HTTP/1.1 200 OK", normally ending in CR LF), without
    // headers; null for a line that does not start with "HTTP/". The code is the text between
    // the first and the second blank; a code outside the table (or none) gives no status.
    static cHTTPResponse* parse(const zebCore::cString& line);

private:
    zebTypes::tPointer<const cHTTPResponseStatusType> mStatusType;
};

} // namespace zebNetworking
