#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "Core/Objects/cPoolScope.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Zip/cZipFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t DATA_SIZE = 100u << 20;

// 100 MB of text-like data (about 3:1 under deflate), its file and its AES-256 deflated
// archive made by 7z, once per run.
struct sFixture
{
    fs::path folder;
    fs::path data;
    fs::path archive;
    bool ready = false;

    sFixture()
    {
        folder = fs::temp_directory_path() / ("zeb-zip-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        data = folder / "data.bin";
        archive = folder / "aes256.zip";
        std::vector<std::string> words;
        unsigned state = 12345;
        auto next = [&state] { return state = state * 1103515245u + 12345u; };
        for (int i = 0; i < 4096; ++i) {
            std::string word;
            const int length = 2 + static_cast<int>((next() >> 16) % 12);
            for (int k = 0; k < length; ++k)
                word.push_back(static_cast<char>(33 + (next() >> 16) % 90));
            words.push_back(word + " ");
        }
        std::string content;
        content.reserve(DATA_SIZE + 64);
        while (content.size() < DATA_SIZE)
            content += words[(next() >> 12) % words.size()];
        content.resize(DATA_SIZE);
        std::ofstream(data, std::ios::binary) << content;
        const std::string command = "cd '" + folder.string() + "' && 7z a -bd -tzip -mx=5 -mem=AES256 -pbench '"
                                    + archive.string() + "' data.bin >/dev/null 2>&1";
        ready = std::system(command.c_str()) == 0;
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

// Decrypt, inflate, authenticate and check the CRC of the whole entry.
void BM_ZipAes256DeflatedEntry(benchmark::State& state)
{
    sFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("7z could not make the archive");
        return;
    }
    std::vector<unsigned char> buffer(1 << 20);
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        auto* zip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(f.archive.string()))));
        auto* key = new zebCrypto::cEncryptionKey();
        key->setKey(zebCore::cStringBase("bench"));
        zebIO::cInputStream* stream = zip->getInputStream(zip->getEntries()->get(0), key);
        long long total = 0;
        while (stream != nullptr && stream->available() > 0) {
            const int n = stream->read(buffer.data(), static_cast<int>(buffer.size()));
            if (n <= 0)
                break;
            total += n;
        }
        if (total != static_cast<long long>(DATA_SIZE))
            state.SkipWithError("the entry did not read back whole");
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DATA_SIZE));
}
BENCHMARK(BM_ZipAes256DeflatedEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The peer: 7z extracting the same entry to a pipe that is thrown away.
void BM_ZipAes256DeflatedEntry_7z(benchmark::State& state)
{
    sFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("7z could not make the archive");
        return;
    }
    const std::string command = "7z x -so -pbench '" + f.archive.string() + "' > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("7z failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DATA_SIZE));
}
BENCHMARK(BM_ZipAes256DeflatedEntry_7z)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Plain file reading through the framework's stream, 1 MiB per read (the file is cached).
void BM_FileInputStreamRead(benchmark::State& state)
{
    sFixture& f = fixture();
    std::vector<unsigned char> buffer(1 << 20);
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        auto* stream = new zebIO::cFileInputStream(zebCore::cStringBase(f.data.string()));
        long long total = 0;
        while (stream->available() > 0) {
            const int n = stream->read(buffer.data(), static_cast<int>(buffer.size()));
            if (n <= 0)
                break;
            total += n;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DATA_SIZE));
}
BENCHMARK(BM_FileInputStreamRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: a plain read() loop over the same file.
void BM_FileInputStreamRead_read(benchmark::State& state)
{
    sFixture& f = fixture();
    std::vector<unsigned char> buffer(1 << 20);
    for (auto _ : state) {
        const int descriptor = ::open(f.data.c_str(), O_RDONLY);
        long long total = 0;
        for (;;) {
            const ssize_t n = ::read(descriptor, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            total += n;
        }
        ::close(descriptor);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DATA_SIZE));
}
BENCHMARK(BM_FileInputStreamRead_read)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
