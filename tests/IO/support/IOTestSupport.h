#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cInputStream.h"
#include "IO/support/ShapedStream.h"

namespace ioTest {

namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it at the end; the pool is drained
// before and after each test.
class FolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::string pattern = (fs::path(::testing::TempDir()) / "zeb-io-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }

    fs::path write(const std::string& name, const std::string& content) const
    {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Everything the stream has, read in one read of its reported size as most readers do; with
// ok false when that read failed or came short.
inline std::string readAll(zebIO::cInputStream* stream, bool* ok = nullptr)
{
    std::string text;
    if (ok != nullptr)
        *ok = false;
    if (stream == nullptr)
        return text;
    const long long n = stream->available();
    if (n <= 0) {
        if (ok != nullptr)
            *ok = n == 0;
        return text;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(n));
    const int count = stream->read(bytes.data(), static_cast<int>(n));
    if (count > 0)
        text.assign(bytes.begin(), bytes.begin() + count);
    if (ok != nullptr)
        *ok = count == n;
    return text;
}

// A pseudo-random text of the given size (repeatable).
inline std::string noise(std::size_t size, unsigned seed = 1)
{
    std::string text(size, '\0');
    unsigned state = seed;
    for (char& c : text) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return text;
}

} // namespace ioTest
