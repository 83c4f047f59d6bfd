/*
 * Reads a held buffer from front to back, with mPosition as the index of the next byte. Both read
 * and skip take the bytes left from available, which looks at the buffer's current size on each
 * call.
 */
#include "IO/Streams/cBufferInputStream.h"

#include <algorithm>
#include <cstring>

namespace zebIO {

cBufferInputStream::cBufferInputStream(zebCore::cBuffer<unsigned char>* buffer)
    : mBuffer(buffer)
{
}

long long cBufferInputStream::available()
{
    if (!mBuffer)
        return 0;
    // The buffer may have shrunk since the last read.
    return std::max(0, mBuffer->getSize() - mPosition);
}

int cBufferInputStream::read(unsigned char* buffer, const int& length)
{
    if (buffer == nullptr || length < 0)
        return -1;
    const long long left = available();
    // The end gives -1 even for a length of 0; with bytes left, a length of 0 gives 0.
    if (left <= 0 || mBuffer->getData() == nullptr)
        return -1;
    const int count = static_cast<int>(std::min<long long>(left, length));
    if (count > 0)
        std::memcpy(buffer, mBuffer->getData() + mPosition, static_cast<std::size_t>(count));
    mPosition += count;
    return count;
}

long long cBufferInputStream::skip(const long long& count)
{
    // The step is never negative, so the stream cannot move back. With 10 bytes left, a count of
    // 25 moves 10.
    const long long step = std::max(0LL, std::min(count, available()));
    mPosition += static_cast<int>(step);
    return step;
}

void cBufferInputStream::close()
{
    mBuffer = nullptr;
    mPosition = 0;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cBufferInputStream, ZEB_NO_FACTORY, zebIO::cInputStream)
