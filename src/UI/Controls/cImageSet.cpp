#include "UI/Controls/cImageSet.h"

#include <cstdint>

#include "Core/Collections/cHashMap.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "UI/Overlay/cOverlayControlColorDefines.h"

namespace zebUI {

namespace {

unsigned char component(float value)
{
    return static_cast<unsigned char>(zebCore::numberCast<int>(value * 255.0f) & 0xFF);
}

} // namespace

cImageSet::cIdentifiedImage::cIdentifiedImage(const zebCore::cEnumerationBase* identifier, zebCore::cString* name,
                                              tImage* image)
    : mIdentifier(identifier)
    , mName(name)
    , mImage(image)
{
}

cImageSet::cIdentifiedImage::~cIdentifiedImage() = default;

cImageSet::cImageSet()
    : mEntries(new zebCore::cArrayList<cIdentifiedImage*>(0))
{
}

cImageSet::cImageSet(const cImageSet& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mEntries(new zebCore::cArrayList<cIdentifiedImage*>(0))
{
    for (int i = 0; i < other.mEntries->size(); ++i)
        mEntries->add(other.mEntries->get(i));
}

cImageSet::cImageSet(const cImageSet& other, const zebCore::cStringBase& suffix)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mEntries(new zebCore::cArrayList<cIdentifiedImage*>(0))
{
    for (int i = 0; i < other.mEntries->size(); ++i) {
        cIdentifiedImage* entry = other.mEntries->get(i);
        if (entry->getName() == nullptr) {
            mEntries->add(new cIdentifiedImage(entry->getIdentifier(), nullptr, entry->getImage()));
            continue;
        }
        zebTypes::tPointer<zebCore::cString> name(new zebCore::cString(*entry->getName()));
        name->append(suffix);
        mEntries->add(new cIdentifiedImage(entry->getIdentifier(), name.get(), nullptr));
    }
}

cImageSet::~cImageSet() = default;

cImageSet::cIdentifiedImage* cImageSet::findImage(const zebCore::cEnumerationBase* identifier) const
{
    for (int i = 0; i < mEntries->size(); ++i)
        if (mEntries->get(i)->getIdentifier() == identifier)
            return mEntries->get(i);
    return nullptr;
}

zebCore::cString* cImageSet::getImageName(const zebCore::cEnumerationBase* identifier) const
{
    cIdentifiedImage* entry = findImage(identifier);
    return entry != nullptr ? entry->getName() : nullptr;
}

cImageSet::tImage* cImageSet::getImage(const zebCore::cEnumerationBase* identifier, tFactory* factory) const
{
    cIdentifiedImage* entry = findImage(identifier);
    if (entry == nullptr)
        return nullptr;
    if (entry->getImage() == nullptr && entry->getName() != nullptr)
        entry->setImage(zebImaging::cNativeImageLocalization::loadImage(*entry->getName(), factory));
    return entry->getImage();
}

bool cImageSet::hasImages() const
{
    return mEntries->size() > 0;
}

zebMath::cDimension2<int>* cImageSet::getDimensions() const
{
    if (mEntries->size() == 0)
        return new zebMath::cDimension2<int>(0, 0);
    tImage* first = getImage(mEntries->get(0)->getIdentifier());
    if (first == nullptr || first->getDimensions() == nullptr)
        return new zebMath::cDimension2<int>(0, 0);
    return new zebMath::cDimension2<int>(first->getDimensions()->x, first->getDimensions()->y);
}

bool cImageSet::addImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cStringBase& name)
{
    if (findImage(identifier) != nullptr)
        return false;
    zebTypes::tPointer<zebCore::cString> copy(new zebCore::cString(name));
    return mEntries->add(new cIdentifiedImage(identifier, copy.get(), nullptr));
}

bool cImageSet::addImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cString* name)
{
    if (name == nullptr)
        return false;
    return addImageName(identifier, static_cast<const zebCore::cStringBase&>(*name));
}

bool cImageSet::addImage(const zebCore::cEnumerationBase* identifier, tImage* image)
{
    if (image == nullptr || findImage(identifier) != nullptr)
        return false;
    return mEntries->add(new cIdentifiedImage(identifier, nullptr, image));
}

bool cImageSet::removeImage(const zebCore::cEnumerationBase* identifier)
{
    cIdentifiedImage* entry = findImage(identifier);
    return entry != nullptr && mEntries->remove(entry);
}

void cImageSet::setImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cStringBase& name)
{
    removeImage(identifier);
    addImageName(identifier, name);
}

void cImageSet::setImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cString* name)
{
    removeImage(identifier);
    addImageName(identifier, name);
}

