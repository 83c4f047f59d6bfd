#pragma once

#include "Core/Collections/cHashSet.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cVersion.h"
#include "Networking/HTTP/cHTTPHeader.h"

namespace zebNetworking {

// An HTTP message: its version (1.1 unless told otherwise) and its headers, a set that keeps
// every header added (two of the same name included) in the order of its table.
class cHTTPMessage : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cHTTPMessage)
    static const zebCore::cProperty* VERSION_PROPERTY;
    static const zebCore::cProperty* HEADER_LIST_PROPERTY;

    // Shared, never changed.
    static const zebTypes::tPointer<zebCore::cVersion> HTTP_VERSION_1_0;
    static const zebTypes::tPointer<zebCore::cVersion> HTTP_VERSION_1_1;

    cHTTPMessage();
    ~cHTTPMessage() override;

    zebCore::cVersion* getVersion() const { return mVersion.get(); }
    // Null is refused.
    bool setVersion(zebCore::cVersion* version);
    // Callers add headers to it directly.
    zebCore::cHashSet<cHTTPHeader*>* getHeaders() const { return mHeaders.get(); }
    // Null is refused.
    bool setHeaders(zebCore::cHashSet<cHTTPHeader*>* headers);
    // The first header of the type in the set's order; null for none or a null type.
    cHTTPHeader* getHeader(const cHTTPHeaderType* type) const;

    // "Version: 1.1" and a line per header ("Name: value"), each ending with "\n".
    zebCore::cStringBase toString() const override;

private:
    cHTTPMessage(const cHTTPMessage&) = delete;
    cHTTPMessage& operator=(const cHTTPMessage&) = delete;

    zebTypes::tPointer<zebCore::cHashSet<cHTTPHeader*>> mHeaders;
    zebTypes::tPointer<zebCore::cVersion> mVersion;
};

} // namespace zebNetworking
