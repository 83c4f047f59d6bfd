#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Streams/cOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"

namespace zebUtilities {

// A document read from a stream, written to a stream, with a text encoding.
class cDocument : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDocument)

    virtual void read(zebIO::cInputStream* stream) = 0;
    virtual void write(zebIO::cOutputStream* stream) = 0;
    virtual const zebIO::cTextEncodingType* getEncoding() const = 0;
};

// A whole stream read into memory, with its text encoding found from a byte-order mark, the
// encoding named by a leading XML declaration, else ISO-8859-1. The text decodes as that
// encoding: ISO-8859-1 byte by byte, except that bytes without mark or declaration that are
// valid UTF-8 read as UTF-8.
class cBufferedDocument : public cDocument
{
public:
    ZEB_DECLARE_CLASS(cBufferedDocument)

    cBufferedDocument();
    // A given encoding is never replaced by detection.
    cBufferedDocument(zebIO::cInputStream* stream, const zebIO::cTextEncodingType* encoding);
    ~cBufferedDocument() override;

    // Reads all the stream's bytes (closing it); nothing changes for a null, empty or failed
    // stream.
    void read(zebIO::cInputStream* stream) override;
    // One write of all the bytes; the stream is neither flushed nor closed.
    void write(zebIO::cOutputStream* stream) override;
    const zebIO::cTextEncodingType* getEncoding() const override { return mEncoding.get(); }
    zebCore::cBuffer<unsigned char>* getBuffer() const { return mBuffer.get(); }
    // A new string with the content (a detected byte-order mark left out).
    zebCore::cString* getText() const;
    void detectEncoding();

private:
    cBufferedDocument(const cBufferedDocument&) = delete;
    cBufferedDocument& operator=(const cBufferedDocument&) = delete;

    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mBuffer;
    zebTypes::tPointer<const zebIO::cTextEncodingType> mEncoding;
    bool mByteOrderMarkFound = false;
    // The encoding came from nothing in the bytes: ISO-8859-1 by default.
    bool mFallback = false;
};

// The text of a universally unique identifier, compared by its text.
class cUUID : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cUUID)

    explicit cUUID(const zebCore::cString& text);
    ~cUUID() override;

    // A new identifier from the platform (its text "" when the platform gives none).
    static cUUID* createUUID();

    zebCore::cStringBase toString() const override;
    int hashCode() const override;
    using zebCore::cObject::equals;
    bool equals(const zebCore::cObject* other) const override;

private:
    zebTypes::tPointer<zebCore::cString> mText;
};

} // namespace zebUtilities
