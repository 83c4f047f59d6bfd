/*
 * Copies pictures pixel by pixel between the model's images and the kit's, with four bytes for
 * each pixel in the order red, green, blue, alpha. The two count rows from opposite ends, so both
 * directions pair kit row y with model row height - 1 - y, and a picture sent there and back stays
 * upright. Colour and alpha values pass unchanged.
 */
#include "UI/Windows/cNativeImageConversion.h"

#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImageConversion.h"
#include "Imaging/Images/cImageFactory.h"
#include "Platform/Kit/KitImage.h"

namespace zebUI {

std::unique_ptr<zebPlatform::KitImage>
cNativeImageConversion::createKitImage(const zebImaging::cImage<unsigned char>* image)
{
    // The row pointers below point into this converted image's buffer, so it has to be held until
    // the last pixel is copied.
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> rgba(
        zebImaging::cImageConversion::createConvertedImage(image, zebImaging::cColorSpace::RGBA_COLOR_SPACE));
    if (!rgba || rgba->getSampleModel() == nullptr || rgba->getDataBuffer() == nullptr)
        return nullptr;
    const zebImaging::cSampleModel<unsigned char>* model = rgba->getSampleModel();
    const int width = model->getWidth(), height = model->getHeight();
    // An empty picture gives null before a kit image is made.
    if (width <= 0 || height <= 0)
        return nullptr;
    auto out = std::make_unique<zebPlatform::KitImage>(width, height);
    for (int y = 0; y < height; ++y) {
        // With a height of 3, kit rows 0, 1 and 2 read model rows 2, 1 and 0.
        const unsigned char* row = model->getRowAddress(rgba->getDataBuffer(), height - 1 - y);
        if (row == nullptr)
            return nullptr;
        // The step of 4 relies on the conversion to RGBA above, with the four samples of a pixel
        // side by side.
        for (int x = 0; x < width; ++x, row += 4)
            out->setPixel(x, y, {row[0], row[1], row[2], row[3]});
    }
    return out;
}

zebImaging::cImage<unsigned char>* cNativeImageConversion::createImage(const zebPlatform::KitImage& image)
{
    const int width = image.pixelWidth(), height = image.pixelHeight();
    zebTypes::tPointer<zebImaging::cDefaultImageFactory<unsigned char>> factory(
        new zebImaging::cDefaultImageFactory<unsigned char>());
    zebImaging::cImage<unsigned char>* out =
        factory->createImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE, width, height);
    if (out == nullptr)
        return nullptr;
    const zebImaging::cSampleModel<unsigned char>* model = out->getSampleModel();
    for (int y = 0; y < height; ++y) {
        // The same flip as in createKitImage(), now writing into the model's row.
        unsigned char* row = model->getRowAddress(out->getDataBuffer(), height - 1 - y);
        if (row == nullptr)
            return nullptr;
        for (int x = 0; x < width; ++x, row += 4) {
            const zebPlatform::KitPixel p = image.pixel(x, y);
            row[0] = p.red;
            row[1] = p.green;
            row[2] = p.blue;
            row[3] = p.alpha;
        }
    }
    return out;
}

} // namespace zebUI
