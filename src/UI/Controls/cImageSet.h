#pragma once

#include <initializer_list>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cDimension.h"

namespace zebUI {

// A small keyed store of pictures for controls that show different pictures in different
// states. Each entry is keyed by an enumeration constant (compared by identity) and holds the
// name of a bundle picture, a picture in memory, or both once a named picture was loaded. At
// most one entry per key: adding for a key that has one changes nothing, setting replaces it
// (the replaced entry goes to the end). Copies share their entries. No locking: one thread at
// a time.
class cImageSet : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cImageSet)
    using tImage = zebImaging::cImage<unsigned char>;
    using tFactory = zebImaging::cImageFactory<unsigned char>;
    using tByteColor = zebMath::cColor3<unsigned char>;
    using tCache = zebCore::cMap<tByteColor*, tImage*>;

    // One entry.
    class cIdentifiedImage : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cIdentifiedImage)
        cIdentifiedImage(const zebCore::cEnumerationBase* identifier, zebCore::cString* name, tImage* image);
        ~cIdentifiedImage() override;

        const zebCore::cEnumerationBase* getIdentifier() const { return mIdentifier.get(); }
        zebCore::cString* getName() const { return mName.get(); }
        tImage* getImage() const { return mImage.get(); }
        // A named entry keeps the picture it loaded.
        void setImage(tImage* image) { mImage = image; }

    private:
        zebTypes::tPointer<const zebCore::cEnumerationBase> mIdentifier;
        zebTypes::tPointer<zebCore::cString> mName;
        zebTypes::tPointer<tImage> mImage;
    };

    cImageSet();
    // The other set's entries, shared.
    explicit cImageSet(const cImageSet& other);
    // Per entry of the other set: the same key with the name followed by the suffix and no
    // picture; an entry without a name keeps its picture.
    cImageSet(const cImageSet& other, const zebCore::cStringBase& suffix);
    ~cImageSet() override;

    zebCore::cArrayList<cIdentifiedImage*>* getEntries() const { return mEntries.get(); }
    cIdentifiedImage* findImage(const zebCore::cEnumerationBase* identifier) const;
    zebCore::cString* getImageName(const zebCore::cEnumerationBase* identifier) const;
    // The entry's picture, loaded by name the first time (null factory: the default); null
    // without entry, without picture and name, or when the named picture cannot be read (the
    // next call tries again).
    tImage* getImage(const zebCore::cEnumerationBase* identifier, tFactory* factory = nullptr) const;
    bool hasImages() const;
    // A new dimension: (0, 0) for an empty set or a first picture that cannot be read, else the
    // first entry's picture's size.
    zebMath::cDimension2<int>* getDimensions() const;

    bool addImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cStringBase& name);
    bool addImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cString* name);
    bool addImage(const zebCore::cEnumerationBase* identifier, tImage* image);
    bool removeImage(const zebCore::cEnumerationBase* identifier);
    void setImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cStringBase& name);
    // Null removes the entry.
    void setImageName(const zebCore::cEnumerationBase* identifier, const zebCore::cString* name);
    void setImage(const zebCore::cEnumerationBase* identifier, tImage* image);

    // A silhouette of the source's visible pixels in one colour: a copy of the source in which
    // every pixel whose alpha is not 0 takes the colour and keeps its alpha. A source without
    // alpha is copied as it is; a source outside the RGB family gives null. With a cache, the
    // picture made for a colour is kept under it and answered again (also for a null source).
    static tImage* createTintedImage(tImage* source, tByteColor* color, tCache* cache);
    // The colour's components times 255, truncated (their low eight bits), then as above.
    static tImage* createTintedImage(tImage* source, const zebMath::cColor3<float>* color, tCache* cache);
    // A byte colour from a float colour as the tinting takes it; null for null.
    static tByteColor* toByteColor(const zebMath::cColor3<float>* color);
    // A new cache for one factory call: its keys compare by colour value, as byte colours do.
    static tCache* createColorCache();
    // A new byte colour of those components.
    static tByteColor* createColorKey(unsigned char red, unsigned char green, unsigned char blue);

protected:
    // What the concrete sets' factories share. A float colour for a grey level (g, g, g), null
    // for a level below 0 or not a number; the red, green and blue of an overlay colour now.
    static zebMath::cColor3<float>* grayColor(float level);
    // The colours of grey levels as the grey-level factories take them: the first `always`
    // levels in any case, the others as grayColor makes them.
    static std::vector<zebTypes::tPointer<zebMath::cColor3<float>>> grayColors(std::initializer_list<float> levels,
                                                                              int always);
    static zebMath::cColor3<float>* overlayColor(int index);
    // The bundle picture of that name, or null.
    static tImage* loadSource(const zebCore::cStringBase& name, tFactory* factory);
    // Adds the source tinted in the colour under the key; nothing for a null result.
    bool addTinted(const zebCore::cEnumerationBase* identifier, tImage* source, const zebMath::cColor3<float>* color,
                   tCache* cache);

private:
    zebTypes::tPointer<zebCore::cArrayList<cIdentifiedImage*>> mEntries;
};

} // namespace zebUI
