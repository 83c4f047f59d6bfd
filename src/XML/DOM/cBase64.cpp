/*
 * Runs bytes and text through the Xerces-C Base64 codec and keeps copies of both sides in the
 * object. The codec hands back buffers from the library's memory manager, so each call copies what
 * it needs and returns the buffer to that same manager. That manager exists once Xerces-C is
 * initialised, which must happen before anything is converted.
 */
#include "XML/DOM/cBase64.h"

#include <xercesc/util/Base64.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace zebXML {

cBase64::cBase64() = default;

cBase64::~cBase64() = default;

bool cBase64::encode(const unsigned char* bytes, const int& length)
{
    if (bytes == nullptr || length <= 0) {
        mBytes.clear();
        mLength = 0;
        return false;
    }
    mBytes.assign(bytes, bytes + length);
    mLength = length;
    XMLSize_t textLength = 0;
    XMLByte* text = xercesc::Base64::encode(mBytes.data(), static_cast<XMLSize_t>(length), &textLength,
                                             xercesc::XMLPlatformUtils::fgMemoryManager);
    if (text == nullptr)
        return false;
    bool encoded = textLength > 0;
    // The two bytes of AB become QUI= and a line feed, so textLength is then 5.
    if (encoded)
        mText = new zebCore::cString(reinterpret_cast<const char*>(text), 0, static_cast<int>(textLength));
    xercesc::XMLPlatformUtils::fgMemoryManager->deallocate(text);
    return encoded;
}

bool cBase64::decode(const zebCore::cString& text)
{
    // Set before decoding, so getResult answers the input even when decoding fails.
    mText = new zebCore::cString(text);
    XMLSize_t length = 0;
    const char* utf8 = text.getCString();
    // This conformance lets runs of whitespace pass, so the line feeds that encode writes are
    // accepted.
    XMLByte* bytes = xercesc::Base64::decode(reinterpret_cast<const XMLByte*>(utf8), &length,
                                             xercesc::XMLPlatformUtils::fgMemoryManager,
                                             xercesc::Base64::Conf_RFC2045);
    if (bytes == nullptr)
        return false;
    const bool decoded = length > 0;
    if (decoded) {
        mBytes.assign(bytes, bytes + length);
        mLength = static_cast<int>(length);
    }
    xercesc::XMLPlatformUtils::fgMemoryManager->deallocate(bytes);
    return decoded;
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cBase64, ZEB_FACTORY(zebXML::cBase64), zebXML::cXercesObject)
