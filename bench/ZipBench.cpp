/*
 * Times reading 100 MiB of generated data back through the framework's zip and file streams, each
 * against a peer that does the same job by other means. All benchmarks draw on one fixture, built
 * on the first call to fixture() and so before any timed loop: it writes the data file, then has
 * 7z pack it once deflated and once stored. The archive benchmarks skip when 7z failed, while the
 * plain file ones need only the data file. The two random-read benchmarks take their offsets from
 * the same function, so they touch the same places in the same order.
 */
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
#include "Crypto/fcrypt.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Zip/cZipFile.h"

namespace zipBenchFile {

namespace {

namespace fs = std::filesystem;

// 104 857 600 bytes, the exact length of the data file and of the entry in both archives.
constexpr std::size_t DATA_SIZE = 100u << 20;

// 100 MB of text-like data (about 3:1 under deflate), its file and its AES-256 deflated and
// stored archives made by 7z, once per run.
struct sFixture
{
    fs::path folder;
    fs::path data;
    fs::path archive;
    fs::path stored;
    // True only when 7z has made both archives.
    bool ready = false;

    sFixture()
    {
        // The process id keeps the folders of runs going on at the same time apart.
        folder = fs::temp_directory_path() / ("zeb-zip-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        data = folder / "data.bin";
        archive = folder / "aes256.zip";
        std::vector<std::string> words;
        // A fixed seed gives the same words and the same content on every run.
        unsigned state = 12345;
        // Unsigned arithmetic wraps modulo 2^32, as this generator needs. Its low bits repeat
        // after short periods, so the callers shift them away before taking a remainder.
        auto next = [&state] { return state = state * 1103515245u + 12345u; };
        for (int i = 0; i < 4096; ++i) {
            std::string word;
            // Lengths run from 2 to 13: a remainder of 11, for instance, gives 13.
            const int length = 2 + static_cast<int>((next() >> 16) % 12);
            // The characters are codes 33 to 122, so a space occurs only at the end of a word.
            for (int k = 0; k < length; ++k)
                word.push_back(static_cast<char>(33 + (next() >> 16) % 90));
            words.push_back(word + " ");
        }
        std::string content;
        // The last word, at most 14 bytes with its space, can pass the target by up to 13 bytes;
        // the spare 64 hold that without a reallocation.
        content.reserve(DATA_SIZE + 64);
        while (content.size() < DATA_SIZE)
            content += words[(next() >> 12) % words.size()];
        // Cut to the exact size, because the deflated benchmark compares its byte count with it.
        content.resize(DATA_SIZE);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before 7z reads it.
        std::ofstream(data, std::ios::binary) << content;
        // Changing into the folder first lets 7z store the entry under the bare name data.bin.
        const std::string command = "cd '" + folder.string() + "' && 7z a -bd -tzip -mx=5 -mem=AES256 -pbench '"
                                    + archive.string() + "' data.bin >/dev/null 2>&1";
        ready = std::system(command.c_str()) == 0;
        stored = folder / "aes256-stored.zip";
        // Level 0 stores without compressing, so a plaintext offset is also the offset in the
        // encrypted data, which the random reads rely on.
        const std::string storing = "cd '" + folder.string() + "' && 7z a -bd -tzip -mx=0 -mem=AES256 -pbench '"
                                    + stored.string() + "' data.bin >/dev/null 2>&1";
        ready = ready && std::system(storing.c_str()) == 0;
    }
    ~sFixture()
    {
        // The error_code overload reports a failed removal without throwing out of the destructor.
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
        // Opening the archive and setting the key are inside the loop and count in the time, as
        // they do for the 7z peer.
        auto* zip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(f.archive.string()))));
        auto* key = new zebCrypto::cEncryptionKey();
        key->setKey(zebCore::cStringBase("bench"));
        // Entry 0 is data.bin, the only file put into the archive.
        zebIO::cInputStream* stream = zip->getInputStream(zip->getEntries()->get(0), key);
        long long total = 0;
        // A null stream, or one that ends early, leaves the total short, and the comparison after
        // the loop reports it.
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
    // Each iteration also pays for starting a shell and 7z.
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
    // Readiness is not tested here, as data.bin is written without 7z.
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
        // Opened again in each iteration, to match the stream constructed in each iteration above.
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

// Reads of 2 KiB at scattered offsets of a stored AES entry opened for random access (as brick
// volumes read their bricks): each read is checked against the digest of its block taken when
// the entry was authenticated, then decrypted.
constexpr std::size_t PIECE = 2048;
// One iteration therefore reads 20 000 * 2048 = 40 960 000 bytes.
constexpr int READS = 20000;

std::uint64_t offsetOf(int i)
{
    // The product is taken in 64 bits, and the remainder keeps offset + PIECE inside the data. For
    // i = 1, 2654435761 % 104855552 = 33046961, which is 1 past a multiple of 16, so reads can
    // start in the middle of an AES block.
    return (static_cast<std::uint64_t>(i) * 2654435761u) % (DATA_SIZE - PIECE);
}

void BM_ZipAesStoredRandomReads(benchmark::State& state)
{
    sFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("7z could not make the archive");
        return;
    }
    zebCore::cPoolScope pool;
    auto* zip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(f.stored.string()))));
    auto* key = new zebCrypto::cEncryptionKey();
    key->setKey(zebCore::cStringBase("bench"));
    // Opened once before the loop, so only the reads are timed. Declared after the pool scope, it
    // is released before that scope ends.
    std::shared_ptr<zebIO::cRandomAccessSource> source = zip->openRandomAccess(zip->getEntries()->get(0), key);
    if (!source) {
        state.SkipWithError("the entry did not open");
        return;
    }
    std::vector<unsigned char> piece(PIECE);
    for (auto _ : state)
        for (int i = 0; i < READS; ++i)
            if (!source->readAt(offsetOf(i), piece.data(), PIECE))
                state.SkipWithError("a read failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * READS * PIECE));
}
BENCHMARK(BM_ZipAesStoredRandomReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: the same reads of the same archive's bytes, decrypted where they are but never
// checked against anything (how an entry read at any offset is decrypted without a check).
void BM_ZipAesStoredRandomReads_Unchecked(benchmark::State& state)
{
    sFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("7z could not make the archive");
        return;
    }
    const int descriptor = ::open(f.stored.c_str(), O_RDONLY);
    // The fixed part of a zip local file header is 30 bytes; the file name and the extra field
    // follow it.
    unsigned char header[30];
    if (::pread(descriptor, header, sizeof(header), 0) != static_cast<ssize_t>(sizeof(header))) {
        state.SkipWithError("the archive did not read");
        ::close(descriptor);
        return;
    }
    // The two lengths are little-endian 16-bit values at 26 and 28. With the 8-byte name data.bin
    // and, say, an 11-byte extra field, the salt starts at 30 + 8 + 11 = 49.
    const std::uint64_t saltAt = 30 + (header[26] | header[27] << 8) + (header[28] | header[29] << 8);
    // An AES-256 entry starts with 16 bytes of salt and a 2-byte password verifier.
    unsigned char salt[16 + 2];
    (void)::pread(descriptor, salt, sizeof(salt), static_cast<off_t>(saltAt));
    zebCrypto::fcrypt_ctx cipher[1];
    unsigned char verifier[2];
    // Mode 3 selects AES-256, and 5 is the length of the password.
    zebCrypto::fcrypt_init(3, reinterpret_cast<const unsigned char*>("bench"), 5, salt, verifier, cipher);
    const std::uint64_t dataAt = saltAt + sizeof(salt);
    std::vector<unsigned char> piece(PIECE);
    for (auto _ : state)
        for (int i = 0; i < READS; ++i) {
            // Counted from the start of the encrypted data, not of the file: the cipher needs this
            // position to find its keystream, while pread adds dataAt.
            const std::uint64_t at = offsetOf(i);
            if (::pread(descriptor, piece.data(), PIECE, static_cast<off_t>(dataAt + at)) != static_cast<ssize_t>(PIECE)
                || !zebCrypto::fcrypt_decrypt_at(cipher, at, piece.data(), PIECE))
                state.SkipWithError("a read failed");
        }
    ::close(descriptor);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * READS * PIECE));
}
BENCHMARK(BM_ZipAesStoredRandomReads_Unchecked)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zipBenchFile
