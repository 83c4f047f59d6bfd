#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebIO {

// A source of bytes read from front to back.
//
// Readers often take as many bytes as `available` reports in one `read`, so every stream
// reports the full count of bytes still to come, and a read fills the whole length asked
// for unless the data ends first. A stream that checks its data (a zip entry's checksum or
// authentication code) fails the read that reaches the end when the check fails, so bad bytes
// never pass as good ones.
class cInputStream : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInputStream)

    // The number of bytes left to read; 0 or less when nothing is left.
    virtual long long available() = 0;
    // Reads up to length bytes into buffer: the number of bytes read, -1 at the end, on a
    // failure, for a null buffer or a negative length.
    virtual int read(unsigned char* buffer, const int& length) = 0;
    // Skips up to count bytes (moving the position when the stream can); answers the count
    // skipped.
    virtual long long skip(const long long& count);
    // Ends reading: nothing is available afterwards.
    virtual void close() {}
};

} // namespace zebIO
