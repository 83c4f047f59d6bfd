#pragma once

// Fields of the byte blocks the fuzz targets check their readers against.

#include <cstdint>
#include <cstring>

namespace fuzzBytes {

// The signed 32-bit integer at the bytes, in the host's byte order, widened.
inline std::int64_t read32(const std::uint8_t* at)
{
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace fuzzBytes
