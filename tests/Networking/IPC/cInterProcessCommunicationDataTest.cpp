// The block a message between the two programs travels in: its byte layout, what reads back,
// and the blocks that are refused without a byte read beyond their end.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Core/Objects/cDataType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"

using zebCore::cBuffer;
using zebCore::cDataType;
using zebCore::cString;
using zebIO::cInterProcessCommunicationData;
using zebTypes::tPointer;

namespace ipcDataTest {

using Bytes = std::vector<unsigned char>;

// Appends the four bytes in the machine's own order, so an expected block matches when serialize
// writes its numbers in that order too.
void put32(Bytes& b, std::int32_t v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    b.insert(b.end(), p, p + 4);
}

// Copies the bytes out, so a test can change them and leave the block alone. The buffer must not
// be null, for it is dereferenced unchecked.
Bytes bytesOf(const cBuffer<unsigned char>* buffer)
{
    return Bytes(buffer->getData(), buffer->getData() + buffer->getSize());
}

// Builds a message with all four fields set. The flag is changed through the object
// getExpectsReply returns, which relies on a new message having one, as TheReplyFlagAlwaysExists
// checks. The caller takes hold of the result with a tPointer.
cInterProcessCommunicationData* message(const char* name, const cDataType* type, bool reply, const Bytes& payload)
{
    auto* m = new cInterProcessCommunicationData();
    m->setName(new cString(name));
    m->setDataType(type);
    m->getExpectsReply()->set(reply);
    m->setData(new cBuffer<unsigned char>(const_cast<unsigned char*>(payload.data()), static_cast<int>(payload.size()), true));
    return m;
}

// Goes through the overload that takes a pointer and a length, so damaged blocks can be offered
// without wrapping them in a cBuffer. Refused blocks give null.
cInterProcessCommunicationData* read(const Bytes& block)
{
    return cInterProcessCommunicationData::deserialize(block.data(), block.size());
}

class IPCDataTest : public ::testing::Test
{
protected:
    // Runs after the test's body has returned, so the tPointers local to the body are already gone
    // when the pool is recycled.
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

TEST_F(IPCDataTest, TheRunningFlagIsTwentyTwoBytes)
{
    tPointer<cInterProcessCommunicationData> m(message("running", cDataType::BOOLEAN_DATA_TYPE, false, {1}));
    tPointer<cBuffer<unsigned char>> block(m->serialize());
    Bytes expected;
    // The name's length counts its closing zero: seven letters and one zero make 8.
    put32(expected, 8);
    for (char c : std::string("running"))
        expected.push_back(static_cast<unsigned char>(c));
    expected.push_back(0);
    // The data type goes as a four-byte identifier, 9 for BOOLEAN_DATA_TYPE; the single byte after
    // it is the reply flag.
    put32(expected, 9);
    expected.push_back(0);
    put32(expected, 1);
    expected.push_back(1);
    // Checks the expectation itself before the comparison: 4 + 8 + 4 + 1 + 4 + 1 = 22.
    ASSERT_EQ(expected.size(), 22u);
    EXPECT_EQ(bytesOf(block.get()), expected);
}

TEST_F(IPCDataTest, EachFieldReadsBack)
{
    struct Case
    {
        const char* name;
        const cDataType* type;
        bool reply;
        Bytes payload;
    };
    // The cases include a missing type, an empty payload, a name with multi-byte characters, a
    // payload containing zeros and an empty name, which still travels with its closing zero.
    const Case cases[] = {
        {"running", cDataType::BOOLEAN_DATA_TYPE, false, {1}},
        {"askQuestion", nullptr, true, {1, 2, 3, 4, 5}},
        {"kestrinProgress", cDataType::INT32_DATA_TYPE, false, {}},
        {"Grüße·名前", cDataType::STRING_DATA_TYPE, true, {'a', 0, 0, 0}},
        {"", cDataType::UINT_DATA_TYPE, false, {9}},
    };
    for (const Case& c : cases) {
        tPointer<cInterProcessCommunicationData> sent(message(c.name, c.type, c.reply, c.payload));
        tPointer<cBuffer<unsigned char>> block(sent->serialize());
        const int nameBytes = static_cast<int>(std::strlen(c.name));
        // The 14 bytes besides name and payload are two lengths and a type of four bytes, the
        // name's zero and the flag. "running" with one byte gives 7 + 1 + 14 = 22. strlen counts
        // bytes, as the name's length field does.
        EXPECT_EQ(block->getSize(), nameBytes + static_cast<int>(c.payload.size()) + 14) << c.name;
        tPointer<cInterProcessCommunicationData> got(cInterProcessCommunicationData::deserialize(block.get()));
        ASSERT_TRUE(got) << c.name;
        EXPECT_TRUE(got->getName()->equals(cString(c.name))) << c.name;
        // Compares pointers: reading must give back the very type object that was set, not an
        // equal one.
        EXPECT_EQ(got->getDataType(), c.type) << c.name;
        EXPECT_EQ(got->getExpectsReply()->get(), c.reply) << c.name;
        // An empty payload must come back as a buffer of size 0, and bytesOf below could not take
        // a null.
        ASSERT_NE(got->getData(), nullptr) << c.name;
        EXPECT_EQ(bytesOf(got->getData()), c.payload) << c.name;
    }
}

TEST_F(IPCDataTest, NoDataTypeTravelsAsMinusOneAndUnknownIdentifiersReadAsNone)
{
    tPointer<cInterProcessCommunicationData> m(message("x", nullptr, false, {7}));
    tPointer<cBuffer<unsigned char>> block(m->serialize());
    std::int32_t type;
    // The type starts after four length bytes, the one letter "x" and its zero, at offset 6.
    std::memcpy(&type, block->getData() + 1 + 5, 4);
    EXPECT_EQ(type, -1);
    // An identifier that stands for no type, too large or negative, does not make the block
    // refused: the message is read and its type is null.
    for (std::int32_t identifier : {14, 99, -1, -7}) {
        Bytes b = bytesOf(block.get());
        std::memcpy(b.data() + 6, &identifier, 4);
        tPointer<cInterProcessCommunicationData> got(read(b));
        ASSERT_TRUE(got) << identifier;
        EXPECT_EQ(got->getDataType(), nullptr) << identifier;
    }
}

TEST_F(IPCDataTest, AnEmptyPayloadEndsWithItsLengthAndReadsBackEmpty)
{
    tPointer<cInterProcessCommunicationData> m(message("abc", cDataType::INT32_DATA_TYPE, false, {}));
    tPointer<cBuffer<unsigned char>> block(m->serialize());
    // Three letters plus the fixed 14 bytes make 17, so the payload's length takes bytes 13 to 16
    // and nothing follows it.
    ASSERT_EQ(block->getSize(), 17);
    std::int32_t last;
    std::memcpy(&last, block->getData() + 13, 4);
    EXPECT_EQ(last, 0);
    tPointer<cInterProcessCommunicationData> got(cInterProcessCommunicationData::deserialize(block.get()));
    ASSERT_TRUE(got);
    ASSERT_NE(got->getData(), nullptr);
    EXPECT_EQ(got->getData()->getSize(), 0);
}

TEST_F(IPCDataTest, BlocksWhoseLengthsDoNotMatchAreRefused)
{
    tPointer<cInterProcessCommunicationData> m(message("name", cDataType::BOOLEAN_DATA_TYPE, false, {1, 2}));
    tPointer<cBuffer<unsigned char>> block(m->serialize());
    const Bytes good = bytesOf(block.get());
    // Overwrites one four-byte field in a fresh copy, so a case differs from the good block in
    // that field alone.
    auto withField = [&](std::size_t at, std::int32_t value) {
        Bytes b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    // Four bytes of name length, five for "name" with its zero, five for type and flag: the
    // payload's length is at 14 in a block of 20.
    const std::size_t payloadField = 4 + 5 + 5;
    // Thirteen bytes is one less than the smallest possible message. The payload has two bytes, so
    // a length of 3 is one past the end. With 0x7fffffff, adding an offset in 32 signed bits would
    // overflow, so a check made that way could miss it.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"thirteen bytes", Bytes(good.begin(), good.begin() + 13)},
        {"cut in the payload", Bytes(good.begin(), good.end() - 1)},
        {"a byte too many", [&] { Bytes b = good; b.push_back(0); return b; }()},
        {"name length 0", withField(0, 0)},
        {"name length negative", withField(0, -5)},
        {"name past the end", withField(0, 1000)},
        {"name of the largest length", withField(0, 0x7fffffff)},
        {"payload past the end", withField(payloadField, 3)},
        {"payload negative", withField(payloadField, -1)},
        {"payload of the largest length", withField(payloadField, 0x7fffffff)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(tPointer<cInterProcessCommunicationData>(read(bytes)).get(), nullptr) << what;
    EXPECT_EQ(cInterProcessCommunicationData::deserialize(nullptr), nullptr);
    // The undamaged block must be accepted, or the refusals above would prove nothing about the
    // damaged fields.
    EXPECT_TRUE(tPointer<cInterProcessCommunicationData>(read(good)));
}

TEST_F(IPCDataTest, TheReplyFlagAlwaysExists)
{
    tPointer<cInterProcessCommunicationData> m(new cInterProcessCommunicationData());
    zebCore::cBoolean* flag = m->getExpectsReply();
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->get());
    // Setting null leaves the existing flag object in place, so callers can use getExpectsReply
    // without a null check.
    m->setExpectsReply(nullptr);
    EXPECT_EQ(m->getExpectsReply(), flag);
}

} // namespace ipcDataTest
