/*
 * Builds a kit image from an image's pixels on demand and keeps it until the pixels or their
 * layout change. The object listens to itself: a change event just drops the kept kit image, and
 * the next getCGImage builds another. Opaque BGRA pixels are wrapped in place, while other
 * accepted layouts go through fromPixels.
 */
#include "UI/Graphics2D/cMacCGImage.h"

#include "Imaging/Color/cColorSpace.h"
#include "Platform/Kit/KitImage.h"

namespace zebImaging {

template <class T>
cMacCGImage<T>::cMacCGImage(cSampleModel<T>* sampleModel, cDataBuffer<T>* dataBuffer)
    : cImage<T>(sampleModel, dataBuffer)
    , cImageListener<T>(cImageListener<T>::SAMPLE_MODEL_LISTENING | cImageListener<T>::DATA_BUFFER_LISTENING)
{
    cImageListener<T>::setImage(this);
}

template <class T>
cMacCGImage<T>::~cMacCGImage()
{
    cImageListener<T>::setImage(nullptr);
    releaseCGImage();
}

// The reference is to the member itself, so a caller that needs the kit image beyond the next
// change must copy the pointer. A failed build leaves it null and is tried again at the next call.
template <class T>
const std::shared_ptr<const zebPlatform::KitImage>& cMacCGImage<T>::getCGImage()
{
    // A kit image over the image's own bytes is made again when the storage moved under it.
    if (mWrappedBytes != nullptr && (mWrappedBytes != this->getBytes() || mWrappedByteCount != this->getByteCount()))
        releaseCGImage();
    if (!mCGImage)
        createCGImage();
    return mCGImage;
}

template <class T>
void cMacCGImage<T>::createCGImage()
{
    mCGImage = createCGImage(this);
    // Equal addresses mean the kit image reads the image's own bytes. Otherwise the remembered
    // address stays null, which turns off the moved-storage test in getCGImage.
    const bool wrapped = mCGImage && mCGImage->data() == this->getBytes();
    mWrappedBytes = wrapped ? this->getBytes() : nullptr;
    mWrappedByteCount = wrapped ? this->getByteCount() : 0;
}

template <class T>
std::shared_ptr<const zebPlatform::KitImage> cMacCGImage<T>::createCGImage(const cImage<T>* image)
{
    static_assert(sizeof(T) == 1, "the kit draws 8-bit samples");
    const cSampleModel<T>* model = image != nullptr ? image->getSampleModel() : nullptr;
    const cColorSpace* space = model != nullptr ? model->getColorSpace() : nullptr;
    if (space == nullptr || !space->isRGB())
        return nullptr;
    const int n = space->getComponentCount();
    const int width = model->getWidth();
    const int height = model->getHeight();
    const int stride = model->getRowStride();
    if ((n != 3 && n != 4) || width <= 0 || height <= 0)
        return nullptr;
    // Every row must lie in the buffer: a short buffer draws nothing rather than reading on.
    auto* bytes = const_cast<std::uint8_t*>(reinterpret_cast<const std::uint8_t*>(image->getBytes()));
    // The last row needs its pixels but not its padding: width 10, 3 components, stride 32 and
    // height 4 need 32 * 3 + 30 = 126 bytes, not 128. The sum is done in long long because the
    // product can exceed int.
    if (bytes == nullptr ||
        image->getByteCount() < static_cast<long long>(stride) * (height - 1) + static_cast<long long>(width) * n)
        return nullptr;
    const zebPlatform::KitPixelLayout layout{n, space->getRedIndex(), space->getGreenIndex(), space->getBlueIndex(),
                                             space->getAlphaIndex()};
    // Opaque BGRA rows are the kit's own pixels already: no copy.
    if (n == 4 && layout.blue == 0 && layout.green == 1 && layout.red == 2 && layout.alpha == 3) {
        bool opaque = true;
        for (int y = 0; y < height && opaque; ++y) {
            const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < width; ++x)
                opaque &= row[4 * x + 3] == 255;
        }
        // One alpha below 255, or a wrap that gives null, leads on to fromPixels.
        if (opaque)
            if (auto wrapped = zebPlatform::KitImage::wrap(bytes, width, height, stride)) {
                // The storage stays while the kit image reads it.
                zebTypes::tPointer<zebCore::cBuffer<T>> storage(image->getDataBuffer()->getStorage());
                // The deleter's copy of storage holds the buffer until the kit image is deleted,
                // even if this object has dropped it or is gone.
                return std::shared_ptr<const zebPlatform::KitImage>(
                    wrapped.release(), [storage](const zebPlatform::KitImage* kit) { delete kit; });
            }
    }
    return zebPlatform::KitImage::fromPixels(bytes, width, height, stride, layout);
}

template <class T>
void cMacCGImage<T>::sampleModelChanged(zebCore::cPropertyChangeEvent*)
{
    releaseCGImage();
}

template <class T>
void cMacCGImage<T>::dataBufferChanged(zebCore::cPropertyChangeEvent*)
{
    releaseCGImage();
}

template <class T>
void cMacCGImage<T>::releaseCGImage()
{
    // Gives up this object's share only; other holders keep their kit image.
    mCGImage.reset();
    mWrappedBytes = nullptr;
    mWrappedByteCount = 0;
}

} // namespace zebImaging

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebImaging::cMacCGImage<T>), ZEB_NO_FACTORY, zebImaging::cImage<T>,
                          zebImaging::cImageListener<T>)
ZEB_REGISTER_TEMPLATE_CLASS(zebImaging::cMacCGImage<unsigned char>)
