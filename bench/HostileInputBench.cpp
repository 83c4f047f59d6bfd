// Run time of the markup searches and the strings-table reader on large hostile inputs, at
// several sizes: the time per input should grow about linearly with the size (compare the
// rates across the sizes of one benchmark; bytes_per_second stays roughly flat when it does).
//
// BM_MLParser_NestedAttributeSearch: n nested <a> elements, the wanted attribute on the
// innermost; BM_MLParser_NestedElement: the outermost element's end. BM_StringsTable_BadLines:
// n bad lines; BM_StringsTable_CommentLines: n lines that each open a comment inside one long
// comment. The peer is a plain pass over the same text (std::count of "<" or newlines).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Core/Objects/cPoolScope.h"
#include "Core/Text/cString.h"
#include "Platform/Bundle.h"
#include "Utilities/Text/cMLParser.h"

namespace hostileInputBenchFile {

using namespace zebCore;
using zebUtilities::cMLParser;

namespace {

std::string nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += i + 1 == depth ? "<a id=\"x\">" : "<a id=\"y\">";
    text += "text";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

std::string badLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\"key" + std::to_string(i) + "\" \"value\"\n";
    return text;
}

std::string commentLines(int count)
{
    std::string text = "a /*\n";
    for (int i = 0; i < count; ++i)
        text += "x /* line " + std::to_string(i) + "\n";
    return text + "*/ b\n";
}

void BM_MLParser_NestedAttributeSearch(benchmark::State& state)
{
    cPoolScope pool;
    const std::string raw = nested(static_cast<int>(state.range(0)));
    const cString text(raw.c_str());
    for (auto _ : state) {
        int start = 0, end = -1, closeStart = -1, closeEnd = -1;
        const bool found = cMLParser::findElementWithAttribute(text, cString("a"), cString("id"), cString("x"), start,
                                                               end, closeStart, closeEnd);
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_MLParser_NestedAttributeSearch)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Unit(benchmark::kMillisecond);

void BM_MLParser_NestedElement(benchmark::State& state)
{
    cPoolScope pool;
    const std::string raw = nested(static_cast<int>(state.range(0)));
    const cString text(raw.c_str());
    for (auto _ : state) {
        int start = 0, end = -1, closeStart = -1, closeEnd = -1;
        const bool found = cMLParser::findElement(text, cString("a"), start, end, closeStart, closeEnd);
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_MLParser_NestedElement)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Unit(benchmark::kMillisecond);

void BM_Peer_CountTagOpenings(benchmark::State& state)
{
    const std::string raw = nested(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(raw.begin(), raw.end(), '<'));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_Peer_CountTagOpenings)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Unit(benchmark::kMillisecond);

void BM_StringsTable_BadLines(benchmark::State& state)
{
    const std::string raw = badLines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zebPlatform::parseStringsTable(raw).badLines.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_StringsTable_BadLines)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);

void BM_StringsTable_CommentLines(benchmark::State& state)
{
    const std::string raw = commentLines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(zebPlatform::parseStringsTable(raw).badLines.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_StringsTable_CommentLines)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);

void BM_Peer_CountLines(benchmark::State& state)
{
    const std::string raw = badLines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(raw.begin(), raw.end(), '\n'));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(raw.size()));
}
BENCHMARK(BM_Peer_CountLines)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hostileInputBenchFile
