/*
 * Checks the fixed set of language constants: their order and data, the lookups by name, code and
 * display name, the list of supported names, and the locale a language yields. The fixture points
 * the main bundle at a folder of test localisations before each test, because getLocale depends on
 * the folders found there. It hands the path back afterwards, since the bundle path is shared by
 * the process. Constants are compared by address, so a lookup must return the constant itself and
 * not an equal copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Text/cLanguage.h"
#include "Core/Text/cLocale.h"
#include "Core/Objects/cMemoryManager.h"
#include "Platform/Bundle.h"

using namespace zebCore;

namespace {

// Climbs from this source through Text and Core to the tests folder, then goes down to
// Platform/fixtures/Bundle. Moving the source to another depth breaks the path.
std::string fixtureBundle()
{
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "Platform" / "fixtures" / "Bundle")
        .string();
}

struct LanguageCase
{
    const cLanguage* language;
    const char* identifier;
    const char* name;
    const char* displayName;
    const char* code;
    // Null for a language that stands alone; a regional or script variant points at its general
    // language.
    const cLanguage* parent;
};

class LanguageTest : public ::testing::Test
{
protected:
    void SetUp() override { zebPlatform::Bundle::setMainBundlePath(fixtureBundle()); }
    void TearDown() override
    {
        // The path is reset before the pool is recycled, which destroys what the test left in the
        // pool.
        zebPlatform::Bundle::setMainBundlePath("");
        cMemoryManager::getInstance()->recyclePool();
    }
};

} // namespace

TEST_F(LanguageTest, ConstantsInOrderWithTheirData)
{
    // Rows stand in the order of getValues, as the loop pairs them by index; a new constant needs
    // its row at the same position.
    const std::vector<LanguageCase> cases{
        {cLanguage::CHINESE, "CHINESE", "chinese", "Chinese", "", nullptr},
        {cLanguage::CHINESE_SIMPLIFIED, "CHINESE_SIMPLIFIED", "chinese simplified", "Chinese (Simplified)", "zh-Hans",
         cLanguage::CHINESE},
        {cLanguage::ENGLISH, "ENGLISH", "english", "English", "en", nullptr},
        {cLanguage::ENGLISH_US, "ENGLISH_US", "english us", "English (United States)", "en-US", cLanguage::ENGLISH},
        {cLanguage::JAPANESE, "JAPANESE", "japanese", "Japanese", "ja", nullptr},
        {cLanguage::PORTUGUESE, "PORTUGUESE", "portuguese", "Portuguese", "pt", nullptr},
        {cLanguage::PORTUGUESE_BRAZILIAN, "PORTUGUESE_BRAZILIAN", "portuguese brazilian", "Portuguese (Brazilian)",
         "pt-BR", cLanguage::PORTUGUESE},
        {cLanguage::RUSSIAN, "RUSSIAN", "russian", "Russian", "ru", nullptr},
        {cLanguage::SPANISH, "SPANISH", "spanish", "Spanish", "es", nullptr},
        {cLanguage::SPANISH_MEXICO, "SPANISH_MEXICO", "spanish mexico", "Spanish (Mexico)", "es-MX",
         cLanguage::SPANISH},
    };
    const auto* values = cLanguage::getValues();
    // Asserted, not just expected: the loop indexes the table by the count of values and would run
    // past a shorter table.
    ASSERT_EQ(values->getCount(), static_cast<int>(cases.size()));
    for (int i = 0; i < values->getCount(); ++i) {
        const LanguageCase& c = cases[static_cast<std::size_t>(i)];
        EXPECT_EQ(values->get(i), c.language) << c.identifier;
        EXPECT_EQ(c.language->toString(), c.name);
        EXPECT_EQ(c.language->getDisplayName(), c.displayName);
        EXPECT_EQ(c.language->getCode(), c.code);
        EXPECT_EQ(c.language->getParent(), c.parent);
        // Looks the constant up by its identifier through the class's reflection data, which must
        // lead to the same object.
        const cField* field = cLanguage::ZEB_CLASS->getField(c.identifier);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->getObject(), static_cast<const cObject*>(c.language));
    }
}

TEST_F(LanguageTest, LookupsFindTheFirstMatch)
{
    // Names match without regard to case, but the space counts: "english_us" finds nothing. Codes
    // and display names must match exactly.
    EXPECT_EQ(cLanguage::fromName("ENGLISH US"), cLanguage::ENGLISH_US.get());
    EXPECT_EQ(cLanguage::fromName("Spanish"), cLanguage::SPANISH.get());
    EXPECT_EQ(cLanguage::fromName("english_us"), nullptr);
    EXPECT_EQ(cLanguage::fromName(""), nullptr);
    EXPECT_EQ(cLanguage::fromCode("en"), cLanguage::ENGLISH.get());
    EXPECT_EQ(cLanguage::fromCode("zh-Hans"), cLanguage::CHINESE_SIMPLIFIED.get());
    EXPECT_EQ(cLanguage::fromCode("EN"), nullptr);
    EXPECT_EQ(cLanguage::fromCode(""), nullptr); // although CHINESE has an empty code
    EXPECT_EQ(cLanguage::fromDisplayName("Portuguese (Brazilian)"), cLanguage::PORTUGUESE_BRAZILIAN.get());
    EXPECT_EQ(cLanguage::fromDisplayName("portuguese (brazilian)"), nullptr);
    EXPECT_EQ(cLanguage::fromDisplayName(""), nullptr);
}

TEST_F(LanguageTest, SupportedNamesAreOneListForTheRun)
{
    cArrayList<cString*>* names = cLanguage::getSupportedLanguageNames();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(cLanguage::getSupportedLanguageNames(), names);
    // Not the order of the constants: English leads, and the general Chinese, Portuguese and
    // Spanish are left out, so seven of the ten appear.
    const std::vector<std::string> expected{"English",   "English (United States)", "Chinese (Simplified)", "Japanese",
                                            "Portuguese (Brazilian)", "Russian", "Spanish (Mexico)"};
    ASSERT_EQ(names->size(), static_cast<int>(expected.size()));
    for (int i = 0; i < names->size(); ++i)
        EXPECT_EQ(names->get(i)->toStdString(), expected[static_cast<std::size_t>(i)]);
    // The list and its strings must not belong to the pool: the same pointer and text are expected
    // after it is emptied.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(cLanguage::getSupportedLanguageNames(), names);
    EXPECT_EQ(names->get(0)->toStdString(), "English");
}

TEST_F(LanguageTest, LocaleOfALanguageNeedsItsFolderInTheBundle)
{
    cLocale* japanese = cLanguage::JAPANESE->getLocale();
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->getIdentifier(), "ja");
    cLocale* brazilian = cLanguage::PORTUGUESE_BRAZILIAN->getLocale();
    ASSERT_NE(brazilian, nullptr);
    EXPECT_EQ(brazilian->getIdentifier(), "pt-BR");
    // Null has two causes here: CHINESE has an empty code, while RUSSIAN has the code "ru" but no
    // matching folder.
    EXPECT_EQ(cLanguage::CHINESE->getLocale(), nullptr);
    EXPECT_EQ(cLanguage::RUSSIAN->getLocale(), nullptr);
    EXPECT_EQ(cLanguage::ENGLISH->getLocale(), nullptr); // the folder is named "English"
}
