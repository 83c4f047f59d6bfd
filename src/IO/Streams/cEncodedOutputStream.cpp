/*
 * Base of streams that encode on the way to a wrapped stream, with a variant that hands bytes on
 * as they are. The failure state is the wrapped stream's own.
 */
#include "IO/Streams/cEncodedOutputStream.h"

namespace zebIO {

cEncodedOutputStream::cEncodedOutputStream(cOutputStream* output)
    : mOutput(output)
{
}

// Writes nothing itself: a derived encoder that holds bytes back has to pass them on before this.
void cEncodedOutputStream::flush()
{
    if (mOutput)
        mOutput->flush();
}

void cEncodedOutputStream::close()
{
    if (mOutput)
        mOutput->close();
}

bool cEncodedOutputStream::hasFailed() const
{
    // Having no wrapped stream counts as failed, since written bytes would go nowhere.
    return !mOutput || mOutput->hasFailed();
}

cEncodedOutputStreamPassthrough::cEncodedOutputStreamPassthrough(cOutputStream* output)
    : cEncodedOutputStream(output)
{
}

int cEncodedOutputStreamPassthrough::write(const unsigned char* bytes, const int& count)
{
    return mOutput ? mOutput->write(bytes, count) : 0;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cEncodedOutputStream, ZEB_NO_FACTORY, zebIO::cOutputStream)
ZEB_DEFINE_CLASS(zebIO::cEncodedOutputStreamPassthrough, ZEB_NO_FACTORY, zebIO::cEncodedOutputStream)
