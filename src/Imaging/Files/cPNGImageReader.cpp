/*
 * Decodes a PNG from the input stream straight into the pixel rows of an image made by the
 * factory. The decoder pulls its bytes through a callback and reports the size and channel count,
 * from which the target is created. Only a complete decode reaches finish(); each earlier failure
 * returns null.
 */
#include "Imaging/Files/cPNGImageReader.h"

#include <vector>

#include "Imaging/Files/PNGDecoder.h"

namespace zebImaging {

cPNGImageReader::cPNGImageReader(zebIO::cInputStream* stream, cImageFactory<unsigned char>* factory)
    : cImageReader(stream, factory)
{
}

cImage<unsigned char>* cPNGImageReader::read()
{
    zebIO::cInputStream* stream = getInputStream();
    if (stream == nullptr)
        return nullptr;
    PNGDecoder::sLimits limits;
    limits.maxWidth = MAXIMUM_SIDE;
    limits.maxHeight = MAXIMUM_SIDE;
    limits.maxPixels = MAXIMUM_PIXELS;
    PNGDecoder decoder(
        [stream](unsigned char* buffer, std::size_t length) -> long {
            // The stream counts in int, so a request is capped at 1 MiB: one for 3,000,000 bytes
            // asks the stream for 1,048,576.
            const int chunk = length > (1u << 20) ? (1 << 20) : static_cast<int>(length);
            return stream->read(buffer, chunk);
        },
        limits);
    if (!decoder.setOutputRGB8(true))
        return nullptr;
    const cColorSpace* space =
        decoder.getOutputChannels() == 4 ? cColorSpace::RGBA_COLOR_SPACE.get() : cColorSpace::RGB_COLOR_SPACE.get();
    const int width = static_cast<int>(decoder.getWidth());
    const int height = static_cast<int>(decoder.getHeight());
    cTarget target;
    if (!target.create(getImageFactory(), space, width, height))
        return nullptr;
    // The decoder fills whole rows through bare pointers, so its row length must match the
    // target's pixels exactly: 100 RGBA pixels need 400 bytes.
    if (decoder.getRowBytes() != static_cast<std::size_t>(width) * space->getComponentCount())
        return nullptr;
    std::vector<unsigned char*> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = target.row(y);
    if (!decoder.readImage(rows.data()))
        return nullptr;
    return target.finish();
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cPNGImageReader, ZEB_FACTORY(zebImaging::cPNGImageReader), zebImaging::cImageReader)
