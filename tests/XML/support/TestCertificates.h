#pragma once

// Certificates made in memory with OpenSSL for one test: self-signed or issued by another test
// certificate, an authority or not, with or without a key usage, valid or outside their dates.

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <string>
#include <vector>

#include <xsec/enc/OpenSSL/OpenSSLCryptoKeyRSA.hpp>
#include <xsec/enc/OpenSSL/OpenSSLCryptoX509.hpp>

#include "XML/Crypto/cCryptoKey.h"

namespace xmlTest {

class TestCertificate
{
public:
    struct Options
    {
        std::string name;
        const TestCertificate* issuer = nullptr; // null: self-signed
        bool authority = false;                  // basicConstraints CA:TRUE
        std::string keyUsage = "";               // e.g. "digitalSignature"; empty: no extension
        long validFromDays = -1;                 // relative to now
        long validToDays = 2;
        bool ed25519 = false;                    // a key kind the signature library does not read
    };

    explicit TestCertificate(const Options& options)
        : mKey(options.ed25519 ? EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")
                               : EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048)),
               &EVP_PKEY_free)
        , mCertificate(X509_new(), &X509_free)
    {
        static long serial = 1;
        X509* c = mCertificate.get();
        X509_set_version(c, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(c), serial++);
        X509_gmtime_adj(X509_getm_notBefore(c), options.validFromDays * 24 * 3600);
        X509_gmtime_adj(X509_getm_notAfter(c), options.validToDays * 24 * 3600);
        X509_set_pubkey(c, mKey.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(options.name.c_str()), -1, -1, 0);
        X509* issuer = options.issuer != nullptr ? options.issuer->get() : c;
        X509_set_issuer_name(c, X509_get_subject_name(issuer));
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer, c, nullptr, nullptr, 0);
        addExtension(&context, NID_basic_constraints, options.authority ? "critical,CA:TRUE" : "CA:FALSE");
        addExtension(&context, NID_subject_key_identifier, "hash");
        if (!options.keyUsage.empty())
            addExtension(&context, NID_key_usage, ("critical," + options.keyUsage).c_str());
        EVP_PKEY* signingKey = options.issuer != nullptr ? options.issuer->mKey.get() : mKey.get();
        ok = X509_sign(c, signingKey, options.ed25519 && options.issuer == nullptr ? nullptr : EVP_sha256()) > 0;
    }

    X509* get() const { return mCertificate.get(); }
    bool ok = false;

    std::vector<unsigned char> der() const
    {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(i2d_X509(get(), nullptr)));
        unsigned char* end = bytes.data();
        i2d_X509(get(), &end);
        return bytes;
    }
    // The DER encoding in Base64, as a signature's key information carries it.
    std::string base64() const { return base64Of(der()); }

    static std::string base64Of(const std::vector<unsigned char>& bytes)
    {
        std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
        text.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                             bytes.data(), static_cast<int>(bytes.size()))));
        return text;
    }

    // A new key of the certificate alone, or with its private key for signing.
    zebXML::cX509CryptoKey* certificateKey() const
    {
        return new zebXML::cOpenSSLX509CryptoKey(new OpenSSLCryptoX509(get()));
    }
    zebXML::cX509CryptoKey* signingKey() const
    {
        zebXML::cX509CryptoKey* key = certificateKey();
        key->setPrivateKey(new zebXML::cOpenSSLRSACryptoKey(new OpenSSLCryptoKeyRSA(mKey.get())));
        return key;
    }

private:
    void addExtension(X509V3_CTX* context, int nid, const char* value)
    {
        if (X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value)) {
            X509_add_ext(mCertificate.get(), extension, -1);
            X509_EXTENSION_free(extension);
        }
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> mKey;
    std::unique_ptr<X509, decltype(&X509_free)> mCertificate;
};

} // namespace xmlTest
