#pragma once

#include <cstdint>
#include <vector>

namespace demobody {

// A PNG image in memory: 8-bit RGB (channels 3) or 16-bit grey (channels 1, samples in the
// host's order), rows top first. No time or text chunks, so equal pixels give equal bytes.
// Stored images are neither filtered nor compressed: quick to write and to read again, for
// files that only pass from the generator to the volume packer.
std::vector<std::uint8_t> encodeRgb(int width, int height, const std::uint8_t* rgb, bool stored = false);
std::vector<std::uint8_t> encodeGrey16(int width, int height, const std::uint16_t* samples, bool stored = false);

} // namespace demobody
