/*
 * Wraps the platform's locales as objects and ties them to the localisations of the main bundle.
 * The default locale is one shared object, while getLocale makes a new one for each identifier it
 * finds.
 */
#include "Core/Text/cLocale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Bundle.h"

namespace zebCore {

cLocale::cLocale(const zebPlatform::Locale& nativeLocale)
    : mNativeLocale(nativeLocale)
{
}

cLocale::~cLocale() = default;

cLocale* cLocale::getDefault()
{
    // Made on first use, released at exit.
    static const zebTypes::tPointer<cLocale> defaultLocale([] {
        const auto bundle = zebPlatform::Bundle::getMainBundle();
        // The preference is read this one time, so a later change to it does not show in the
        // running process.
        return new cLocale(zebPlatform::Locale(bundle->getPreferredLocalization()));
    }());
    return defaultLocale.get();
}

cLocale* cLocale::getLocale(const cString& identifier)
{
    const std::string id = identifier.toStdString();
    const std::vector<std::string> localizations = zebPlatform::Bundle::getMainBundle()->getLocalizations();
    // The match is exact: "pt" is not found when the bundle has just "pt-BR".
    if (std::find(localizations.begin(), localizations.end(), id) == localizations.end())
        return nullptr;
    return new cLocale(zebPlatform::Locale(id));
}

cString cLocale::getIdentifier() const
{
    return cString(mNativeLocale.getIdentifier());
}

cString cLocale::getDisplayName() const
{
    return cString(mNativeLocale.getDisplayNameInEnglish());
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cLocale, ZEB_NO_FACTORY, zebCore::cObject)
