#include "Networking/HTTP/cHTTPMessage.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Text/cString.h"

namespace zebNetworking {

cHTTPMessage::cHTTPMessage()
    : mHeaders(new zebCore::cHashSet<cHTTPHeader*>(100, 0.75f))
    , mVersion(HTTP_VERSION_1_1.get())
{
}

cHTTPMessage::~cHTTPMessage() = default;

bool cHTTPMessage::setVersion(zebCore::cVersion* version)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

bool cHTTPMessage::setHeaders(zebCore::cHashSet<cHTTPHeader*>* headers)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, HEADER_LIST_PROPERTY, mHeaders, headers);
}

cHTTPHeader* cHTTPMessage::getHeader(const cHTTPHeaderType* type) const
{
    if (type == nullptr || !mHeaders)
        return nullptr;
    for (int i = 0; i < mHeaders->size(); ++i)
        if (cHTTPHeader* header = mHeaders->getAt(i); header != nullptr && header->getHeaderType() == type)
            return header;
    return nullptr;
}

zebCore::cStringBase cHTTPMessage::toString() const
{
    zebCore::cStringBase text;
    if (mVersion) {
        text.append("Version: ");
        text.append(mVersion->toString(2));
        text.append("\n");
    }
    if (mHeaders) {
        for (int i = 0; i < mHeaders->size(); ++i) {
            if (const cHTTPHeader* header = mHeaders->getAt(i)) {
                text.append(header->toString());
                text.append("\n");
            }
        }
    }
    return text;
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cHTTPMessage, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebNetworking::cHTTPMessage, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebNetworking::cHTTPMessage, HEADER_LIST_PROPERTY, "header list",
                    zebCore::cList<zebNetworking::cHTTPHeader*>, nullptr, nullptr)
