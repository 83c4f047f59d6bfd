#pragma once

// Streams as the readers meet them outside: handing out a few bytes a read, reporting more (or
// less) available than they deliver, failing midway. Fuzz targets build them from input bytes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "IO/Streams/cInputStream.h"

namespace fuzzStreams {

// A stream over bytes that hands out at most `piece` bytes a read, reports `claimed` as
// available when it is not negative, and fails at `failAt` when it is not negative: the read
// that would reach that offset answers -1 and the stream has failed.
class cShapedStream : public zebIO::cInputStream
{
public:
    cShapedStream(const std::uint8_t* data, std::size_t size, int piece, long long claimed, long long failAt)
        : mBytes(data, data + size)
        , mPiece(std::max(piece, 1))
        , mClaimed(claimed)
        , mFailAt(failAt >= 0 ? std::min<std::size_t>(static_cast<std::size_t>(failAt), size) : size + 1)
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
        if (buffer == nullptr || length < 0 || mFailed || mPosition >= mBytes.size())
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
    bool hasFailed() const override { return mFailed; }

private:
    std::vector<std::uint8_t> mBytes;
    int mPiece;
    long long mClaimed;
    std::size_t mFailAt;
    std::size_t mPosition = 0;
    bool mFailed = false;
};

// A stream shaped by one byte: bits 0-2 the most handed out a read (everything, 1, 2, 3, 7,
// 64, 4096, 65536), bits 3-4 what it reports available (the truth, 1000 more, 2^40, half), bits
// 5-7 where it fails (never, else at that many eighths of its bytes, 7 failing at its very end).
inline cShapedStream* shaped(std::uint8_t shape, const std::uint8_t* data, std::size_t size)
{
    static const int PIECES[] = {1 << 30, 1, 2, 3, 7, 64, 4096, 65536};
    const long long length = static_cast<long long>(size);
    const long long claims[] = {-1, length + 1000, 1LL << 40, length / 2};
    const int fail = shape >> 5;
    const long long failAt = fail == 0 ? -1 : fail == 7 ? length : length * fail / 8;
    return new cShapedStream(data, size, PIECES[shape & 7], claims[(shape >> 3) & 3], failAt);
}

} // namespace fuzzStreams
