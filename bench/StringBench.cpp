// UTF-8 to UTF-16 conversion of 1 MB of mixed text: the framework string against
// the standard library's converter, in the same run (compare bytes_per_second).

#include "Core/Text/cStringBase.h"

#include <benchmark/benchmark.h>

#include <codecvt>
#include <cstring>
#include <locale>
#include <string>

namespace stringBenchFile {

namespace {

// Words of one to four bytes per code point, repeated to 1 MB and cut at a
// sequence boundary.
const std::string& mixedText()
{
    // Built on the first call and kept for the rest of the run, so both benchmarks decode the very
    // same bytes and neither pays for making them inside its timed loop.
    static const std::string text = [] {
        const char* const words[] = {
            "The ", "quick ", "brown ", "fox ", "jumps ", "over ", "the ", "lazy ", "dog. ",
            "caf\xC3\xA9 ", "Gr\xC3\xBC\xC3\x9F" "e ", "\xC3\xA5ngstr\xC3\xB6m ",
            "\xCE\xB1\xCE\xB2\xCE\xB3 ", "\xD0\xB4\xD0\xBE\xD0\xBC ",
            "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E ", "\xE2\x82\xAC" "42 ",
            "\xF0\x9F\x98\x80 ", "\xF0\x9D\x84\x9E ", "anatomy ", "cross-section ",
        };
        // The loop stops at the first length of at least 1048576. The longest word has 14 bytes,
        // so the text ends at most 13 bytes past the size and fits the 16 reserved without growing
        // again.
        constexpr std::size_t size = 1 << 20;
        std::string result;
        result.reserve(size + 16);
        for (std::size_t i = 0; result.size() < size; ++i) {
            // The step of 7 shares no factor with the 20 words, so the indices 0, 7, 14, 1, 8, ...
            // reach every word once before repeating. A word count divisible by 7 would leave
            // words out.
            result += words[(i * 7) % (sizeof(words) / sizeof(words[0]))];
        }
        std::size_t end = size;
        // A byte of the form 10xxxxxx continues a sequence, so the cut moves back until it stands
        // on a lead byte, which is then dropped with its tail. If the text is exactly the size,
        // result[end] is the terminating zero and the cut stays.
        while ((static_cast<unsigned char>(result[end]) & 0xC0) == 0x80) {
            --end;
        }
        result.resize(end);
        return result;
    }();
    return text;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
using StdConverter = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>;

std::u16string stdDecode(const std::string& text)
{
    // Made anew for each call, so its construction counts in the measured time. Malformed input
    // would make from_bytes throw std::range_error.
    StdConverter converter;
    return converter.from_bytes(text);
}
#pragma GCC diagnostic pop

void BM_StringBase_DecodeUTF8(benchmark::State& state)
{
    const std::string& text = mixedText();
    const int size = static_cast<int>(text.size());
    {
        // Checked once before timing, as a speed means nothing if the results differ. Lengths are
        // in UTF-16 units, so a four-byte sequence counts as two, and memcmp needs two bytes per
        // unit.
        const zebCore::cStringBase check(text.data(), 0, size);
        const std::u16string expected = stdDecode(text);
        if (check.length() != static_cast<int>(expected.size())
            || std::memcmp(check.getBuffer(false), expected.data(), expected.size() * 2) != 0) {
            state.SkipWithError("conversion differs from the standard library's");
            return;
        }
    }
    for (auto _ : state) {
        zebCore::cStringBase s(text.data(), 0, size);
        benchmark::DoNotOptimize(s.getBuffer(false));
    }
    // Counts the UTF-8 bytes read, not the UTF-16 bytes written, as the peer does; otherwise the
    // two rates could not be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_StringBase_DecodeUTF8);

void BM_StdCodecvt_DecodeUTF8(benchmark::State& state)
{
    const std::string& text = mixedText();
    for (auto _ : state) {
        std::u16string s = stdDecode(text);
        benchmark::DoNotOptimize(s.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_StdCodecvt_DecodeUTF8);

} // namespace
} // namespace stringBenchFile
