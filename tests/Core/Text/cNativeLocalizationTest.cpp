#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Text/cLocale.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Text/cString.h"
#include "Platform/Bundle.h"
#include "Platform/Locale.h"
#include "Platform/System.h"

using namespace zebCore;

// Apart from the helpers of the test files compiled with this one.
namespace nativeLocalizationTestFile {
namespace {

std::string fixtureBundle()
{
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Platform" / "fixtures" / "Bundle")
        .string();
}

// The user prefers Japanese before any text or locale is asked for: the default locale is
// made once, from the preferences in force at its first use.
class cFixtureBundleEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        zebPlatform::setPreferredLanguages({"ja-JP", "en"});
        zebPlatform::Bundle::setMainBundlePath(fixtureBundle());
    }
    void TearDown() override
    {
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::restoreSystemPreferredLanguages();
    }
};

const auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new cFixtureBundleEnvironment);

std::string text(int id)
{
    return cNativeLocalization::getLocalizedString(id)->toStdString();
}

class NativeLocalizationTest : public ::testing::Test
{
protected:
    // Again for each test: a suite run before this one in the same process may have given the
    // main bundle back.
    void SetUp() override { zebPlatform::Bundle::setMainBundlePath(fixtureBundle()); }
    // The choice is the process's: each test leaves none, as it found.
    void TearDown() override
    {
        cNativeLocalization::forgetLocale();
        cMemoryManager::getInstance()->recyclePool();
    }
};

} // namespace

// One test walks the whole choice, in order: the state it drives is process-wide.
TEST_F(NativeLocalizationTest, LanguageComesFromTheLocaleThenFromTheLocaleOption)
{
    // Before any choice: the preferred localisation of the bundle, and the default locale.
    EXPECT_EQ(cNativeLocalization::getLanguageBundle(), nullptr);
    cLocale* initial = cNativeLocalization::getLocale();
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial, cLocale::getDefault());
    EXPECT_EQ(initial->getIdentifier(), "ja");
    EXPECT_EQ(text(1), "\xe4\xb8\x80");
    EXPECT_EQ(text(2), "Two"); // missing in Japanese: the English text, not the number
    EXPECT_EQ(text(3), "3");   // missing everywhere

    // "-locale es": the application picks the bundle's localisation and sets it.
    cLocale* spanish = cLocale::getLocale("es");
    ASSERT_NE(spanish, nullptr);
    cNativeLocalization::setLocale(spanish);
    EXPECT_EQ(cNativeLocalization::getLocale(), spanish);
    ASSERT_NE(cNativeLocalization::getLanguageBundle(), nullptr);
    EXPECT_EQ(cNativeLocalization::getLanguageBundle()->getPath(), fixtureBundle() + "/es.lproj");
    EXPECT_EQ(text(1), "Uno");
    EXPECT_EQ(text(100), "Se\xc3\xb1" "al");
    EXPECT_EQ(text(2), "Two"); // missing in Spanish: the English text beside it
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(spanish->getRetainCount(), 1); // held as the current locale

    // An option naming no localisation of the bundle changes nothing.
    EXPECT_EQ(cLocale::getLocale("fr"), nullptr);
    EXPECT_EQ(cLocale::getLocale("ES"), nullptr); // identifiers match exactly
    EXPECT_EQ(cLocale::getLocale(""), nullptr);
    cNativeLocalization::setLocale(nullptr);
    EXPECT_EQ(cNativeLocalization::getLocale(), spanish);
    EXPECT_EQ(text(1), "Uno");

    // A locale without a folder: texts from the main bundle, the locale stays.
    cNativeLocalization::setLocale(new cLocale(zebPlatform::Locale("fr")));
    EXPECT_EQ(cNativeLocalization::getLanguageBundle(), nullptr);
    EXPECT_EQ(cNativeLocalization::getLocale(), spanish);
    EXPECT_EQ(text(1), "\xe4\xb8\x80");

    // A name that tries to leave the bundle finds no folder.
    cNativeLocalization::setLocale(new cLocale(zebPlatform::Locale("../Bundle/es")));
    EXPECT_EQ(cNativeLocalization::getLanguageBundle(), nullptr);
    EXPECT_EQ(cNativeLocalization::getLocale(), spanish);

    // Choosing again replaces the previous locale, which is released.
    cLocale* english = cLocale::getLocale("English");
    ASSERT_NE(english, nullptr);
    cNativeLocalization::setLocale(english);
    EXPECT_EQ(cNativeLocalization::getLocale(), english);
    EXPECT_EQ(text(1), "One");
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(english->getRetainCount(), 1);

    // Forgetting the choice gives back the state before any.
    const zebTypes::tPointer<cLocale> held(english);
    cNativeLocalization::forgetLocale();
    EXPECT_EQ(english->getRetainCount(), 1) << "released by the choice";
    EXPECT_EQ(cNativeLocalization::getLanguageBundle(), nullptr);
    EXPECT_EQ(cNativeLocalization::getLocale(), cLocale::getDefault());
    EXPECT_EQ(text(1), "\xe4\xb8\x80");
}

TEST_F(NativeLocalizationTest, MissingNumbersShowTheirDecimalText)
{
    cNativeLocalization::setLocale(cLocale::getLocale("English"));
    struct Case
    {
        int id;
        const char* expected;
    };
    const std::vector<Case> cases{
        {1, "One"},
        {-7, "Minus seven"},
        {42, "Say \"hi\"\nthen go"},
        {100, "\xc3\x9cn\xc3\xaf" "c\xc3\xb6" "d\xc3\xa9 \xe2\x9c\x93"},
        {325, "The file could not be read."},
        {3, "3"},
        {-8, "-8"},
        {0, "0"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        cString* result = cNativeLocalization::getLocalizedString(c.id);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->isCounted());
        EXPECT_EQ(result->toStdString(), c.expected) << c.id;
    }
}

TEST_F(NativeLocalizationTest, MissingTranslationIsReportedOnTheConsole)
{
    std::vector<std::string> lines;
    zebPlatform::setConsoleLineSink([&](const std::string& line) { lines.push_back(line); });
    cString* label = cNativeLocalization::reportMissingLocalization("Open Lesson\xe2\x80\xa6");
    cString* none = cNativeLocalization::reportMissingLocalization(nullptr);
    zebPlatform::setConsoleLineSink({});
    EXPECT_EQ(label->toStdString(), "Open Lesson\xe2\x80\xa6");
    EXPECT_TRUE(none->isEmpty());
    EXPECT_EQ(lines, (std::vector<std::string>{"Localization needed for \"Open Lesson\xe2\x80\xa6\"",
                                               "Localization needed for \"\""}));
}

TEST_F(NativeLocalizationTest, LocaleNamesItsIdentifierInEnglish)
{
    struct Case
    {
        const char* identifier;
        const char* displayName;
    };
    for (const Case& c : std::vector<Case>{{"en-US", "English (United States)"},
                                           {"pt-BR", "Portuguese (Brazil)"},
                                           {"zh-Hans", "Chinese (Simplified)"},
                                           {"English", "English"}}) {
        const cLocale locale{zebPlatform::Locale(c.identifier)};
        EXPECT_EQ(locale.getIdentifier(), c.identifier);
        EXPECT_EQ(locale.getDisplayName(), c.displayName) << c.identifier;
    }
}

}  // namespace nativeLocalizationTestFile
