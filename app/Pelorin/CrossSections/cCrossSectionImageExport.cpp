/*
 * Builds the pixels of an exported cross section and saves them to a file the user picks.
 * composite, resample and withoutAlpha each check their input with the same helpers, answer null
 * when it is unsuitable, and otherwise fill a newly made image without touching the source.
 * pixelAspect yields the two factors in the form resample takes them, and chooseFile yields a path
 * in the form write takes it. write itself calls withoutAlpha for formats that hold no
 * transparency. The functions keep no state between calls.
 */
#include "Pelorin/CrossSections/cCrossSectionImageExport.h"

#include <algorithm>
#include <vector>

#include "Core/Application/cErrorType.h"
#include "IO/Locations/cPath.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Color/cPixelConversion.h"
#include "Imaging/Files/cImageWriter.h"
#include "Imaging/Files/cImageWriterFactory.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Windows/cWindow.h"
#include "Volume/cVolume.h"

namespace Pelorin {

namespace imageExportParts {

using tImage = zebImaging::cImage<unsigned char>;

// Allocates an interleaved byte image with scale (1, 1). The row order is set on the sample model
// before the buffer and image are made from it, and callers pass the source's order so that rows
// can be copied index by index without flipping.
tImage* newImage(const int& width, const int& height, const zebImaging::cColorSpace* space, const bool& bottomUp)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(width, height), space);
    model->getBottomUp()->set(bottomUp);
    return new tImage(model, model->createDataBuffer(), new zebMath::cTuple2<float>(1, 1));
}

// Tests for compatibility with RGB, not for identity, so the pixel layout may still differ between
// images that pass. Callers therefore step by the image's own pixel stride or go through a
// converter.
bool isRGBImage(const tImage* image)
{
    return image != nullptr && image->getSampleModel() != nullptr && image->getBytes() != nullptr &&
           image->getColorSpace() != nullptr &&
           image->getColorSpace()->isCompatible(zebImaging::cColorSpace::RGB_COLOR_SPACE.get());
}

// Whether the buffer holds every row of the layout.
bool holdsRows(const zebImaging::cImageBase* image)
{
    // Missing dimensions count as zero rows. The stride is widened to 64 bits before the
    // multiplication so that a large image cannot overflow the product; a stride of 400 bytes and
    // 300 rows needs 120000 bytes.
    const int height = image->getDimensions() != nullptr ? image->getDimensions()->y : 0;
    return image->getByteCount() >= static_cast<long long>(image->getRowStride()) * height;
}

} // namespace imageExportParts

