#pragma once

#include <xercesc/dom/DOMLSSerializer.hpp>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "IO/Streams/cOutputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "XML/DOM/cDOMDocument.h"

namespace zebXML {

// Writes a document as XML text in a chosen encoding, optionally after the encoding's
// byte-order mark, to a stream, a byte buffer or a string. Settings are applied at every
// write, so one writer can write several times.
class cDOMWriter : public cXercesObject
{
public:
    ZEB_DECLARE_CLASS(cDOMWriter)

    explicit cDOMWriter(cDOMDocument* document);
    ~cDOMWriter() override;

    // True by default: the output is indented.
    zebCore::cBoolean* getPrettyPrint() const { return mPrettyPrint.get(); }
    bool setPrettyPrint(zebCore::cBoolean* prettyPrint);
    // Empty by default: the serializer's own line end.
    zebCore::cString* getNewLine() const { return mNewLine.get(); }
    bool setNewLine(zebCore::cString* newLine);

    // The document's bytes in the encoding (null: UTF-8), after its byte-order mark when asked
    // and the encoding has one; null without a document. Both UTF-16 encodings write the
    // machine's byte order.
    zebCore::cBuffer<unsigned char>* serialize(const zebIO::cTextEncodingType* encoding, const bool& withMark);
    // One write of all the bytes; the stream is neither flushed nor closed.
    void writeTo(zebIO::cOutputStream* stream, const zebIO::cTextEncodingType* encoding, const bool& withMark);
    // The bytes read back as text: UTF-16 units, ISO-8859-1 bytes or UTF-8 as the encoding says;
    // out is unchanged when there is nothing to write.
    void writeToString(zebCore::cString& out, const zebIO::cTextEncodingType* encoding, const bool& withMark);

private:
    cDOMWriter(const cDOMWriter&) = delete;
    cDOMWriter& operator=(const cDOMWriter&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mPrettyPrint;
    zebTypes::tPointer<zebCore::cString> mNewLine;
    zebTypes::tPointer<cDOMDocument> mDocument;
    xercesc::DOMLSSerializer* mSerializer = nullptr;
};

} // namespace zebXML
