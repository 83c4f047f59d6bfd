#pragma once

// A stream shaped as streams from outside may be, for the tests, the fuzz targets and the
// benchmarks of the stream readers (no test framework needed).

#include <algorithm>
#include <cstring>
#include <string>

#include "IO/Streams/cInputStream.h"

namespace ioTest {

// A stream over bytes that hands out at most `chunk` bytes per read, may claim another
// available count than it holds, and may fail at `failAt`: the read that would reach that
// offset answers -1 instead and the stream has failed, as a damaged or cut source does (with
// failAt the size, the read that would hand out the last bytes fails, as that of an entry
// whose check fails at its end does; with failAt one past the size, every byte goes out and
// the read that would find the end fails instead). With shortBeforeFailing, that read hands
// out the bytes before failAt and the next one fails, as a file whose reading fails part-way.
class cShapedStream : public zebIO::cInputStream
{
public:
    cShapedStream(std::string bytes, int chunk = 1 << 30, long long claimed = -1, long long failAt = -1,
                 bool shortBeforeFailing = false)
        : mBytes(std::move(bytes))
        , mChunk(std::max(chunk, 1))
        , mClaimed(claimed)
        , mFailAt(failAt >= 0 ? std::min<std::size_t>(static_cast<std::size_t>(failAt), mBytes.size() + 1) : NEVER)
        , mShortBeforeFailing(shortBeforeFailing)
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
        if (buffer == nullptr || length < 0 || mFailed)
            return -1;
        if (mPosition >= mBytes.size()) {
            // A read at the end reaches one past it.
            mFailed = length > 0 && mFailAt == mBytes.size() + 1;
            return -1;
        }
        std::size_t n =
            std::min({static_cast<std::size_t>(length), static_cast<std::size_t>(mChunk), mBytes.size() - mPosition});
        if (mPosition + n >= mFailAt) {
            if (!mShortBeforeFailing || mPosition + 1 >= mFailAt) {
                mFailed = true;
                return -1;
            }
            n = mFailAt - 1 - mPosition;
        }
        std::memcpy(buffer, mBytes.data() + mPosition, n);
        mPosition += n;
        return static_cast<int>(n);
    }
    long long skip(const long long& count) override
    {
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(count, 0LL)), mBytes.size() - mPosition);
        if (mFailed || mPosition + n >= mFailAt) {
            mFailed = true;
            return 0;
        }
        mPosition += n;
        return static_cast<long long>(n);
    }
    bool hasFailed() const override { return mFailed; }

private:
    std::string mBytes;
    int mChunk;
    long long mClaimed;
    static constexpr std::size_t NEVER = static_cast<std::size_t>(-1);
    std::size_t mFailAt; // NEVER when it never fails
    bool mShortBeforeFailing;
    bool mFailed = false;
    std::size_t mPosition = 0;
};

} // namespace ioTest
