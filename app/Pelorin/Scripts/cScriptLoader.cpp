/*
 * Moves a lesson script between an HTML page and a cScript object. Reading narrows the page step
 * by step: the script element, unpacked if it is compressed, then the XML document inside it, then
 * the object built by the deserializer; a step that fails gives an empty string, which ends as
 * null. Writing splits the page at the end of its head, sends the first part and a new script
 * element to the stream and leaves the rest in the page. Throughout, substring takes the index of
 * the last character, not the one after it.
 */
#include "Pelorin/Scripts/cScriptLoader.h"

#include <vector>

#include "Core/Collections/cBuffer.h"
#include "Core/Text/cStringTokenizer.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cPath.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cEncodedOutputStream.h"
#include "IO/Streams/cFileOutputStream.h"
#include "IO/Streams/cTextOutput.h"
#include "IO/Zip/cZipFile.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Utilities/Text/cMLParser.h"
#include "XML/DOM/cBase64.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace Pelorin {

namespace {

using zebCore::cString;

// A missing feature object counts as off. A compressed element is then returned packed, and
// findXMLScript looks for the document's own tags in it.
bool compressedScriptsEnabled()
{
    cFeatures* features = cFeatures::getInstance();
    zebCore::cBoolean* feature = features != nullptr ? features->getFeature(cFeatureType::COMPRESSED_LESSON_SCRIPTS) : nullptr;
    return feature != nullptr && feature->get();
}

// The entry's bytes, read to its end within the cap; false for a failed read or one beyond the
// cap, whatever size the archive declares.
bool readCapped(zebIO::cInputStream* input, std::vector<unsigned char>& bytes)
{
    unsigned char chunk[16384];
    for (;;) {
        const int count = input->read(chunk, static_cast<int>(sizeof chunk));
        // A negative count means either the end of the data or a failure; only hasFailed tells
        // them apart.
        if (count < 0)
            return !input->hasFailed();
        // Tested before the chunk is added, so the vector never grows past the cap: 16777216 bytes
        // pass, one more is refused. The sum is made in long long.
        if (static_cast<long long>(bytes.size()) + count > cScriptLoader::MAXIMUM_COMPRESSED_SCRIPT_SIZE)
            return false;
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
}

// The ASCII text as units of the encoding.
std::vector<unsigned char> encodedAscii(const char* text, const zebIO::cTextEncodingType* encoding)
{
    std::vector<unsigned char> bytes;
    // No encoding counts as one byte per unit.
    const bool wide = encoding != nullptr && encoding->getUnitSize() == 2;
    const bool big = wide && encoding->isBigEndian();
    for (const char* c = text; *c != 0; ++c) {
        // The zero byte goes before the character in big-endian text and after it in little-endian
        // text: "]" becomes 00 5D or 5D 00.
        if (wide && big)
            bytes.push_back(0);
        bytes.push_back(static_cast<unsigned char>(*c));
        if (wide && !big)
            bytes.push_back(0);
    }
    return bytes;
}

// Every "]]>" of the document as "]]&gt;": the same document, and no end of the section around it.
std::vector<unsigned char> withoutSectionEnds(const unsigned char* data, int count,
                                              const zebIO::cTextEncodingType* encoding)
{
    const std::vector<unsigned char> end = encodedAscii("]]>", encoding);
    const std::vector<unsigned char> escaped = encodedAscii("]]&gt;", encoding);
    // The scan moves by whole units, so in two-byte text a match can only begin on a character
    // boundary and never on the second half of one.
    const std::size_t unit = encoding != nullptr && encoding->getUnitSize() == 2 ? 2 : 1;
    std::vector<unsigned char> out;
    out.reserve(static_cast<std::size_t>(count));
    std::size_t i = 0;
    const auto size = static_cast<std::size_t>(count);
    while (i < size) {
        // For the one-byte text "]]]>" the first "]" does not match and is copied; the match at
        // index 1 then gives "]]]&gt;".
        if (i + end.size() <= size && std::equal(end.begin(), end.end(), data + i)) {
            out.insert(out.end(), escaped.begin(), escaped.end());
            i += end.size();
        } else {
            // The bound keeps a last, incomplete unit from being read past the end of the data.
            out.insert(out.end(), data + i, data + std::min(size, i + unit));
            i += unit;
        }
    }
    return out;
}

} // namespace

cScript* cScriptLoader::loadScript(const zebCore::cString& page)
{
    const cString text = findXMLScript(page);
    if (text.isEmpty())
        return nullptr;
    // Start-up registers the script reader; a loader used without start-up (tools, tests) has
    // it registered here, once (a second registration of the class is not kept).
    static const bool registered =
        zebXML::cXMLDeserializer::registerHandler(new cScriptXMLDeserializerHandler());
    (void)registered;
    // Must come after the registration above, since the reader finds the handler for the document
    // among the registered ones.
    zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(text));
    if (!reader->deserialize())
        return nullptr;
    zebCore::cList<zebIO::cNamedObject*>* results = reader->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    // Only the first result counts, and an object of another type gives null.
    return dynamic_cast<cScript*>(results->get(0)->getObject());
}

