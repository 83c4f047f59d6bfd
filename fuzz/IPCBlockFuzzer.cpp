// A block received from the other program, on any bytes: it is taken only when its length
// fields match its size exactly, and then it writes back to the same bytes, its payload a
// copy of the bytes it names (a name that is no well-formed UTF-8 reads as empty and is not
// written back the same).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Core/Objects/cPoolScope.h"
#include "FuzzBytes.h"
#include "Core/Objects/tPointer.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"

using zebIO::cInterProcessCommunicationData;

using fuzzBytes::read32;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    const zebTypes::tPointer<cInterProcessCommunicationData> message(cInterProcessCommunicationData::deserialize(data, size));
    if (!message)
        return 0;
    if (size < 14)
        std::abort();
    const std::int64_t nameField = read32(data);
    if (nameField < 1 || nameField + 13 > std::int64_t(size))
        std::abort();
    const std::int64_t payload = read32(data + 4 + nameField + 5);
    if (payload < 0 || nameField + payload + 13 != std::int64_t(size))
        std::abort();
    if (message->getData() == nullptr || message->getData()->getSize() != payload ||
        (payload > 0 && std::memcmp(message->getData()->getData(), data + size - payload, std::size_t(payload)) != 0))
        std::abort();
    // A name that read back whole, a known data type (or none, written -1), a reply byte of 0
    // or 1 and a 0 terminator write back the same block.
    const std::int64_t type = read32(data + 4 + nameField);
    const bool knownType = message->getDataType() != nullptr ? message->getDataType()->getIdentifier() == type : type == -1;
    const std::uint8_t reply = data[4 + nameField + 4];
    if (message->getName()->getCStringLength() == nameField - 1 && data[3 + nameField] == 0 && knownType && reply <= 1) {
        const zebTypes::tPointer<zebCore::cBuffer<unsigned char>> written(message->serialize());
        if (std::size_t(written->getSize()) != size || std::memcmp(written->getData(), data, size) != 0)
            std::abort();
    }
    return 0;
}
