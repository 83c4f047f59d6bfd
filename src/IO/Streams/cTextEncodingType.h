#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cEnumeration.h"

namespace zebIO {

// Text encodings, in this order: ISO-8859-1, UTF-8, UTF-16 (little-endian, mark FF FE) and
// UTF-16 big-endian (mark FE FF). The name is the text form; both UTF-16 constants are named
// "UTF-16".
class cTextEncodingType : public zebCore::cEnumeration<cTextEncodingType>
{
public:
    ZEB_DECLARE_CLASS(cTextEncodingType)

    static tConstant ZEB_ISO_8859_1;
    static tConstant ZEB_UTF_8;
    static tConstant ZEB_UTF_16;
    static tConstant ZEB_UTF_16_BIG_ENDIAN;

    // Bytes per unit: 1 or 2.
    int getUnitSize() const { return mUnitSize; }
    // A new buffer (left to the current pool) with the byte-order mark; null when there is none.
    zebCore::cBuffer<unsigned char>* getByteOrderMark() const;
    bool isBigEndian() const { return mBigEndian; }

    // For a count of at least 2: the first constant whose mark the bytes begin with; null for
    // null bytes, a smaller count or no match.
    static const cTextEncodingType* forByteOrderMark(const unsigned char* bytes, const int& count);
    // "utf-8", "utf-16" and "iso-8859-1", ignoring case; null for any other name.
    static const cTextEncodingType* forName(const zebCore::cStringBase& name);

private:
    cTextEncodingType(const zebCore::cStringBase& name, int unitSize, const char* mark, bool bigEndian);

    int mUnitSize;
    unsigned char mMark[3] = {0, 0, 0};
    int mMarkLength = 0;
    bool mBigEndian;
};

} // namespace zebIO
