#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {
class cLocale;
}

namespace zebIO {

class cFileInputStream;

// Localised resource files of the bundle.
class cNativeLocalization : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeLocalization)

    // A stream (left to the current pool) over the resource file "name.extension": with a
    // locale, the main bundle's file for that locale's language folder; without one, the
    // chosen language folder's file, else the main bundle's (its preferred language folder,
    // then its top). Null when none is found.
    static cFileInputStream* openLocalizedResource(const zebCore::cStringBase& name, const zebCore::cLocale* locale);
};

} // namespace zebIO
