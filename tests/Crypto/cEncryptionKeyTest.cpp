/*
 * Checks how a key's text becomes its effective bytes, how a partial key is completed by a
 * cKeyStore entry found by name, and that the key text stays out of toString() and property reads.
 * The store is shared through static calls, so the fixture clears it after each test to keep
 * entries from reaching the next.
 */
#include <gtest/gtest.h>

#include "Core/Objects/cMemoryManager.h"
#include "Crypto/cKeyStore.h"
#include "Crypto/cPartialEncryptionKey.h"

using namespace zebCrypto;
using zebCore::cStringBase;

namespace {

class KeyTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override
    {
        cKeyStore::clear();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
};

std::string text(const cKeyBuffer* buffer)
{
    // Pointer and size are both needed: a plain C string would end at the first zero byte and hide
    // the terminator the tests look for.
    return std::string(reinterpret_cast<const char*>(buffer->getData()), static_cast<std::size_t>(buffer->getSize()));
}

} // namespace

TEST_F(KeyTest, KeyBytesAreTheTextAndOneZero)
{
    cEncryptionKey key;
    EXPECT_FALSE(key.hasKey());
    key.setKey(cStringBase("p\xC3\xA4ss"));
    key.setName(cStringBase("models"));
    // One byte for p, two for the UTF-8 umlaut, two for ss and the zero make 6. The explicit
    // length keeps std::string from stopping at the zero.
    EXPECT_EQ(text(key.getKeyBytes()), std::string("p\xC3\xA4ss\0", 6));
    EXPECT_EQ(text(key.getPassword()), "p\xC3\xA4ss");
    EXPECT_EQ(*key.getName(), "models");
}

TEST_F(KeyTest, KeyBytesNeverShow)
{
    auto* key = new cPartialEncryptionKey();
    key->setName(cStringBase("scene key"));
    const zebCore::cClass* c = key->getClass();
    ASSERT_TRUE(key->setPropertyValue(c->getProperty(cStringBase("key")), new zebCore::cString("hunter2")));
    EXPECT_EQ(text(key->getPassword()), "hunter2");
    EXPECT_EQ(key->toString().toStdString().find("hunter2"), std::string::npos);
    // The property can be set, as above, but reads back as null, while the name stays readable.
    EXPECT_EQ(key->getPropertyValue(c->getProperty(cStringBase("key"))), nullptr);
    EXPECT_EQ(*dynamic_cast<const zebCore::cString*>(key->getConstPropertyValue(c->getProperty(cStringBase("name")))),
              "scene key");
}

TEST_F(KeyTest, PartialKeysAreCompletedFromTheStore)
{
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebCrypto::cPartialEncryptionKey");
    ASSERT_NE(c, nullptr);
    auto* key = dynamic_cast<cPartialEncryptionKey*>(c->createInstance());
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->getName()->isEmpty());
    EXPECT_TRUE(key->getPartialKeyName()->isEmpty());
    // Without key text there is not even the terminating zero.
    EXPECT_EQ(key->getKeyBytes()->getSize(), 0);

    key->setKey(cStringBase("front"));
    key->setPartialKeyName(cStringBase("Store1"));
    // Without the store key the effective key is the own bytes.
    EXPECT_EQ(text(key->getKeyBytes()), std::string("front\0", 6));
    ASSERT_TRUE(cKeyStore::addKey(cStringBase("Store1"), cStringBase("back")));
    // 5 bytes of "front", 4 of "back" and one zero make 10; no zero is left between the parts.
    EXPECT_EQ(text(key->getKeyBytes()), std::string("frontback\0", 10));
    EXPECT_EQ(text(key->getPassword()), "frontback");
    EXPECT_FALSE(cKeyStore::hasKey(cStringBase("store1"))); // names are exact
    EXPECT_TRUE(cKeyStore::removeKey(cStringBase("Store1")));
    // Adding or removing the store entry shows at the next read, with no need to set the key
    // again.
    EXPECT_EQ(text(key->getPassword()), "front");
    EXPECT_FALSE(cKeyStore::addKey(cStringBase(""), cStringBase("x")));
    // The cast gives the null a type, so that the overload taking a key object is the one tested.
    EXPECT_FALSE(cKeyStore::addKey(cStringBase("x"), static_cast<const cEncryptionKey*>(nullptr)));
}
