#pragma once

#include "Core/Objects/tPointer.h"
#include "IO/Streams/cOutputStream.h"

namespace zebIO {

// An output stream that encodes what it is given on its way to a wrapped stream (retained).
// Flush and close are passed on.
class cEncodedOutputStream : public cOutputStream
{
public:
    ZEB_DECLARE_CLASS(cEncodedOutputStream)

    explicit cEncodedOutputStream(cOutputStream* output);

    cOutputStream* getOutputStream() const { return mOutput.get(); }
    void flush() override;
    void close() override;
    bool hasFailed() const override;

protected:
    zebTypes::tPointer<cOutputStream> mOutput;
};

// Passes the bytes on unchanged.
class cEncodedOutputStreamPassthrough : public cEncodedOutputStream
{
public:
    ZEB_DECLARE_CLASS(cEncodedOutputStreamPassthrough)

    explicit cEncodedOutputStreamPassthrough(cOutputStream* output);

    int write(const unsigned char* bytes, const int& count) override;
};

} // namespace zebIO