zebCore::cString cScriptLoader::findXMLScript(const zebCore::cString& page)
{
    int start = -1;
    int end = -1;
    const cString element = findHTMLScript(page, start, end);
    if (element.isEmpty())
        return cString();
    // The cut begins at the XML declaration, or at the root element without one, which drops the
    // comment and CDATA openings that writeHTMLScript puts in front.
    int first = element.indexOfIgnoreCase(zebCore::cStringBase("<?xml"));
    if (first < 0)
        first = element.indexOfIgnoreCase(zebCore::cStringBase("<PelorinScript"));
    if (first < 0)
        return cString();
    const zebCore::cStringBase closing("</PelorinScript>");
    const int last = element.indexOfIgnoreCase(closing);
    if (last < 0)
        return cString();
    // The end index is that of the closing ">". The closing tag has 16 characters, so one found at
    // 100 ends the cut at 115.
    return cString(element.substring(first, last + closing.length() - 1));
}

zebCore::cString cScriptLoader::findHTMLScript(const zebCore::cString& page, int& start, int& end)
{
    // Tags are searched in the lowered copy and texts are cut from the page itself, so an index in
    // one has to mean the same character in the other.
    const cString lower(page.toLowerCase());
    const cString opening("script");
    const cString closing("/script");
    int from = 0;
    for (;;) {
        int tagStart = from;
        int tagEnd = -1;
        // findTag takes tagStart as the place to search from and overwrites it with the place
        // found, so it is set anew on each round.
        zebUtilities::cMLParser::findTag(lower, opening, tagStart, tagEnd);
        if (tagStart < 0 || tagEnd < 0)
            break;
        int closeStart = tagEnd + 1;
        int closeEnd = -1;
        zebUtilities::cMLParser::findTag(lower, closing, closeStart, closeEnd);
        const bool closed = closeStart >= 0 && closeEnd >= 0;
        // The start tag is cut from the original page, with its ">" included. An element that does
        // not qualify is skipped as a whole.
        if (closed && isScriptTag(cString(page.substring(tagStart, tagEnd)))) {
            start = tagStart;
            end = closeEnd;
            const cString element(page.substring(tagStart, closeEnd));
            // start and end already hold the element's place in the page here, also when unpacking
            // fails and the result is empty. An empty result alone therefore does not mean that
            // the page has no script element.
            if (compressedScriptsEnabled() && isCompressedScript(element))
                return decompressScript(element);
            return element;
        }
        // A script element left open ends the search.
        if (!closed)
            break;
        // Going on behind the closing tag keeps the contents of a rejected script out of the
        // search.
        from = closeEnd + 1;
    }
    start = -1;
    end = -1;
    return cString();
}

