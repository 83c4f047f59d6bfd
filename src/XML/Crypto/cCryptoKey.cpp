/*
 * Wraps the library's keys and X509 certificates and hands them to signature objects for signing,
 * verification or embedding. The base class owns one provider key and gives out clones; a
 * certificate key stores its public key there and refers to a separate private key for signing.
 * Certificate text is taken when the object is made, so it can be read later without the source
 * object.
 */
#include "XML/Crypto/cCryptoKey.h"

#include <cstring>

#include <xsec/dsig/DSIGKeyInfoX509.hpp>
#include <xsec/dsig/DSIGSignature.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoKeyRSA.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoX509.hpp>
#include <xsec/enc/XSECCryptoException.hpp>
#include <xsec/framework/XSECException.hpp>
#include <xsec/utils/XSECSafeBuffer.hpp>

#include "XML/DOM/XMLText.h"

namespace zebXML {

namespace {

// The certificate's public key; null when the certificate is damaged or its key of a kind the
// library does not know. Never throws: the key objects that call this are already in the
// autorelease pool when their constructors run.
XSECCryptoKey* publicKeyOf(XSECCryptoX509* certificate)
{
    try {
        return certificate->clonePublicKey();
    } catch (const XSECCryptoException&) {
    } catch (const XSECException&) {
    }
    return nullptr;
}

} // namespace

cX509KeyInfo::cX509KeyInfo(DSIGKeyInfoX509* item, const int& index)
{
    // An index outside the item's list leaves the text empty, the same as a missing item.
    if (item != nullptr && index >= 0 && index < item->getCertificateListSize())
        mCertificateText = zebXML::toString(item->getCertificateItem(index));
}

cCryptoKey::~cCryptoKey()
{
    delete mProviderKey;
}

void cCryptoKey::setProviderKey(XSECCryptoKey* key)
{
    // Setting the same key again must do nothing, or the delete below would leave the member
    // pointing at freed memory.
    if (key == mProviderKey)
        return;
    delete mProviderKey;
    mProviderKey = key;
}

void cCryptoKey::applySigningKey(DSIGSignature* signature)
{
    // The signature deletes the key it is given, so it gets a clone and this object keeps its own.
    if (signature != nullptr && mProviderKey != nullptr)
        signature->setSigningKey(mProviderKey->clone());
}

void cCryptoKey::applyVerificationKey(DSIGSignature* signature)
{
    // The qualified call bypasses the override in cX509CryptoKey, which would use the private key.
    // Verification with a certificate thus takes the public key held as provider key.
    cCryptoKey::applySigningKey(signature);
}

const cCryptoKeyType* cCryptoKey::getKeyType() const
{
    return mProviderKey != nullptr ? cCryptoKeyType::fromValue(static_cast<int>(mProviderKey->getKeyType()))
                                   : nullptr;
}

cRSACryptoKey::cRSACryptoKey(XSECCryptoKey* key)
{
    setProviderKey(key);
}

cOpenSSLRSACryptoKey::cOpenSSLRSACryptoKey(OpenSSLCryptoKeyRSA* key)
    : cRSACryptoKey(key)
{
}

void cOpenSSLRSACryptoKey::appendKeyInfo(DSIGSignature*)
{
}

cX509CryptoKey::cX509CryptoKey() = default;

cX509CryptoKey::cX509CryptoKey(XSECCryptoX509* certificate)
{
    // Keeps a copy of its own: the given certificate may belong to a signature object that
    // goes away when its verification ends.
    auto* openSSL = dynamic_cast<OpenSSLCryptoX509*>(certificate);
    // A certificate of another provider, or null, makes this pass null, and mX509 stays null. For
    // another provider the branch below still keeps the public key and text, but appendKeyInfo
    // then adds nothing.
    adoptCertificate(openSSL != nullptr ? new OpenSSLCryptoX509(openSSL->getOpenSSLX509()) : nullptr);
    if (mX509 == nullptr && certificate != nullptr) {
        setProviderKey(publicKeyOf(certificate));
        mCertificateText = certificateText(certificate);
    }
}

cX509CryptoKey::~cX509CryptoKey()
{
    if (mOwnsX509)
        delete mX509;
}

void cX509CryptoKey::adoptCertificate(XSECCryptoX509* certificate)
{
    if (certificate == nullptr)
        return;
    mX509 = certificate;
    mOwnsX509 = true;
    // This may set a null provider key when the public key can't be read; the certificate and its
    // text are kept all the same.
    setProviderKey(publicKeyOf(certificate));
    mCertificateText = certificateText(certificate);
}

zebCore::cString cX509CryptoKey::certificateText(XSECCryptoX509* certificate)
{
    if (certificate == nullptr)
        return zebCore::cString();
    const safeBuffer& der = certificate->getDEREncodingSB();
    const char* text = der.rawCharBuffer();
    if (text == nullptr)
        return zebCore::cString();
    // The buffer can be larger than the text in it, so the length runs to the first zero byte, or
    // to the buffer's end if there is none.
    return zebCore::cString(text, 0, static_cast<int>(strnlen(text, der.sbRawBufferSize())));
}

zebCore::cString cX509CryptoKey::getCertificate() const
{
    if (!mCertificateText.isEmpty())
        return mCertificateText;
    return certificateText(mX509);
}

void cX509CryptoKey::appendKeyInfo(DSIGSignature* signature)
{
    if (signature == nullptr || mX509 == nullptr)
        return;
    const zebCore::cString text = getCertificate();
    signature->appendX509Data()->appendX509Certificate(toXMLCh(text));
}

void cX509CryptoKey::applySigningKey(DSIGSignature* signature)
{
    // Without a private key the signature is left untouched: the public key is not used in its
    // place. The call is virtual, so the private key's own class decides how it is applied.
    if (signature != nullptr && mPrivateKey)
        mPrivateKey->applySigningKey(signature);
}

cOpenSSLX509CryptoKey::cOpenSSLX509CryptoKey(OpenSSLCryptoX509* certificate)
{
    // No copy is made here, unlike the constructor from a general certificate: the destructor
    // deletes this very object, so the caller must not.
    adoptCertificate(certificate);
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cKeyInfo, ZEB_NO_FACTORY, zebXML::cXSecObject)
ZEB_DEFINE_CLASS(zebXML::cX509KeyInfo, ZEB_NO_FACTORY, zebXML::cKeyInfo)
ZEB_DEFINE_CLASS(zebXML::cCryptoKey, ZEB_NO_FACTORY, zebXML::cXSecObject)
ZEB_DEFINE_CLASS(zebXML::cRSACryptoKey, ZEB_NO_FACTORY, zebXML::cCryptoKey)
ZEB_DEFINE_CLASS(zebXML::cOpenSSLRSACryptoKey, ZEB_NO_FACTORY, zebXML::cRSACryptoKey)
ZEB_DEFINE_CLASS(zebXML::cX509CryptoKey, ZEB_NO_FACTORY, zebXML::cCryptoKey)
ZEB_DEFINE_CLASS(zebXML::cOpenSSLX509CryptoKey, ZEB_NO_FACTORY, zebXML::cX509CryptoKey)
