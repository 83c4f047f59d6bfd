/*
 * Reads a file through a 64 KiB buffer that serves the smaller reads. Bytes between mBufferStart
 * and mBufferEnd have left the file but have not been handed out, so the file handle stands ahead
 * of mPosition by that many. For this reason read empties the buffer before it turns to the file,
 * and skip either stays inside the buffer or seeks and drops it.
 */
#include "IO/Streams/cFileInputStream.h"

#include <algorithm>
#include <cstring>

namespace zebIO {

namespace {
// Reads of at least this size go straight into the caller's memory.
constexpr std::size_t READ_BUFFER_SIZE = 64 * 1024;
} // namespace

cFileInputStream::cFileInputStream(const cFile& file)
    : mFile(file)
{
    open();
}

cFileInputStream::cFileInputStream(const zebCore::cStringBase& fileSystemPath)
    : mFile(cUNCPath(cPath(fileSystemPath)))
{
    open();
}

cFileInputStream::~cFileInputStream() = default;

void cFileInputStream::open()
{
    mHandle = zebPlatform::FileHandle::openForReading(mFile.toFileSystemPath());
    mSize = mHandle.isOpen() ? std::max(0LL, mHandle.getSize()) : 0;
}

long long cFileInputStream::available()
{
    if (!mHandle.isOpen())
        return 0;
    return std::max(0LL, mSize - mPosition);
}

// Reads the file at most once per call, so the count may fall short of length before the end, and
// callers go by the returned count. With 10 bytes buffered and 100 wanted, 10 are copied, then one
// refill serves up to 90 more.
int cFileInputStream::read(unsigned char* buffer, const int& length)
{
    if (buffer == nullptr || length < 0 || !mHandle.isOpen() || mFailed)
        return -1;
    if (length == 0)
        return 0;
    std::size_t wanted = static_cast<std::size_t>(length);
    std::size_t done = 0;
    const std::size_t buffered = mBufferEnd - mBufferStart;
    if (buffered > 0) {
        done = std::min(buffered, wanted);
        std::memcpy(buffer, mBuffer.data() + mBufferStart, done);
        mBufferStart += done;
    }
    if (done < wanted) {
        const std::size_t rest = wanted - done;
        long long n;
        // The buffer is empty by now, since done < wanted means all of it was taken, so reading
        // past it into the caller's memory keeps the byte order.
        if (rest >= READ_BUFFER_SIZE) {
            n = mHandle.read(buffer + done, rest);
            if (n > 0)
                done += static_cast<std::size_t>(n);
        } else {
            if (mBuffer.size() != READ_BUFFER_SIZE)
                mBuffer.resize(READ_BUFFER_SIZE);
            n = mHandle.read(mBuffer.data(), READ_BUFFER_SIZE);
            mBufferStart = 0;
            mBufferEnd = n > 0 ? static_cast<std::size_t>(n) : 0;
            const std::size_t take = std::min(mBufferEnd, rest);
            std::memcpy(buffer + done, mBuffer.data(), take);
            mBufferStart = take;
            done += take;
        }
        // An error of the file, or a file cut below the size it had when opened: what came
        // before is handed out, every later read fails.
        if (n < 0 || (n == 0 && mPosition + static_cast<long long>(done) < mSize))
            mFailed = true;
    }
    // Both the end of the file and a failure arrive here; hasFailed tells them apart.
    if (done == 0)
        return -1;
    mPosition += static_cast<long long>(done);
    return static_cast<int>(done);
}

long long cFileInputStream::skip(const long long& count)
{
    if (!mHandle.isOpen() || count <= 0)
        return 0;
    const long long step = std::min(count, available());
    const std::size_t buffered = mBufferEnd - mBufferStart;
    if (static_cast<std::size_t>(step) <= buffered) {
        mBufferStart += static_cast<std::size_t>(step);
    } else {
        // The target counts from mPosition, not from the handle, which is already past the
        // buffered bytes. When the seek fails, the buffer and position stay as they were.
        if (!mHandle.seek(static_cast<std::uint64_t>(mPosition + step)))
            return 0;
        mBufferStart = mBufferEnd = 0;
    }
    mPosition += step;
    return step;
}

void cFileInputStream::close()
{
    // With the handle closed, available gives 0 and read gives -1, whatever mSize and mPosition
    // still hold.
    mHandle.close();
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    mBufferStart = mBufferEnd = 0;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFileInputStream, ZEB_NO_FACTORY, zebIO::cInputStream)
