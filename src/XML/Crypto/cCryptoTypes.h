#pragma once

#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/cRawArray.h"

namespace zebXML {

// The kinds of digest, each with the number the signature library uses for it.
class cCryptoHashType : public zebCore::cEnumeration<cCryptoHashType>
{
public:
    ZEB_DECLARE_CLASS(cCryptoHashType)

    static tConstant NONE;
    static tConstant SHA1;
    static tConstant MD5;
    static tConstant SHA224;
    static tConstant SHA256;
    static tConstant SHA384;
    static tConstant SHA512;

    int getValue() const { return mValue; }
    // The constant of that number, or null.
    static const cCryptoHashType* fromValue(const int& value);

private:
    cCryptoHashType(const zebCore::cStringBase& name, int value);
    int mValue;
};

// The kinds of key, each with the number the signature library uses for it.
class cCryptoKeyType : public zebCore::cEnumeration<cCryptoKeyType>
{
public:
    ZEB_DECLARE_CLASS(cCryptoKeyType)

    static tConstant KEY_NONE;
    static tConstant KEY_DSA_PUBLIC;
    static tConstant KEY_DSA_PRIVATE;
    static tConstant KEY_DSA_PAIR;
    static tConstant KEY_RSA_PUBLIC;
    static tConstant KEY_RSA_PRIVATE;
    static tConstant KEY_RSA_PAIR;
    static tConstant KEY_HMAC;
    static tConstant KEY_SYMMETRIC;

    int getValue() const { return mValue; }
    static const cCryptoKeyType* fromValue(const int& value);

private:
    cCryptoKeyType(const zebCore::cStringBase& name, int value);
    int mValue;
};

} // namespace zebXML
