#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bundle.h"
#include "Platform/Locale.h"
#include "support/SocketSafeFolder.h"

using namespace zebPlatform;

namespace {

std::string fixtureBundle()
{
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / "Bundle").string();
}

struct TableCase
{
    const char* name;
    std::string content;
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<int> badLines;
};

class StringsTableTest : public ::testing::TestWithParam<TableCase>
{
};

} // namespace

TEST_P(StringsTableTest, ReadsEntriesAndKeepsGoingAfterBadLines)
{
    const TableCase& c = GetParam();
    const StringsTable table = parseStringsTable(c.content);
    std::vector<std::pair<std::string, std::string>> entries(table.entries.begin(), table.entries.end());
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(table.badLines, c.badLines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringsTableTest,
    ::testing::Values(
        TableCase{"Plain", "\"1\" = \"One\";\n\"2\" = \"Two\";\n", {{"1", "One"}, {"2", "Two"}}, {}},
        TableCase{"ByteOrderMarkAndComments",
                  "\xEF\xBB\xBF/* head */\n// line comment\n\"5\" = /* between */ \"Five\"; // tail\n",
                  {{"5", "Five"}},
                  {}},
        TableCase{"Escapes",
                  R"("e" = "a\"b\\c\nd\te\U00e9\u2713\UD83D\UDE00";)",
                  {{"e", "a\"b\\c\nd\te\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80"}},
                  {}},
        TableCase{"UnquotedKey", "325 = \"Text\";", {{"325", "Text"}}, {}},
        TableCase{"LaterEntryWins", "\"k\" = \"a\";\n\"k\" = \"b\";", {{"k", "b"}}, {}},
        TableCase{"BadLineIsSkippedOnly",
                  "\"1\" = \"One\";\n\"2\" \"Two\";\n\"3\" = \"Three\";\n",
                  {{"1", "One"}, {"3", "Three"}},
                  {2}},
        TableCase{"MissingSemicolon", "\"1\" = \"One\"\n\"2\" = \"Two\";\n", {{"2", "Two"}}, {1}},
        TableCase{"UnterminatedString", "\"1\" = \"One;\n", {}, {1}},
        TableCase{"LoneSurrogateIsRefused", R"("s" = "\UD83D";)", {}, {1}},
        TableCase{"UnterminatedComment", "\"1\" = \"One\";\n/* open", {{"1", "One"}}, {2}},
        TableCase{"InvalidUTF8IsRefused", "\"1\" = \"bad \xC3\";\n\"2\" = \"\xE2\x82\xAC\";\n\"3\" = \"\xED\xA0\x80\";",
                  {{"2", "\xE2\x82\xAC"}},
                  {1, 3}},
        TableCase{"LinesInsideALongCommentOpenCommentsOfTheirOwn",
                  "a /*\nx /* 1\nx /* 2\n*/ b\n\"k\" = \"v\";\n",
                  {{"k", "v"}},
                  {1, 2, 3, 4}},
        TableCase{"Empty", "", {}, {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// A large file of bad lines is read in one pass: each bad line is numbered by counting on from
// the last one, not from the start of the file (that took minutes for a few megabytes).
TEST(StringsTableLargeTest, ManyBadLinesAreNumberedInOneLinearPass)
{
    constexpr int LINES = 200000;
    std::string content;
    for (int i = 0; i < LINES; ++i)
        content += i % 1000 == 999 ? "\"k" + std::to_string(i) + "\" = \"v\";\n" : "\"bad\" \"line\"\n";
    const StringsTable table = parseStringsTable(content);
    ASSERT_EQ(table.badLines.size(), static_cast<std::size_t>(LINES - LINES / 1000));
    EXPECT_EQ(table.badLines.front(), 1);
    EXPECT_EQ(table.badLines[998], 999);
    EXPECT_EQ(table.badLines[999], 1001); // line 1000 holds a good entry
    EXPECT_EQ(table.badLines.back(), LINES - 1);
    EXPECT_EQ(table.entries.size(), static_cast<std::size_t>(LINES / 1000));
    EXPECT_EQ(table.entries.at("k999"), "v");
}

// A table read from a source that hands out its bytes a few at a time is the table of all of
// them; one whose source fails, wherever that is (after its last byte too), is no table.
TEST(StringsTableReadTest, ReadsTheWholeSourceAndNothingOfAFailedOne)
{
    const std::string content = "/* head */\n\"1\" = \"One\";\n\"2\" \"bad\";\n\"3\" = \"Three\";\n";
    const StringsTable whole = parseStringsTable(content);
    ASSERT_EQ(whole.entries.size(), 2u);
    // The bytes go out `chunk` at a time; the read after `failAfter` of them fails (none: -1).
    const auto read = [&content](std::size_t chunk, long long failAfter) {
        std::size_t at = 0;
        return readStringsTable([&](char* buffer, std::size_t size) -> long long {
            if (failAfter >= 0 && at == static_cast<std::size_t>(failAfter))
                return -1;
            std::size_t n = std::min({chunk, size, content.size() - at});
            if (failAfter >= 0)
                n = std::min(n, static_cast<std::size_t>(failAfter) - at);
            content.copy(buffer, n, at);
            at += n;
            return static_cast<long long>(n);
        });
    };
    for (const std::size_t chunk : {std::size_t(1), std::size_t(7), content.size()}) {
        SCOPED_TRACE(chunk);
        const std::optional<StringsTable> table = read(chunk, -1);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->entries, whole.entries);
        EXPECT_EQ(table->badLines, whole.badLines);
        for (const long long failAfter : {0LL, 12LL, static_cast<long long>(content.size())})
            EXPECT_FALSE(read(chunk, failAfter)) << failAfter;
    }
}

class BundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setPreferredLanguages({"en-US"});
        Bundle::setMainBundlePath(fixtureBundle());
    }
    void TearDown() override
    {
        Bundle::setMainBundlePath("");
        restoreSystemPreferredLanguages();
    }
};

TEST_F(BundleTest, ListsItsLocalisationFoldersSorted)
{
    const Bundle bundle(fixtureBundle());
    EXPECT_EQ(bundle.getLocalizations(),
              (std::vector<std::string>{"English", "es", "ja", "pt-BR", "zh-Hans"}));
}

TEST_F(BundleTest, FindsResourcesOnlyInsideTheBundle)
{
    const Bundle bundle(fixtureBundle());
    EXPECT_EQ(bundle.pathForResource("es", "lproj"), fixtureBundle() + "/es.lproj");
    EXPECT_EQ(bundle.pathForResource("Data", ""), fixtureBundle() + "/Data");
    EXPECT_EQ(bundle.pathForResource("Localizable", "strings", "es"),
              fixtureBundle() + "/es.lproj/Localizable.strings");
    for (const char* name : {"fr", "", ".", "..", "../Bundle/es", "Data/readme"})
        EXPECT_EQ(bundle.pathForResource(name, "lproj"), "") << name;
    EXPECT_EQ(bundle.pathForResource("Localizable", "strings", "../es.lproj/.."), "");
    EXPECT_EQ(bundle.pathForResource("es", "../es.lproj"), "");
}

TEST_F(BundleTest, MainBundleLooksUpThePreferredLocalisation)
{
    std::string text;
    ASSERT_TRUE(Bundle::getMainBundle()->lookupLocalizedString("1", text));
    EXPECT_EQ(text, "One");
    setPreferredLanguages({"es-MX", "en"});
    ASSERT_TRUE(Bundle::getMainBundle()->lookupLocalizedString("1", text));
    EXPECT_EQ(text, "Uno");
    // A number missing from the preferred table shows in English, not as the number.
    ASSERT_TRUE(Bundle::getMainBundle()->lookupLocalizedString("325", text));
    EXPECT_EQ(text, "The file could not be read.");
    EXPECT_FALSE(Bundle::getMainBundle()->lookupLocalizedString("326", text));
}

TEST_F(BundleTest, LanguageFolderBundleReadsItsOwnTableFirst)
{
    const Bundle language(fixtureBundle() + "/ja.lproj");
    std::string text;
    ASSERT_TRUE(language.lookupLocalizedString("1", text));
    EXPECT_EQ(text, "\xe4\xb8\x80");
    // Then the development localisation's beside it.
    ASSERT_TRUE(language.lookupLocalizedString("2", text));
    EXPECT_EQ(text, "Two");
    EXPECT_FALSE(language.lookupLocalizedString("3", text));
}

TEST_F(BundleTest, BundleWithoutTablesFindsNothing)
{
    const Bundle empty(fixtureBundle() + "/Data");
    std::string text = "unchanged";
    EXPECT_FALSE(empty.lookupLocalizedString("1", text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(empty.getPreferredLocalization(), "");
}

// A bundle like the application's: English with every text, Spanish with resources but no
// table, Brazilian Portuguese and Japanese with a few texts, and an unlocalised table.
TEST_F(BundleTest, TextsAreLookedUpAlongThePreferencesThenInEnglishThenUnlocalised)
{
    const std::string bundle = fixtureBundle() + "/../FallbackBundle";
    struct Case
    {
        std::vector<std::string> preferences;
        const char* key;
        const char* expected; // null: no text
    };
    const Case cases[] = {
        {{"es"}, "1", "One"}, // a localisation without a table is passed over
        {{"es-ES"}, "2", "Two"},
        {{"pt-BR", "es"}, "1", "Um"},
        {{"pt-BR", "es"}, "2", "Two"},
        {{"pt-BR", "ja"}, "2", "\xe4\xba\x8c"}, // the second preference before English
        {{"ja", "pt-BR"}, "1", "\xe4\xb8\x80"},
        {{"fr"}, "1", "One"},
        {{}, "2", "Two"},
        {{"es"}, "3", "Three"}, // English before the unlocalised table
        {{"es"}, "4", "Four"},
        {{"es"}, "5", nullptr},
    };
    Bundle::setMainBundlePath(bundle);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key + ", first preference " +
                     (c.preferences.empty() ? std::string("none") : c.preferences.front()));
        setPreferredLanguages(c.preferences);
        std::string text = "unchanged";
        EXPECT_EQ(Bundle::getMainBundle()->lookupLocalizedString(c.key, text), c.expected != nullptr);
        EXPECT_EQ(text, c.expected ? c.expected : "unchanged");
    }

    // A chosen language's folder as a bundle of its own (what "-locale es" makes): its table,
    // then English, then the unlocalised table, whatever the preferences.
    setPreferredLanguages({"ja"});
    const Case folders[] = {
        {{"es"}, "1", "One"},
        {{"es"}, "4", "Four"},
        {{"es"}, "5", nullptr},
        {{"pt-BR"}, "1", "Um"},
        {{"pt-BR"}, "3", "Three"},
        {{"English"}, "4", "Four"},
    };
    for (const Case& c : folders) {
        SCOPED_TRACE(c.preferences.front() + ".lproj, key " + c.key);
        const Bundle language(bundle + "/" + c.preferences.front() + ".lproj");
        std::string text = "unchanged";
        EXPECT_EQ(language.lookupLocalizedString(c.key, text), c.expected != nullptr);
        EXPECT_EQ(text, c.expected ? c.expected : "unchanged");
    }
}

TEST_F(BundleTest, DefaultMainBundleIsAFolderThatExists)
{
    Bundle::setMainBundlePath("");
    EXPECT_TRUE(std::filesystem::is_directory(Bundle::getMainBundle()->getPath()))
        << Bundle::getMainBundle()->getPath();
}

// An installed program finds the installation's bundle from its own folder: "bin" and the
// helpers' "libexec/pelorin" alike; a folder with no bundle above it finds none.
TEST(InstalledBundleTest, IsFoundFromTheProgramsFolder)
{
    const std::string made = zebTest::makeTemporaryFolder("zeb-installed-bundle-");
    ASSERT_FALSE(made.empty());
    const std::filesystem::path prefix = std::filesystem::canonical(made);
    for (const char* folder : {"bin", "libexec/pelorin", "lib/other", "share/pelorin"})
        std::filesystem::create_directories(prefix / folder);
    const std::string bundle = (prefix / "share/pelorin").string();
    struct Case
    {
        std::string folder;
        std::string expected;
    };
    const Case cases[] = {
        {(prefix / "bin").string(), bundle},
        {(prefix / "bin").string() + "/", bundle},
        {(prefix / "libexec/pelorin").string(), bundle},
        {(prefix / "libexec/pelorin").string() + "/", bundle},
        {(prefix / "lib/other").string(), ""},
        {prefix.string(), ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bundle::installedBundlePath(c.folder), c.expected) << c.folder;
    std::filesystem::remove_all(prefix);
}
