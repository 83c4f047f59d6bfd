#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Text/cString.h"
#include "Imaging/Images/cImage.h"
#include "Volume/cVolumeBrowserType.h"

namespace zebImaging {
class cVolume;
}

namespace Pelorin {

// The pictures a cross section is exported as: the highlight composited over the slice with
// the label mask, stretched to the voxels' aspect, and written as PNG, JPEG or BMP.
class cCrossSectionImageExport
{
public:
    // A new RGBA image of the slice's size (scale (1, 1), the slice's row order): where the
    // slice is transparent the highlight, where the highlight is transparent the slice, else
    // highlight · weight + slice · (1 − weight) cut to integers; alpha 255 where the label is
    // not 0 and 0 where it is. Null unless both are RGB images of equal size and the mask
    // covers them.
    static zebImaging::cImage<unsigned char>* composite(const zebImaging::cImage<unsigned char>* highlight,
                                                        const zebImaging::cImage<unsigned char>* slice,
                                                        const float& weight,
                                                        const zebImaging::cImage<short>* labels);
    // A new image of (int)(w · sx) by (int)(h · sy) pixels, each the integer-weighted blend of
    // the four source pixels around (x / sx, y / sy) (edges repeated). Null unless the image is
    // an RGB one and both factors are above 0.
    static zebImaging::cImage<unsigned char>* resample(const zebImaging::cImage<unsigned char>* image, const float& sx,
                                                       const float& sy);
    // The pixel aspect of an orientation: the colour volume's voxel size over its smallest
    // component, axial (x, y), coronal (x, z), sagittal (y, z), otherwise (1, 1).
    static void pixelAspect(const zebImaging::cVolume* volume, const zebImaging::cVolumeBrowserType* type, float& sx,
                            float& sy);
    // Writes the image to the path in the format of its extension (png, jpg, jpeg, bmp; case
    // ignored); JPEG and BMP files get no alpha. A file that cannot be written is reported to
    // the user (an application error from the producer). False when nothing was written.
    static bool write(const zebImaging::cImage<unsigned char>* image, const zebCore::cString& path,
                      zebCore::cErrorProducer* reporter);
    // The file the user chooses in a save dialog of PNG, JPEG and Bitmap images over the main
    // window; empty when the dialog is cancelled.
    static zebCore::cString chooseFile();
    // A new RGB copy of an RGB-family image (alpha dropped); null for other images.
    static zebImaging::cImage<unsigned char>* withoutAlpha(const zebImaging::cImage<unsigned char>* image);
};

} // namespace Pelorin
