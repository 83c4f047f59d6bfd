#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/tPointer.h"
#include "IO/Streams/cInputStream.h"

namespace zebIO {

// An input stream over the bytes of a buffer (retained), from its first byte to its last.
class cBufferInputStream : public cInputStream
{
public:
    ZEB_DECLARE_CLASS(cBufferInputStream)

    // A null buffer gives a stream with nothing to read.
    explicit cBufferInputStream(zebCore::cBuffer<unsigned char>* buffer);

    long long available() override;
    int read(unsigned char* buffer, const int& length) override;
    long long skip(const long long& count) override;
    void close() override;

    zebCore::cBuffer<unsigned char>* getBuffer() const { return mBuffer.get(); }

private:
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mBuffer;
    int mPosition = 0;
};

} // namespace zebIO
