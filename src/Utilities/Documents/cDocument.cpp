#include "Utilities/Documents/cDocument.h"

#include <cstring>
#include <vector>

#include "Core/Application/cSystem.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cInOut.h"

namespace zebUtilities {

namespace {

bool isValidUTF8(const unsigned char* bytes, int count)
{
    int unitCount = 0;
    unsigned short* units = zebCore::cStringBase::decodeUTF8(reinterpret_cast<const char*>(bytes), count, unitCount);
    const bool valid = count == 0 || unitCount > 0;
    delete[] units;
    return valid;
}

} // namespace

cBufferedDocument::cBufferedDocument() = default;

cBufferedDocument::cBufferedDocument(zebIO::cInputStream* stream, const zebIO::cTextEncodingType* encoding)
    : mEncoding(encoding)
{
    read(stream);
}

cBufferedDocument::~cBufferedDocument() = default;

void cBufferedDocument::read(zebIO::cInputStream* stream)
{
    if (stream == nullptr)
        return;
    const long long available = stream->available();
    if (available <= 0 || available > 0x7fffffff)
        return;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> buffer(new zebCore::cBuffer<unsigned char>(static_cast<int>(available)));
    zebTypes::tPointer<zebIO::cBufferOutputStream> output(new zebIO::cBufferOutputStream(buffer.get(), 0));
    const long long copied = zebIO::cInOut::copy(stream, true, output.get(), false);
    // A failed stream changes nothing: what came before it failed is not the document.
    if (copied < 0)
        return;
    // Keep only the bytes that came.
    if (copied < available)
        buffer->setSize(static_cast<int>(copied));
    mBuffer = buffer;
    if (!mEncoding)
        detectEncoding();
}

void cBufferedDocument::write(zebIO::cOutputStream* stream)
{
    if (stream != nullptr && mBuffer && mBuffer->getSize() > 0)
        stream->write(mBuffer->getData(), mBuffer->getSize());
}

void cBufferedDocument::detectEncoding()
{
    if (!mBuffer || mBuffer->getSize() == 0)
        return;
    const unsigned char* bytes = mBuffer->getData();
    const int size = mBuffer->getSize();
    mEncoding = zebIO::cTextEncodingType::forByteOrderMark(bytes, size);
    mFallback = false;
    if (mEncoding) {
        mByteOrderMarkFound = true;
        return;
    }
    mByteOrderMarkFound = false;
    if (size >= 5 && zebCore::cString(reinterpret_cast<const char*>(bytes), 0, 5) == "<?xml") {
        int end = -1;
        for (int i = 0; i + 1 < size; ++i)
            if (bytes[i] == '?' && bytes[i + 1] == '>') {
                end = i + 1;
                break;
            }
        if (end > 0 && end + 1 < size) {
            const zebCore::cString declaration(reinterpret_cast<const char*>(bytes), 0, end + 1);
            const int at = declaration.indexOfIgnoreCase(zebCore::cString("encoding=\""));
            if (at != -1) {
                const int close = declaration.indexOf(static_cast<unsigned short>('"'), at + 11);
                const zebCore::cString name =
                    close != -1 ? zebCore::cString(declaration.substring(at + 10, close - 1)) : zebCore::cString();
                mEncoding = zebIO::cTextEncodingType::forName(name);
            }
        }
    }
    if (!mEncoding) {
        mEncoding = zebIO::cTextEncodingType::ZEB_ISO_8859_1.get();
        mFallback = true;
    }
}

zebCore::cString* cBufferedDocument::getText() const
{
    if (!mBuffer || mBuffer->getSize() == 0 || !mEncoding)
        return new zebCore::cString();
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mark(mByteOrderMarkFound ? mEncoding->getByteOrderMark()
                                                                                 : nullptr);
    const int skip = mark ? mark->getSize() : 0;
    const unsigned char* bytes = mBuffer->getData() + skip;
    const int count = mBuffer->getSize() - skip;
    if (count <= 0)
        return new zebCore::cString();
    if (mEncoding->getUnitSize() == 2) {
        const int units = count / 2;
        std::vector<unsigned short> text(static_cast<std::size_t>(units));
        std::memcpy(text.data(), bytes, static_cast<std::size_t>(units) * 2);
        return new zebCore::cString(text.data(), 0, units);
    }
    if (mEncoding->getUnitSize() != 1)
        return new zebCore::cString();
    if (mEncoding == zebIO::cTextEncodingType::ZEB_ISO_8859_1.get() && !(mFallback && isValidUTF8(bytes, count))) {
        std::vector<unsigned short> text(bytes, bytes + count);
        return new zebCore::cString(text.data(), 0, count);
    }
    return new zebCore::cString(reinterpret_cast<const char*>(bytes), 0, count);
}

cUUID::cUUID(const zebCore::cString& text)
    : mText(new zebCore::cString(text))
{
}

cUUID::~cUUID() = default;

cUUID* cUUID::createUUID()
{
    return new cUUID(zebCore::cString(zebCore::cSystem::createUUIDString()));
}

zebCore::cStringBase cUUID::toString() const
{
    return *mText;
}

int cUUID::hashCode() const
{
    return mText->hashCode();
}

bool cUUID::equals(const zebCore::cObject* other) const
{
    const auto* uuid = dynamic_cast<const cUUID*>(other);
    return uuid != nullptr && uuid->isInstanceOf(cUUID::ZEB_CLASS) && mText->equals(*uuid->mText);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cDocument, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUtilities::cBufferedDocument, ZEB_FACTORY(zebUtilities::cBufferedDocument), zebUtilities::cDocument)
ZEB_DEFINE_CLASS(zebUtilities::cUUID, ZEB_NO_FACTORY, zebCore::cObject)
