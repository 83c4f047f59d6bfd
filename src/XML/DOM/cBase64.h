#pragma once

#include <vector>

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "XML/DOM/cXercesObject.h"

namespace zebXML {

// Base64 text of bytes and back, with the XML library's codec: the standard alphabet with "="
// padding, cut into lines each ended by a line feed. Holds the result of its last operation.
class cBase64 : public cXercesObject
{
public:
    ZEB_DECLARE_CLASS(cBase64)

    cBase64();
    ~cBase64() override;

    // False for no bytes or when the library gives nothing.
    bool encode(const unsigned char* bytes, const int& length);
    // False for text that is not Base64 or that decodes to nothing.
    bool decode(const zebCore::cString& text);

    // The text (null before any call).
    zebCore::cString* getResult() const { return mText.get(); }
    const unsigned char* getData() const { return mBytes.empty() ? nullptr : mBytes.data(); }
    int getDataLength() const { return mLength; }

private:
    zebTypes::tPointer<zebCore::cString> mText;
    std::vector<unsigned char> mBytes;
    int mLength = 0;
};

} // namespace zebXML
