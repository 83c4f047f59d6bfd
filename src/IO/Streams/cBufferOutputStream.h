#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/tPointer.h"
#include "IO/Streams/cOutputStream.h"

namespace zebIO {

// An output stream into a byte buffer (retained): writes start at the start position and each
// write moves the position on, growing the buffer when a write goes past its end.
// `getBuffer` answers the buffer cut to the end of what was written (a buffer that was larger
// than that loses its tail).
class cBufferOutputStream : public cOutputStream
{
public:
    ZEB_DECLARE_CLASS(cBufferOutputStream)

    // A new owning buffer when none is given.
    cBufferOutputStream();
    explicit cBufferOutputStream(zebCore::cBuffer<unsigned char>* buffer, const int& start = 0);

    int write(const unsigned char* bytes, const int& count) override;
    bool hasFailed() const override { return mFailed; }

    // The buffer with everything written so far.
    zebCore::cBuffer<unsigned char>* getBuffer();
    int getPosition() const { return mPosition; }

private:
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mBuffer;
    int mPosition = 0;
    int mEnd = 0; // the end of the written bytes
    bool mFailed = false;
};

} // namespace zebIO
