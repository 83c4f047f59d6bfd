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
//
// A read answers -1 both at the end and on a failure; hasFailed tells them apart. It turns true
// before the failed read answers and stays true. Readers check it whenever a read answers -1
// (or they stop short of what the stream announced) and then give up the whole read: a failed
// stream never passes for the end of the data. Streams over other streams pass a failure on.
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
    // Whether a read failed (an error of the source, data cut short or damaged, a failed check),
    // as opposed to the data having ended.
    virtual bool hasFailed() const { return false; }
};

} // namespace zebIO
