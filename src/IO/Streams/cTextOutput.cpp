#include "IO/Streams/cTextOutput.h"

#include <climits>
#include <string>
#include <vector>

namespace zebIO {

cTextOutput::cTextOutput(cEncodedOutputStream* output)
    : mOutput(output)
{
}

bool cTextOutput::put(const unsigned char* bytes, std::size_t count)
{
    if (!mOutput)
        return false;
    std::size_t done = 0;
    while (done < count) {
        const int piece = static_cast<int>(std::min<std::size_t>(count - done, INT_MAX / 2));
        if (mOutput->write(bytes + done, piece) != piece)
            return false;
        done += static_cast<std::size_t>(piece);
    }
    return true;
}

bool cTextOutput::write(const zebCore::cStringBase& text)
{
    if (text.isEmpty())
        return true;
    if (mEncoding == cTextEncodingType::ZEB_UTF_8) {
        const std::string bytes = text.toStdString();
        return put(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
    const unsigned short* units = text.getCharacters();
    const int length = text.length();
    std::vector<unsigned char> bytes;
    if (mEncoding == cTextEncodingType::ZEB_ISO_8859_1) {
        bytes.reserve(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) {
            const unsigned short unit = units[i];
            // A surrogate pair is one character: one "?".
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
                ++i;
            bytes.push_back(unit <= 0xFF ? static_cast<unsigned char>(unit) : static_cast<unsigned char>('?'));
        }
    } else {
        const bool big = mEncoding == cTextEncodingType::ZEB_UTF_16_BIG_ENDIAN;
        bytes.resize(static_cast<std::size_t>(length) * 2);
        for (int i = 0; i < length; ++i) {
            const unsigned char high = static_cast<unsigned char>(units[i] >> 8);
            const unsigned char low = static_cast<unsigned char>(units[i] & 0xFF);
            bytes[2 * i] = big ? high : low;
            bytes[2 * i + 1] = big ? low : high;
        }
    }
    return put(bytes.data(), bytes.size());
}

bool cTextOutput::writeLine(const zebCore::cStringBase& text)
{
    return write(text) && write(zebCore::cStringBase("\n"));
}

bool cTextOutput::writeByteOrderMark()
{
    if (mEncoding == nullptr)
        return true;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mark = mEncoding->getByteOrderMark();
    return !mark || put(mark->getData(), static_cast<std::size_t>(mark->getSize()));
}

void cTextOutput::flush()
{
    if (mOutput)
        mOutput->flush();
}

void cTextOutput::close()
{
    if (mOutput)
        mOutput->close();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cTextOutput, ZEB_NO_FACTORY, zebCore::cObject)
