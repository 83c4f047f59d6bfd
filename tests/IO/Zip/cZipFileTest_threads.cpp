/*
 * Reads one cZipFile from four threads, each opening its own entry streams while all of them use a
 * single random access source. The archive, key and source are made before the threads start, and
 * successes are counted in an atomic that is checked after the join.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Core/Objects/cPoolScope.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Zip/cZipFile.h"
#include "IO/support/IOTestSupport.h"
#include "IO/support/ZipWriter.h"

using namespace zebIO;
using zebCore::cStringBase;

namespace {
class ZipThreadsTest : public ioTest::FolderFixture
{
};
} // namespace

// One archive read by several threads at once: each its own entry streams, all one stored
// AES entry through random access.
TEST_F(ZipThreadsTest, EntriesAreReadOnSeveralThreadsAtOnce)
{
    std::vector<ioTest::ZipEntrySpec> specs;
    for (int i = 0; i < 4; ++i) {
        ioTest::ZipEntrySpec spec;
        spec.name = "e" + std::to_string(i);
        spec.data = ioTest::noise(200000, static_cast<unsigned>(i + 1));
        // Entry 0 is deflated with AES, 1 stored with AES, 2 deflated plain and 3 stored plain.
        // Entry 1 is the one shared below.
        spec.method = i % 2 == 0 ? 8 : 0;
        spec.aesStrength = i < 2 ? 3 : 0;
        spec.password = "k";
        specs.push_back(spec);
    }
    write("a.zip", ioTest::makeZip(specs));
    auto* zip = new cZipFile(cFile(cUNCPath(cStringBase(path("a.zip")))));
    ASSERT_TRUE(zip->isZipArchive());
    auto* key = new zebCrypto::cEncryptionKey();
    key->setKey(cStringBase("k"));
    std::shared_ptr<cRandomAccessSource> shared = zip->openRandomAccess(zip->getEntries()->get(1), key);
    ASSERT_TRUE(shared);
    std::atomic<int> good {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            zebCore::cPoolScope pool;
            for (int round = 0; round < 3; ++round) {
                // Shifts the entry by one each round: thread 3 reads 3, 0, 1.
                const int i = (t + round) % 4;
                bool ok = false;
                if (ioTest::readAll(zip->getInputStream(zip->getEntries()->get(i), key), &ok) == specs[static_cast<std::size_t>(i)].data && ok)
                    ++good;
                std::string piece(1000, '\0');
                // The highest offset is 3 * 40000 + 2 * 7 = 120014, so 1000 bytes fit within
                // 200000.
                const std::size_t offset = static_cast<std::size_t>(t * 40000 + round * 7);
                if (shared->readAt(offset, piece.data(), piece.size()) && piece == specs[1].data.substr(offset, 1000))
                    ++good;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    // 4 threads x 3 rounds x 2 checks.
    EXPECT_EQ(good.load(), 24);
}
