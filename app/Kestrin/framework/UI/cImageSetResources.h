#pragma once

#include <memory>

#include "Math/Tuples/cColor.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cImageSet.h"

namespace zebCore {
class cEnumerationBase;
}

namespace zebUI {

class cImageButtonImageSet;
class cImageToggleButtonImageSet;

// The kit pictures of the installer framework's image sets, as its image cells draw them.

// A framework picture as a kit picture: its size in points (at the scale), one bitmap holding
// a copy of its bytes, rows from the top, four 8-bit samples a pixel (opaque when it has no
// alpha); null for an empty picture or one outside RGB.
std::shared_ptr<zebPlatform::KitPicture> pictureWithImage(const cImageSet::tImage* image, double scale = 1);

// Fills one state of a set with the image tinted in the colour (tinted pictures shared by
// colour through the cache): a new entry, or the existing one keeping its picture, named after
// the resource. Its kit picture is made from the tinted image, with the resource's "@2x"
// picture, tinted alike, as a second, denser bitmap when there is one. Null (nothing done)
// without a state or an image.
cImageSet::cIdentifiedImage* addTintedImage(cImageSet* set, const zebCore::cEnumerationBase* state,
                                            cImageSet::tImage* image, const zebCore::cStringBase& resource,
                                            cImageSet::tFactory* factory, const zebMath::cColor4<float>& tint,
                                            cImageSet::tCache* cache);

// The kit picture of a state: the one addTintedImage made; else the bundle picture of the
// entry's name (kept, so the same picture is answered again); else the entry's own picture.
// Null without an entry or when neither is there.
std::shared_ptr<const zebPlatform::KitPicture> getNativeImage(const cImageSet* set,
                                                              const zebCore::cEnumerationBase* state);

// Sets made from one resource. With `namesOnly` every state holds only the name (each draws
// the bundle picture of that name); otherwise each state is the resource's picture tinted with
// an overlay theme colour. Null when the picture cannot be read.
cImageButtonImageSet* createButtonImageSetFromResource(cImageSet::tFactory* factory,
                                                       const zebCore::cStringBase& resource, bool namesOnly);
cImageToggleButtonImageSet* createToggleImageSetFromResource(cImageSet::tFactory* factory,
                                                             const zebCore::cStringBase& resource, bool namesOnly);

} // namespace zebUI
