#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Streams/cInputStream.h"
#include "XML/Crypto/cCryptoKey.h"

namespace zebXML {

// Reads the signing keys out of a PKCS#12 container: the issuers of the container's own
// certificate that it carries (the last found first), then the key of its own certificate
// with the container's private key. Every failure answers null.
class cPFXLoader : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPFXLoader)

    // The container in the file at the path, whatever its extension.
    static zebCore::cArrayList<cCryptoKey*>* load(const zebIO::cUNCPath& path, const zebCore::cString& passPhrase);
    // The pass phrase reaches OpenSSL as UTF-8; an empty one is an empty pass phrase.
    static zebCore::cArrayList<cCryptoKey*>* load(zebIO::cInputStream* stream, const zebCore::cString& passPhrase);
};

} // namespace zebXML
