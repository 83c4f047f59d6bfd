/*
 * Creates digest and key objects from a signature's key information or from PKCS#12 containers.
 * General entry points check the kind of item and pass X509 data to the certificate producer,
 * which builds the keys and attaches the matching key information; containers go to the PFX
 * loader. Unsuitable key information gives null, not an empty list.
 */
#include "XML/Crypto/cCryptoProducers.h"

#include <xsec/dsig/DSIGKeyInfo.hpp>
#include <xsec/dsig/DSIGKeyInfoX509.hpp>

#include "XML/Crypto/cPFXLoader.h"

namespace zebXML {

cCryptoHash* cCryptoHashProducer::createHash(const cCryptoHashType* type)
{
    auto* hash = new cOpenSSLCryptoHash();
    // Without a type the new hash keeps the SHA-1 its constructor chose.
    if (type != nullptr)
        hash->setHashType(type);
    return hash;
}

cKeyInfo* cKeyInfoProducer::createKeyInfo(DSIGKeyInfo* item, const int& index)
{
    // The kind must be checked before the static_cast below, which does no check of its own:
    // casting another kind of item would be undefined behaviour.
    if (item == nullptr || item->getKeyInfoType() != DSIGKeyInfo::KEYINFO_X509)
        return nullptr;
    return new cX509KeyInfo(static_cast<DSIGKeyInfoX509*>(item), index);
}

cX509CryptoKey* cX509CryptoKeyProducer::createKey(DSIGKeyInfoX509* item)
{
    if (item == nullptr || item->getCertificateListSize() < 1)
        return nullptr;
    auto* key = new cX509CryptoKey(item->getCertificateCryptoItem(0));
    // Index 0 matches the certificate taken above, so key and key information describe the same
    // one.
    key->setKeyInfo(cKeyInfoProducer::createKeyInfo(item, 0));
    return key;
}

zebCore::cArrayList<cCryptoKey*>* cX509CryptoKeyProducer::createKeys(DSIGKeyInfoX509* item)
{
    // A list that is returned therefore holds at least one key.
    if (item == nullptr || item->getCertificateListSize() < 1)
        return nullptr;
    auto* keys = new zebCore::cArrayList<cCryptoKey*>(0);
    const int count = static_cast<int>(item->getCertificateListSize());
    for (int i = 0; i < count; ++i) {
        auto* key = new cX509CryptoKey(item->getCertificateCryptoItem(i));
        // Both calls use the same index: with three certificates, keys 0 to 2 carry the
        // information of certificates 0 to 2.
        key->setKeyInfo(cKeyInfoProducer::createKeyInfo(item, i));
        keys->add(key);
    }
    return keys;
}

cCryptoKey* cCryptoKeyProducer::createKey(DSIGKeyInfo* item)
{
    if (item == nullptr || item->getKeyInfoType() != DSIGKeyInfo::KEYINFO_X509)
        return nullptr;
    return cX509CryptoKeyProducer::createKey(static_cast<DSIGKeyInfoX509*>(item));
}

zebCore::cArrayList<cCryptoKey*>* cCryptoKeyProducer::createKeys(DSIGKeyInfo* item)
{
    if (item == nullptr || item->getKeyInfoType() != DSIGKeyInfo::KEYINFO_X509)
        return nullptr;
    return cX509CryptoKeyProducer::createKeys(static_cast<DSIGKeyInfoX509*>(item));
}

zebCore::cArrayList<cCryptoKey*>* cCryptoKeyProducer::createKeys(zebIO::cInputStream* stream,
                                                                 const zebCore::cString& passPhrase)
{
    return cPFXLoader::load(stream, passPhrase);
}

zebCore::cArrayList<cCryptoKey*>* cCryptoKeyProducer::createKeys(const zebIO::cUNCPath& path,
                                                                 const zebCore::cString& passPhrase)
{
    // The decision rests on the name alone; the content is left to the loader.
    const zebCore::cString extension = path.getPath().getFilename().getExtension();
    if (!extension.equalsIgnoreCase("pfx") && !extension.equalsIgnoreCase("p12"))
        return nullptr;
    return cPFXLoader::load(path, passPhrase);
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cCryptoHashProducer, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebXML::cKeyInfoProducer, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebXML::cX509CryptoKeyProducer, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebXML::cCryptoKeyProducer, ZEB_NO_FACTORY, zebXML::cXSecObject)