void cImageSet::setImage(const zebCore::cEnumerationBase* identifier, tImage* image)
{
    removeImage(identifier);
    addImage(identifier, image);
}

cImageSet::tImage* cImageSet::createTintedImage(tImage* source, tByteColor* color, tCache* cache)
{
    if (color == nullptr)
        return nullptr;
    tImage* cached = cache != nullptr ? cache->get(color) : nullptr;
    if (source == nullptr || cached != nullptr)
        return cached;
    zebImaging::cSampleModel<unsigned char>* model = source->getSampleModel();
    const zebImaging::cColorSpace* space = model != nullptr ? model->getColorSpace() : nullptr;
    if (space == nullptr || !space->isRGB())
        return nullptr;
    auto* tinted = new tImage(*source);
    const int alpha = space->getAlphaIndex();
    if (alpha >= 0 && model->getPixelStride() == 4) {
        zebImaging::cSampleModel<unsigned char>* copy = tinted->getSampleModel();
        zebImaging::cDataBuffer<unsigned char>* buffer = tinted->getDataBuffer();
        const int red = space->getRedIndex();
        const int green = space->getGreenIndex();
        const int blue = space->getBlueIndex();
        // One pixel of the colour with alpha 0, written with the pixel's alpha over it.
        std::uint8_t fill[4] = {};
        fill[red] = color->x;
        fill[green] = color->y;
        fill[blue] = color->z;
        std::uint32_t word = 0;
        std::memcpy(&word, fill, 4);
        std::uint8_t alphaOnly[4] = {};
        alphaOnly[alpha] = 0xFF;
        std::uint32_t alphaMask = 0;
        std::memcpy(&alphaMask, alphaOnly, 4);
        const int width = copy->getWidth();
        for (int row = 0; row < copy->getHeight(); ++row) {
            unsigned char* pixels = copy->getRowAddress(buffer, row);
            if (pixels == nullptr)
                break;
            for (int x = 0; x < width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, pixels + 4 * x, 4);
                if ((pixel & alphaMask) == 0)
                    continue;
                pixel = (pixel & alphaMask) | word;
                std::memcpy(pixels + 4 * x, &pixel, 4);
            }
        }
    }
    if (cache != nullptr)
        cache->put(color, tinted);
    return tinted;
}

cImageSet::tImage* cImageSet::createTintedImage(tImage* source, const zebMath::cColor3<float>* color, tCache* cache)
{
    zebTypes::tPointer<tByteColor> bytes(toByteColor(color));
    return createTintedImage(source, bytes.get(), cache);
}

cImageSet::tByteColor* cImageSet::toByteColor(const zebMath::cColor3<float>* color)
{
    if (color == nullptr)
        return nullptr;
    return createColorKey(component(color->x), component(color->y), component(color->z));
}

cImageSet::tCache* cImageSet::createColorCache()
{
    return new zebCore::cHashMap<tByteColor*, tImage*>(100, 0.75f);
}

cImageSet::tByteColor* cImageSet::createColorKey(unsigned char red, unsigned char green, unsigned char blue)
{
    return new tByteColor(red, green, blue);
}

zebMath::cColor3<float>* cImageSet::grayColor(float level)
{
    if (!(level >= 0))
        return nullptr;
    return new zebMath::cColor3<float>(level, level, level);
}

std::vector<zebTypes::tPointer<zebMath::cColor3<float>>> cImageSet::grayColors(std::initializer_list<float> levels,
                                                                              int always)
{
    std::vector<zebTypes::tPointer<zebMath::cColor3<float>>> colors;
    for (float level : levels) {
        const bool kept = static_cast<int>(colors.size()) < always;
        colors.emplace_back(kept ? new zebMath::cColor3<float>(level, level, level) : grayColor(level));
    }
    return colors;
}

zebMath::cColor3<float>* cImageSet::overlayColor(int index)
{
    const zebMath::cColor4<float>& c = OVERLAY_COLORS[index];
    return new zebMath::cColor3<float>(c.x, c.y, c.z);
}

cImageSet::tImage* cImageSet::loadSource(const zebCore::cStringBase& name, tFactory* factory)
{
    return zebImaging::cNativeImageLocalization::loadImage(name, factory);
}

bool cImageSet::addTinted(const zebCore::cEnumerationBase* identifier, tImage* source,
                          const zebMath::cColor3<float>* color, tCache* cache)
{
    return addImage(identifier, createTintedImage(source, color, cache));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageSet, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUI::cImageSet::cIdentifiedImage, ZEB_NO_FACTORY, zebCore::cObject)
