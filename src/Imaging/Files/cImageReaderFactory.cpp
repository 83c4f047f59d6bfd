/*
 * Maps a file name's extension to a decoder and opens the stream for it; loadImage goes one step
 * further and reads the picture at once. The extension alone decides which reader gets the stream,
 * as the content is not looked at here.
 */
#include "Imaging/Files/cImageReaderFactory.h"

#include "IO/Locations/cPath.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cPNGImageReader.h"

namespace zebImaging {

cImageReader* cImageReaderFactory::createImageReader(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer,
                                                     cImageFactory<unsigned char>* factory)
{
    if (producer == nullptr)
        return nullptr;
    const zebCore::cString extension = location.getPath().getFilename().getExtension();
    enum
    {
        NONE,
        PNG,
        JPEG,
        BMP
    } kind = NONE;
    if (extension.equalsIgnoreCase("png"))
        kind = PNG;
    else if (extension.equalsIgnoreCase("jpg") || extension.equalsIgnoreCase("jpeg"))
        kind = JPEG;
    else if (extension.equalsIgnoreCase("bmp"))
        kind = BMP;
    // Settled before the producer is asked, so no stream is opened for an extension without a
    // reader.
    if (kind == NONE)
        return nullptr;
    zebIO::cInputStream* stream = producer->openInputStream(location);
    if (stream == nullptr)
        return nullptr;
    switch (kind) {
    case PNG:
        return new cPNGImageReader(stream, factory);
    case JPEG:
        return new cJPEGImageReader(stream, factory);
    // Only BMP gets here, since NONE has returned above; a new kind needs its own case or it would
    // be read as a bitmap.
    default:
        return new cBMPImageReader(stream, factory);
    }
}

cImage<unsigned char>* cImageReaderFactory::loadImage(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer)
{
    cImageReader* reader = createImageReader(location, producer);
    return reader != nullptr ? reader->read() : nullptr;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cImageReaderFactory, ZEB_NO_FACTORY, zebCore::cObject)
