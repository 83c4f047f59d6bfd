#include "XML/Crypto/cSignature.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <openssl/evp.h>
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
#include <xsec/enc/XSECCryptoHash.hpp>
#include <xsec/enc/XSECCryptoKeyRSA.hpp>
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
constexpr int CANONICAL_XML = 1;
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

void freeCertificateStack(STACK_OF(X509) * stack)
{
    sk_X509_free(stack);
}

// Whether the signer's certificate (the first) leads to the last one, the only anchor trusted
// here: every issuer on the way is a certification authority allowed to sign certificates,
// every certificate is within its validity dates, and the signer's key usage, when it names
// one, allows signatures. The caller compares the anchor with the certificate it trusts.
bool chainTrusted(const std::vector<X509*>& chain)
{
    if (chain.empty() || std::find(chain.begin(), chain.end(), nullptr) != chain.end())
        return false;
    X509* signer = chain.front();
    if ((X509_get_key_usage(signer) & KU_DIGITAL_SIGNATURE) == 0)
        return false;
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> anchors(X509_STORE_new(), &X509_STORE_free);
    std::unique_ptr<STACK_OF(X509), decltype(&freeCertificateStack)> others(sk_X509_new_null(), &freeCertificateStack);
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    if (!anchors || !others || !context || X509_STORE_add_cert(anchors.get(), chain.back()) != 1)
        return false;
    for (std::size_t i = 1; i + 1 < chain.size(); ++i)
        if (sk_X509_push(others.get(), chain[i]) <= 0)
            return false;
    if (X509_STORE_CTX_init(context.get(), anchors.get(), signer, others.get()) != 1)
        return false;
    // The anchor need not be a root: a chain may end at the authority that issued the signer.
    X509_STORE_CTX_set_flags(context.get(), X509_V_FLAG_PARTIAL_CHAIN);
    return X509_verify_cert(context.get()) == 1;
}

// The only shape accepted: one reference to the whole document ("") with the enveloped-signature
// transform alone, and no Object. Any other reference, transform or Object would let content
// that the signature does not cover pass for signed content.
bool coversTheWholeDocument(DSIGSignature* signature)
{
    DSIGReferenceList* references = signature->getReferenceList();
    if (references == nullptr || references->getSize() != 1 || signature->getObjectLength() != 0)
        return false;
    DSIGReference* reference = references->item(0);
    if (reference == nullptr || reference->isManifest() || reference->getURI() == nullptr
        || *reference->getURI() != 0)
        return false;
    DSIGTransformList* transforms = reference->getTransforms();
    return transforms != nullptr && transforms->getSize() == 1
           && dynamic_cast<DSIGTransformEnvelope*>(transforms->item(0)) != nullptr;
}

// The reference's digest, checked by streaming the canonical form of the document (without the
// signature) straight into the digest.
bool referenceDigestMatches(DSIGSignature* signature, const DOMNode* document, const DOMNode* element)
{
    DSIGReference* reference = signature->getReferenceList()->item(0);
    const char* digestName = digestNameForURI(reference->getAlgorithmURI());
    if (digestName == nullptr)
        return false;
    XMLByte stored[64];
    const unsigned int length = reference->readHash(stored, sizeof(stored));
    const std::vector<unsigned char> digest = digestCanonicalDocument(document, element, digestName);
    return length > 0 && digest.size() == length && std::equal(digest.begin(), digest.end(), stored);
}

// The first child element of the signature namespace with that local name, or null.
xercesc::DOMElement* signatureChild(DOMNode* parent, const XMLCh* localName)
{
    for (DOMNode* child = parent != nullptr ? parent->getFirstChild() : nullptr; child != nullptr;
         child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::ELEMENT_NODE
            && xercesc::XMLString::equals(child->getNamespaceURI(), DSIG_NAMESPACE)
            && xercesc::XMLString::equals(child->getLocalName(), localName))
            return static_cast<xercesc::DOMElement*>(child);
    return nullptr;
}

// Sets an element's text to ASCII text, in the text node the library made for it when there is one.
bool setText(xercesc::DOMElement* element, const std::string& ascii)
{
    if (element == nullptr)
        return false;
    const std::u16string units(ascii.begin(), ascii.end());
    DOMNode* text = element->getFirstChild();
    if (text != nullptr && text->getNodeType() == DOMNode::TEXT_NODE)
        text->setNodeValue(units.c_str());
    else
        element->appendChild(element->getOwnerDocument()->createTextNode(units.c_str()));
    return true;
}

std::string base64(const std::vector<unsigned char>& bytes)
{
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                       static_cast<int>(bytes.size()));
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

