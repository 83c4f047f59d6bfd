/*
 * Holds a name and key bytes, and gives callers the bytes only as new buffers that wipe themselves
 * when destroyed. getKeyBytes is the virtual source of the effective key and getPassword builds on
 * it, so a subclass that overrides the first changes both. Setting the name or the key puts a new
 * object in place of the old one, and only a name change is announced to listeners.
 */
#include "Crypto/cEncryptionKey.h"

#include <cstring>
#include <string>

#include <openssl/crypto.h>

namespace zebCrypto {

cKeyBuffer::cKeyBuffer() = default;

cKeyBuffer::cKeyBuffer(const unsigned char* bytes, const int& size)
    : zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(bytes), size, true)
{
}

// Runs while the base class still holds the memory, so the bytes are overwritten before it can be
// freed. A plain memset at this point could be optimized away; OPENSSL_cleanse is not.
cKeyBuffer::~cKeyBuffer()
{
    if (getData() != nullptr && getSize() > 0)
        OPENSSL_cleanse(getData(), static_cast<std::size_t>(getSize()));
}

bool cKeyBuffer::setSize(const int& size)
{
    // Moved to new memory by hand, so the old block is wiped before it is freed.
    if (size < 0)
        return false;
    // Keeps the smaller of both sizes: from 32 to 16 the first 16 bytes survive, from 16 to 32 all
    // 16. Being a cKeyBuffer, the temporary wipes itself on each way out.
    cKeyBuffer copy(getData(), std::min(size, getSize()));
    if (getData() != nullptr && getSize() > 0)
        OPENSSL_cleanse(getData(), static_cast<std::size_t>(getSize()));
    if (!zebCore::cBuffer<unsigned char>::setSize(0) || !zebCore::cBuffer<unsigned char>::setSize(size))
        return false;
    if (copy.getSize() > 0)
        std::memcpy(getData(), copy.getData(), static_cast<std::size_t>(copy.getSize()));
    return true;
}

cEncryptionKey::cEncryptionKey()
    : mName(new zebCore::cString())
    , mKey(new cKeyBuffer())
{
}

// Delegating first gives mName and mKey their objects before the setters run, as setName reads the
// old name.
cEncryptionKey::cEncryptionKey(const zebCore::cStringBase& name, const zebCore::cStringBase& key)
    : cEncryptionKey()
{
    setName(name);
    setKey(key);
}

cEncryptionKey::~cEncryptionKey() = default;

// "abc" becomes 4 bytes, and empty text still becomes one zero byte, so hasKey then answers true.
void cEncryptionKey::setKey(const zebCore::cStringBase& text)
{
    std::string bytes = text.toStdString();
    bytes.push_back('\0');
    setKeyBytes(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

void cEncryptionKey::setKeyBytes(const unsigned char* bytes, const int& count)
{
    mKey = new cKeyBuffer(bytes, bytes != nullptr && count > 0 ? count : 0);
}

void cEncryptionKey::setName(const zebCore::cStringBase& name)
{
    zebTypes::tPointer<zebCore::cString> old(mName.get());
    mName = new zebCore::cString(name);
    firePropertyChange(NAME_PROPERTY, old.get(), mName.get());
}

cKeyBuffer* cEncryptionKey::getKeyBytes() const
{
    return new cKeyBuffer(mKey->getData(), mKey->getSize());
}

cKeyBuffer* cEncryptionKey::getPassword() const
{
    zebTypes::tPointer<cKeyBuffer> bytes = getKeyBytes();
    const unsigned char* data = bytes->getData();
    int length = 0;
    // The size is tested before the byte is read, so a key without a zero byte is returned whole;
    // "abc" from setKey comes back as 3 bytes.
    while (length < bytes->getSize() && data[length] != 0)
        ++length;
    return new cKeyBuffer(data, length);
}

zebCore::cStringBase cEncryptionKey::toString() const
{
    return getClass()->getShortName() + " " + *mName;
}

// Goes through the virtual const getter, so a subclass adds its readable properties by overriding
// only that one.
zebCore::cObject* cEncryptionKey::getPropertyValue(const zebCore::cProperty* property)
{
    return const_cast<zebCore::cObject*>(getConstPropertyValue(property));
}

const zebCore::cObject* cEncryptionKey::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == NAME_PROPERTY)
        return mName.get();
    return nullptr; // KEY_PROPERTY among them: the key never reads back
}

bool cEncryptionKey::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // dynamic_cast gives null for a null value too, so a missing and a non-string value are both
    // refused before the property is looked at.
    const auto* text = dynamic_cast<const zebCore::cString*>(value);
    if (text == nullptr)
        return false;
    if (property == NAME_PROPERTY) {
        setName(*text);
        return true;
    }
    if (property == KEY_PROPERTY) {
        setKey(*text);
        return true;
    }
    return false;
}

} // namespace zebCrypto

ZEB_DEFINE_CLASS(zebCrypto::cKeyBuffer, ZEB_FACTORY(zebCrypto::cKeyBuffer), zebCore::cBuffer<unsigned char>)
ZEB_DEFINE_CLASS(zebCrypto::cEncryptionKey, ZEB_FACTORY(zebCrypto::cEncryptionKey), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebCrypto::cEncryptionKey, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebCrypto::cEncryptionKey, KEY_PROPERTY, "key", zebCore::cString, nullptr, nullptr)
