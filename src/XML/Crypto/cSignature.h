#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "XML/Crypto/cCryptoKey.h"
#include "XML/DOM/cDOMDocument.h"

namespace zebXML {

// Signs a whole document with an enveloped XML signature (inclusive Canonical XML 1.0 with
// comments, RSA with SHA-1, SHA-1 digest), and verifies such a signature with the key the
// document carries in its key information. Only that shape verifies: one reference to the whole
// document with the enveloped-signature transform alone, and no Object. The certificates of the
// key information must lead from the signer's to the last one, as OpenSSL verifies a chain with
// that last certificate as its only anchor (authorities as issuers, validity dates, key usage).
// After a successful verification it gives the text of that last certificate; whether it is
// trusted is the caller's decision.
class cSignature : public cXSecObject
{
public:
    ZEB_DECLARE_CLASS(cSignature)

    cSignature();
    ~cSignature() override;

    void load(cDOMDocument* document) { mDocument = document; }
    cDOMDocument* getDocument() const { return mDocument.get(); }
    cCryptoKey* getKey() const { return mKey.get(); }
    void setKey(cCryptoKey* key) { mKey = key; }
    zebCore::cArrayList<cCryptoKey*>* getKeys() const { return mKeys.get(); }
    void setKeys(zebCore::cArrayList<cCryptoKey*>* keys) { mKeys = keys; }

    // Appends the Signature element (after a line feed, followed by one) to the root element.
    bool sign();
    bool verify();
    // A new string with the last certificate key's text, or null.
    zebCore::cString* getCertificate() const;

private:
    cSignature(const cSignature&) = delete;
    cSignature& operator=(const cSignature&) = delete;

    zebTypes::tPointer<cDOMDocument> mDocument;
    zebTypes::tPointer<cCryptoKey> mKey;
    zebTypes::tPointer<zebCore::cArrayList<cCryptoKey*>> mKeys;
};

} // namespace zebXML
