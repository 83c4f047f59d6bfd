/*
 * Defines the fixed hash and key kinds and turns a library number back into its constant. Both
 * fromValue methods hand over to one template, which scans the list of constants of the
 * enumeration it is given. The two number ranges overlap, so a number has a meaning only together
 * with its type.
 */
#include "XML/Crypto/cCryptoTypes.h"

namespace zebXML {

namespace {
// A linear scan in which the first match wins: 4 gives SHA256 among the hash types but
// KEY_RSA_PUBLIC among the key types. An unmatched number such as 99 gives null, so callers must
// check. Null slots are skipped, but the list itself must exist.
template <class T>
const T* findValue(const int& value)
{
    const zebCore::cRawArray<const T*>* values = T::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const T* constant = values->get(i); constant != nullptr && constant->getValue() == value)
            return constant;
    return nullptr;
}
} // namespace

cCryptoHashType::cCryptoHashType(const zebCore::cStringBase& name, int value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cCryptoHashType* cCryptoHashType::fromValue(const int& value)
{
    return findValue<cCryptoHashType>(value);
}

cCryptoKeyType::cCryptoKeyType(const zebCore::cStringBase& name, int value)
    : cEnumeration(name)
    , mValue(value)
{
}

const cCryptoKeyType* cCryptoKeyType::fromValue(const int& value)
{
    return findValue<cCryptoKeyType>(value);
}

} // namespace zebXML

// The last argument is the number that fromValue matches, so renumbering breaks the mapping to the
// signature library. The key numbers are not bit flags: 4 | 5 is 5, while the RSA pair is 6.
ZEB_DEFINE_CLASS(zebXML::cCryptoHashType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebXML::cCryptoHashType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, NONE, "none", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, SHA1, "sha1", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, MD5, "md5", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, SHA224, "sha224", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, SHA256, "sha256", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, SHA384, "sha384", 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoHashType, SHA512, "sha512", 6)

ZEB_DEFINE_CLASS(zebXML::cCryptoKeyType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebXML::cCryptoKeyType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_NONE, "none", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_DSA_PUBLIC, "dsa pulic", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_DSA_PRIVATE, "dsa private", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_DSA_PAIR, "dsa pair", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_RSA_PUBLIC, "rsa public", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_RSA_PRIVATE, "rsa private", 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_RSA_PAIR, "rsa pair", 6)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_HMAC, "hmac", 7)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebXML::cCryptoKeyType, KEY_SYMMETRIC, "symmetric", 8)
