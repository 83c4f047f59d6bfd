/*
 * Holds the stream and the image factory that the readers share, and gives them cTarget as the
 * place for decoded rows. A reader calls create first, fills the rows through row, then calls
 * finish; the latter two use the images that create sets, so they may only follow a create that
 * returned true.
 */
#include "Imaging/Files/cImageReader.h"

namespace zebImaging {

cImageReader::cImageReader(zebIO::cInputStream* stream, cImageFactory<unsigned char>* factory)
    : mStream(stream)
    , mFactory(factory != nullptr ? factory : new cDefaultImageFactory<unsigned char>())
{
}

cImageReader::~cImageReader() = default;

bool cImageReader::cTarget::create(cImageFactory<unsigned char>* factory, const cColorSpace* space, int width,
                                   int height)
{
    // The product is taken in 64 bits: 16384 x 4096 is exactly 2^26 and passes, 16384 x 4097 is
    // refused.
    if (factory == nullptr || width <= 0 || height <= 0 || width > MAXIMUM_SIDE || height > MAXIMUM_SIDE ||
        static_cast<long long>(width) * height > MAXIMUM_PIXELS)
        return false;
    mImage = factory->createImage(space, width, height);
    if (!mImage || mImage->getSampleModel() == nullptr || mImage->getDataBuffer() == nullptr)
        return false;
    const cSampleModel<unsigned char>* model = mImage->getSampleModel();
    if (model->getWidth() != width || model->getHeight() != height)
        return false;
    if (model->getColorSpace() == space) {
        mDecoded = mImage;
        // The factory's layout may be padded or bottom-up: every row must still be there.
        return row(0) != nullptr && row(height - 1) != nullptr;
    }
    // A space that cannot be converted is refused now, before any row is decoded.
    if (cPixelConversion::getConverter(model->getColorSpace(), space) == nullptr)
        return false;
    cDefaultImageFactory<unsigned char> plain;
    mDecoded = plain.createImage(space, width, height);
    return mDecoded && mDecoded->getBytes() != nullptr;
}

unsigned char* cImageReader::cTarget::row(int y) const
{
    const cSampleModel<unsigned char>* model = mDecoded->getSampleModel();
    // The model numbers rows from the bottom: with height 10, the top row y = 0 is its row 9.
    return model->getRowAddress(mDecoded->getDataBuffer(), model->getHeight() - 1 - y);
}

cImage<unsigned char>* cImageReader::cTarget::finish()
{
    // Both pointers name one image when no conversion is needed; the rows are then already in
    // place.
    if (mDecoded.get() != mImage.get()) {
        cSampleModel<unsigned char>* model = mImage->getSampleModel();
        if (!model->copyRows(mImage->getDataBuffer(), mDecoded->getSampleModel(), mDecoded->getDataBuffer(), 0,
                             model->getHeight()))
            return nullptr;
    }
    return mImage.get();
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cImageReader, ZEB_NO_FACTORY, zebCore::cObject)
