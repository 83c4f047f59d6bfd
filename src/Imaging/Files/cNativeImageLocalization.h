#pragma once

#include "Core/Text/cStringBase.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"

namespace zebImaging {

// Pictures of the application bundle: "<name>.png", looked up in the language folder chosen
// for the user's texts first and then in the main bundle. Each call reads the file anew.
class cNativeImageLocalization
{
public:
    // A new image (left to the current pool) made by the factory (the default one for null);
    // null when there is no such picture or it cannot be read.
    static cImage<unsigned char>* loadImage(const zebCore::cStringBase& name,
                                            cImageFactory<unsigned char>* factory = nullptr);

    // The double-resolution picture "<name>@2x" when there is one (found2x set true), else the
    // plain picture (found2x false); null when neither can be read.
    static cImage<unsigned char>* loadScaledImage(const zebCore::cStringBase& name, bool& found2x,
                                                  cImageFactory<unsigned char>* factory = nullptr);
    // The same, under the name other callers know it by.
    static cImage<unsigned char>* loadImagePreferring2x(const zebCore::cStringBase& name, bool& found2x,
                                                        cImageFactory<unsigned char>* factory)
    {
        return loadScaledImage(name, found2x, factory);
    }
};

// The same again, as a free function.
inline cImage<unsigned char>* loadResourceImage(const zebCore::cStringBase& name, bool& found2x)
{
    return cNativeImageLocalization::loadScaledImage(name, found2x);
}

} // namespace zebImaging
