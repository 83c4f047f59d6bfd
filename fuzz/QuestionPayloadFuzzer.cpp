// The payload of a question received from the other program, on any bytes: it is taken only
// when its size is exactly what its lengths say and both texts end in their 0 unit, and then
// it writes back to the same bytes (a text is read up to its first 0 unit; type values that
// name nothing read as the defaults).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Core/Objects/cPoolScope.h"
#include "FuzzBytes.h"
#include "Core/Objects/tPointer.h"
#include "UI/Dialogs/cQuestionIPCObject.h"

using zebUI::cOptionPaneOptions;
using zebUI::cQuestionIPCObject;

using fuzzBytes::read32;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zebCore::cPoolScope pool;
    const zebTypes::tPointer<cOptionPaneOptions> options(cQuestionIPCObject::readQuestion(data, size, nullptr));
    if (!options)
        return 0;
    // Taken: the lengths match the size and are at least 1.
    if (size < 20)
        std::abort();
    const std::int64_t l1 = read32(data);
    if (l1 < 1 || 8 + 2 * l1 > std::int64_t(size))
        std::abort();
    const std::int64_t l2 = read32(data + 4 + 2 * l1);
    if (l2 < 1 || 16 + 2 * l1 + 2 * l2 != std::int64_t(size))
        std::abort();
    if (options->getMessage() == nullptr || options->getTitle() == nullptr || options->getOptionType() == nullptr ||
        options->getMessageType() == nullptr)
        std::abort();
    if (options->getMessage()->length() > l1 - 1 || options->getTitle()->length() > l2 - 1)
        std::abort();
    // Written back, a question of whole texts and known types gives the same bytes.
    const bool whole = options->getMessage()->length() == l1 - 1 && options->getTitle()->length() == l2 - 1;
    const std::uint8_t* types = data + size - 8;
    const bool known = options->getOptionType()->getValue() == read32(types) &&
                       options->getMessageType()->getValue() == read32(types + 4);
    if (whole && known) {
        const zebTypes::tPointer<zebCore::cBuffer<unsigned char>> written(cQuestionIPCObject::writeQuestion(*options));
        if (!written || std::size_t(written->getSize()) != size || std::memcmp(written->getData(), data, size) != 0)
            std::abort();
    }
    return 0;
}
