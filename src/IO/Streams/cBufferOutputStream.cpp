/*
 * Writes bytes into a buffer that grows ahead of need. The buffer may therefore be larger than the
 * written data, whose end is mEnd, until getBuffer cuts it. A growth that fails or would pass the
 * int range sets mFailed, and later writes are refused.
 */
#include "IO/Streams/cBufferOutputStream.h"

#include <climits>
#include <cstring>

namespace zebIO {

cBufferOutputStream::cBufferOutputStream()
    : cBufferOutputStream(new zebCore::cBuffer<unsigned char>(0), 0)
{
}

cBufferOutputStream::cBufferOutputStream(zebCore::cBuffer<unsigned char>* buffer, const int& start)
    : mBuffer(buffer != nullptr ? buffer : new zebCore::cBuffer<unsigned char>(0))
    , mPosition(start > 0 ? start : 0)
    , mEnd(mPosition)
{
}

int cBufferOutputStream::write(const unsigned char* bytes, const int& count)
{
    if (bytes == nullptr || count <= 0 || mFailed)
        return 0;
    // Tested by subtraction, as mPosition + count could itself overflow.
    if (count > INT_MAX - mPosition) {
        mFailed = true;
        return 0;
    }
    const int end = mPosition + count;
    if (end > mBuffer->getSize()) {
        // Grown by half again at least, so that many small writes stay linear.
        const long long grown = static_cast<long long>(mBuffer->getSize()) * 3 / 2;
        // From a size of 100, an end of 120 grows the buffer to 150, and an end of 400 to exactly
        // 400.
        const int size = grown > end ? static_cast<int>(grown < INT_MAX ? grown : INT_MAX) : end;
        // When the roomier size is refused, the bare minimum is tried before the stream fails.
        if (!mBuffer->setSize(size) && !mBuffer->setSize(end)) {
            mFailed = true;
            return 0;
        }
    }
    std::memcpy(mBuffer->getData() + mPosition, bytes, static_cast<std::size_t>(count));
    mPosition = end;
    if (mEnd < end)
        mEnd = end;
    return count;
}

zebCore::cBuffer<unsigned char>* cBufferOutputStream::getBuffer()
{
    // Writing may go on afterwards and grows the buffer again.
    if (mBuffer->getSize() != mEnd)
        mBuffer->setSize(mEnd);
    return mBuffer.get();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cBufferOutputStream, ZEB_FACTORY(zebIO::cBufferOutputStream), zebIO::cOutputStream)
