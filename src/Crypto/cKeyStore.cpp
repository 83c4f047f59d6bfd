/*
 * Keeps named copies of key bytes in one process-wide map that is reached only under its mutex. A
 * key goes in as its effective bytes at that moment, so later changes to the key object are not
 * seen. Removing, replacing and clearing destroy the entry, which wipes its bytes.
 */
#include "Crypto/cKeyStore.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <openssl/crypto.h>

namespace zebCrypto {

namespace {

// Key bytes in memory that is wiped when a key goes.
struct sKey
{
    explicit sKey(const unsigned char* data, std::size_t size)
        : bytes(data, data + size)
    {
    }
    ~sKey()
    {
        if (!bytes.empty())
            OPENSSL_cleanse(bytes.data(), bytes.size());
    }
    std::vector<unsigned char> bytes;
};

struct sStore
{
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<sKey>> keys;
};

// Made on first use and never destroyed, so code that runs while the process shuts down can still
// use it.
sStore& store()
{
    static sStore* instance = new sStore();
    return *instance;
}

} // namespace

bool cKeyStore::addKey(const zebCore::cStringBase& name, const cEncryptionKey* key)
{
    if (name.isEmpty() || key == nullptr)
        return false;
    // Must come before the lock: for a cPartialEncryptionKey this call can enter
    // cKeyStore::getKeyBytes, which takes the same mutex, and a std::mutex may not be locked twice
    // by one thread.
    zebTypes::tPointer<cKeyBuffer> bytes = key->getKeyBytes();
    auto entry = std::make_unique<sKey>(bytes->getData(), static_cast<std::size_t>(bytes->getSize()));
    sStore& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.keys[name.toStdString()] = std::move(entry);
    return true;
}

bool cKeyStore::addKey(const zebCore::cStringBase& name, const zebCore::cStringBase& text)
{
    cEncryptionKey key;
    key.setKey(text);
    return addKey(name, &key);
}

bool cKeyStore::removeKey(const zebCore::cStringBase& name)
{
    sStore& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.keys.erase(name.toStdString()) > 0;
}

bool cKeyStore::hasKey(const zebCore::cStringBase& name)
{
    sStore& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.keys.count(name.toStdString()) > 0;
}

void cKeyStore::clear()
{
    sStore& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.keys.clear();
}

cKeyBuffer* cKeyStore::getKeyBytes(const zebCore::cStringBase& name)
{
    sStore& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto found = s.keys.find(name.toStdString());
    if (found == s.keys.end())
        return nullptr;
    // Built under the lock, as another thread could otherwise erase the entry while its bytes are
    // read.
    return new cKeyBuffer(found->second->bytes.data(), static_cast<int>(found->second->bytes.size()));
}

} // namespace zebCrypto

ZEB_DEFINE_CLASS(zebCrypto::cKeyStore, ZEB_NO_FACTORY, zebCore::cObject)
