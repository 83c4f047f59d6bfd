#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebCrypto {

// A byte buffer that wipes its bytes before it gives its memory back.
class cKeyBuffer : public zebCore::cBuffer<unsigned char>
{
public:
    ZEB_DECLARE_CLASS(cKeyBuffer)

    cKeyBuffer();
    cKeyBuffer(const unsigned char* bytes, const int& size);
    ~cKeyBuffer() override;
    bool setSize(const int& size) override;
};

// A named key. Its bytes are never shown: not by toString (the name only), not as a property
// value, not in errors or logs. The key text can be set through KEY_PROPERTY ("key"), which
// reads back as nothing, so keys can come from data files.
class cEncryptionKey : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cEncryptionKey)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* KEY_PROPERTY;

    cEncryptionKey();
    cEncryptionKey(const zebCore::cStringBase& name, const zebCore::cStringBase& key);
    ~cEncryptionKey() override;

    // The key bytes become the text's UTF-8 bytes followed by one zero byte.
    void setKey(const zebCore::cStringBase& text);
    // The key bytes as given.
    void setKeyBytes(const unsigned char* bytes, const int& count);
    bool hasKey() const { return mKey->getSize() > 0; }

    const zebCore::cString* getName() const { return mName.get(); }
    void setName(const zebCore::cStringBase& name);

    // A new buffer (left to the current pool; its bytes are wiped when it goes) with the
    // effective key bytes.
    virtual cKeyBuffer* getKeyBytes() const;
    // The effective key as a password: the key bytes up to their first zero byte.
    cKeyBuffer* getPassword() const;

    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

protected:
    const cKeyBuffer* ownBytes() const { return mKey.get(); }

private:
    cEncryptionKey(const cEncryptionKey&) = delete;
    cEncryptionKey& operator=(const cEncryptionKey&) = delete;

    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<cKeyBuffer> mKey;
};

} // namespace zebCrypto
