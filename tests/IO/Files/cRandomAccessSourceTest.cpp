// Plain files read at any offset: positioned reads, so that a file cut by another process fails
// the reads past its new end rather than faulting the reader, and any number of files open at
// once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "IO/Files/cRandomAccessSource.h"
#include "IO/support/IOTestSupport.h"

using zebIO::cRandomAccessSource;
namespace fs = std::filesystem;

namespace randomAccessSourceTestFile {

namespace {

class RandomAccessSourceTest : public ioTest::FolderFixture
{
};

std::string patterned(std::size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(seed + i * 7);
    return bytes;
}

std::string readString(const cRandomAccessSource& source, std::uint64_t offset, std::size_t n)
{
    std::string bytes(n, '\0');
    return source.readAt(offset, bytes.data(), n) ? bytes : std::string("<failed>");
}

} // namespace

TEST_F(RandomAccessSourceTest, AFileCutWhileOpenFailsTheReadsPastItsNewEnd)
{
    const std::string bytes = patterned(64 * 1024, 'a');
    const fs::path file = write("cut.bin", bytes);
    std::shared_ptr<cRandomAccessSource> source = cRandomAccessSource::openFile(file.string());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->size(), bytes.size());
    EXPECT_EQ(source->mapped(), nullptr) << "read in place, never mapped";
    EXPECT_EQ(readString(*source, 60000, 16), bytes.substr(60000, 16));
    fs::resize_file(file, 1000);
    EXPECT_EQ(readString(*source, 100, 16), bytes.substr(100, 16));
    EXPECT_EQ(readString(*source, 60000, 16), "<failed>");
    EXPECT_EQ(readString(*source, 990, 16), "<failed>") << "a short read fails whole";
    EXPECT_EQ(readString(*source, 0, 0), "");
    EXPECT_EQ(readString(*source, bytes.size() - 1, 2), "<failed>") << "outside the size it was opened with";
    EXPECT_EQ(cRandomAccessSource::openFile((folder / "missing.bin").string()), nullptr);
    EXPECT_EQ(cRandomAccessSource::openFile(folder.string()), nullptr);
}

// More files than are kept open at once all read; one whose descriptor was let go and that was
// replaced since is not read (its bytes are not the ones its reader checked).
TEST_F(RandomAccessSourceTest, ManyFilesReadAtOnceAndAFileReplacedMeanwhileIsNotRead)
{
    const fs::path first = write("first.bin", "first file");
    std::shared_ptr<cRandomAccessSource> replaced = cRandomAccessSource::openFile(first.string());
    ASSERT_TRUE(replaced);
    std::vector<std::shared_ptr<cRandomAccessSource>> sources;
    for (int i = 0; i < 600; ++i) {
        const fs::path file = write("many/" + std::to_string(i) + ".bin", patterned(32, static_cast<char>(i)));
        sources.push_back(cRandomAccessSource::openFile(file.string()));
        ASSERT_TRUE(sources.back()) << i;
    }
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ(readString(*sources[static_cast<std::size_t>(i)], 4, 8), patterned(32, static_cast<char>(i)).substr(4, 8))
                << i;
    const fs::path newer = write("newer.bin", "other file");
    fs::rename(newer, first);
    EXPECT_EQ(readString(*replaced, 0, 5), "<failed>");
}

} // namespace randomAccessSourceTestFile
