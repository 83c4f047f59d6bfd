#pragma once

#include <memory>

#include "Imaging/Images/cImage.h"

namespace zebPlatform {
class KitImage;
} // namespace zebPlatform

namespace zebUI {

// Pictures between the models' images and the kit's.
class cNativeImageConversion
{
public:
    // The image's pixels as a kit image; null for an image without pixels or in a colour
    // space that cannot be made RGBA.
    static std::unique_ptr<zebPlatform::KitImage> createKitImage(const zebImaging::cImage<unsigned char>* image);
    // A new RGBA image (left to the current pool) with the kit image's pixels; null when it
    // cannot be made.
    static zebImaging::cImage<unsigned char>* createImage(const zebPlatform::KitImage& image);
};

} // namespace zebUI
