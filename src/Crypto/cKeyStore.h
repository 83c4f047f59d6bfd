#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"
#include "Crypto/cEncryptionKey.h"

namespace zebCrypto {

// The process's named keys that partial keys are completed with. The program fills it at
// start-up from its installation data; nothing is built in. Names are compared exactly.
// Safe to use from any thread.
class cKeyStore : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cKeyStore)

    // Keeps a copy of the key's effective bytes under the name (replacing an earlier key of
    // that name); false for an empty name or a null key.
    static bool addKey(const zebCore::cStringBase& name, const cEncryptionKey* key);
    // The key text's UTF-8 bytes followed by one zero byte, as cEncryptionKey::setKey makes them.
    static bool addKey(const zebCore::cStringBase& name, const zebCore::cStringBase& text);
    static bool removeKey(const zebCore::cStringBase& name);
    static bool hasKey(const zebCore::cStringBase& name);
    // Forgets every key (their bytes are wiped).
    static void clear();
    // A new buffer (left to the current pool) with a copy of the named key's bytes; null when
    // there is no such key.
    static cKeyBuffer* getKeyBytes(const zebCore::cStringBase& name);
};

} // namespace zebCrypto
