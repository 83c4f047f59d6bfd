#pragma once

#include <memory>

#include "Platform/Bundle.h"

namespace zebCore {

class cLocale;
class cString;

// User-visible texts by decimal message number, from the bundle's localised tables, and
// the locale that chooses the language folder they come from.
class cNativeLocalization
{
public:
    virtual ~cNativeLocalization();

    // A new string (in the current pool): the text of message number id, or the number
    // itself ("325", "-7") when the table has no entry for it.
    static cString* getLocalizedString(const int& id);

    // The stand-in text of a label that has no translation yet: writes the console line
    // `Localization needed for "key"` and answers the key as a new string.
    static cString* reportMissingLocalization(const char* key);

    // The chosen locale, else the default one.
    static cLocale* getLocale();
    // Takes texts from the locale's "<identifier>.lproj" folder of the main bundle. Null
    // changes nothing; a locale without such a folder leaves texts to the main bundle and
    // keeps the locale chosen before.
    static void setLocale(cLocale* locale);
    // Forgets the choice: texts from the main bundle and the default locale again, as before
    // any, for a process that starts the application again (its tests do).
    static void forgetLocale();
    // The chosen language folder, or null.
    static std::shared_ptr<const zebPlatform::Bundle> getLanguageBundle();
};

} // namespace zebCore
