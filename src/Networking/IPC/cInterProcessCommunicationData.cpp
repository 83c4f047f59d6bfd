#include "Networking/IPC/cInterProcessCommunicationData.h"

#include <cstdint>
#include <cstring>

namespace zebIO {

namespace {

void put32(unsigned char* at, std::int32_t value)
{
    std::memcpy(at, &value, sizeof value);
}

std::int32_t get32(const unsigned char* at)
{
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

cInterProcessCommunicationData::cInterProcessCommunicationData()
    : mExpectsReply(new zebCore::cBoolean(false))
{
}

cInterProcessCommunicationData::~cInterProcessCommunicationData() = default;

zebCore::cBuffer<unsigned char>* cInterProcessCommunicationData::serialize() const
{
    const int nameBytes = mName ? mName->getCStringLength() : 0;
    const int payloadBytes = mData && mData->getData() != nullptr ? mData->getSize() : 0;
    auto* block = new zebCore::cBuffer<unsigned char>(nameBytes + payloadBytes + FIXED_BYTES);
    unsigned char* at = block->getData();
    if (at == nullptr)
        return block;
    put32(at, nameBytes + 1);
    if (nameBytes > 0)
        std::memcpy(at + 4, mName->getCString(), static_cast<std::size_t>(nameBytes));
    at += 4 + nameBytes + 1; // the terminator: the buffer comes zeroed
    put32(at, mDataType ? mDataType->getIdentifier() : -1);
    at[4] = mExpectsReply && mExpectsReply->get() ? 1 : 0;
    put32(at + 5, payloadBytes);
    if (payloadBytes > 0)
        std::memcpy(at + 9, mData->getData(), static_cast<std::size_t>(payloadBytes));
    return block;
}

cInterProcessCommunicationData* cInterProcessCommunicationData::deserialize(const zebCore::cBuffer<unsigned char>* block)
{
    if (block == nullptr || block->getSize() < 0)
        return nullptr;
    return deserialize(block->getData(), static_cast<std::size_t>(block->getSize()));
}

cInterProcessCommunicationData* cInterProcessCommunicationData::deserialize(const unsigned char* bytes,
                                                                            std::size_t size)
{
    // Every length is checked against the block before anything behind it is read: the block
    // comes from another process.
    if (bytes == nullptr || size < static_cast<std::size_t>(FIXED_BYTES))
        return nullptr;
    const std::int64_t total = static_cast<std::int64_t>(size);
    const std::int64_t nameField = get32(bytes); // L + 1
    if (nameField < 1 || nameField + FIXED_BYTES - 1 > total)
        return nullptr;
    const unsigned char* after = bytes + 4 + nameField;
    const std::int64_t payloadBytes = get32(after + 5);
    if (payloadBytes < 0 || nameField + payloadBytes + FIXED_BYTES - 1 != total)
        return nullptr;
    auto* message = new cInterProcessCommunicationData();
    message->setName(new zebCore::cString(reinterpret_cast<const char*>(bytes), 4, static_cast<int>(nameField - 1)));
    message->setDataType(zebCore::cDataType::getDataTypeByIdentifier(get32(after)));
    message->getExpectsReply()->set(after[4] != 0);
    message->setData(new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(after + 9),
                                                         static_cast<int>(payloadBytes), true));
    return message;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInterProcessCommunicationData, ZEB_FACTORY(zebIO::cInterProcessCommunicationData),
                 zebCore::cObject)
