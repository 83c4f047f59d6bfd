#pragma once

// Streams as the readers meet them outside: handing out a few bytes a read, reporting more (or
// less) available than they deliver, failing midway. Fuzz targets shape them from input bytes.

#include <cstdint>
#include <string>

#include "IO/support/ShapedStream.h"

namespace fuzzStreams {

// A stream over the bytes shaped by one byte: bits 0-2 the most handed out a read (everything,
// 1, 2, 3, 7, 64, 4096, 65536), bits 3-4 what it reports available (the truth, 1000 more,
// 2^40, half), bits 5-7 where it fails (never, else at that many eighths of its bytes, 7 at
// its very end).
inline ioTest::cShapedStream* shaped(std::uint8_t shape, const std::uint8_t* data, std::size_t size)
{
    static const int CHUNK_SIZES[] = {1 << 30, 1, 2, 3, 7, 64, 4096, 65536};
    const long long length = static_cast<long long>(size);
    const long long claims[] = {-1, length + 1000, 1LL << 40, length / 2};
    const int fail = shape >> 5;
    const long long failAt = fail == 0 ? -1 : fail == 7 ? length : length * fail / 8;
    return new ioTest::cShapedStream(std::string(reinterpret_cast<const char*>(data), size), CHUNK_SIZES[shape & 7],
                                    claims[(shape >> 3) & 3], failAt);
}

} // namespace fuzzStreams
