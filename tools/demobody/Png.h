#pragma once

#include <cstdint>
#include <vector>

namespace demobody {

// A PNG image in memory: 8-bit RGB (channels 3) or 16-bit grey (channels 1, samples in the
// host's order), rows top first. No time or text chunks, so equal pixels give equal bytes.
std::vector<std::uint8_t> encodeRgb(int width, int height, const std::uint8_t* rgb);
std::vector<std::uint8_t> encodeGrey16(int width, int height, const std::uint16_t* samples);

} // namespace demobody
