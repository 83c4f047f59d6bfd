/*
 * Makes, stores and re-reads a self-signed RSA certificate, and turns certificates into one-line
 * Base64 text. ensureTestSigner answers from the stored PEM file when both its files exist;
 * otherwise it builds key and certificate in memory, encodes both outputs, and only then writes to
 * the folder. Both public functions end in base64Der, so a new signer and a re-read one give the
 * same text form. OpenSSL objects are held by owning pointers, so a throw from check releases
 * them.
 */
#include "demobody/Keys.h"

#include "demobody/Files.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <utility>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demobody {

namespace {

// A common name holds at most 64 characters, so the warning goes into the unit.
const char* const kCommonName = "Pelorin synthetic dataset TEST signer";
const char* const kUnit = "Not trusted by installed builds";

// Free is a template argument rather than a stored pointer, so the deleter has no state.
template <class T, void (*Free)(T*)>
struct Deleter
{
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Pkcs12 = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("cannot make the test signer: ") + what);
}

std::vector<std::uint8_t> bioBytes(BIO* bio)
{
    char* data = nullptr;
    // data points into the BIO's own buffer, so the bytes are copied out before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    return std::vector<std::uint8_t>(data, data + size);
}

std::string base64Der(X509* certificate)
{
    const int size = i2d_X509(certificate, nullptr);
    check(size > 0, "certificate encoding");
    std::vector<unsigned char> der(static_cast<std::size_t>(size));
    // i2d_X509 moves the pointer it is given past the last byte written, hence a separate p.
    unsigned char* p = der.data();
    i2d_X509(certificate, &p);
    // Four characters for every started group of 3 bytes, plus one for the NUL that
    // EVP_EncodeBlock appends: 800 bytes give 4 * 267 + 1 = 1069. The resize below drops the NUL,
    // leaving 1068.
    std::string text(4 * ((der.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), der.data(), int(der.size()));
    text.resize(std::size_t(written));
    return text;
}

Certificate readCertificate(const fs::path& file)
{
    const std::vector<std::uint8_t> bytes = readFile(file);
    // The BIO reads from bytes without copying, so bytes must outlive it.
    Bio bio(BIO_new_mem_buf(bytes.data(), int(bytes.size())));
    check(bio != nullptr, "memory");
    Certificate c(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    if (!c) {
        const unsigned char* p = bytes.data();
        c.reset(d2i_X509(nullptr, &p, long(bytes.size())));
    }
    if (!c)
        throw std::runtime_error(file.string() + " holds no certificate");
    return c;
}

} // namespace

std::string certificateBase64(const fs::path& file) { return base64Der(readCertificate(file).get()); }

std::string ensureTestSigner(const fs::path& folder, const std::string& passphrase)
{
    const fs::path p12File = folder / "test-signer.p12";
    const fs::path pemFile = folder / "test-signer.pem";
    // With one file missing, a whole new pair is made, since key and certificate must match. The
    // pass phrase plays no part for an existing pair.
    if (fs::exists(p12File) && fs::exists(pemFile))
        return certificateBase64(pemFile);

    Key key(EVP_RSA_gen(2048));
    check(key != nullptr, "RSA key");
    Certificate cert(X509_new());
    check(cert != nullptr, "certificate");
    // X.509 versions count from zero: 2 means v3.
    check(X509_set_version(cert.get(), 2) == 1, "version");
    check(ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1) == 1, "serial number");
    check(X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600) != nullptr, "validity");
    check(X509_gmtime_adj(X509_getm_notAfter(cert.get()), 20L * 365 * 24 * 3600) != nullptr, "validity");
    check(X509_set_pubkey(cert.get(), key.get()) == 1, "public key");
    // The name belongs to the certificate: entries are added in place, and it is not freed here.
    X509_NAME* name = X509_get_subject_name(cert.get());
    for (const auto& [field, text] : {std::pair{"CN", kCommonName}, std::pair{"OU", kUnit}})
        check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(text), -1,
                                         -1, 0) == 1,
              "subject");
    check(X509_set_issuer_name(cert.get(), name) == 1, "issuer");
    // Signed last, because the signature covers every field set above. Success returns the
    // signature's length, not 1.
    check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signature");

    Pkcs12 p12(PKCS12_create(passphrase.c_str(), kCommonName, key.get(), cert.get(), nullptr,
                             0, 0, 0, 0, 0));
    check(p12 != nullptr, "PKCS#12 bundle");
    Bio p12Bio(BIO_new(BIO_s_mem()));
    check(p12Bio && i2d_PKCS12_bio(p12Bio.get(), p12.get()) == 1, "PKCS#12 encoding");
    Bio pemBio(BIO_new(BIO_s_mem()));
    check(pemBio && PEM_write_bio_X509(pemBio.get(), cert.get()) == 1, "PEM encoding");

    // Written under other names and renamed, the certificate last: a half-made pair is never
    // taken for a finished one.
    writeFile(folder / "test-signer.p12.part", bioBytes(p12Bio.get()));
    writeFile(folder / "test-signer.pem.part", bioBytes(pemBio.get()));
    fs::rename(folder / "test-signer.p12.part", p12File);
    fs::rename(folder / "test-signer.pem.part", pemFile);
    return base64Der(cert.get());
}

} // namespace demobody
