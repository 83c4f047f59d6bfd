/*
 * Turns the pixels and names of image set entries into kit pictures and keeps each result in one
 * process-wide map under its set and state. A set made from a resource either carries only names,
 * which getNativeImage resolves on first request, or is filled through addTintedImage, which
 * stores the finished picture at once. getNativeImage asks the map first, then the entry's name,
 * then the entry's own pixels. The map is read and changed without a lock, so calls must not
 * overlap between threads.
 */
#include "Kestrin/framework/UI/cImageSetResources.h"

#include <map>
#include <utility>

#include "Core/Objects/tSoftPointer.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "Imaging/Images/cImage.h"
#include "Kestrin/framework/UI/cOverlayControlTheme.h"
#include "Platform/Kit/KitImage.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"

namespace zebUI {

namespace {

// The pictures addTintedImage and the names made, by set and state; a set that goes takes
// its pictures along (its soft pointer turns null, and the entry is dropped on the next look).
struct sKept
{
    std::unique_ptr<zebTypes::tSoftPointer<cImageSet>> set;
    std::shared_ptr<const zebPlatform::KitPicture> picture;
};
using tKey = std::pair<const cImageSet*, const zebCore::cEnumerationBase*>;

std::map<tKey, sKept>& keptPictures()
{
    // Built on the first call, so it does not depend on the order in which other statics are
    // initialised.
    static std::map<tKey, sKept> kept;
    return kept;
}

std::shared_ptr<const zebPlatform::KitPicture> findKept(const cImageSet* set, const zebCore::cEnumerationBase* state)
{
    auto& kept = keptPictures();
    auto found = kept.find({set, state});
    if (found == kept.end())
        return nullptr;
    // The key is a bare address, and a new set can be allocated where a deleted one was. Comparing
    // the soft pointer with the set asked for keeps the new one from getting the old one's
    // picture.
    if (found->second.set->get() != set) {
        kept.erase(found);
        return nullptr;
    }
    return found->second.picture;
}

void keep(cImageSet* set, const zebCore::cEnumerationBase* state, std::shared_ptr<const zebPlatform::KitPicture> picture)
{
    // An entry already there for the same set and state is replaced, so tinting a state again
    // shows the later tint.
    sKept entry{std::make_unique<zebTypes::tSoftPointer<cImageSet>>(set), std::move(picture)};
    keptPictures()[{set, state}] = std::move(entry);
}

// The alpha is dropped: tinting takes only red, green and blue.
zebMath::cColor3<float> rgbOf(const zebMath::cColor4<float>& color)
{
    return zebMath::cColor3<float>(color.x, color.y, color.z);
}

} // namespace

std::shared_ptr<zebPlatform::KitPicture> pictureWithImage(const cImageSet::tImage* image, double scale)
{
    const zebImaging::cSampleModel<unsigned char>* model = image != nullptr ? image->getSampleModel() : nullptr;
    const unsigned char* bytes = image != nullptr ? image->getBytes() : nullptr;
    if (model == nullptr || bytes == nullptr || model->getWidth() <= 0 || model->getHeight() <= 0)
        return nullptr;
    const int components = model->getComponentCount();
    if (components != 3 && components != 4)
        return nullptr;
    zebPlatform::KitBitmap bitmap;
    bitmap.pixelsWide = model->getWidth();
    bitmap.pixelsHigh = model->getHeight();
    bitmap.bitsPerPixel = 32;
    bitmap.bytesPerRow = 4 * bitmap.pixelsWide;
    bitmap.hasAlpha = true;
    // Filling with 255 first makes three-component sources opaque: for the pixel at x = 1 the copy
    // writes bytes 4, 5 and 6 and leaves byte 7 at 255. The cast keeps the product from being
    // computed as an int.
    bitmap.data.assign(static_cast<std::size_t>(bitmap.bytesPerRow) * bitmap.pixelsHigh, 255);
    // Source rows are stepped by the model's stride, not by width times components, so padding at
    // a row's end is passed over.
    const int stride = model->getRowStride();
    // With a height of 3, output row 0 reads model row 2 and output row 2 reads model row 0;
    // getStoredRow then says where that row lies in memory.
    for (int y = 0; y < bitmap.pixelsHigh; ++y) {
        // Rows are numbered from the bottom; the bitmap's first row is the top one.
        const unsigned char* row =
            bytes + static_cast<std::size_t>(model->getStoredRow(bitmap.pixelsHigh - 1 - y)) * stride;
        unsigned char* out = bitmap.data.data() + static_cast<std::size_t>(y) * bitmap.bytesPerRow;
        for (int x = 0; x < bitmap.pixelsWide; ++x)
            for (int c = 0; c < components; ++c)
                out[x * 4 + c] = row[x * components + c];
    }
    return zebPlatform::KitPicture::withBitmap(bitmap, scale);
}

cImageSet::cIdentifiedImage* addTintedImage(cImageSet* set, const zebCore::cEnumerationBase* state,
                                            cImageSet::tImage* image, const zebCore::cStringBase& resource,
                                            cImageSet::tFactory* factory, const zebMath::cColor4<float>& tint,
                                            cImageSet::tCache* cache)
{
    if (set == nullptr || state == nullptr || image == nullptr)
        return nullptr;
    const zebMath::cColor3<float> color = rgbOf(tint);
    zebTypes::tPointer<cImageSet::tImage> tinted(cImageSet::createTintedImage(image, &color, cache));
    // Checked before the old entry is removed, so a failed tint leaves the set as it was.
    if (!tinted)
        return nullptr;
    // An existing entry keeps its picture; either way the entry is named after the resource.
    zebTypes::tPointer<cImageSet::cIdentifiedImage> old(set->findImage(state));
    // Held across the removal below, which may drop the last other reference to the old picture.
    // An old entry without a picture leaves this null, and the new entry then takes the tinted
    // one.
    zebTypes::tPointer<cImageSet::tImage> kept(old ? old->getImage() : tinted.get());
    if (old)
        set->getEntries()->remove(old.get());
    zebTypes::tPointer<zebCore::cString> name(new zebCore::cString(resource));
    auto* entry = new cImageSet::cIdentifiedImage(state, name.get(), kept ? kept.get() : tinted.get());
    set->getEntries()->add(entry);

    // Made from the tinted image even when the entry keeps an older picture, so getNativeImage and
    // the entry's getImage can answer different pictures.
    std::shared_ptr<zebPlatform::KitPicture> picture = pictureWithImage(tinted.get());
    bool found2x = false;
    zebTypes::tPointer<cImageSet::tImage> dense(
        zebImaging::cNativeImageLocalization::loadScaledImage(resource, found2x, factory));
    // The flag is required as well as the picture, so one loaded without it is not added as the
    // double-density bitmap.
    if (picture && dense && found2x) {
        // Tinted without the cache, which holds single-density pictures only.
        zebTypes::tPointer<cImageSet::tImage> denseTinted(cImageSet::createTintedImage(dense.get(), &color, nullptr));
        // At scale 2 a bitmap of 36 by 36 pixels measures 18 points, the same as the plain one of
        // 18 by 18 at scale 1, so both can serve one picture.
        if (std::shared_ptr<zebPlatform::KitPicture> second = pictureWithImage(denseTinted.get(), 2))
            for (const auto& representation : second->representations())
                picture->addRepresentation(representation);
    }
    if (picture)
        keep(set, state, picture);
    return entry;
}

std::shared_ptr<const zebPlatform::KitPicture> getNativeImage(const cImageSet* set,
                                                              const zebCore::cEnumerationBase* state)
{
    cImageSet::cIdentifiedImage* entry = set != nullptr ? set->findImage(state) : nullptr;
    // Tested before the map, so a state whose entry was taken out answers null even while its
    // picture is still kept.
    if (entry == nullptr)
        return nullptr;
    if (std::shared_ptr<const zebPlatform::KitPicture> picture = findKept(set, state))
        return picture;
    std::shared_ptr<const zebPlatform::KitPicture> picture;
    // The name goes before the pixels; sets made with names only rely on this, as they were given
    // no image.
    if (entry->getName() != nullptr && !entry->getName()->isEmpty())
        picture = zebPlatform::KitPicture::named(entry->getName()->toStdString());
    if (!picture && entry->getImage() != nullptr)
        picture = pictureWithImage(entry->getImage());
    // A failed lookup is not kept, so the next call tries again. The cast is there because the
    // soft pointer is built from a non-const set; the entries are not changed.
    if (picture)
        keep(const_cast<cImageSet*>(set), state, picture);
    return picture;
}

namespace {

// A set from one resource: every state named, or tinted with the theme colour of its index.
template <class Set>
Set* fromResource(cImageSet::tFactory* factory, const zebCore::cStringBase& resource, bool namesOnly,
                  std::initializer_list<std::pair<const zebCore::cEnumerationBase*, int>> states)
{
    // Nothing is loaded on this path, so it does not answer null for an unreadable picture, and
    // the colour indices go unused.
    if (namesOnly) {
        auto* set = new Set();
        for (const auto& [state, index] : states)
            set->addImageName(state, resource);
        return set;
    }
    // Loaded once for all states, and before the set is allocated, so the early return leaves
    // nothing to free.
    zebTypes::tPointer<cImageSet::tImage> source(zebImaging::cNativeImageLocalization::loadImage(resource, factory));
    if (!source)
        return nullptr;
    // Lives for this call only. States with the same colour can share a tinted picture, as the
    // three disabled toggle states do with index 27.
    zebTypes::tPointer<cImageSet::tCache> cache(cImageSet::createColorCache());
    auto* set = new Set();
    for (const auto& [state, index] : states)
        addTintedImage(set, state, source.get(), resource, factory, getOverlayThemeColor(index), cache.get());
    return set;
}

} // namespace

cImageButtonImageSet* createButtonImageSetFromResource(cImageSet::tFactory* factory,
                                                       const zebCore::cStringBase& resource, bool namesOnly)
{
    using T = cImageButtonImageSetType;
    // These are the indices the toggle set gives its unchecked states, so a button and an
    // unchecked box of the same resource are tinted alike.
    return fromResource<cImageButtonImageSet>(factory, resource, namesOnly,
                                              {{T::UP_IMAGE.get(), 18},
                                               {T::DOWN_IMAGE.get(), 21},
                                               {T::MOUSE_OVER_IMAGE.get(), 24},
                                               {T::DISABLED_IMAGE.get(), 27}});
}

cImageToggleButtonImageSet* createToggleImageSetFromResource(cImageSet::tFactory* factory,
                                                             const zebCore::cStringBase& resource, bool namesOnly)
{
    using T = cImageToggleButtonImageSetType;
    // Each group of three runs unchecked, checked, indeterminate: 18 to 20 at rest, 21 to 23
    // pressed, 24 to 26 under the pointer. The list names checked first, so its numbers are not in
    // rising order.
    return fromResource<cImageToggleButtonImageSet>(factory, resource, namesOnly,
                                                    {{T::CHECKED_IMAGE.get(), 19},
                                                     {T::UNCHECKED_IMAGE.get(), 18},
                                                     {T::INDETERMINATE_IMAGE.get(), 20},
                                                     {T::DISABLED_CHECKED_IMAGE.get(), 27},
                                                     {T::DISABLED_UNCHECKED_IMAGE.get(), 27},
                                                     {T::DISABLED_INDETERMINATE_IMAGE.get(), 27},
                                                     {T::MOUSE_OVER_CHECKED_IMAGE.get(), 25},
                                                     {T::MOUSE_OVER_UNCHECKED_IMAGE.get(), 24},
                                                     {T::MOUSE_OVER_INDETERMINATE_IMAGE.get(), 26},
                                                     {T::DOWN_CHECKED_IMAGE.get(), 22},
                                                     {T::DOWN_UNCHECKED_IMAGE.get(), 21},
                                                     {T::DOWN_INDETERMINATE_IMAGE.get(), 23}});
}

} // namespace zebUI
