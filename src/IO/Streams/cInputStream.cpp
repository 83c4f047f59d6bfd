#include "IO/Streams/cInputStream.h"

#include <algorithm>

namespace zebIO {

long long cInputStream::skip(const long long& count)
{
    unsigned char scratch[16384];
    long long skipped = 0;
    while (skipped < count) {
        const int piece = static_cast<int>(std::min<long long>(count - skipped, sizeof(scratch)));
        const int n = read(scratch, piece);
        if (n <= 0)
            break;
        skipped += n;
    }
    return skipped;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInputStream, ZEB_NO_FACTORY, zebCore::cObject)
