#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringBase.h"
#include "IO/Streams/cEncodedOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"

namespace zebIO {

// Writes texts to an encoded output stream (retained), at once, in the chosen encoding:
// UTF-8 bytes for UTF-8; one byte per character for ISO-8859-1 (a character it cannot hold
// becomes "?"); two bytes per UTF-16 unit in the byte order of the UTF-16 constant's mark
// (little-endian when no encoding is set). No byte-order mark unless asked for.
class cTextOutput : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cTextOutput)

    explicit cTextOutput(cEncodedOutputStream* output);

    void setEncoding(const cTextEncodingType* encoding) { mEncoding = encoding; }
    const cTextEncodingType* getEncoding() const { return mEncoding; }
    cEncodedOutputStream* getOutputStream() const { return mOutput.get(); }

    // False when the stream did not take every byte.
    bool write(const zebCore::cStringBase& text);
    // The text followed by the line separator "\n".
    bool writeLine(const zebCore::cStringBase& text);
    // The encoding's mark, if it has one.
    bool writeByteOrderMark();
    void flush();
    void close();

private:
    bool put(const unsigned char* bytes, std::size_t count);

    zebTypes::tPointer<cEncodedOutputStream> mOutput;
    const cTextEncodingType* mEncoding = nullptr;
};

} // namespace zebIO
