// A line of the system's table of locks, on any bytes, read for the holder of a name's lock: no
// line names a holder unless it is a whole-file lock's with that process's number in it, and a
// line that names one names it for that file alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform/Channel/LocalChannelLock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const int holder = zebPlatform::lockTableHolder(line, 0xfe, 0x01, 5678);
    if (holder == 0)
        return 0;
    if (holder < 0 || line.find("FLOCK") == std::string::npos ||
        line.find(std::to_string(holder)) == std::string::npos)
        std::abort();
    // One line is about one file.
    if (zebPlatform::lockTableHolder(line, 0xfe, 0x01, 5679) != 0)
        std::abort();
    return 0;
}
