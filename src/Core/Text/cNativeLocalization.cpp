/*
 * Looks up message texts by number in the chosen language folder, or in the main bundle when none
 * is chosen, and keeps that choice. The chosen bundle and locale share one state and one mutex, so
 * a change to both happens under a single lock. A lookup takes a shared copy of the bundle and
 * searches it after the lock is gone, even if the choice changes meanwhile.
 */
#include "Core/Text/cNativeLocalization.h"

#include <mutex>
#include <string>

#include "Core/Text/cLocale.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Platform/System.h"

namespace zebCore {

namespace {

// Chosen at start-up on the main thread; the lock only keeps readers on other threads
// from seeing half a change.
struct cLocalizationState
{
    std::mutex mutex;
    std::shared_ptr<const zebPlatform::Bundle> languageBundle;
    zebTypes::tPointer<cLocale> currentLocale;
};

// Built on the first call, so a caller in another static initialiser finds it ready.
cLocalizationState& state()
{
    static cLocalizationState values;
    return values;
}

} // namespace

cNativeLocalization::~cNativeLocalization() = default;

cString* cNativeLocalization::getLocalizedString(const int& id)
{
    std::shared_ptr<const zebPlatform::Bundle> bundle = getLanguageBundle();
    if (!bundle)
        bundle = zebPlatform::Bundle::getMainBundle();
    const std::string key = std::to_string(id);
    std::string text;
    // A chosen folder without the entry gives the number too; the main bundle is not asked then.
    if (!bundle->lookupLocalizedString(key, text))
        text = key;
    return new cString(text);
}

cString* cNativeLocalization::reportMissingLocalization(const char* key)
{
    // A std::string must not be built from a null pointer, so a null key counts as empty text.
    const std::string text = key != nullptr ? key : "";
    zebPlatform::writeConsoleLine("Localization needed for \"" + text + "\"");
    return new cString(text);
}

cLocale* cNativeLocalization::getLocale()
{
    {
        cLocalizationState& values = state();
        std::lock_guard<std::mutex> lock(values.mutex);
        if (values.currentLocale)
            return values.currentLocale.get();
    }
    return cLocale::getDefault();
}

void cNativeLocalization::setLocale(cLocale* locale)
{
    if (locale == nullptr)
        return;
    const std::string path =
        zebPlatform::Bundle::getMainBundle()->pathForResource(locale->getNativeLocale().getIdentifier(), "lproj");
    std::shared_ptr<const zebPlatform::Bundle> bundle;
    if (!path.empty())
        bundle = std::make_shared<const zebPlatform::Bundle>(path);
    // Declared before the lock, so the old locale is released after unlocking and its destructor
    // cannot run under the mutex.
    zebTypes::tPointer<cLocale> previous;
    cLocalizationState& values = state();
    std::lock_guard<std::mutex> lock(values.mutex);
    values.languageBundle = bundle;
    if (bundle) {
        previous = std::move(values.currentLocale);
        values.currentLocale = locale;
    }
}

void cNativeLocalization::forgetLocale()
{
    // Released after the lock.
    zebTypes::tPointer<cLocale> previous;
    cLocalizationState& values = state();
    std::lock_guard<std::mutex> lock(values.mutex);
    values.languageBundle = nullptr;
    previous = std::move(values.currentLocale);
}

std::shared_ptr<const zebPlatform::Bundle> cNativeLocalization::getLanguageBundle()
{
    cLocalizationState& values = state();
    std::lock_guard<std::mutex> lock(values.mutex);
    return values.languageBundle;
}

} // namespace zebCore