zebImaging::cImage<unsigned char>* cCrossSectionImageExport::composite(const zebImaging::cImage<unsigned char>* highlight,
                                                                      const zebImaging::cImage<unsigned char>* slice,
                                                                      const float& weight,
                                                                      const zebImaging::cImage<short>* labels)
{
    namespace parts = imageExportParts;
    if (!parts::isRGBImage(highlight) || !parts::isRGBImage(slice) || labels == nullptr || labels->getBytes() == nullptr)
        return nullptr;
    const zebMath::cDimension2<int>* size = slice->getDimensions();
    const zebMath::cDimension2<int>* highlightSize = highlight->getDimensions();
    const zebMath::cDimension2<int>* labelSize = labels->getDimensions();
    // The pixel loop uses one x and y for all three images, so their sizes must agree exactly;
    // nothing is scaled or clipped here.
    if (size->x != highlightSize->x || size->y != highlightSize->y || labelSize == nullptr ||
        size->x != labelSize->x || size->y != labelSize->y)
        return nullptr;
    // The loops below read by stride without further bounds checks, so short buffers have to be
    // turned away first.
    if (!parts::holdsRows(highlight) || !parts::holdsRows(slice) || !parts::holdsRows(labels))
        return nullptr;
    const zebImaging::cColorSpace* rgba = zebImaging::cColorSpace::RGBA_COLOR_SPACE.get();
    // Bringing both inputs to RGBA first lets the blend treat them alike, whatever channel order
    // or count each one has.
    zebImaging::cPixelConversion::tConverter fromSlice = zebImaging::cPixelConversion::getConverter(rgba, slice->getColorSpace());
    zebImaging::cPixelConversion::tConverter fromHighlight =
        zebImaging::cPixelConversion::getConverter(rgba, highlight->getColorSpace());
    if (fromSlice == nullptr || fromHighlight == nullptr)
        return nullptr;
    zebTypes::tPointer<parts::tImage> result(parts::newImage(size->x, size->y, rgba, slice->isBottomUp()));
    const int width = size->x;
    for (int y = 0; y < size->y; ++y) {
        const unsigned char* s = slice->getBytes() + static_cast<long long>(y) * slice->getRowStride();
        const unsigned char* h = highlight->getBytes() + static_cast<long long>(y) * highlight->getRowStride();
        // The row stride is in bytes, so the offset is added to the byte pointer before the cast
        // to short; after the cast, l[x] steps by label.
        const auto* l = reinterpret_cast<const short*>(labels->getBytes() + static_cast<long long>(y) * labels->getRowStride());
        unsigned char* out = result->getBytes() + static_cast<long long>(y) * result->getRowStride();
        for (int x = 0; x < width; ++x) {
            unsigned char sp[4];
            unsigned char hp[4];
            fromSlice(sp, s + x * slice->getPixelStride(), 255);
            fromHighlight(hp, h + x * highlight->getPixelStride(), 255);
            unsigned char* p = out + 4 * x;
            // The slice's transparency is tested first, so where both pixels are transparent the
            // highlight's colour is taken.
            if (sp[3] == 0) {
                std::copy(hp, hp + 4, p);
            } else if (hp[3] == 0) {
                std::copy(sp, sp + 4, p);
            } else {
                // With weight 0.25, a highlight value of 200 and a slice value of 100 give 50 + 75
                // = 125. A weight between 0 and 1 keeps the result within a byte.
                for (int c = 0; c < 4; ++c)
                    p[c] = static_cast<unsigned char>(static_cast<int>(hp[c] * weight + sp[c] * (1 - weight)));
            }
            // This runs after all three branches and replaces the alpha they wrote, so the label
            // mask alone decides what is visible in the result. The colour under a zero label is
            // still stored.
            p[3] = l[x] != 0 ? 255 : 0;
        }
    }
    return result.get();
}

