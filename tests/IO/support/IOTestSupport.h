#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "IO/Streams/cInputStream.h"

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

// A stream over bytes that hands out at most `piece` bytes per read, may claim another
// available count than it holds, and may fail at `failAt`: the read that would reach that
// offset answers -1 instead and the stream has failed, as a damaged or cut source does (with
// failAt the size, the read that would hand out the last bytes fails, as that of an entry
// whose check fails at its end does).
class cPieceStream : public zebIO::cInputStream
{
public:
    cPieceStream(std::string bytes, int piece = 1 << 30, long long claimed = -1, long long failAt = -1)
        : mBytes(std::move(bytes))
        , mPiece(piece)
        , mClaimed(claimed)
        , mFailAt(failAt >= 0 ? std::min<std::size_t>(static_cast<std::size_t>(failAt), mBytes.size()) : mBytes.size() + 1)
    {
    }
    long long available() override
    {
        if (mFailed)
            return 0;
        return mClaimed >= 0 ? mClaimed : static_cast<long long>(mBytes.size() - mPosition);
    }
    int read(unsigned char* buffer, const int& length) override
    {
        if (mFailed || mPosition >= mBytes.size())
            return -1;
        const std::size_t n =
            std::min({static_cast<std::size_t>(length), static_cast<std::size_t>(mPiece), mBytes.size() - mPosition});
        if (mPosition + n >= mFailAt) {
            mFailed = true;
            return -1;
        }
        std::memcpy(buffer, mBytes.data() + mPosition, n);
        mPosition += n;
        return static_cast<int>(n);
    }
    long long skip(const long long& count) override
    {
        const std::size_t n = std::min(static_cast<std::size_t>(count), mBytes.size() - mPosition);
        if (mFailed || mPosition + n >= mFailAt) {
            mFailed = true;
            return 0;
        }
        mPosition += n;
        return static_cast<long long>(n);
    }
    bool hasFailed() const override { return mFailed; }
    // The bytes handed out so far.
    std::size_t position() const { return mPosition; }

private:
    std::string mBytes;
    int mPiece;
    long long mClaimed;
    std::size_t mFailAt; // past the end when it never fails
    bool mFailed = false;
    std::size_t mPosition = 0;
};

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
