/*
 * Checks reading from memory buffers and files, and how file producers turn locations into such
 * streams. The contract under test is shared: available() tells how many bytes remain, read()
 * gives the count delivered, and -1 stands for the end, a failure or a bad request. Each test
 * works in its own temporary folder, and the object pool is recycled before and after it, so that
 * objects left to the pool by one test don't reach the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/Producers/cInputStreamProducerFactory.h"

using namespace zebIO;
using zebCore::cStringBase;

namespace {

namespace fs = std::filesystem;

class InputStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = zebCore::cMemoryManager::getInstance();
        manager->recyclePool();
        // A random suffix keeps test processes that run at the same time out of each other's
        // folders.
        std::random_device random;
        folder = fs::path(::testing::TempDir()) / ("zeb-io-" + std::to_string(random()));
        fs::create_directories(folder / "sub");
    }
    void TearDown() override
    {
        // The pool is emptied first, so streams left to it can go before their files are removed.
        manager->recyclePool();
        // With an error code remove_all reports trouble there instead of throwing, so a failed
        // cleanup doesn't fail the test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Creates no folders: a name may only point into the test folder or sub. The temporary
    // ofstream is closed at the end of its statement, so the content is on disk when the path is
    // returned.
    fs::path write(const std::string& name, const std::string& content)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Makes a single read for everything available() promises. A stream that delivers less gives a
    // shorter text, which the comparisons then catch. The stream must not be null.
    static std::string readAll(cInputStream* stream)
    {
        std::string text;
        const long long n = stream->available();
        if (n <= 0)
            return text;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(n));
        const int count = stream->read(bytes.data(), static_cast<int>(n));
        if (count > 0)
            text.assign(bytes.begin(), bytes.begin() + count);
        return text;
    }

    zebCore::cMemoryManager* manager = nullptr;
    fs::path folder;
};

} // namespace

TEST_F(InputStreamTest, BufferStreamReadsItsBufferInPieces)
{
    unsigned char bytes[] = {1, 2, 3, 4, 5};
    auto* buffer = new zebCore::cBuffer<unsigned char>(bytes, 5, true);
    cBufferInputStream stream(buffer);
    EXPECT_EQ(stream.getBuffer(), buffer);
    EXPECT_EQ(stream.available(), 5);

    unsigned char out[8] = {};
    EXPECT_EQ(stream.read(out, 2), 2);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(stream.available(), 3);
    // Asking for zero bytes gives 0 even though data is left; -1 is kept for the end and for
    // refusals.
    EXPECT_EQ(stream.read(out, 0), 0);
    EXPECT_EQ(stream.read(out, 8), 3);
    // Each read fills out from its start. The last one delivered 3, 4, 5, so index 2 holds 5.
    EXPECT_EQ(out[2], 5);
    EXPECT_EQ(stream.available(), 0);
    EXPECT_EQ(stream.read(out, 8), -1);
}

TEST_F(InputStreamTest, BufferStreamRefusesBadRequests)
{
    cBufferInputStream empty(nullptr);
    unsigned char out[4];
    EXPECT_EQ(empty.available(), 0);
    EXPECT_EQ(empty.read(out, 4), -1);

    cBufferInputStream stream(new zebCore::cBuffer<unsigned char>(3));
    EXPECT_EQ(stream.read(nullptr, 3), -1);
    EXPECT_EQ(stream.read(out, -1), -1);
    // The refused reads consumed nothing: all 3 bytes are still there.
    EXPECT_EQ(stream.available(), 3);

    // A buffer that shrinks under the stream: nothing is read beyond its new end.
    auto* buffer = new zebCore::cBuffer<unsigned char>(6);
    cBufferInputStream shrinking(buffer);
    EXPECT_EQ(shrinking.read(out, 4), 4);
    // The position is 4 and the size now 2. The remainder must come out as 0, not as 2 - 4 = -2.
    buffer->setSize(2);
    EXPECT_EQ(shrinking.available(), 0);
    EXPECT_EQ(shrinking.read(out, 4), -1);
}

TEST_F(InputStreamTest, FileStreamReadsTheWholeFile)
{
    // 4 + 3000 + 3 = 3007 bytes, of which 3003 remain after the header is read.
    const std::string content = std::string("RIFF") + std::string(3000, '\x7f') + "end";
    const fs::path path = write("a.wav", content);
    cFileInputStream stream(cStringBase(path.string()));
    ASSERT_TRUE(stream.isOpen());
    EXPECT_EQ(stream.available(), static_cast<long long>(content.size()));
    unsigned char head[4];
    EXPECT_EQ(stream.read(head, 4), 4);
    EXPECT_EQ(stream.available(), static_cast<long long>(content.size()) - 4);
    EXPECT_EQ(readAll(&stream), content.substr(4));
    EXPECT_EQ(stream.available(), 0);
    EXPECT_EQ(stream.read(head, 4), -1);
}

// A file cut by another process while it is read: the stream fails rather than end early.
TEST_F(InputStreamTest, FileStreamFailsWhenTheFileIsCutWhileOpen)
{
    const std::string content(300000, 'c');
    // One size far below the 65536 bytes allowed for buffering below and one above it, so both
    // small and large reads meet the cut.
    for (const int piece : {7, 100000}) {
        SCOPED_TRACE(piece);
        const fs::path path = write("cut.bin", content);
        cFileInputStream stream(cStringBase(path.string()));
        std::vector<unsigned char> out(static_cast<std::size_t>(piece));
        // One read has to succeed before the cut, so that the stream has started on the longer
        // file.
        ASSERT_EQ(stream.read(out.data(), piece), piece);
        fs::resize_file(path, 150000);
        long long total = piece;
        int n;
        while ((n = stream.read(out.data(), piece)) > 0)
            total += n;
        // A -1 alone could also be a normal end; hasFailed() is what tells the cut file from one
        // read to its end.
        EXPECT_EQ(n, -1);
        EXPECT_TRUE(stream.hasFailed());
        EXPECT_LE(total, 150000 + 65536); // what was buffered before the cut at most
        EXPECT_EQ(stream.read(out.data(), piece), -1);
    }
    // Read to its end, a whole file has not failed.
    cFileInputStream whole(cStringBase(write("whole.bin", content).string()));
    EXPECT_EQ(readAll(&whole), content);
    unsigned char past[4];
    EXPECT_EQ(whole.read(past, 4), -1);
    EXPECT_FALSE(whole.hasFailed());
}

// A missing file, a folder and an empty path. The folder needs its own refusal, because POSIX lets
// a directory be opened for reading and fails only at the read.
TEST_F(InputStreamTest, FileStreamOnNothingReadableHasNothingToRead)
{
    for (const std::string& path : {(folder / "missing.wav").string(), (folder / "sub").string(), std::string()}) {
        SCOPED_TRACE(path);
        // The braces matter: with parentheses this line would declare a function taking a
        // parameter called path.
        cFileInputStream stream{cStringBase(path)};
        EXPECT_FALSE(stream.isOpen());
        EXPECT_EQ(stream.available(), 0);
        unsigned char out[4];
        EXPECT_EQ(stream.read(out, 4), -1);
    }
}

TEST_F(InputStreamTest, FactoryServesFileLocationsOnly)
{
    // The file is never written here. The factory decides by the scheme alone and bases the
    // producer on the folder that holds the file, with a trailing slash.
    cInputStreamProducer* producer = nullptr;
    const cURI file{cStringBase("file://" + (folder / "a.wav").string())};
    ASSERT_TRUE(cInputStreamProducerFactory::createInputStreamProducer(file, producer));
    auto* fileProducer = dynamic_cast<cFileInputStreamProducer*>(producer);
    ASSERT_NE(fileProducer, nullptr);
    EXPECT_EQ(fileProducer->getPath().toString(), cStringBase(folder.string() + "/"));

    for (const char* text : {"http://example.org/a.wav", "ftp://h/a.wav", "a.wav", ""}) {
        SCOPED_TRACE(text);
        // A non-null marker, never dereferenced, proves that the factory itself sets the pointer
        // to null when it refuses.
        producer = reinterpret_cast<cInputStreamProducer*>(1);
        EXPECT_FALSE(cInputStreamProducerFactory::createInputStreamProducer(cURI{cStringBase(text)}, producer));
        EXPECT_EQ(producer, nullptr);
    }
}

TEST_F(InputStreamTest, FileProducerOpensAbsoluteAndRelativeLocations)
{
    write("a.wav", "top");
    write("sub/b.wav", "below");
    write("with space.wav", "spaced");
    // The base is sub, so b.wav means sub/b.wav and ../a.wav means the file at the top.
    cFileInputStreamProducer producer{cPath(cStringBase(folder.string() + "/sub/"))};

    struct sCase
    {
        std::string location;
        const char* content; // null: no stream
    };
    const std::string base = "file://" + folder.string();
    // An empty host and localhost both mean this machine. The otherhost and http entries carry the
    // path of a file that does exist, so only the host or the scheme can be the reason for their
    // null. Folders give no stream, with or without the slash.
    const sCase cases[] = {
        {base + "/a.wav", "top"},
        {"file://localhost" + folder.string() + "/sub/b.wav", "below"},
        {base + "/with%20space.wav", "spaced"},
        {"b.wav", "below"},
        {"../a.wav", "top"},
        {"file:b.wav", "below"},
        {base + "/missing.wav", nullptr},
        {base + "/sub/", nullptr},
        {base + "/sub", nullptr},
        {"file://otherhost" + folder.string() + "/a.wav", nullptr},
        {"http://example.org" + folder.string() + "/a.wav", nullptr},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.location);
        cInputStream* stream = producer.openInputStream(cURI{cStringBase(c.location)});
        if (c.content == nullptr) {
            EXPECT_EQ(stream, nullptr);
            continue;
        }
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->getRetainCount(), 1); // left to the pool
        EXPECT_EQ(readAll(stream), c.content);
    }
}

TEST_F(InputStreamTest, StreamClassesAreRegistered)
{
    // Classes are looked up by their full name as text, so a class that was not registered shows
    // up as null here.
    const zebCore::cClass* base = zebCore::cClass::getClassForName("zebIO::cInputStream");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->isInstantiable());
    for (const char* name : {"zebIO::cBufferInputStream", "zebIO::cFileInputStream"}) {
        const zebCore::cClass* c = zebCore::cClass::getClassForName(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isSubclassOf(base)) << name;
    }
}