zebImaging::cImage<unsigned char>* cCrossSectionImageExport::resample(const zebImaging::cImage<unsigned char>* image,
                                                                     const float& sx, const float& sy)
{
    namespace parts = imageExportParts;
    // The factors are tested as !(s > 0) and not as s <= 0, so that NaN is refused as well as zero
    // and negative values.
    if (!parts::isRGBImage(image) || !(sx > 0) || !(sy > 0) || !parts::holdsRows(image))
        return nullptr;
    const int width = image->getDimensions()->x;
    const int height = image->getDimensions()->y;
    // Sizes are cut, not rounded: 3 pixels at a factor of 0.2 give 0.6, hence 0, and the check
    // below then returns null.
    const int newWidth = static_cast<int>(static_cast<float>(width) * sx);
    const int newHeight = static_cast<int>(static_cast<float>(height) * sy);
    if (newWidth <= 0 || newHeight <= 0 || width <= 0 || height <= 0)
        return nullptr;
    const int channels = image->getPixelStride();
    const bool alpha = image->getColorSpace()->getAlphaIndex() >= 0;
    zebTypes::tPointer<parts::tImage> result(parts::newImage(newWidth, newHeight, image->getColorSpace(), image->isBottomUp()));
    const unsigned char* source = image->getBytes();
    const int stride = image->getRowStride();
    // The columns and their weights, worked out once per column.
    std::vector<int> left(newWidth), right(newWidth);
    std::vector<float> fx(newWidth);
    for (int x = 0; x < newWidth; ++x) {
        // Maps the target column back to the source. Enlarging 100 columns by 1.5 gives 150;
        // column 149 maps to 99.33, so the left column is 99 and the right one, which would be
        // 100, is held at 99. Without the clamp the blend would read past the row.
        const float u = static_cast<float>(x) / sx;
        const int ix = static_cast<int>(u);
        fx[x] = u - static_cast<float>(ix);
        left[x] = std::min(ix, width - 1);
        right[x] = std::min(ix + 1, width - 1);
    }
    for (int y = 0; y < newHeight; ++y) {
        const float v = static_cast<float>(y) / sy;
        const int iy = static_cast<int>(v);
        const float fy = v - static_cast<float>(iy);
        // Rows are clamped like the columns, so the last source row is blended with itself at the
        // edge.
        const unsigned char* top = source + static_cast<long long>(std::min(iy, height - 1)) * stride;
        const unsigned char* bottom = source + static_cast<long long>(std::min(iy + 1, height - 1)) * stride;
        unsigned char* out = result->getBytes() + static_cast<long long>(y) * result->getRowStride();
        for (int x = 0; x < newWidth; ++x) {
            // The four weights are in 256ths and are cut down to integers, so their sum is at most
            // 256 and the shifted result fits a byte. With sx 1 and sy 2, target row 3 lies at
            // 1.5: w00 and w01 are 128, the others 0, and source values of 100 and 200 give (12800
            // + 25600) >> 8 = 150.
            const int w00 = static_cast<int>((1 - fx[x]) * (1 - fy) * 256);
            const int w10 = static_cast<int>(fx[x] * (1 - fy) * 256);
            const int w01 = static_cast<int>((1 - fx[x]) * fy * 256);
            const int w11 = static_cast<int>(fx[x] * fy * 256);
            const unsigned char* p00 = top + left[x] * channels;
            const unsigned char* p10 = top + right[x] * channels;
            const unsigned char* p01 = bottom + left[x] * channels;
            const unsigned char* p11 = bottom + right[x] * channels;
            unsigned char* p = out + x * channels;
            // Alpha, where present, is interpolated like a colour, so mask edges become soft. The
            // extra test against channels keeps the loop inside one pixel.
            const int components = alpha ? 4 : 3;
            for (int c = 0; c < components && c < channels; ++c)
                p[c] = static_cast<unsigned char>((p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11) >> 8);
        }
    }
    return result.get();
}

void cCrossSectionImageExport::pixelAspect(const zebImaging::cVolume* volume, const zebImaging::cVolumeBrowserType* type,
                                           float& sx, float& sy)
{
    // Both outputs are set before any early return, so a missing volume, a missing scale or an
    // unknown orientation leaves square pixels.
    sx = 1;
    sy = 1;
    const zebMath::cVector3<float>* scale =
        volume != nullptr ? const_cast<zebImaging::cVolume*>(volume)->getScale() : nullptr;
    if (scale == nullptr)
        return;
    // Dividing by the smallest component makes every factor at least 1, so the picture is
    // stretched and never shrunk. Voxels of (0.5, 0.5, 1) become (1, 1, 2), and a coronal image
    // gets sx 1 and sy 2. A smallest size of zero or less is refused before it can be a divisor.
    const float smallest = std::min({scale->x, scale->y, scale->z});
    if (!(smallest > 0))
        return;
    const float x = scale->x / smallest, y = scale->y / smallest, z = scale->z / smallest;
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        sx = x, sy = y;
    else if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        sx = x, sy = z;
    else if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        sx = y, sy = z;
}

