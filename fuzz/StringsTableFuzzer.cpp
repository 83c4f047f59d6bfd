// The strings-table reader on any bytes: it never fails, and reports its bad lines once each,
// in order, within the text's lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const zebPlatform::StringsTable table = zebPlatform::parseStringsTable(text);
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (std::size_t i = 0; i < table.badLines.size(); ++i) {
        if (table.badLines[i] < 1 || table.badLines[i] > lines)
            std::abort();
        if (i > 0 && table.badLines[i] <= table.badLines[i - 1])
            std::abort();
    }
    return 0;
}
