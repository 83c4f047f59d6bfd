/*
 * Turns locale names and localisation folder names into language tags, and from those tags works
 * out the user's language order, the pick among localisations, display names and text order. Names
 * pass through toLanguageTag before they are compared or handed to ICU; an empty tag stands for
 * "no usable language". The preferences are read from the environment at each call unless an
 * override is set, and that override is the state threads share, under its mutex. Each thread
 * keeps its own collator, reopened when the first preferred language changes.
 */
#include "Platform/Locale.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>

namespace zebPlatform {

namespace {

std::mutex gPreferencesMutex;
// Unset means the system's languages; an override holding an empty list is still an override and
// means "no preference".
std::optional<std::vector<std::string>> gPreferencesOverride;

std::string lower(std::string text)
{
    // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
    // char can hold in UTF-8 text.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool equalsIgnoreCase(const std::string& a, const std::string& b)
{
    return lower(a) == lower(b);
}

// Keeps empty parts, so "a::b" gives "a", "" and "b", and an empty text gives one empty part. The
// result thus has at least one element, which languageOf and toLanguageTag rely on when they take
// the first without a check.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// Localisation folders of older bundles are named after the language in English.
const char* legacyLanguageCode(const std::string& name)
{
    static const struct
    {
        const char* name;
        const char* code;
    } table[] = {
        {"english", "en"},  {"japanese", "ja"}, {"french", "fr"},     {"german", "de"},
        {"spanish", "es"},  {"italian", "it"},  {"dutch", "nl"},      {"portuguese", "pt"},
        {"russian", "ru"},  {"korean", "ko"},   {"swedish", "sv"},    {"danish", "da"},
        {"finnish", "fi"},  {"norwegian", "nb"}, {"polish", "pl"},    {"chinese", "zh"},
    };
    const std::string key = lower(name);
    for (const auto& entry : table)
        if (key == entry.name)
            return entry.code;
    return nullptr;
}

// An unset variable and an empty one read the same, so both fall through to the next variable in
// systemPreferredLanguages.
std::string getenvText(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool isCLocale(const std::string& name)
{
    return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

std::vector<std::string> systemPreferredLanguages()
{
    // The message category as POSIX resolves it: LC_ALL, then LC_MESSAGES, then LANG.
    std::string messages = getenvText("LC_ALL");
    if (messages.empty())
        messages = getenvText("LC_MESSAGES");
    if (messages.empty())
        messages = getenvText("LANG");
    std::vector<std::string> languages;
    // LANGUAGE is not even read under the C locale. Otherwise its entries come first and
    // duplicates are dropped: LANGUAGE "fr:de" with LANG "de_DE.UTF-8", and neither LC variable
    // set, gives "fr", "de", "de-DE".
    if (isCLocale(messages))
        return languages;
    // The GNU language list orders the user's languages ahead of the locale's own.
    for (const std::string& entry : split(getenvText("LANGUAGE"), ':')) {
        const std::string tag = toLanguageTag(entry);
        if (!tag.empty() && std::find(languages.begin(), languages.end(), tag) == languages.end())
            languages.push_back(tag);
    }
    const std::string tag = toLanguageTag(messages);
    if (!tag.empty() && std::find(languages.begin(), languages.end(), tag) == languages.end())
        languages.push_back(tag);
    return languages;
}

std::string languageOf(const std::string& tag)
{
    return split(tag, '-').front();
}

// Relies on toLanguageTag putting the script right after the language: "zh-Hant-TW" gives "Hant",
// "pt-BR" gives an empty text.
std::string scriptOf(const std::string& tag)
{
    const std::vector<std::string> parts = split(tag, '-');
    if (parts.size() > 1 && parts[1].size() == 4)
        return parts[1];
    return std::string();
}

} // namespace

std::string toLanguageTag(const std::string& name)
{
    std::string text = name;
    // The encoding and modifier go first, since the checks below compare the whole name: "C.UTF-8"
    // has to become "C", and "English.lproj" has to become "English", to be recognised.
    const std::size_t cut = text.find_first_of(".@");
    if (cut != std::string::npos)
        text.erase(cut);
    if (isCLocale(text))
        return std::string();
    if (const char* code = legacyLanguageCode(text))
        return code;
    std::replace(text.begin(), text.end(), '_', '-');
    std::vector<std::string> parts = split(text, '-');
    std::string language = lower(parts[0]);
    if (language.empty())
        return std::string();
    std::string script;
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::string part = parts[i];
        if (part.empty())
            continue;
        // A four-character part counts as the script only directly after the language; behind a
        // region or variant it is kept as a variant in lower case.
        if (part.size() == 4 && script.empty() && rest.empty()) {
            script = lower(part);
            script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(script[0])));
        } else if (part.size() == 2 || (part.size() == 3 && std::isdigit(static_cast<unsigned char>(part[0])))) {
            for (char& c : part)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            rest.push_back(part);
        } else {
            rest.push_back(lower(part));
        }
    }
    // Chinese is written in two scripts; the region of a POSIX name decides which.
    if (language == "zh" && script.empty() && !rest.empty()) {
        // A script written in the name wins, and "zh" alone or with another region stays without
        // one. Adding it lets "zh_TW" shorten to "zh-Hant" in preferredLocalizations and keeps it
        // from taking a "zh-Hans" folder.
        const std::string& region = rest.front();
        if (region == "CN" || region == "SG")
            script = "Hans";
        else if (region == "TW" || region == "HK" || region == "MO")
            script = "Hant";
    }
    std::string tag = language;
    if (!script.empty())
        tag += "-" + script;
    for (const std::string& part : rest)
        tag += "-" + part;
    return tag;
}

std::vector<std::string> getPreferredLanguages()
{
    {
        // The lock covers just the copy of the override; the environment is read after it is
        // released.
        std::lock_guard<std::mutex> lock(gPreferencesMutex);
        if (gPreferencesOverride)
            return *gPreferencesOverride;
    }
    return systemPreferredLanguages();
}

void setPreferredLanguages(const std::vector<std::string>& languages)
{
    std::lock_guard<std::mutex> lock(gPreferencesMutex);
    gPreferencesOverride = languages;
}

void restoreSystemPreferredLanguages()
{
    std::lock_guard<std::mutex> lock(gPreferencesMutex);
    gPreferencesOverride.reset();
}

// The result holds the names as they were given, not their tags. With "English", "pt" and "zh_TW"
// offered, the preferences "pt-BR" and "en-GB" give "pt" and then "English".
std::vector<std::string> preferredLocalizations(const std::vector<std::string>& localizations,
                                                const std::vector<std::string>& preferences)
{
    std::vector<std::string> tags;
    tags.reserve(localizations.size());
    for (const std::string& localization : localizations)
        tags.push_back(toLanguageTag(localization));

    std::vector<std::string> result;
    // Compared by name, so each name enters the result at most once, even if it is listed twice.
    auto taken = [&](const std::string& localization) {
        return std::find(result.begin(), result.end(), localization) != result.end();
    };
    // The first free localisation whose tag is this one, a folder named exactly so first.
    auto findTag = [&](const std::string& tag) -> int {
        int found = -1;
        for (std::size_t i = 0; i < localizations.size(); ++i) {
            if (taken(localizations[i]) || !equalsIgnoreCase(tags[i], tag))
                continue;
            if (localizations[i] == tag)
                return static_cast<int>(i);
            // The first match is only remembered, because an exactly named folder may follow: for
            // the tag "en", the list "English", "en" gives the second.
            if (found < 0)
                found = static_cast<int>(i);
        }
        return found;
    };

    for (const std::string& preference : preferences) {
        const std::string tag = toLanguageTag(preference);
        if (tag.empty())
            continue;
        int found = -1;
        std::string candidate = tag;
        // Parts are cut from the right until something matches: "zh-Hant-TW", then "zh-Hant", then
        // "zh".
        while (found < 0 && !candidate.empty()) {
            found = findTag(candidate);
            const std::size_t dash = candidate.rfind('-');
            candidate = dash == std::string::npos ? std::string() : candidate.substr(0, dash);
        }
        if (found < 0) {
            // A regional variant of the language, never one in another script.
            for (std::size_t i = 0; i < localizations.size() && found < 0; ++i) {
                if (taken(localizations[i]) || !equalsIgnoreCase(languageOf(tags[i]), languageOf(tag)))
                    continue;
                const std::string wanted = scriptOf(tag);
                const std::string offered = scriptOf(tags[i]);
                // A missing script on either side is no obstacle, so "pt-BR" can take "pt-PT". Two
                // scripts must be equal: "zh-Hant-HK" takes "zh-Hant-TW" but not "zh-Hans-CN".
                if (wanted.empty() || offered.empty() || wanted == offered)
                    found = static_cast<int>(i);
            }
        }
        if (found >= 0)
            result.push_back(localizations[found]);
    }
    // Runs only when no preference matched, so nothing is taken yet and index 0 exists; a single
    // match is enough to keep English out.
    if (result.empty() && !localizations.empty()) {
        const int english = findTag("en");
        result.push_back(localizations[english >= 0 ? english : 0]);
    }
    return result;
}

namespace {

std::string icuLocaleId(const std::string& identifier)
{
    const std::string tag = toLanguageTag(identifier);
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(tag.c_str(), id, sizeof(id), &parsed, &status);
    // ICU reports an id that fills the buffer without its terminator as a warning, which U_FAILURE
    // lets through, so it is checked separately.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return std::string();
    return id;
}

std::string toUTF8(const UChar* units, int32_t length)
{
    // A UTF-16 unit needs at most three bytes in UTF-8 (a surrogate pair takes four for its two
    // units), plus one for the terminator: 5 units reserve 16 bytes.
    std::string text(static_cast<std::size_t>(length) * 3 + 1, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(text.data(), static_cast<int32_t>(text.size()), &written, units, length, &status);
    if (U_FAILURE(status))
        return std::string();
    text.resize(static_cast<std::size_t>(written));
    return text;
}

struct CollatorCloser
{
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// One collator per thread: comparisons run on any thread without a lock.
UCollator* userCollator()
{
    thread_local std::string cachedFor;
    thread_local std::unique_ptr<UCollator, CollatorCloser> collator;
    // Asked at every comparison, so changed preferences take effect on each thread at its next
    // call. Only the first language counts; with none, the empty id opens ICU's root order.
    const std::vector<std::string> languages = getPreferredLanguages();
    const std::string id = languages.empty() ? std::string() : icuLocaleId(languages.front());
    if (!collator || id != cachedFor) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(ucol_open(id.c_str(), &status));
        if (U_FAILURE(status)) {
            // With the pointer empty, the next call tries to open again whatever cachedFor holds,
            // and the caller falls back to unit order.
            collator.reset();
            return nullptr;
        }
        // Secondary strength: letters and accents count, case does not.
        ucol_setStrength(collator.get(), UCOL_SECONDARY);
        cachedFor = id;
    }
    return collator.get();
}

} // namespace

std::string Locale::getDisplayNameInEnglish() const
{
    const std::string id = icuLocaleId(mIdentifier);
    if (id.empty())
        return std::string();
    UChar name[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(id.c_str(), "en_US", name, 256, &status);
    // A name too long for the 256 units, or one that leaves no room for the terminator, gives an
    // empty text rather than a cut one.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return std::string();
    return toUTF8(name, length);
}

// Lengths count UTF-16 units, and a null text compares as an empty one whatever its length says. A
// result of 0 means equal in this order, not identical: "Resume" and "resume" give 0, "resume" and
// "résumé" do not.
int compareLocalizedCaseInsensitive(const char16_t* a, int aLength, const char16_t* b, int bLength)
{
    static const char16_t empty[1] = {0};
    if (a == nullptr) {
        a = empty;
        aLength = 0;
    }
    if (b == nullptr) {
        b = empty;
        bLength = 0;
    }
    UCollator* collator = userCollator();
    if (collator == nullptr) {
        // Without a collator: plain unit order after ASCII case folding.
        for (int i = 0; i < aLength && i < bLength; ++i) {
            char16_t x = a[i] >= 'A' && a[i] <= 'Z' ? a[i] + 32 : a[i];
            char16_t y = b[i] >= 'A' && b[i] <= 'Z' ? b[i] + 32 : b[i];
            if (x != y)
                return x < y ? -1 : 1;
        }
        // With a common beginning the shorter text comes first: "ab" before "ABC" gives -1.
        return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
    }
    switch (ucol_strcoll(collator, reinterpret_cast<const UChar*>(a), aLength, reinterpret_cast<const UChar*>(b),
                         bLength)) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return 0;
    }
}

} // namespace zebPlatform
