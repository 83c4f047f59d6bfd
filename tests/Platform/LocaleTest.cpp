/*
 * Checks how a user's language is found and used: locale and folder names become language tags,
 * preferences are matched against the folders at hand, and the preferences come from the
 * environment or from a list set in its place. English display names and case-insensitive
 * comparison are tested as well. The first two run as tables of cases, the others as single tests.
 * Tests that change the environment or the preferred languages, both shared by the whole process,
 * put them back before they end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Locale.h"

using namespace zebPlatform;

namespace {

// An empty tag is expected for a name that carries no language.
struct TagCase
{
    const char* input;
    const char* tag;
};

class LanguageTagTest : public ::testing::TestWithParam<TagCase>
{
};

struct MatchCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> preferences;
    const char* expected;
};

class PreferredLocalizationTest : public ::testing::TestWithParam<MatchCase>
{
};

const std::vector<std::string> kLocalizations{"English", "es", "ja", "pt-BR", "zh-Hans"};

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value)
        : mName(name)
    {
        // Copied before the variable changes, since setenv or unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name))
            mOld = old, mHadOld = true;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (mHadOld)
            setenv(mName.c_str(), mOld.c_str(), 1);
        else
            unsetenv(mName.c_str());
    }

private:
    std::string mName;
    std::string mOld;
    // Tells a variable that was unset from one set to an empty string, which must come back as
    // empty.
    bool mHadOld = false;
};

} // namespace

TEST_P(LanguageTagTest, TurnsNamesIntoLanguageTags)
{
    EXPECT_EQ(toLanguageTag(GetParam().input), GetParam().tag) << GetParam().input;
}

// The codeset and modifier are dropped, and for Chinese the region supplies the script:
// "zh_CN.GB2312" loses ".GB2312", and CN gives Hans, hence "zh-Hans-CN".
INSTANTIATE_TEST_SUITE_P(Cases, LanguageTagTest,
                         ::testing::Values(TagCase{"ja_JP.UTF-8", "ja-JP"}, TagCase{"de_DE@euro", "de-DE"},
                                           TagCase{"en", "en"}, TagCase{"English", "en"},
                                           TagCase{"Spanish", "es"}, TagCase{"pt_br", "pt-BR"},
                                           TagCase{"zh_CN.GB2312", "zh-Hans-CN"}, TagCase{"zh_TW", "zh-Hant-TW"},
                                           TagCase{"zh-hans", "zh-Hans"}, TagCase{"es_419", "es-419"},
                                           TagCase{"C", ""}, TagCase{"POSIX", ""}, TagCase{"C.UTF-8", ""},
                                           TagCase{"", ""}));

TEST_P(PreferredLocalizationTest, PicksTheBestFolderForThePreferences)
{
    const std::vector<std::string> ordered = preferredLocalizations(kLocalizations, GetParam().preferences);
    // Stops here on an empty result, as front() on an empty vector is undefined.
    ASSERT_FALSE(ordered.empty());
    EXPECT_EQ(ordered.front(), GetParam().expected);
}

// Order of preference outweighs closeness of match: with "fr", "es-MX", "ja", no folder suits
// "fr", "es-MX" falls back to "es", and the exact "ja" is not reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreferredLocalizationTest,
    ::testing::Values(MatchCase{"NoPreference", {}, "English"}, MatchCase{"Exact", {"ja"}, "ja"},
                      MatchCase{"RegionFallsBackToLanguage", {"ja-JP"}, "ja"},
                      MatchCase{"LegacyFolderName", {"en-GB"}, "English"},
                      MatchCase{"LanguageFindsRegionalVariant", {"pt"}, "pt-BR"},
                      MatchCase{"ScriptFromRegion", {"zh-Hans-CN"}, "zh-Hans"},
                      MatchCase{"OtherScriptIsNoMatch", {"zh-Hant-TW"}, "English"},
                      MatchCase{"FirstMatchingPreferenceWins", {"fr", "es-MX", "ja"}, "es"},
                      MatchCase{"UnknownOnly", {"fr", "de"}, "English"}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(PreferredLocalizationFallback, WithoutEnglishTakesTheFirstFolder)
{
    EXPECT_EQ(preferredLocalizations({"es", "ja"}, {"fr"}), std::vector<std::string>{"es"});
    EXPECT_TRUE(preferredLocalizations({}, {"fr"}).empty());
}

TEST(PreferredLanguages, ComeFromThePosixLocaleAndCanBeReplaced)
{
    // A list set earlier would hide the environment.
    restoreSystemPreferredLanguages();
    {
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv messages("LC_MESSAGES", "es_MX.UTF-8");
        ScopedEnv lang("LANG", "de_DE.UTF-8");
        ScopedEnv list("LANGUAGE", "ja:pt_BR");
        // LANGUAGE's entries come first, then the locale from LC_MESSAGES; LANG's German is absent
        // because LC_MESSAGES outranks it.
        EXPECT_EQ(getPreferredLanguages(), (std::vector<std::string>{"ja", "pt-BR", "es-MX"}));
    }
    {
        // The "C" locale switches LANGUAGE off, so "ja" does not appear.
        ScopedEnv all("LC_ALL", "C");
        ScopedEnv list("LANGUAGE", "ja");
        EXPECT_TRUE(getPreferredLanguages().empty());
    }
    setPreferredLanguages({"ru"});
    EXPECT_EQ(getPreferredLanguages(), std::vector<std::string>{"ru"});
    restoreSystemPreferredLanguages();
}

TEST(LocaleDisplayName, IsTheIdentifierNamedInEnglish)
{
    EXPECT_EQ(Locale("en-US").getDisplayNameInEnglish(), "English (United States)");
    EXPECT_EQ(Locale("English").getDisplayNameInEnglish(), "English");
    EXPECT_EQ(Locale("ja").getDisplayNameInEnglish(), "Japanese");
    EXPECT_EQ(Locale("zh-Hans").getDisplayNameInEnglish(), "Chinese (Simplified)");
    EXPECT_EQ(Locale("").getDisplayNameInEnglish(), "");
}

TEST(LocalizedCompare, IgnoresCaseAndOrdersLettersAsTheLanguageDoes)
{
    // Set explicitly so that the machine's own language has no say in the order.
    setPreferredLanguages({"en-US"});
    auto compare = [](const std::u16string& a, const std::u16string& b) {
        return compareLocalizedCaseInsensitive(a.data(), static_cast<int>(a.size()), b.data(),
                                               static_cast<int>(b.size()));
    };
    // By code unit 'B' (0x42) would precede 'a' (0x61); ignoring case puts "apple" first.
    EXPECT_EQ(compare(u"apple", u"Banana"), -1);
    EXPECT_EQ(compare(u"Banana", u"apple"), 1);
    EXPECT_EQ(compare(u"ABC", u"abc"), 0);
    EXPECT_EQ(compare(u"", u"a"), -1);
    EXPECT_EQ(compare(u"\u00e9t\u00e9", u"ete"), 1); // accents still count
    EXPECT_EQ(compareLocalizedCaseInsensitive(nullptr, 0, nullptr, 0), 0);
    restoreSystemPreferredLanguages();
}
