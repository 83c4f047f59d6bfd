#include "IO/Streams/cStringInputStream.h"

#include <algorithm>
#include <cstring>

namespace zebIO {

cStringInputStream::cStringInputStream(const zebCore::cStringBase& text)
    : mBytes(text.toStdString())
{
}

long long cStringInputStream::available()
{
    return static_cast<long long>(mBytes.size() - mPosition);
}

int cStringInputStream::read(unsigned char* buffer, const int& length)
{
    if (buffer == nullptr || length < 0 || mPosition >= mBytes.size())
        return -1;
    const std::size_t count = std::min(mBytes.size() - mPosition, static_cast<std::size_t>(length));
    std::memcpy(buffer, mBytes.data() + mPosition, count);
    mPosition += count;
    return static_cast<int>(count);
}

long long cStringInputStream::skip(const long long& count)
{
    const long long step = std::max(0LL, std::min(count, available()));
    mPosition += static_cast<std::size_t>(step);
    return step;
}

void cStringInputStream::close()
{
    mBytes.clear();
    mPosition = 0;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cStringInputStream, ZEB_NO_FACTORY, zebIO::cInputStream)
