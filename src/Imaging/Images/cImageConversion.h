#pragma once

#include "Imaging/Images/cImage.h"

namespace zebImaging {

class cColorSpace;

// Turns an 8-bit image into a new image of another colour space.
class cImageConversion
{
public:
    // A new image (left to the current pool) with a copy of the image's sample model in the
    // colour space, a new data buffer filled by converting every pixel, the image's scale and
    // pixel size; a plain copy when the space is the image's own. Null for a null image or
    // space, an image without sample model or data buffer, or spaces without a converter.
    static cImage<unsigned char>* createConvertedImage(const cImage<unsigned char>* image,
                                                       const cColorSpace* colorSpace);
};

} // namespace zebImaging
