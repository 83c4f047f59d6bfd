/*
 * Turns a PKCS#12 container into a list of keys. The path overload opens the file and passes it to
 * the stream overload, which gathers the bytes in memory, has OpenSSL decode them with the pass
 * phrase and wraps the results in key objects. The parsed OpenSSL objects are released here on
 * success and on failure alike.
 */
#include "XML/Crypto/cPFXLoader.h"

#include "IO/Files/cFile.h"
#include "IO/Streams/cFileInputStream.h"

#include <vector>

#include <openssl/err.h>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <xsec/enc/OpenSSL/OpenSSLCryptoKeyRSA.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoX509.hpp>

namespace zebXML {

zebCore::cArrayList<cCryptoKey*>* cPFXLoader::load(const zebIO::cUNCPath& path, const zebCore::cString& passPhrase)
{
    zebTypes::tPointer<zebIO::cFileInputStream> stream(new zebIO::cFileInputStream(zebIO::cFile(path)));
    zebCore::cArrayList<cCryptoKey*>* keys = load(stream.get(), passPhrase);
    stream->close();
    return keys;
}

zebCore::cArrayList<cCryptoKey*>* cPFXLoader::load(zebIO::cInputStream* stream, const zebCore::cString& passPhrase)
{
    if (stream == nullptr)
        return nullptr;
    // The libraries stay up for the whole load.
    zebTypes::tPointer<cXSecObject> keepAlive(new cXSecObject());
    std::vector<unsigned char> bytes;
    unsigned char chunk[16384];
    // When reads fill the chunk, 20000 bytes take two rounds: 16384, then 3616. A count of zero or
    // less also ends the loop, so a stream that stops delivering cannot keep it spinning.
    while (stream->available() > 0) {
        const int count = stream->read(chunk, static_cast<int>(sizeof(chunk)));
        if (count <= 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    if (bytes.empty() || stream->hasFailed())
        return nullptr;

    // d2i_PKCS12 moves the pointer it is given past what it decoded, hence a cursor apart from the
    // buffer.
    const unsigned char* cursor = bytes.data();
    PKCS12* container = d2i_PKCS12(nullptr, &cursor, static_cast<long>(bytes.size()));
    if (container == nullptr) {
        ERR_clear_error();
        return nullptr;
    }
    EVP_PKEY* privateKey = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* extra = nullptr;
    const int parsed = PKCS12_parse(container, passPhrase.getCString(), &privateKey, &certificate, &extra);
    PKCS12_free(container);
    // A container without its own certificate fails even when parsing succeeded. Any of the three
    // outputs may be null here, which the OpenSSL free functions accept.
    if (parsed != 1 || certificate == nullptr) {
        ERR_clear_error();
        EVP_PKEY_free(privateKey);
        X509_free(certificate);
        sk_X509_pop_free(extra, X509_free);
        return nullptr;
    }

    auto* leaf = new cOpenSSLX509CryptoKey(new OpenSSLCryptoX509(certificate));
    if (privateKey != nullptr)
        leaf->setPrivateKey(new cOpenSSLRSACryptoKey(new OpenSSLCryptoKeyRSA(privateKey)));
    auto* keys = new zebCore::cArrayList<cCryptoKey*>(0);
    keys->add(leaf);
    // Only direct issuers of the certificate are taken, not the issuers of those. Inserting at the
    // front keeps the leaf last: issuers A, then B, give B, A, leaf.
    for (int i = 0; extra != nullptr && i < sk_X509_num(extra); ++i) {
        X509* candidate = sk_X509_value(extra, i);
        if (candidate != certificate && X509_check_issued(candidate, certificate) == X509_V_OK)
            keys->insert(0, new cOpenSSLX509CryptoKey(new OpenSSLCryptoX509(candidate)));
    }
    EVP_PKEY_free(privateKey);
    X509_free(certificate);
    sk_X509_pop_free(extra, X509_free);
    return keys;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cPFXLoader, ZEB_NO_FACTORY, zebCore::cObject)
