#include "XML/Crypto/cSignature.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xsec/dsig/DSIGKeyInfoList.hpp>
#include <xsec/dsig/DSIGKeyInfoX509.hpp>
#include <xsec/dsig/DSIGReference.hpp>
#include <xsec/dsig/DSIGReferenceList.hpp>
#include <xsec/dsig/DSIGTransformEnvelope.hpp>
#include <xsec/dsig/DSIGTransformList.hpp>
#include <xsec/dsig/DSIGSignature.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoX509.hpp>
#include <xsec/enc/XSECCryptoException.hpp>
#include <xsec/framework/XSECException.hpp>
#include <xsec/framework/XSECProvider.hpp>

#include "XML/Crypto/XMLCanonicalizer.h"
#include "XML/Crypto/XSecAlgorithms.h"
#include "XML/Crypto/cCryptoProducers.h"

using xercesc::DOMNode;

namespace zebXML {

namespace {

// The library's enumerated numbers of the fixed algorithms.
constexpr int CANONICAL_XML_WITH_COMMENTS = 2;
constexpr int SIGNATURE_RSA = 3;
constexpr int HASH_SHA1 = 1;

const XMLCh DSIG_NAMESPACE[] = u"http://www.w3.org/2000/09/xmldsig#";
const XMLCh SIGNATURE[] = u"Signature";
const XMLCh DS_PREFIX[] = u"ds";
const XMLCh EMPTY_URI[] = u"";
const XMLCh LINE_FEED[] = u"\n";

// The first Signature element of the signature namespace, any prefix, in document order. The
// way back up is kept here rather than asked of the DOM, whose parent lookup is costly.
DOMNode* findSignatureElement(DOMNode* start)
{
    std::vector<DOMNode*> open;
    DOMNode* node = start;
    while (node != nullptr) {
        if (node->getNodeType() == DOMNode::ELEMENT_NODE && node->getNamespaceURI() != nullptr
            && xercesc::XMLString::equals(node->getNamespaceURI(), DSIG_NAMESPACE)
            && xercesc::XMLString::equals(node->getLocalName(), SIGNATURE))
            return node;
        if (DOMNode* child = node->getFirstChild()) {
            open.push_back(node);
            node = child;
            continue;
        }
        while (node != start && node->getNextSibling() == nullptr) {
            node = open.back();
            open.pop_back();
        }
        if (node == start)
            return nullptr;
        node = node->getNextSibling();
    }
    return nullptr;
}

// Whether `issuer` issued `subject`: its subject names the subject's issuer and its key
// verifies the subject's signature.
bool issued(X509* issuer, X509* subject)
{
    if (X509_check_issued(issuer, subject) != X509_V_OK)
        return false;
    EVP_PKEY* key = X509_get0_pubkey(issuer);
    return key != nullptr && X509_verify(subject, key) == 1;
}

// Whether the last certificate leads to the first: identical, or issuing it directly or
// through others of the list.
bool linked(const std::vector<X509*>& chain)
{
    if (chain.size() <= 1)
        return true;
    X509* first = chain.front();
    const std::size_t last = chain.size() - 1;
    if (chain[last] == nullptr || first == nullptr)
        return false;
    if (X509_cmp(chain[last], first) == 0)
        return true;
    std::vector<bool> seen(chain.size(), false);
    std::deque<std::size_t> pending{last};
    seen[last] = true;
    while (!pending.empty()) {
        const std::size_t issuer = pending.front();
        pending.pop_front();
        for (std::size_t subject = 0; subject < chain.size(); ++subject) {
            if (seen[subject] || chain[subject] == nullptr || !issued(chain[issuer], chain[subject]))
                continue;
            if (subject == 0)
                return true;
            seen[subject] = true;
            pending.push_back(subject);
        }
    }
    return false;
}

// The usual shape of a signed data file: one reference to the whole document ("") with only
// the enveloped-signature transform. Its digest is checked here, streaming the canonical form
// straight into the digest, which the library would build whole in memory first. Anything
// else, and any mismatch, goes the library's own way, so this never decides against a document.
bool referenceDigestMatches(DSIGSignature* signature, const DOMNode* document, const DOMNode* element)
{
    DSIGReferenceList* references = signature->getReferenceList();
    if (references == nullptr || references->getSize() != 1)
        return false;
    DSIGReference* reference = references->item(0);
    if (reference == nullptr || reference->getURI() == nullptr || *reference->getURI() != 0)
        return false;
    DSIGTransformList* transforms = reference->getTransforms();
    if (transforms == nullptr || transforms->getSize() != 1
        || dynamic_cast<DSIGTransformEnvelope*>(transforms->item(0)) == nullptr)
        return false;
    const char* digestName = digestNameForURI(reference->getAlgorithmURI());
    if (digestName == nullptr)
        return false;
    XMLByte stored[64];
    const unsigned int length = reference->readHash(stored, sizeof(stored));
    const std::vector<unsigned char> digest = digestCanonicalDocument(document, element, digestName);
    return length > 0 && digest.size() == length && std::equal(digest.begin(), digest.end(), stored);
}

struct cSignatureRelease
{
    XSECProvider* provider;
    void operator()(DSIGSignature* signature) const { provider->releaseSignature(signature); }
};

} // namespace

cSignature::cSignature() = default;

cSignature::~cSignature() = default;

bool cSignature::sign()
{
    if (!mDocument || !mKey || mDocument->getXercesDocument() == nullptr)
        return false;
    xercesc::DOMDocument* document = mDocument->getXercesDocument();
    xercesc::DOMElement* root = document->getDocumentElement();
    if (root == nullptr)
        return false;
    XSECProvider provider;
    try {
        std::unique_ptr<DSIGSignature, cSignatureRelease> signature(provider.newSignature(),
                                                                    cSignatureRelease{&provider});
        signature->setDSIGNSPrefix(DS_PREFIX);
        xercesc::DOMElement* element = signature->createBlankSignature(
            document, canonicalizationURI(CANONICAL_XML_WITH_COMMENTS), signatureURI(SIGNATURE_RSA, HASH_SHA1));
        root->appendChild(document->createTextNode(LINE_FEED));
        root->appendChild(element);
        root->appendChild(document->createTextNode(LINE_FEED));
        DSIGReference* reference = signature->createReference(EMPTY_URI, hashURI(HASH_SHA1));
        reference->appendEnvelopedSignatureTransform();
        mKey->applySigningKey(signature.get());
        mKey->appendKeyInfo(signature.get());
        if (mKeys) {
            for (int i = 0; i < mKeys->size(); ++i)
                if (cCryptoKey* key = mKeys->get(i); key != nullptr && key != mKey.get())
                    key->appendKeyInfo(signature.get());
        }
        signature->sign();
        return true;
    } catch (const XSECException&) {
    } catch (const XSECCryptoException&) {
    } catch (const xercesc::XMLException&) {
    } catch (const xercesc::DOMException&) {
    }
    return false;
}

bool cSignature::verify()
{
    if (!mDocument || mDocument->getXercesDocument() == nullptr)
        return false;
    xercesc::DOMDocument* document = mDocument->getXercesDocument();
    DOMNode* element = findSignatureElement(document);
    if (element == nullptr)
        return false;
    XSECProvider provider;
    try {
        std::unique_ptr<DSIGSignature, cSignatureRelease> signature(provider.newSignatureFromDOM(document, element),
                                                                    cSignatureRelease{&provider});
        signature->load();
        std::vector<X509*> chain;
        bool chainBuilt = false;
        if (!mKey) {
            DSIGKeyInfoList* items = signature->getKeyInfoList();
            if (items == nullptr || items->getSize() == 0)
                return false;
            zebTypes::tPointer<zebCore::cArrayList<cCryptoKey*>> keys(new zebCore::cArrayList<cCryptoKey*>(0));
            for (std::size_t i = 0; i < items->getSize(); ++i) {
                DSIGKeyInfo* item = items->item(i);
                if (i == 0)
                    mKey = cCryptoKeyProducer::createKey(item);
                if (zebCore::cArrayList<cCryptoKey*>* found = cCryptoKeyProducer::createKeys(item))
                    keys->addAll(found);
                if (item != nullptr && item->getKeyInfoType() == DSIGKeyInfo::KEYINFO_X509) {
                    auto* x509 = static_cast<DSIGKeyInfoX509*>(item);
                    for (int c = 0; c < x509->getCertificateListSize(); ++c) {
                        auto* certificate = dynamic_cast<OpenSSLCryptoX509*>(x509->getCertificateCryptoItem(c));
                        chain.push_back(certificate != nullptr ? certificate->getOpenSSLX509() : nullptr);
                    }
                }
            }
            if (keys->size() > 0)
                mKeys = keys.get();
            if (!mKey)
                return false;
            chainBuilt = true;
        }
        mKey->applyVerificationKey(signature.get());
        const bool verified = referenceDigestMatches(signature.get(), document, element)
                                  ? signature->verifySignatureOnly()
                                  : signature->verify();
        if (!verified)
            return false;
        return !chainBuilt || linked(chain);
    } catch (const XSECException&) {
    } catch (const XSECCryptoException&) {
    } catch (const xercesc::XMLException&) {
    } catch (const xercesc::DOMException&) {
    }
    return false;
}

zebCore::cString* cSignature::getCertificate() const
{
    if (!mKeys || mKeys->size() == 0)
        return nullptr;
    auto* last = dynamic_cast<cX509CryptoKey*>(mKeys->getFromEnd(0));
    return last != nullptr ? new zebCore::cString(last->getCertificate()) : nullptr;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cSignature, ZEB_FACTORY(zebXML::cSignature), zebXML::cXSecObject)
