// The file paths of a dropped "text/uri-list": every path answered is absolute and whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Platform/Kit/KitPasteboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string list(reinterpret_cast<const char*>(data), size);
    for (const std::string& path : zebPlatform::KitPasteboard::filenamesFromURIList(list))
        if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
            std::abort();
    return 0;
}
