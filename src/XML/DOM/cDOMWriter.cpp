#include "XML/DOM/cDOMWriter.h"

#include <cstring>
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
    XMLCh feature[100];
    xercesc::XMLString::transcode("LS", feature, 99);
    return xercesc::DOMImplementationRegistry::getDOMImplementation(feature);
}

struct cEncoding
{
    const char* name;
    int unitSize;
    const unsigned char* mark;
    int markLength;
};

const unsigned char UTF8_MARK[] = {0xEF, 0xBB, 0xBF};
const unsigned char UTF16_LITTLE_MARK[] = {0xFF, 0xFE};
const unsigned char UTF16_BIG_MARK[] = {0xFE, 0xFF};

cEncoding encodingFor(const zebCore::cStringBase& name)
{
    if (name.equalsIgnoreCase("ISO-8859-1"))
        return {"ISO-8859-1", 1, nullptr, 0};
    if (name.equalsIgnoreCase("UTF-16") || name.equalsIgnoreCase("UTF-16LE"))
        return {"UTF-16", 2, UTF16_LITTLE_MARK, 2};
    if (name.equalsIgnoreCase("UTF-16BE"))
        return {"UTF-16", 2, UTF16_BIG_MARK, 2};
    return {"UTF-8", 1, UTF8_MARK, 3};
}

} // namespace

cDOMWriter::cDOMWriter(cDOMDocument* document)
    : mPrettyPrint(new zebCore::cBoolean(true))
    , mNewLine(new zebCore::cString())
    , mDocument(document)
{
    if (document == nullptr)
        return;
    if (xercesc::DOMImplementation* implementation = lsImplementation())
        mSerializer = implementation->createLSSerializer(xercesc::XMLPlatformUtils::fgMemoryManager);
}

cDOMWriter::~cDOMWriter()
{
    if (mSerializer != nullptr)
        mSerializer->release();
}

bool cDOMWriter::setPrettyPrint(zebCore::cBoolean* prettyPrint)
{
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

zebCore::cBuffer<unsigned char>* cDOMWriter::serialize(const zebCore::cStringBase& encodingName, const bool& withMark)
{
    if (mSerializer == nullptr || !mDocument || mDocument->getXercesNode() == nullptr)
        return nullptr;
    const cEncoding encoding = encodingFor(encodingName);
    xercesc::DOMConfiguration* configuration = mSerializer->getDomConfig();
    if (mPrettyPrint->get() && configuration->canSetParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true))
        configuration->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    mSerializer->setNewLine(mNewLine->isEmpty() ? nullptr : toXMLCh(*mNewLine));

    xercesc::MemBufFormatTarget target(1023, xercesc::XMLPlatformUtils::fgMemoryManager);
    xercesc::DOMLSOutput* output = lsImplementation()->createLSOutput(xercesc::XMLPlatformUtils::fgMemoryManager);
    XMLCh encodingText[32];
    xercesc::XMLString::transcode(encoding.name, encodingText, 31);
    output->setEncoding(encodingText);
    output->setByteStream(&target);
    mSerializer->write(mDocument->getXercesNode(), output);
    output->release();

    const int markLength = withMark ? encoding.markLength : 0;
    const int byteCount = static_cast<int>(target.getLen());
    auto* bytes = new zebCore::cBuffer<unsigned char>(markLength + byteCount);
    unsigned char* data = bytes->getData();
    if (markLength > 0)
        std::memcpy(data, encoding.mark, static_cast<std::size_t>(markLength));
    if (byteCount > 0)
        std::memcpy(data + markLength, target.getRawBuffer(), static_cast<std::size_t>(byteCount));
    return bytes;
}

void cDOMWriter::writeToString(zebCore::cString& out, const zebCore::cStringBase& encodingName, const bool& withMark)
{
    zebCore::cBuffer<unsigned char>* bytes = serialize(encodingName, withMark);
    if (bytes == nullptr)
        return;
    const auto* data = bytes->getData();
    const int count = bytes->getSize();
    const cEncoding encoding = encodingFor(encodingName);
    if (encoding.unitSize == 2) {
        out.set(zebCore::cString(reinterpret_cast<const unsigned short*>(data), 0, count / 2));
    } else if (encoding.mark == nullptr) {
        // ISO-8859-1: one unit per byte, never read as UTF-8.
        std::vector<unsigned short> units(data, data + count);
        out.set(zebCore::cString(units.data(), 0, count));
    } else {
        out.set(zebCore::cString(reinterpret_cast<const char*>(data), 0, count));
    }
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cDOMWriter, ZEB_NO_FACTORY, zebXML::cXercesObject)
