#include "Networking/HTTP/cHTTPResponse.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Text/cString.h"

namespace zebNetworking {

cHTTPResponse::cHTTPResponse()
    : mStatusType(cHTTPResponseStatusType::OK.get())
{
}

cHTTPResponse::cHTTPResponse(const cHTTPResponseStatusType* status)
    : mStatusType(status)
{
}

cHTTPResponse::~cHTTPResponse() = default;

bool cHTTPResponse::setStatusType(const cHTTPResponseStatusType* status)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, HTTP_RESPONSE_STATUS_TYPE_PROPERTY, mStatusType,
                                                            status);
}

zebCore::cStringBase cHTTPResponse::toString() const
{
    zebCore::cStringBase text("HTTP/");
    if (getVersion() != nullptr)
        text.append(getVersion()->toString());
    text.append(" ");
    text.append(mStatusType ? mStatusType->toString() : zebCore::cStringBase("0"));
    text.append("\r\n");
    if (zebCore::cHashSet<cHTTPHeader*>* headers = getHeaders()) {
        for (int i = 0; i < headers->size(); ++i) {
            if (const cHTTPHeader* header = headers->getAt(i)) {
                text.append(header->toString());
                text.append("\r\n");
            }
        }
    }
    text.append("\r\n");
    return text;
}

cHTTPResponse* cHTTPResponse::parse(const zebCore::cString& line)
{
    if (!line.startsWith(zebCore::cStringBase("HTTP/")))
        return nullptr;
    const unsigned short blank = ' ';
    const int first = line.indexOf(blank);
    const int second = first < 0 ? -1 : line.indexOf(blank, first + 1);
    const zebCore::cString version = line.substring(5, first - 1);
    const zebCore::cString code = second < 0 ? zebCore::cString() : line.substring(first + 1, second - 1);
    auto* response = new cHTTPResponse(cHTTPResponseStatusType::forCode(zebCore::cString::toNumber<int>(code, false)));
    response->setVersion(new zebCore::cVersion(version));
    return response;
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cHTTPResponse, ZEB_NO_FACTORY, zebNetworking::cHTTPMessage)
ZEB_DEFINE_PROPERTY(zebNetworking::cHTTPResponse, HTTP_RESPONSE_STATUS_TYPE_PROPERTY, "http response status type",
                    zebNetworking::cHTTPResponseStatusType, nullptr, nullptr)