bool cScriptLoader::isScriptTag(const zebCore::cString& tag)
{
    // The separators are dropped, so language="PLNScript" arrives as the name followed by its
    // value. "/" is not a separator, which keeps "text/PLNScript" in one piece.
    zebCore::cStringTokenizer tokens(tag, cString(" =\"<>"), false);
    cString language;
    cString type;
    while (tokens.hasMoreTokens()) {
        const cString token = tokens.nextToken();
        if (token == "language" && tokens.hasMoreTokens())
            language = tokens.nextToken();
        else if (token == "type" && tokens.hasMoreTokens())
            type = tokens.nextToken();
    }
    // An attribute that was not found stays empty and fails here, so both must be present.
    return language.equalsIgnoreCase(zebCore::cStringBase("PLNScript")) &&
           type.equalsIgnoreCase(zebCore::cStringBase("text/PLNScript"));
}

bool cScriptLoader::isCompressedScript(const zebCore::cString& element)
{
    // Only a text test; decompressScript looks for the actual tag and returns an empty string if
    // there is none.
    return element.contains(zebCore::cStringBase("CompressedPelorinScript"));
}

zebCore::cString cScriptLoader::decompressScript(const zebCore::cString& element)
{
    int openStart = 0;
    int openEnd = -1;
    zebUtilities::cMLParser::findTag(element, cString("CompressedPelorinScript"), openStart, openEnd);
    if (openStart < 0 || openEnd < 0)
        return cString();
    int closeStart = openEnd + 1;
    int closeEnd = -1;
    zebUtilities::cMLParser::findTag(element, cString("/CompressedPelorinScript"), closeStart, closeEnd);
    // With the start tag ending at 40 and the closing tag starting at 90, characters 41 to 89 are
    // taken. Without a closing tag the text stays empty and the step below ends the work.
    const cString text = closeStart >= 0 ? cString(element.substring(openEnd + 1, closeStart - 1)) : cString();
    zebTypes::tPointer<zebXML::cBase64> base64(new zebXML::cBase64());
    if (!base64->decode(text) || base64->getDataLength() <= 0)
        return cString();

    // A file of this user's private temporary folder, made atomically, removed on every path.
    zebTypes::tPointer<zebIO::cFile> file(zebIO::cFile::createTemporaryFile(zebCore::cStringBase("zip")));
    if (!file)
        return cString();
    // Locals are destroyed in reverse order, so the archive and the input stream below are
    // released before the file is removed, and the file pointer outlives the remover.
    struct sRemover
    {
        zebIO::cFile* file;
        ~sRemover() { file->remove(); }
    } remover{file.get()};
    {
        // The block ends the output stream before the archive is opened on the same file.
        zebTypes::tPointer<zebIO::cFileOutputStream> output(
            new zebIO::cFileOutputStream(*file, zebIO::cOpenMode::TRUNCATE.get()));
        const int written = output->write(base64->getData(), base64->getDataLength());
        output->close();
        // Tested after close, so a failure that shows only on closing is caught as well as a short
        // write.
        if (written != base64->getDataLength() || output->hasFailed())
            return cString();
    }
    zebTypes::tPointer<zebIO::cZipFile> archive(new zebIO::cZipFile(*file));
    zebIO::cZipEntry* entry = archive->isZipArchive() ? archive->findEntry(zebCore::cStringBase("Lesson.xml"), zebIO::cPath())
                                                      : nullptr;
    // An entry declared too large is refused before anything is unpacked; readCapped then counts
    // the real bytes.
    if (entry == nullptr || entry->getSize() > static_cast<std::uint64_t>(MAXIMUM_COMPRESSED_SCRIPT_SIZE))
        return cString();
    zebTypes::tPointer<zebIO::cInputStream> input(archive->getInputStream(entry));
    if (!input)
        return cString();
    std::vector<unsigned char> bytes;
    const bool complete = readCapped(input.get(), bytes);
    input->close();
    if (!complete || bytes.empty())
        return cString();
    // The cap keeps the size well within int.
    return cString(reinterpret_cast<const char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
}

void cScriptLoader::writeHTMLScript(zebCore::cString& page, cScript* script, zebIO::cOutputStream* stream,
                                    const zebCore::cVersion* version, const zebIO::cTextEncodingType* encoding,
                                    const zebCore::cString& newLine)
{
    if (stream == nullptr)
        return;
    cString lower(page.toLowerCase());
    int headStart = 0;
    int headEnd = -1;
    zebUtilities::cMLParser::findTag(lower, cString("/head"), headStart, headEnd);
    // A page without a closing head tag gets an empty head right after its html start tag, and a
    // page without that tag is wrapped in one first.
    if (headStart < 0) {
        int htmlStart = 0;
        int htmlEnd = -1;
        zebUtilities::cMLParser::findTag(lower, cString("html"), htmlStart, htmlEnd);
        if (htmlStart < 0) {
            cString wrapped("<html>");
            wrapped.append(newLine);
            wrapped.append(page);
            if (!page.isEmpty())
                wrapped.append(newLine);
            wrapped.append("</html>");
            page = wrapped;
            // Every change to the page shifts positions, so the lowered copy is made again before
            // the next search.
            lower = cString(page.toLowerCase());
            htmlStart = 0;
            zebUtilities::cMLParser::findTag(lower, cString("html"), htmlStart, htmlEnd);
        }
        cString head(newLine);
        head.append("<head>");
        head.append(newLine);
        head.append("</head>");
        // For "<html><body>" htmlEnd is 5: characters 0 to 5 stay in front, the head follows, and
        // the rest goes on from 6.
        page = cString(page.substring(0, htmlEnd)) + head + cString(page.substring(htmlEnd + 1));
        lower = cString(page.toLowerCase());
        headStart = 0;
        zebUtilities::cMLParser::findTag(lower, cString("/head"), headStart, headEnd);
    }
    // Nothing has been written to the stream yet, so without a script the page remains whole,
    // including the elements added above.
    if (script == nullptr || headStart < 0)
        return;
    // Page text and wrapper go through this encoder, while the serialized script goes straight to
    // the stream in the same encoding. The order of the bytes relies on each write here reaching
    // the stream before the next direct one.
    zebTypes::tPointer<zebIO::cTextOutput> text(
        new zebIO::cTextOutput(new zebIO::cEncodedOutputStreamPassthrough(stream)));
    text->setEncoding(encoding);
    // With the head's end at 0 there is nothing in front to write.
    if (headStart > 0)
        text->write(page.substring(0, headStart - 1));
    cString opening("<script language=\"PLNScript\" type=\"text/PLNScript\">");
    opening.append(newLine);
    opening.append("<!--");
    opening.append(newLine);
    opening.append("<![CDATA[");
    opening.append(newLine);
    text->write(opening);

    // The handler is looked up by class name at run time, so these strings must match the names
    // the classes are registered under.
    const char* handler = nullptr;
    if (version != nullptr && version->equals(zebCore::cVersion(zebCore::cStringBase("4.1"))))
        handler = "Pelorin::cScriptXMLSerializerHandlerV4_1";
    else if (version != nullptr && version->equals(zebCore::cVersion(zebCore::cStringBase("5"))))
        handler = "Pelorin::cScriptXMLSerializerHandlerV5";
    if (handler != nullptr) {
        // Written into a buffer first, so that the section's end never occurs inside.
        zebTypes::tPointer<zebIO::cBufferOutputStream> buffer(new zebIO::cBufferOutputStream());
        zebTypes::tPointer<zebXML::cXMLSerializer> serializer(new zebXML::cXMLSerializer(buffer.get()));
        serializer->setEncoding(encoding);
        // If serializing fails, nothing of the partial output reaches the stream, and the wrapper
        // is still closed below.
        if (serializer->serialize(script, zebCore::cClass::getClassForName(handler), zebCore::cStringBase())) {
            zebCore::cBuffer<unsigned char>* bytes = buffer->getBuffer();
            // The position is the count of bytes written.
            const std::vector<unsigned char> safe =
                withoutSectionEnds(bytes->getData(), buffer->getPosition(), encoding);
            if (!safe.empty())
                stream->write(safe.data(), static_cast<int>(safe.size()));
        }
    }
    cString closing("]]>");
    closing.append(newLine);
    closing.append("//-->");
    closing.append(newLine);
    closing.append("</script>");
    closing.append(newLine);
    text->write(closing);
    // What went to the stream is cut off, so a caller that writes the page after it repeats
    // nothing.
    page = cString(page.substring(headStart));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptLoader, ZEB_NO_FACTORY, zebCore::cObject)
