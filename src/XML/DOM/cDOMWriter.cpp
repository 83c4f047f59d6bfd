/*
 * Serializes a document through the Xerces load-and-save serializer into memory and hands the
 * bytes on as a buffer, to a stream or as text. The constructor creates the serializer and the
 * destructor releases it. Both writeTo and writeToString go through serialize, so its null answer
 * makes them do nothing. Exceptions of the serializer pass through to the caller.
 */
#include "XML/DOM/cDOMWriter.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "XML/DOM/XMLText.h"

namespace zebXML {

namespace {

xercesc::DOMImplementation* lsImplementation()
{
    // 99 units at most are transcoded, which leaves the last place of the array for the
    // terminator.
    XMLCh feature[100];
    xercesc::XMLString::transcode("LS", feature, 99);
    return xercesc::DOMImplementationRegistry::getDOMImplementation(feature);
}

// Big-endian UTF-16 is written big-endian, so that its mark tells the truth.
std::string serializerName(const zebIO::cTextEncodingType* encoding)
{
    // The byte order is spelled out in the name, because writeToString joins the bytes in the
    // order isBigEndian gives.
    if (encoding->getUnitSize() == 2)
        return encoding->isBigEndian() ? "UTF-16BE" : "UTF-16LE";
    return encoding->toString().toStdString();
}

// The output of one serialization, released however the write ends: the serializer throws on
// what XML cannot hold (a control character in a text, say).
struct cDOMWriterOutputRelease
{
    void operator()(xercesc::DOMLSOutput* output) const { output->release(); }
};

} // namespace

cDOMWriter::cDOMWriter(cDOMDocument* document)
    : mPrettyPrint(new zebCore::cBoolean(true))
    , mNewLine(new zebCore::cString())
    , mDocument(document)
{
    // Without a document no serializer is made; mSerializer stays null and serialize answers null.
    if (document == nullptr)
        return;
    if (xercesc::DOMImplementation* implementation = lsImplementation())
        mSerializer = implementation->createLSSerializer(xercesc::XMLPlatformUtils::fgMemoryManager);
}

cDOMWriter::~cDOMWriter()
{
    // The serializer came from a library factory, so it goes back through release() and not
    // through delete.
    if (mSerializer != nullptr)
        mSerializer->release();
}

bool cDOMWriter::setPrettyPrint(zebCore::cBoolean* prettyPrint)
{
    // Null is refused and the old setting stays, so serialize can dereference mPrettyPrint without
    // a test. setNewLine keeps the same rule for mNewLine.
    if (prettyPrint == nullptr)
        return false;
    mPrettyPrint = prettyPrint;
    return true;
}

bool cDOMWriter::setNewLine(zebCore::cString* newLine)
{
    if (newLine == nullptr)
        return false;
    mNewLine = newLine;
    return true;
}

zebCore::cBuffer<unsigned char>* cDOMWriter::serialize(const zebIO::cTextEncodingType* encoding, const bool& withMark)
{
    if (mSerializer == nullptr || !mDocument || mDocument->getXercesNode() == nullptr)
        return nullptr;
    if (encoding == nullptr)
        encoding = zebIO::cTextEncodingType::ZEB_UTF_8.get();
    xercesc::DOMConfiguration* configuration = mSerializer->getDomConfig();
    if (mPrettyPrint->get() && configuration->canSetParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true))
        configuration->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    mSerializer->setNewLine(mNewLine->isEmpty() ? nullptr : toXMLCh(*mNewLine));

    // The target grows as needed from this first capacity. It is declared before the output that
    // points to it, so it is destroyed after that output.
    xercesc::MemBufFormatTarget target(1023, xercesc::XMLPlatformUtils::fgMemoryManager);
    const std::unique_ptr<xercesc::DOMLSOutput, cDOMWriterOutputRelease> output(
        lsImplementation()->createLSOutput(xercesc::XMLPlatformUtils::fgMemoryManager));
    XMLCh encodingText[32];
    xercesc::XMLString::transcode(serializerName(encoding).c_str(), encodingText, 31);
    output->setEncoding(encodingText);
    output->setByteStream(&target);
    mSerializer->write(mDocument->getXercesNode(), output.get());

    // Held in a pointer that may be null: no mark was asked for, or the encoding has none. Both
    // cases give a mark length of 0 below.
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mark(withMark ? encoding->getByteOrderMark() : nullptr);
    const int markLength = mark ? mark->getSize() : 0;
    const int byteCount = static_cast<int>(target.getLen());
    // Mark and text share one buffer: a UTF-8 mark of 3 bytes and 10 bytes of text make 13, with
    // the text copied to offset 3.
    auto* bytes = new zebCore::cBuffer<unsigned char>(markLength + byteCount);
    unsigned char* data = bytes->getData();
    if (markLength > 0)
        std::memcpy(data, mark->getData(), static_cast<std::size_t>(markLength));
    if (byteCount > 0)
        std::memcpy(data + markLength, target.getRawBuffer(), static_cast<std::size_t>(byteCount));
    return bytes;
}

void cDOMWriter::writeTo(zebIO::cOutputStream* stream, const zebIO::cTextEncodingType* encoding, const bool& withMark)
{
    if (stream == nullptr || !mDocument)
        return;
    if (zebCore::cBuffer<unsigned char>* bytes = serialize(encoding, withMark))
        stream->write(bytes->getData(), bytes->getSize());
}

void cDOMWriter::writeToString(zebCore::cString& out, const zebIO::cTextEncodingType* encoding, const bool& withMark)
{
    zebCore::cBuffer<unsigned char>* bytes = serialize(encoding, withMark);
    if (bytes == nullptr)
        return;
    const auto* data = bytes->getData();
    const int count = bytes->getSize();
    // The default is chosen again here, since serialize replaced null only in its own copy of the
    // pointer.
    if (encoding == nullptr)
        encoding = zebIO::cTextEncodingType::ZEB_UTF_8.get();
    // Two bytes make one unit: 0x20 0xAC read big-endian, or 0xAC 0x20 read little-endian, both
    // give 0x20AC. A mark that was asked for is among the bytes and becomes the first unit.
    if (encoding->getUnitSize() == 2) {
        std::vector<unsigned short> units(static_cast<std::size_t>(count / 2));
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = encoding->isBigEndian() ? static_cast<unsigned short>(data[2 * i] << 8 | data[2 * i + 1])
                                               : static_cast<unsigned short>(data[2 * i + 1] << 8 | data[2 * i]);
        out.set(zebCore::cString(units.data(), 0, static_cast<int>(units.size())));
    } else if (encoding == zebIO::cTextEncodingType::ZEB_ISO_8859_1.get()) {
        // ISO-8859-1: one unit per byte, never read as UTF-8.
        std::vector<unsigned short> units(data, data + count);
        out.set(zebCore::cString(units.data(), 0, count));
    } else {
        out.set(zebCore::cString(reinterpret_cast<const char*>(data), 0, count));
    }
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMWriter, ZEB_NO_FACTORY, zebXML::cXercesObject)
