#pragma once

#include <string>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "IO/Locations/cURI.h"
#include "XML/DOM/cXercesObject.h"

namespace zebXML {

class cDOMDocument;

// Turns XML text into a document. Errors, warnings and fatal errors of a parse reach the
// parser's error listeners as cXercesError events; a failed parse answers null.
//
// Outside documents are read safely: no external DTD or external entity is ever loaded (a
// document that names one fails with an error that says so), what a DTD adds to a document
// (entity expansions, default attribute values) is bounded, and so are the nesting depth of
// elements and the attributes of one element. Bytes are decoded as their byte-order mark or
// XML declaration says; a stream is read only as far as the parse gets, so a document that is
// refused early is never held whole in memory. A stream that fails (rather than ends) fails
// the parse, with an error that says so.
class cDOMParser : public cXercesObject, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cDOMParser)

    // The deepest nesting of elements a document may have.
    static constexpr int MAXIMUM_DEPTH = 1000;
    // The most entity expansions a document may make.
    static constexpr int MAXIMUM_ENTITY_EXPANSIONS = 10000;
    // The most replacement text, in characters, that the internal entities of a document may
    // hold together. With the expansion count this bounds what expansion adds to about 10 M
    // characters.
    static constexpr int MAXIMUM_ENTITY_TEXT = 1024;
    // The most characters that default attribute values of a DTD may add to a document.
    static constexpr int MAXIMUM_DEFAULTED_TEXT = 1 << 20;
    // The most attributes one element may have.
    static constexpr int MAXIMUM_ATTRIBUTES = 1024;

    cDOMParser();
    explicit cDOMParser(const zebCore::cString& text);
    cDOMParser(const char* bytes, const int& count);
    explicit cDOMParser(zebIO::cInputStream* stream);
    explicit cDOMParser(const zebIO::cURI* location);
    ~cDOMParser() override;

    void setText(const zebCore::cString& text);
    // Bytes of a document in the encoding its byte-order mark or declaration names (UTF-8
    // when neither does).
    void setText(const char* bytes, const int& count);
    // The stream is read as the parse proceeds (and kept for a later parse); the system id
    // becomes the file's path for a file stream, "FakeId" for any other. A given encoding
    // overrides what the bytes say of themselves.
    void readInput(zebIO::cInputStream* stream, const zebIO::cTextEncodingType* encoding = nullptr);
    // Opens the location through the producer for its scheme (nothing changes when there is
    // none); the stream is closed when the parser goes.
    void readInput(const zebIO::cURI* location);

    const zebCore::cString& getSystemId() const { return mSystemId; }
    void setSystemId(const zebCore::cString& systemId) { mSystemId = systemId; }

    // A new document owned by its wrapper, or null.
    cDOMDocument* parse();
    // The same, with the source's text form as system id for this parse only.
    cDOMDocument* parse(const zebCore::cObject* source);

private:
    cDOMDocument* parseWithSystemId(const zebCore::cString& systemId);
    void clearInput();

    zebCore::cString mText;
    zebCore::cString mSystemId;
    // Bytes taken from setText or read so far from the stream.
    std::vector<unsigned char> mBytes;
    bool mHasBytes = false;
    zebTypes::tPointer<zebIO::cInputStream> mStream;
    bool mClosesStream = false;
    std::string mForcedEncoding;
};

} // namespace zebXML
