/*
 * Computes digests through a library hash object that exists just while a digest is under way.
 * Resetting creates that object through the virtual createHash, updates feed it, and finishing or
 * changing the type deletes it, so its presence is the state the other methods test. Hashing a
 * whole stream runs the same sequence and turns the result into text.
 */
#include "XML/Crypto/cCryptoHash.h"

#include <string>
#include <vector>

#include <xsec/enc/OpenSSL/OpenSSLCryptoHash.hpp>

namespace zebXML {

// Starts as SHA-1 with no library object: createHash is pure virtual here and can't be called
// until the derived class is constructed.
cCryptoHash::cCryptoHash()
    : mHashType(cCryptoHashType::SHA1.get())
{
}

cCryptoHash::~cCryptoHash()
{
    dropProviderHash();
}

void cCryptoHash::dropProviderHash()
{
    delete mProviderHash;
    mProviderHash = nullptr;
}

void cCryptoHash::setHashType(const cCryptoHashType* type)
{
    // Null keeps the present type, yet the digest under way still ends.
    if (type != nullptr)
        mHashType = type;
    dropProviderHash();
}

void cCryptoHash::reset()
{
    // An object left from an unfinished digest is reused and cleared, so bytes given to it before
    // are forgotten.
    if (mProviderHash == nullptr)
        mProviderHash = createHash();
    if (mProviderHash != nullptr)
        mProviderHash->reset();
}

void cCryptoHash::update(unsigned char* bytes, const int& length)
{
    if (bytes == nullptr || mProviderHash == nullptr || length <= 0)
        return;
    mProviderHash->hash(bytes, static_cast<unsigned int>(length));
}

void cCryptoHash::update(const unsigned char* bytes, const int& length)
{
    if (bytes == nullptr || mProviderHash == nullptr || length <= 0)
        return;
    // The library's hash call takes a non-const pointer, so the caller's constant bytes are copied
    // first.
    std::vector<unsigned char> copy(bytes, bytes + length);
    mProviderHash->hash(copy.data(), static_cast<unsigned int>(length));
}

unsigned int cCryptoHash::finish(unsigned char* output, const unsigned int& maximum)
{
    if (mProviderHash == nullptr || output == nullptr)
        return 0;
    const unsigned int written = mProviderHash->finish(output, maximum);
    dropProviderHash();
    return written;
}

zebCore::cString cCryptoHash::getHash(zebIO::cInputStream* stream)
{
    if (stream == nullptr)
        return zebCore::cString();
    // The upper limit is the largest int, since the size is narrowed to int for the read.
    const long long available = stream->available();
    if (available <= 0 || available > 0x7fffffff)
        return zebCore::cString();
    std::vector<unsigned char> bytes(static_cast<std::size_t>(available));
    const int count = stream->read(bytes.data(), static_cast<int>(available));
    // A failed stream has no digest (not that of the bytes before the failure).
    if (stream->hasFailed())
        return zebCore::cString();
    reset();
    if (count > 0)
        update(bytes.data(), count);
    unsigned char digest[100];
    const unsigned int written = finish(digest, sizeof(digest));
    dropProviderHash();
    // Lower-case hexadecimal: the digest bytes are rarely valid text.
    static const char DIGITS[] = "0123456789abcdef";
    // The high half of each byte comes first: 0xa7 gives digits 10 and 7, so "a7". With no library
    // object nothing was written and the text stays empty.
    std::string text;
    for (unsigned int i = 0; i < written; ++i) {
        text += DIGITS[digest[i] >> 4];
        text += DIGITS[digest[i] & 15];
    }
    return zebCore::cString(text);
}

cOpenSSLCryptoHash::cOpenSSLCryptoHash() = default;

XSECCryptoHash* cOpenSSLCryptoHash::createHash()
{
    const int value = getHashType() != nullptr ? getHashType()->getValue() : 0;
    if (value <= 0)
        return nullptr;
    return new OpenSSLCryptoHash(static_cast<XSECCryptoHash::HashType>(value));
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cCryptoHash, ZEB_NO_FACTORY, zebXML::cXSecObject)
ZEB_DEFINE_CLASS(zebXML::cOpenSSLCryptoHash, ZEB_FACTORY(zebXML::cOpenSSLCryptoHash), zebXML::cCryptoHash)
