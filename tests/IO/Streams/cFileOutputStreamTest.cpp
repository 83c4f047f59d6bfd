#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Streams/cFileOutputStream.h"
#include "IO/support/IOTestSupport.h"
#include "Platform/ForcedEnd.h"

using namespace zebIO;
using zebCore::cStringBase;
using ioTest::readFile;
namespace fs = std::filesystem;

namespace {

class FileOutputStreamTest : public ioTest::FolderFixture
{
protected:
    cFile file(const std::string& name) const { return cFile(cUNCPath(cStringBase(path(name)))); }

    static int put(cOutputStream& stream, const std::string& text)
    {
        return stream.write(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    }

    // The folder's names, to see that no temporary file is left behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

// Writes past this many bytes of any file fail (EFBIG) while it is in force, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        mHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit limit = mOld;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    rlimit mOld {};
    void (*mHandler)(int);
};

} // namespace

TEST_F(FileOutputStreamTest, TruncateReplacesTheFileOnClose)
{
    write("doc.xml", "old content");
    ::chmod(path("doc.xml").c_str(), 0640);
    {
        cFileOutputStream stream(file("doc.xml"), cOpenMode::TRUNCATE);
        EXPECT_EQ(put(stream, "new"), 3);
        // Until the close the old document is untouched.
        EXPECT_EQ(readFile(path("doc.xml")), "old content");
        stream.close();
        EXPECT_FALSE(stream.hasFailed());
    }
    EXPECT_EQ(readFile(path("doc.xml")), "new");
    struct stat info {};
    ::stat(path("doc.xml").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u); // the document keeps its permissions
    EXPECT_EQ(names(), std::vector<std::string>{"doc.xml"});
}

TEST_F(FileOutputStreamTest, AFailedWriteLeavesTheOldFileByteIdentical)
{
    const std::string old = ioTest::noise(10000, 3);
    write("prefs.xml", old);
    {
        FileSizeLimit limit(4096);
        cFileOutputStream stream(file("prefs.xml"), cOpenMode::TRUNCATE);
        const std::string big = ioTest::noise(200000, 4);
        // Written in pieces: the failure comes somewhere in the middle of the save.
        int written = 0;
        for (std::size_t at = 0; at < big.size(); at += 1000)
            written += put(stream, big.substr(at, 1000));
        stream.close();
        EXPECT_TRUE(stream.hasFailed());
        EXPECT_LT(written, 200000);
    }
    EXPECT_EQ(readFile(path("prefs.xml")), old);
    EXPECT_EQ(names(), std::vector<std::string>{"prefs.xml"});
}

TEST_F(FileOutputStreamTest, AnInterruptedSaveLeavesTheOldFile)
{
    write("doc.xml", "old");
    // A process that dies in the middle of its save.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto* stream = new cFileOutputStream(file("doc.xml"), cOpenMode::TRUNCATE);
        put(*stream, std::string(100000, 'x'));
        stream->flush();
        ::_exit(0); // no close, no destructor
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(readFile(path("doc.xml")), "old");

    // An abandoned save changes nothing either.
    cFileOutputStream stream(file("doc.xml"), cOpenMode::TRUNCATE);
    put(stream, "half");
    stream.abandon();
    EXPECT_EQ(readFile(path("doc.xml")), "old");
}

// A process that ends without its tidying up (a second quit signal, threads left at its end)
// removes the replacement it was writing: the old file stays whole, nothing beside it; a
// replacement closed before then is the file, and stays.
TEST_F(FileOutputStreamTest, AnEndWithoutTidyingUpRemovesAReplacementUnderWayAndKeepsOneDone)
{
    write("doc.xml", "old");
    write("done.xml", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        cFileOutputStream done(file("done.xml"), cOpenMode::TRUNCATE);
        put(done, "new");
        done.close();
        auto* stream = new cFileOutputStream(file("doc.xml"), cOpenMode::TRUNCATE);
        put(*stream, std::string(100000, 'x'));
        stream->flush();
        zebPlatform::removeForcedEndFiles();
        ::_exit(done.hasFailed() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(path("doc.xml")), "old");
    EXPECT_EQ(readFile(path("done.xml")), "new");
    EXPECT_EQ(names(), (std::vector<std::string>{"doc.xml", "done.xml"}));
}

TEST_F(FileOutputStreamTest, NewFilesAppendAndLinks)
{
    {
        cFileOutputStream stream(file("new/deep/log.txt"), cOpenMode::APPEND);
        EXPECT_EQ(put(stream, "one\n"), 4);
    }
    {
        cFileOutputStream stream(file("new/deep/log.txt"), cOpenMode::APPEND);
        EXPECT_EQ(put(stream, "two\n"), 4);
    }
    EXPECT_EQ(readFile(path("new/deep/log.txt")), "one\ntwo\n");

    // A link is written through, and stays a link.
    write("real.txt", "real");
    fs::create_symlink(folder / "real.txt", folder / "link.txt");
    {
        cFileOutputStream stream(file("link.txt"), cOpenMode::TRUNCATE);
        put(stream, "through");
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(readFile(path("real.txt")), "through");

    // Large writes bypass the buffer and arrive whole and in order.
    const std::string big = ioTest::noise(300000, 9);
    {
        cFileOutputStream stream(file("big.bin"), cOpenMode::TRUNCATE);
        put(stream, big.substr(0, 10));
        put(stream, big.substr(10, 200000));
        put(stream, big.substr(200010));
    }
    EXPECT_EQ(readFile(path("big.bin")), big);
}

TEST_F(FileOutputStreamTest, UnopenableFilesWriteNothing)
{
    fs::create_directories(folder / "dir");
    for (const std::string& name : {std::string("dir"), std::string("dir/")}) {
        cFileOutputStream stream(file(name), cOpenMode::TRUNCATE);
        EXPECT_EQ(put(stream, "x"), 0);
        EXPECT_TRUE(stream.hasFailed());
    }
    write("blocker", "file");
    cFileOutputStream stream(file("blocker/x.txt"), cOpenMode::TRUNCATE);
    EXPECT_EQ(put(stream, "x"), 0);
    EXPECT_TRUE(stream.hasFailed());
}
