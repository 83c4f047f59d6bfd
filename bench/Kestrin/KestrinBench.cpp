// The installer's extraction and typed events.
// - BM_ZipExtractor_200MB: a 200 MB lesson archive (20 deflated entries of 10 MB of text-like
//   data, made by zip) extracted into a fresh folder by the installer's extractor in 64 KiB
//   chunks, with its checks; peak_MB is the process's peak resident memory during the run above
//   what it held before.
// - BM_Unzip_200MB: the same archive extracted by unzip; peak_MB is unzip's peak resident memory
//   (its whole resident set, by GNU time).
// - BM_TypedEvent_Fire/N: one firing of a typed event with N member-function delegates (0: no
//   storage at all); BM_FunctionVector_Fire/N, its peer: a vector of std::function called in order.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Events/EventBase.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Files/cFile.h"
#include "IO/Zip/cZipFile.h"
#include "Kestrin/framework/IO/cZipExtractor.h"

namespace kestrinBench {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t ENTRY_SIZE = 10u << 20;
constexpr int ENTRIES = 20;
constexpr std::size_t TOTAL = ENTRY_SIZE * ENTRIES;

struct sFixture
{
    fs::path folder;
    fs::path archive;
    bool ready = false;

    sFixture()
    {
        folder = fs::temp_directory_path() / ("zeb-kestrin-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder / "content");
        unsigned state = 4711;
        auto next = [&state] { return state = state * 1103515245u + 12345u; };
        std::vector<std::string> words;
        for (int i = 0; i < 4096; ++i) {
            std::string word;
            const int length = 2 + static_cast<int>((next() >> 16) % 12);
            for (int k = 0; k < length; ++k)
                word.push_back(static_cast<char>(33 + (next() >> 16) % 90));
            words.push_back(word + " ");
        }
        for (int e = 0; e < ENTRIES; ++e) {
            std::string content;
            content.reserve(ENTRY_SIZE + 64);
            while (content.size() < ENTRY_SIZE)
                content += words[(next() >> 12) % words.size()];
            content.resize(ENTRY_SIZE);
            std::ofstream(folder / "content" / ("part" + std::to_string(e) + ".txt"), std::ios::binary) << content;
        }
        archive = folder / "lesson.zlp";
        const std::string command =
            "cd '" + (folder / "content").string() + "' && zip -q -r '" + archive.string() + "' . >/dev/null 2>&1";
        ready = std::system(command.c_str()) == 0;
        fs::remove_all(folder / "content");
    }
    ~sFixture()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

sFixture& fixture()
{
    static sFixture made;
    return made;
}

// The peak resident memory in kB since the last reset.
long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

long currentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

} // namespace

void BM_ZipExtractor_200MB(benchmark::State& state)
{
    sFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("zip could not make the archive");
        return;
    }
    const fs::path target = f.folder / "extracted";
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        resetPeak();
        const long before = currentKilobytes();
        state.ResumeTiming();
        {
            zebCore::cPoolScope pool;
            auto* zip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(f.archive.string()))));
            auto* extractor = new zebIO::cZipExtractor();
            extractor->setZipFile(zip);
            extractor->setTargetFolder(new zebIO::cUNCPath(zebCore::cStringBase(target.string() + "/")));
            extractor->run();
            if (extractor->getExitStatus() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS)
                state.SkipWithError("the extraction failed");
        }
        peak = std::max(peak, peakKilobytes() - before);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TOTAL));
}
BENCHMARK(BM_ZipExtractor_200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Unzip_200MB(benchmark::State& state)
{
    sFixture& f = fixture();
    if (!f.ready || std::system("command -v unzip >/dev/null 2>&1") != 0) {
        state.SkipWithError("no archive or no unzip");
        return;
    }
    const fs::path target = f.folder / "unzipped";
    const fs::path peakFile = f.folder / "unzip-peak";
    // unzip's own peak, where GNU time can tell it.
    const bool timed = fs::exists("/usr/bin/time");
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
        const std::string command = (timed ? "/usr/bin/time -f %M -o '" + peakFile.string() + "' " : std::string()) +
                                    "unzip -qo '" + f.archive.string() + "' -d '" + target.string() + "'";
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("unzip failed");
        state.PauseTiming();
        long kilobytes = 0;
        if (timed && (std::ifstream(peakFile) >> kilobytes))
            peak = std::max(peak, kilobytes);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TOTAL));
}
BENCHMARK(BM_Unzip_200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

namespace {

struct sSubscriber
{
    int sum = 0;
    void onValue(int value) { sum += value; }
};

} // namespace

void BM_TypedEvent_Fire(benchmark::State& state)
{
    zebCore::EventBase<int> event;
    std::vector<sSubscriber> subscribers(static_cast<std::size_t>(state.range(0)));
    for (sSubscriber& s : subscribers)
        event.connect(&s, &sSubscriber::onValue);
    int value = 0;
    for (auto _ : state) {
        event.fire(++value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(subscribers.data());
}
BENCHMARK(BM_TypedEvent_Fire)->Arg(0)->Arg(1)->Arg(10);

// The peer: a vector of std::function bound to the same member functions, called in order.
void BM_FunctionVector_Fire(benchmark::State& state)
{
    std::vector<sSubscriber> subscribers(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(int)>> calls;
    for (sSubscriber& s : subscribers)
        calls.emplace_back([&s](int value) { s.onValue(value); });
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& call : calls)
            call(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(subscribers.data());
}
BENCHMARK(BM_FunctionVector_Fire)->Arg(0)->Arg(1)->Arg(10);

} // namespace kestrinBench
