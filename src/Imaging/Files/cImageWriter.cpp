/*
 * Supplies what the format writers share: cRows turns the image's own pixel layout into plain RGB
 * or RGBA lines, put sends bytes to the stream, and finish settles the stream. A writer calls
 * prepare before it asks for a row, and ends with finish, telling it whether all went well so far.
 */
#include "Imaging/Files/cImageWriter.h"

#include "Imaging/Color/cColorSpace.h"

namespace zebImaging {

cImageWriter::cImageWriter(zebIO::cOutputStream* stream)
    : mStream(stream)
{
}

cImageWriter::~cImageWriter() = default;

bool cImageWriter::put(const unsigned char* bytes, std::size_t length)
{
    while (length > 0) {
        // The stream takes an int length, so big blocks go in pieces: 2^31 + 5 bytes make 2^30,
        // 2^30 and 5. A short write counts as a failure and is not retried.
        const int piece = length > (1u << 30) ? (1 << 30) : static_cast<int>(length);
        if (!mStream || mStream->write(bytes, piece) != piece)
            return false;
        bytes += piece;
        length -= static_cast<std::size_t>(piece);
    }
    return true;
}

bool cImageWriter::finish(bool written)
{
    if (!mStream)
        return false;
    // abandon has to come before close, since closing is what puts the file in place.
    if (mClosesStream) {
        if (!written) {
            // Nothing half-written replaces an existing file.
            if (auto* file = dynamic_cast<zebIO::cFileOutputStream*>(mStream.get()))
                file->abandon();
        }
        mStream->close();
    } else {
        mStream->flush();
    }
    // Asked after the close or flush, so that an error which shows only then still makes the
    // result false.
    return written && !mStream->hasFailed();
}

bool cImageWriter::cRows::prepare(const cImage<unsigned char>* image, bool keepAlpha)
{
    mImage = image;
    const cSampleModel<unsigned char>* model = image != nullptr ? image->getSampleModel() : nullptr;
    if (model == nullptr || image->getDataBuffer() == nullptr || model->getColorSpace() == nullptr)
        return false;
    mWidth = model->getWidth();
    mHeight = model->getHeight();
    if (mWidth <= 0 || mHeight <= 0)
        return false;
    const cColorSpace* space = model->getColorSpace();
    if (space->isRGB()) {
        mAt[0] = space->getRedIndex();
        mAt[1] = space->getGreenIndex();
        mAt[2] = space->getBlueIndex();
    } else {
        // Grey fills all three colours from the same source byte.
        mAt[0] = mAt[1] = mAt[2] = space->getGrayIndex();
    }
    // A negative index means no alpha byte, which leaves three channels.
    mAt[3] = keepAlpha ? space->getAlphaIndex() : -1;
    mChannels = mAt[3] >= 0 ? 4 : 3;
    mStride = model->getPixelStride();
    mRow.assign(static_cast<std::size_t>(mWidth) * mChannels, 0);
    // Every row must be in the buffer.
    return model->getRowAddress(image->getDataBuffer(), 0) != nullptr &&
           model->getRowAddress(image->getDataBuffer(), mHeight - 1) != nullptr;
}

// The result is the one buffer mRow, overwritten by the next call, so a caller has to use it up
// first.
const unsigned char* cImageWriter::cRows::row(int y)
{
    const cSampleModel<unsigned char>* model = mImage->getSampleModel();
    const unsigned char* from = model->getRowAddress(mImage->getDataBuffer(), mHeight - 1 - y);
    unsigned char* to = mRow.data();
    for (int x = 0; x < mWidth; ++x, from += mStride, to += mChannels)
        for (int c = 0; c < mChannels; ++c)
            to[c] = from[mAt[c]];
    return mRow.data();
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cImageWriter, ZEB_NO_FACTORY, zebCore::cObject)