// Fills in the reference's digest and the signature value of a blank signature. The document and
// the SignedInfo are canonicalised here, as verification here and other verifiers do it, not by
// the library: it takes every attribute whose name begins with "xmlns" (an ordinary "xmlnsx"
// too) for a namespace declaration, orders it apart and passes it on to the SignedInfo, so a
// document with one would fail verification.
bool signWithOwnCanonicalForms(DSIGSignature* signature, const DOMNode* document, DOMNode* element, XSECCryptoKey* key)
{
    auto* rsa = dynamic_cast<XSECCryptoKeyRSA*>(key);
    if (rsa == nullptr)
        return false;
    const std::vector<unsigned char> digest =
        digestCanonicalDocument(document, element, digestNameForURI(hashURI(HASH_SHA1)));
    xercesc::DOMElement* reference = signatureChild(signatureChild(element, u"SignedInfo"), u"Reference");
    if (digest.empty() || !setText(signatureChild(reference, u"DigestValue"), base64(digest)))
        return false;
    std::vector<unsigned char> hash =
        digestCanonicalElement(signatureChild(element, u"SignedInfo"), true, digestNameForURI(hashURI(HASH_SHA1)));
    // Room for the Base64 text of an RSA signature of up to 16384 bits, with its line breaks.
    char value[3072];
    const unsigned int length =
        hash.empty() ? 0
                     : rsa->signSHA1PKCS1Base64Signature(hash.data(), static_cast<unsigned int>(hash.size()), value,
                                                         sizeof(value), XSECCryptoHash::HASH_SHA1);
    return length > 0 && setText(signatureChild(element, u"SignatureValue"), std::string(value, length));
}

// The element's text as ASCII without white space; empty when it holds anything else.
std::string base64Text(const xercesc::DOMElement* element)
{
    std::string text;
    const XMLCh* units = element != nullptr ? element->getTextContent() : nullptr;
    for (const XMLCh* unit = units; unit != nullptr && *unit != 0; ++unit) {
        if (*unit == u' ' || *unit == u'\t' || *unit == u'\n' || *unit == u'\r')
            continue;
        if (*unit >= 0x80)
            return {};
        text.push_back(static_cast<char>(*unit));
    }
    return text;
}

// Whether the signature value signs the SignedInfo. For inclusive Canonical XML 1.0 and RSA (what
// signing here makes, and what other signers make of the same template) the SignedInfo is
// canonicalised here, as signing does it; any other method is left to the library.
bool signatureValueMatches(DSIGSignature* signature, DOMNode* element, XSECCryptoKey* key)
{
    // The SignedInfo whose references the library read: the signature's first element.
    xercesc::DOMElement* signedInfo = signatureChild(element, u"SignedInfo");
    DOMNode* first = element->getFirstChild();
    while (first != nullptr && first->getNodeType() != DOMNode::ELEMENT_NODE)
        first = first->getNextSibling();
    if (signedInfo == nullptr || first != signedInfo)
        return false;
    const xercesc::DOMElement* canonicalization = signatureChild(signedInfo, u"CanonicalizationMethod");
    const xercesc::DOMElement* method = signatureChild(signedInfo, u"SignatureMethod");
    const XMLCh* canonicalizationName = canonicalization != nullptr ? canonicalization->getAttribute(u"Algorithm") : nullptr;
    const bool comments = xercesc::XMLString::equals(canonicalizationName, canonicalizationURI(CANONICAL_XML_WITH_COMMENTS));
    const bool inclusive = comments || xercesc::XMLString::equals(canonicalizationName, canonicalizationURI(CANONICAL_XML));
    const int hashMethod = method != nullptr ? rsaHashForSignatureURI(method->getAttribute(u"Algorithm")) : 0;
    auto* rsa = dynamic_cast<XSECCryptoKeyRSA*>(key);
    if (!inclusive || hashMethod == 0 || rsa == nullptr)
        return signature->verifySignatureOnly();
    const std::vector<unsigned char> hash =
        digestCanonicalElement(signedInfo, comments, digestNameForURI(hashURI(hashMethod)));
    const std::string value = base64Text(signatureChild(element, u"SignatureValue"));
    return !hash.empty() && !value.empty()
           && rsa->verifySHA1PKCS1Base64Signature(hash.data(), static_cast<unsigned int>(hash.size()), value.data(),
                                                  static_cast<unsigned int>(value.size()),
                                                  static_cast<XSECCryptoHash::HashType>(hashMethod));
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
        return signWithOwnCanonicalForms(signature.get(), document, element, mKey->getSigningProviderKey());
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
        // A damaged certificate gives a key without its public part.
        if (mKey->getProviderKey() == nullptr || !coversTheWholeDocument(signature.get()))
            return false;
        mKey->applyVerificationKey(signature.get());
        if (!referenceDigestMatches(signature.get(), document, element)
            || !signatureValueMatches(signature.get(), element, mKey->getProviderKey()))
            return false;
        return !chainBuilt || chainTrusted(chain);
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
