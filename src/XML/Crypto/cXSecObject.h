#pragma once

#include "XML/DOM/cXercesObject.h"

namespace zebXML {

// Base of every object of the signature layer: while one lives, the signature library and its
// OpenSSL provider stay initialised (after the XML parser, and taken down before it). The
// count and the calls share the XML libraries' one lifetime lock.
class cXSecObject : public cXercesObject
{
public:
    ZEB_DECLARE_CLASS(cXSecObject)

    cXSecObject();
    ~cXSecObject() override;

    static int getLiveCount();

private:
    cXSecObject(const cXSecObject&) = delete;
    cXSecObject& operator=(const cXSecObject&) = delete;
};

} // namespace zebXML
