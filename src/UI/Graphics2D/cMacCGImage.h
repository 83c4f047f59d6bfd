#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageListener.h"

namespace zebPlatform {
class KitImage;
}

namespace zebImaging {

// An image that keeps the kit image the 2D graphics draw from, made once from its pixels and
// kept until its sample model or data change (or it goes). Opaque BGRA rows are drawn from
// the image's own bytes; other layouts are converted to premultiplied pixels once per change,
// never per draw.
template <class T>
class cMacCGImage : public cImage<T>, private cImageListener<T>
{
public:
    ZEB_DECLARE_CLASS(cMacCGImage)

    // Over the sample model and data buffer, scale (1, 1); it follows its own changes.
    cMacCGImage(cSampleModel<T>* sampleModel, cDataBuffer<T>* dataBuffer);
    ~cMacCGImage() override;

    // The kept kit image, made when none is kept; null when the image cannot be drawn.
    const std::shared_ptr<const zebPlatform::KitImage>& getCGImage();
    // Makes and keeps the kit image.
    void createCGImage();
    // A kit image of any image's pixels, rows in their stored order (the first at the top):
    // RGB-family images of three or four components whose buffer holds all their rows; null
    // for any other.
    static std::shared_ptr<const zebPlatform::KitImage> createCGImage(const cImage<T>* image);

private:
    void sampleModelChanged(zebCore::cPropertyChangeEvent* event) override;
    void dataBufferChanged(zebCore::cPropertyChangeEvent* event) override;
    void releaseCGImage();

    std::shared_ptr<const zebPlatform::KitImage> mCGImage;
    // The bytes a kit image made without a copy reads (null for a converted one).
    const unsigned char* mWrappedBytes = nullptr;
    long long mWrappedByteCount = 0;
};

} // namespace zebImaging

ZEB_EXTERN_TEMPLATE_CLASS(zebImaging::cMacCGImage<unsigned char>)