zebImaging::cImage<unsigned char>* cCrossSectionImageExport::withoutAlpha(const zebImaging::cImage<unsigned char>* image)
{
    namespace parts = imageExportParts;
    if (!parts::isRGBImage(image) || !parts::holdsRows(image))
        return nullptr;
    const zebImaging::cColorSpace* rgb = zebImaging::cColorSpace::RGB_COLOR_SPACE.get();
    zebImaging::cPixelConversion::tConverter convert = zebImaging::cPixelConversion::getConverter(rgb, image->getColorSpace());
    if (convert == nullptr)
        return nullptr;
    const int width = image->getDimensions()->x;
    const int height = image->getDimensions()->y;
    zebTypes::tPointer<parts::tImage> result(parts::newImage(width, height, rgb, image->isBottomUp()));
    // newImage starts with scale (1, 1), so the source's scale is carried over as a separate
    // tuple. A source without one leaves the result at (1, 1).
    if (image->getScale() != nullptr)
        result->setScale(new zebMath::cTuple2<float>(*image->getScale()));
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = image->getBytes() + static_cast<long long>(y) * image->getRowStride();
        unsigned char* to = result->getBytes() + static_cast<long long>(y) * result->getRowStride();
        for (int x = 0; x < width; ++x)
            convert(to + 3 * x, from + x * image->getPixelStride(), 255);
    }
    return result.get();
}

bool cCrossSectionImageExport::write(const zebImaging::cImage<unsigned char>* image, const zebCore::cString& path,
                                     zebCore::cErrorProducer* reporter)
{
    // The format is judged by the extension alone, ignoring case. Any other extension returns
    // false at once, without an error being fired, so callers cannot rely on a message for every
    // false.
    const zebCore::cString extension = zebIO::cPath(path).getFilename().getExtension();
    const bool png = extension.equalsIgnoreCase("png");
    if (!png && !extension.equalsIgnoreCase("jpg") && !extension.equalsIgnoreCase("jpeg") &&
        !extension.equalsIgnoreCase("bmp"))
        return false;
    // JPEG and BMP files carry no transparency: their pixels go as RGB.
    zebTypes::tPointer<const zebImaging::cImage<unsigned char>> written(image);
    if (!png && image != nullptr && image->getColorSpace() != nullptr && image->getColorSpace()->getAlphaIndex() >= 0) {
        // A failed conversion leaves this null, which the test below treats as a failed save
        // instead of writing the image with its alpha.
        written = withoutAlpha(image);
    }
    zebTypes::tPointer<zebImaging::cImageWriter> writer(zebImaging::cImageWriterFactory::getImageWriter(path));
    // A null image, a path for which no writer is obtained and a failed write all end as false
    // here and share the one error report. Without a reporter the result is the only sign of
    // failure.
    const bool saved = written && writer && writer->write(written.get());
    if (!saved && reporter != nullptr) {
        auto* error = new cPelorinError(reporter, zebCore::cErrorType::ZEB_ERROR.get(), localizedText(705), path);
        reporter->fireError(error, false);
    }
    return saved;
}

zebCore::cString cCrossSectionImageExport::chooseFile()
{
    zebTypes::tPointer<zebUI::cFileChooser> chooser(new zebUI::cFileChooser());
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("png"), zebCore::cString("PNG Image")));
    chooser->getFilters()->add(
        new zebUI::cExtensionFileFilter(zebCore::cString("jpg,jpeg"), zebCore::cString("JPEG Image")));
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("bmp"), zebCore::cString("Bitmap Image")));
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    // The dialog gets a null parent when there is no application instance.
    const zebUI::cUserOptionType* answer =
        chooser->showSaveDialog(application != nullptr ? application->getMainWindow() : nullptr, nullptr);
    // An affirmative answer with no file selected counts as a cancel, which also guards the get(0)
    // below. Only the first selected file is used.
    if (!zebUI::cUserOptionType::isAffirmative(answer) || chooser->getSelectedFiles()->size() == 0)
        return zebCore::cString();
    return zebCore::cString(chooser->getSelectedFiles()->get(0)->getPath().toString());
}

} // namespace Pelorin
