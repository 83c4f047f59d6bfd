#pragma once

#include <string>
#include <vector>

namespace zebPlatform {

// A platform locale: an identifier such as "en-US", "pt-BR" or "English".
class Locale
{
public:
    Locale() = default;
    explicit Locale(std::string identifier)
        : mIdentifier(std::move(identifier))
    {
    }

    const std::string& getIdentifier() const { return mIdentifier; }
    // The name of the identifier in English, such as "English (United States)".
    std::string getDisplayNameInEnglish() const;

private:
    std::string mIdentifier;
};

// The user's preferred languages, most preferred first, as language tags ("ja-JP", "en").
// They come from the process's POSIX locale as the desktop sets it (the message category,
// with the GNU language list ahead of it); empty for the "C" and "POSIX" locales.
std::vector<std::string> getPreferredLanguages();

// Replaces the user's preferences (tests); restoreSystemPreferredLanguages goes back to
// the system's.
void setPreferredLanguages(const std::vector<std::string>& languages);
void restoreSystemPreferredLanguages();

// The language tag of a POSIX locale name or a localisation name: "ja_JP.UTF-8" gives
// "ja-JP", "zh_TW" gives "zh-Hant-TW", "English" gives "en".
std::string toLanguageTag(const std::string& name);

// The localisations ordered by the preferences (best first), as a bundle shows them:
// each preference in turn picks its exact match, then its shorter forms ("pt-BR" then
// "pt"), then a regional variant of its language; when nothing matches, the development
// localisation (English) or else the first one.
std::vector<std::string> preferredLocalizations(const std::vector<std::string>& localizations,
                                                const std::vector<std::string>& preferences);

// Orders two UTF-16 texts as the user's language does, ignoring case: -1, 0 or 1.
int compareLocalizedCaseInsensitive(const char16_t* a, int aLength, const char16_t* b, int bLength);

} // namespace zebPlatform
