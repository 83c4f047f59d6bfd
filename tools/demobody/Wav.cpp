/*
 * Builds a short WAV file in memory, header first and samples after it, so every size field is
 * worked out from the constants before a sample is made. The result has no state behind it: the
 * same id gives the same bytes.
 */
#include "demobody/Wav.h"

#include "demobody/Bytes.h"

#include <algorithm>
#include <cmath>

namespace demobody {

namespace {

void tag(std::vector<std::uint8_t>& out, const char* fourCC) { out.insert(out.end(), fourCC, fourCC + 4); }

} // namespace

std::vector<std::uint8_t> chime(int structureId)
{
    constexpr int kRate = 16000;
    constexpr int kSamples = kRate * 35 / 100;
    constexpr int kFade = kRate / 100;
    const double pi = std::acos(-1.0);
    // Each step of the id is a semitone above 440 Hz: id 12 gives 880 Hz, and id 24 is back at
    // 440.
    const double f = 440.0 * std::pow(2.0, (structureId % 24) / 12.0);

    std::vector<std::uint8_t> out;
    out.reserve(44 + 2 * kSamples);
    tag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36, plus 11200 sample bytes.
    put32(out, 36 + 2 * kSamples);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    tag(out, "data");
    put32(out, 2 * kSamples);
    for (int n = 0; n < kSamples; ++n) {
        const double t = double(n) / kRate;
        // The gain is 0 at the first and last sample and 1 in between, which avoids a click at
        // either end.
        const double fade = std::min({1.0, double(n) / kFade, double(kSamples - 1 - n) / kFade});
        // The amplitudes add up to 0.5, so the peak stays near 16383 and cannot overflow 16 bits.
        const double v = fade * (0.3 * std::sin(2 * pi * f * t) + 0.2 * std::sin(2 * pi * 1.5 * f * t));
        put16(out, std::uint16_t(std::int16_t(std::lround(v * 32767))));
    }
    return out;
}

} // namespace demobody
