#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "XML/Crypto/cCryptoTypes.h"
#include "XML/Crypto/cXSecObject.h"

class DSIGSignature;
class DSIGKeyInfoX509;
class XSECCryptoKey;
class XSECCryptoX509;
class OpenSSLCryptoKeyRSA;
class OpenSSLCryptoX509;

namespace zebXML {

// Key information read from a signature.
class cKeyInfo : public cXSecObject
{
public:
    ZEB_DECLARE_CLASS(cKeyInfo)
};

// One certificate of an X509Data entry, as text.
class cX509KeyInfo : public cKeyInfo
{
public:
    ZEB_DECLARE_CLASS(cX509KeyInfo)

    // Empty without an item.
    cX509KeyInfo(DSIGKeyInfoX509* item, const int& index);

    zebCore::cString getCertificate() const { return mCertificateText; }

private:
    zebCore::cString mCertificateText;
};

// A key of the signature library, with the key information it was made from.
class cCryptoKey : public cXSecObject
{
public:
    ZEB_DECLARE_CLASS(cCryptoKey)

    ~cCryptoKey() override;

    // Adds this key's key information to a signature under construction.
    virtual void appendKeyInfo(DSIGSignature* signature) = 0;
    // Makes (a clone of) this key the signature's signing key.
    virtual void applySigningKey(DSIGSignature* signature);
    // Makes (a clone of) this key the key that checks the signature.
    virtual void applyVerificationKey(DSIGSignature* signature);

    XSECCryptoKey* getProviderKey() const { return mProviderKey; }
    // The key that signs: this key's own provider key (a certificate's is its private key's).
    virtual XSECCryptoKey* getSigningProviderKey() const { return mProviderKey; }
    // Null without a provider key.
    const cCryptoKeyType* getKeyType() const;
    cKeyInfo* getKeyInfo() const { return mKeyInfo.get(); }
    void setKeyInfo(cKeyInfo* keyInfo) { mKeyInfo = keyInfo; }

protected:
    cCryptoKey() = default;
    // Takes the provider key over.
    void setProviderKey(XSECCryptoKey* key);

private:
    XSECCryptoKey* mProviderKey = nullptr;
    zebTypes::tPointer<cKeyInfo> mKeyInfo;
};

class cRSACryptoKey : public cCryptoKey
{
public:
    ZEB_DECLARE_CLASS(cRSACryptoKey)

protected:
    explicit cRSACryptoKey(XSECCryptoKey* key);
};

class cOpenSSLRSACryptoKey : public cRSACryptoKey
{
public:
    ZEB_DECLARE_CLASS(cOpenSSLRSACryptoKey)

    // Takes the key over.
    explicit cOpenSSLRSACryptoKey(OpenSSLCryptoKeyRSA* key);
    // An RSA key puts nothing into the key information.
    void appendKeyInfo(DSIGSignature* signature) override;
};

// An X509 certificate, its public key and, when known, the matching private key.
class cX509CryptoKey : public cCryptoKey
{
public:
    ZEB_DECLARE_CLASS(cX509CryptoKey)

    cX509CryptoKey();
    // A certificate that belongs to someone else (a signature object being read): only its text
    // and a clone of its public key are kept past this call.
    explicit cX509CryptoKey(XSECCryptoX509* certificate);
    ~cX509CryptoKey() override;

    // One X509Data entry holding this certificate.
    void appendKeyInfo(DSIGSignature* signature) override;
    // Signs with the private key; nothing without one.
    void applySigningKey(DSIGSignature* signature) override;
    XSECCryptoKey* getSigningProviderKey() const override
    {
        return mPrivateKey ? mPrivateKey->getSigningProviderKey() : nullptr;
    }

    bool hasPrivateKey() const { return mPrivateKey; }
    cCryptoKey* getPrivateKey() const { return mPrivateKey.get(); }
    void setPrivateKey(cCryptoKey* key) { mPrivateKey = key; }
    // The Base64 text of the certificate's DER encoding.
    zebCore::cString getCertificate() const;

protected:
    // The certificate, kept by this key.
    void adoptCertificate(XSECCryptoX509* certificate);

private:
    static zebCore::cString certificateText(XSECCryptoX509* certificate);

    XSECCryptoX509* mX509 = nullptr;
    bool mOwnsX509 = false;
    zebTypes::tPointer<cCryptoKey> mPrivateKey;
    zebCore::cString mCertificateText;
};

class cOpenSSLX509CryptoKey : public cX509CryptoKey
{
public:
    ZEB_DECLARE_CLASS(cOpenSSLX509CryptoKey)

    // Takes the certificate over.
    explicit cOpenSSLX509CryptoKey(OpenSSLCryptoX509* certificate);
};

} // namespace zebXML
