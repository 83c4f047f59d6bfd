#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Platform/Locale.h"

namespace zebCore {

class cString;

// A locale of the platform, named by an identifier such as "en" or "pt-BR".
class cLocale : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cLocale)

    explicit cLocale(const zebPlatform::Locale& nativeLocale);
    ~cLocale() override;

    // The locale of the main bundle's localisation that the user prefers; made once.
    static cLocale* getDefault();
    // A new locale (in the current pool) for the main bundle's localisation with exactly
    // this identifier; null when the bundle has none.
    static cLocale* getLocale(const cString& identifier);

    cString getIdentifier() const;
    // The identifier's name in English ("English (United States)").
    cString getDisplayName() const;
    const zebPlatform::Locale& getNativeLocale() const { return mNativeLocale; }

private:
    zebPlatform::Locale mNativeLocale;
};

} // namespace zebCore
