#pragma once

#include "Crypto/cEncryptionKey.h"

namespace zebCrypto {

// A key whose effective bytes are completed at run time by a key of the key store: its own
// text followed by the store key's bytes. Without a partial key name, or when the store has no
// key of that name, the effective key is its own bytes. Made by name from data files.
class cPartialEncryptionKey : public cEncryptionKey
{
public:
    ZEB_DECLARE_CLASS(cPartialEncryptionKey)
    static const zebCore::cProperty* PARTIAL_KEY_NAME_PROPERTY;

    // An empty name, no key bytes and no partial key name.
    cPartialEncryptionKey();

    const zebCore::cString* getPartialKeyName() const { return mPartialKeyName.get(); }
    void setPartialKeyName(const zebCore::cStringBase& name);

    cKeyBuffer* getKeyBytes() const override;

    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mPartialKeyName;
};

} // namespace zebCrypto
