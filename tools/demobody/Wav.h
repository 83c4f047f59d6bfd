#pragma once

#include <cstdint>
#include <vector>

namespace demobody {

// The pronunciation stand-in of a structure: a RIFF/WAVE file, 16-bit PCM mono at 16 kHz,
// 0.35 s of a two-tone chime at f = 440 * 2^((id mod 24) / 12) Hz and 1.5 f, with 10 ms
// fades at both ends.
std::vector<std::uint8_t> chime(int structureId);

} // namespace demobody
