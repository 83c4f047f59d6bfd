/*
 * Defines the user-interface languages as enumeration constants and finds them by name, display
 * name or code. Each lookup runs through findLanguage with a test of its own and answers null when
 * no constant passes. A language owns copies of its display name and code, and the code leads to a
 * locale when the main bundle has that localisation.
 */
#include "Core/Text/cLanguage.h"

#include "Core/Text/cLocale.h"

namespace zebCore {

cLanguage::cLanguage(const cStringBase& name, const cStringBase& displayName, const cStringBase& code,
                     const cLanguage* parent)
    : cEnumeration(name)
    , mDisplayName(new cString(displayName))
    , mCode(new cString(code))
    , mParent(parent)
{
}

cLanguage::~cLanguage() = default;

cString cLanguage::getDisplayName() const
{
    return *mDisplayName;
}

cString cLanguage::getCode() const
{
    return *mCode;
}

cLocale* cLanguage::getLocale() const
{
    // A successful call gives a new locale. The code is looked up as it stands: "en-US" does not
    // fall back to the parent's "en".
    return cLocale::getLocale(*mCode);
}

namespace {

// The first constant that matches, in declaration order.
template <class Matches>
const cLanguage* findLanguage(Matches matches)
{
    const auto* values = cLanguage::getValues();
    for (int i = 0; i < values->getCount(); ++i) {
        const cLanguage* language = values->get(i);
        // A null entry is skipped because the callers' tests dereference the language.
        if (language != nullptr && matches(language))
            return language;
    }
    return nullptr;
}

} // namespace

const cLanguage* cLanguage::fromName(const cString& name)
{
    return findLanguage([&](const cLanguage* language) {
        return language->getName() != nullptr && language->getName()->equalsIgnoreCase(name);
    });
}

const cLanguage* cLanguage::fromDisplayName(const cString& text)
{
    if (text.isEmpty())
        return nullptr;
    return findLanguage([&](const cLanguage* language) { return language->mDisplayName->equals(text); });
}

const cLanguage* cLanguage::fromCode(const cString& code)
{
    if (code.isEmpty())
        return nullptr;
    // The whole code must match: "pt-BR" finds PORTUGUESE_BRAZILIAN, not PORTUGUESE.
    return findLanguage([&](const cLanguage* language) { return language->mCode->equals(code); });
}

cArrayList<cString*>* cLanguage::getSupportedLanguageNames()
{
    // Made once and kept for the whole run.
    static cArrayList<cString*>* const names = [] {
        auto* list = new cArrayList<cString*>();
        // This reference is not given back, so the list outlives the pool it was made in.
        list->retain();
        // CHINESE, PORTUGUESE and SPANISH stay out, with their variants listed instead. The
        // entries are the languages' own display-name strings, so changing one changes the
        // language.
        for (const cLanguage* language : {ENGLISH.get(), ENGLISH_US.get(), CHINESE_SIMPLIFIED.get(), JAPANESE.get(),
                                          PORTUGUESE_BRAZILIAN.get(), RUSSIAN.get(), SPANISH_MEXICO.get()})
            list->add(language->mDisplayName.get());
        return list;
    }();
    return names;
}

} // namespace zebCore

// A variant reads its parent with get() while it is being made, so a parent's line must stay above
// its variants'.
ZEB_DEFINE_CLASS(zebCore::cLanguage, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cLanguage>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, CHINESE, "chinese", "Chinese", "", nullptr)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, CHINESE_SIMPLIFIED, "chinese simplified", "Chinese (Simplified)",
                                "zh-Hans", zebCore::cLanguage::CHINESE.get())
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, ENGLISH, "english", "English", "en", nullptr)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, ENGLISH_US, "english us", "English (United States)", "en-US",
                                zebCore::cLanguage::ENGLISH.get())
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, JAPANESE, "japanese", "Japanese", "ja", nullptr)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, PORTUGUESE, "portuguese", "Portuguese", "pt", nullptr)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, PORTUGUESE_BRAZILIAN, "portuguese brazilian",
                                "Portuguese (Brazilian)", "pt-BR", zebCore::cLanguage::PORTUGUESE.get())
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, RUSSIAN, "russian", "Russian", "ru", nullptr)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, SPANISH, "spanish", "Spanish", "es", nullptr)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cLanguage, SPANISH_MEXICO, "spanish mexico", "Spanish (Mexico)", "es-MX",
                                zebCore::cLanguage::SPANISH.get())
