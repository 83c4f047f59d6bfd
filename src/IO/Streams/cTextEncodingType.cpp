#include "IO/Streams/cTextEncodingType.h"

#include <cstring>

namespace zebIO {

cTextEncodingType::cTextEncodingType(const zebCore::cStringBase& name, int unitSize, const char* mark, bool bigEndian)
    : cEnumeration(name)
    , mUnitSize(unitSize)
    , mBigEndian(bigEndian)
{
    if (mark != nullptr) {
        mMarkLength = static_cast<int>(std::strlen(mark));
        std::memcpy(mMark, mark, static_cast<std::size_t>(mMarkLength));
    }
}

zebCore::cBuffer<unsigned char>* cTextEncodingType::getByteOrderMark() const
{
    if (mMarkLength == 0)
        return nullptr;
    return new zebCore::cBuffer<unsigned char>(const_cast<unsigned char*>(mMark), mMarkLength, true);
}

const cTextEncodingType* cTextEncodingType::forByteOrderMark(const unsigned char* bytes, const int& count)
{
    if (bytes == nullptr || count < 2)
        return nullptr;
    const zebCore::cRawArray<const cTextEncodingType*>* values = getValues();
    for (int i = 0; i < values->getCount(); ++i) {
        const cTextEncodingType* type = values->get(i);
        if (type->mMarkLength > 0 && type->mMarkLength <= count
            && std::memcmp(bytes, type->mMark, static_cast<std::size_t>(type->mMarkLength)) == 0)
            return type;
    }
    return nullptr;
}

const cTextEncodingType* cTextEncodingType::forName(const zebCore::cStringBase& name)
{
    if (name.equalsIgnoreCase("utf-8"))
        return ZEB_UTF_8;
    if (name.equalsIgnoreCase("utf-16"))
        return ZEB_UTF_16;
    if (name.equalsIgnoreCase("iso-8859-1"))
        return ZEB_ISO_8859_1;
    return nullptr;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cTextEncodingType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebIO::cTextEncodingType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cTextEncodingType, ZEB_ISO_8859_1, "ISO-8859-1", 1, nullptr, false)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cTextEncodingType, ZEB_UTF_8, "UTF-8", 1, "\xEF\xBB\xBF", false)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cTextEncodingType, ZEB_UTF_16, "UTF-16", 2, "\xFF\xFE", false)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cTextEncodingType, ZEB_UTF_16_BIG_ENDIAN, "UTF-16", 2, "\xFE\xFF", true)
