#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Locations/cURI.h"
#include "Imaging/Files/cImageReader.h"

namespace zebImaging {

// Chooses an image reader by the file name's extension, ignoring case: "png", "jpg" or
// "jpeg", "bmp".
class cImageReaderFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageReaderFactory)

    // A new reader (left to the current pool) over a stream that the producer opens on the
    // location; null when the producer is null, cannot open the location or no reader fits.
    static cImageReader* createImageReader(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer,
                                           cImageFactory<unsigned char>* factory = nullptr);

    // The image at the location read by the reader of its extension through the default image
    // factory; null when there is none or it cannot be read.
    static cImage<unsigned char>* loadImage(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer);
};

} // namespace zebImaging
