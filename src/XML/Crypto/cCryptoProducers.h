#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Streams/cInputStream.h"
#include "XML/Crypto/cCryptoHash.h"
#include "XML/Crypto/cCryptoKey.h"

class DSIGKeyInfo;

namespace zebXML {

// Makes digests.
class cCryptoHashProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cCryptoHashProducer)

    // A new SHA-1 digest, or of the given type.
    static cCryptoHash* createHash(const cCryptoHashType* type = nullptr);
};

// Makes key information items from a signature's key information.
class cKeyInfoProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cKeyInfoProducer)

    // Null for null and for every kind but X509 data.
    static cKeyInfo* createKeyInfo(DSIGKeyInfo* item, const int& index);
};

// Makes certificate keys from X509 data.
class cX509CryptoKeyProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cX509CryptoKeyProducer)

    // The key of certificate 0; null without certificates.
    static cX509CryptoKey* createKey(DSIGKeyInfoX509* item);
    // One key per certificate, in order; null without certificates.
    static zebCore::cArrayList<cCryptoKey*>* createKeys(DSIGKeyInfoX509* item);
};

// Makes keys from key information items and from PKCS#12 containers.
class cCryptoKeyProducer : public cXSecObject
{
public:
    ZEB_DECLARE_CLASS(cCryptoKeyProducer)

    static cCryptoKey* createKey(DSIGKeyInfo* item);
    static zebCore::cArrayList<cCryptoKey*>* createKeys(DSIGKeyInfo* item);
    static zebCore::cArrayList<cCryptoKey*>* createKeys(zebIO::cInputStream* stream, const zebCore::cString& passPhrase);
    // A PKCS#12 container at a path whose extension is "pfx" or "p12" (any case); null for
    // other paths, without opening them.
    static zebCore::cArrayList<cCryptoKey*>* createKeys(const zebIO::cUNCPath& path, const zebCore::cString& passPhrase);
};

} // namespace zebXML
