/*
 * Builds an effective key by joining a key's own bytes with those of a named key in the store. The
 * lookup happens at each getKeyBytes call, so a store key added or replaced later takes effect
 * without touching this object. The inherited getPassword calls getKeyBytes and so works on the
 * joined bytes.
 */
#include "Crypto/cPartialEncryptionKey.h"

#include <cstring>
#include <vector>

#include <openssl/crypto.h>

#include "Crypto/cKeyStore.h"

namespace zebCrypto {

cPartialEncryptionKey::cPartialEncryptionKey()
    : mPartialKeyName(new zebCore::cString())
{
}

void cPartialEncryptionKey::setPartialKeyName(const zebCore::cStringBase& name)
{
    zebTypes::tPointer<zebCore::cString> old(mPartialKeyName.get());
    mPartialKeyName = new zebCore::cString(name);
    firePropertyChange(PARTIAL_KEY_NAME_PROPERTY, old.get(), mPartialKeyName.get());
}

cKeyBuffer* cPartialEncryptionKey::getKeyBytes() const
{
    const cKeyBuffer* own = ownBytes();
    zebTypes::tPointer<cKeyBuffer> stored;
    if (!mPartialKeyName->isEmpty())
        stored = cKeyStore::getKeyBytes(*mPartialKeyName);
    if (!stored)
        return new cKeyBuffer(own->getData(), own->getSize());
    // The own text without its terminating zero, then the store key's bytes (with theirs).
    int ownLength = own->getSize();
    // If this zero stayed, getPassword would stop at it and lose the store's part. Own "ab" (3
    // bytes with its zero) and store "cd" (also 3) join to 5 bytes: "abcd" and one zero.
    if (ownLength > 0 && own->getData()[ownLength - 1] == 0)
        --ownLength;
    // Sized without a source; the two copies below fill it from end to end, each skipped when it
    // has nothing to copy.
    auto* joined = new cKeyBuffer(nullptr, ownLength + stored->getSize());
    if (ownLength > 0)
        std::memcpy(joined->getData(), own->getData(), static_cast<std::size_t>(ownLength));
    if (stored->getSize() > 0)
        std::memcpy(joined->getData() + ownLength, stored->getData(), static_cast<std::size_t>(stored->getSize()));
    return joined;
}

const zebCore::cObject* cPartialEncryptionKey::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == PARTIAL_KEY_NAME_PROPERTY)
        return mPartialKeyName.get();
    return cEncryptionKey::getConstPropertyValue(property);
}

bool cPartialEncryptionKey::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value that is not a string ends here with false; other properties go on to the base class.
    if (property == PARTIAL_KEY_NAME_PROPERTY) {
        const auto* text = dynamic_cast<const zebCore::cString*>(value);
        if (text == nullptr)
            return false;
        setPartialKeyName(*text);
        return true;
    }
    return cEncryptionKey::setPropertyValue(property, value);
}

} // namespace zebCrypto

ZEB_DEFINE_CLASS(zebCrypto::cPartialEncryptionKey, ZEB_FACTORY(zebCrypto::cPartialEncryptionKey),
                 zebCrypto::cEncryptionKey)
ZEB_DEFINE_PROPERTY(zebCrypto::cPartialEncryptionKey, PARTIAL_KEY_NAME_PROPERTY, "partial key name", zebCore::cString,
                    nullptr, nullptr)
