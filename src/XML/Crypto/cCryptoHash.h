#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Streams/cInputStream.h"
#include "XML/Crypto/cCryptoTypes.h"
#include "XML/Crypto/cXSecObject.h"

class XSECCryptoHash;

namespace zebXML {

// A digest: reset, any number of updates, then finish. Idle until reset; finish and a change
// of type end the digest under way.
class cCryptoHash : public cXSecObject
{
public:
    ZEB_DECLARE_CLASS(cCryptoHash)

    cCryptoHash();
    ~cCryptoHash() override;

    // Makes the library digest for the current type.
    virtual XSECCryptoHash* createHash() = 0;

    const cCryptoHashType* getHashType() const { return mHashType.get(); }
    // Ends any digest under way, even for the same type.
    void setHashType(const cCryptoHashType* type);
    void reset();
    // Ignored before reset, for null bytes or a length of 0.
    void update(unsigned char* bytes, const int& length);
    void update(const unsigned char* bytes, const int& length);
    // The count of digest bytes written (at most maximum); 0 when no digest is under way.
    unsigned int finish(unsigned char* output, const unsigned int& maximum);
    // The digest of the stream's available bytes in lower-case hexadecimal ("" when nothing is
    // available or the stream fails).
    zebCore::cString getHash(zebIO::cInputStream* stream);

private:
    void dropProviderHash();

    XSECCryptoHash* mProviderHash = nullptr;
    zebTypes::tPointer<const cCryptoHashType> mHashType;
};

class cOpenSSLCryptoHash : public cCryptoHash
{
public:
    ZEB_DECLARE_CLASS(cOpenSSLCryptoHash)

    cOpenSSLCryptoHash();
    // Null for the type NONE, which digests nothing.
    XSECCryptoHash* createHash() override;
};

} // namespace zebXML
