/*
 * Checks how command line items become a map from keys to values. Each test hands the application
 * a list built by list() and reads the map back by key. parseArguments() takes an item with a
 * leading hyphen as a key and the next item as its value, unless that one starts with a hyphen
 * too. The last test applies parsed options to process-wide settings, so it has to restore them.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Text/cLocale.h"
#include "Core/Text/cNativeLocalization.h"
#include "Utilities/Application/cUtilityApplication.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUtilities;
using zebCore::cString;

class UtilityApplicationTest : public MemoryPoolFixture
{
protected:
    static zebCore::cArrayList<cString*>* list(std::initializer_list<const char*> items)
    {
        auto* arguments = new zebCore::cArrayList<cString*>(0);
        for (const char* item : items)
            arguments->add(new cString(item));
        return arguments;
    }
    static std::string value(const cUtilityApplication& application, const char* key)
    {
        const cString* found = application.getArgument(cString(key));
        return found != nullptr ? found->toStdString() : "<none>";
    }
};

TEST_F(UtilityApplicationTest, ParsesHyphenatedKeysAndValues)
{
    struct Case
    {
        // Only a view of an array that lives as long as the table below; a copy of a Case that
        // outlives the table would dangle.
        std::initializer_list<const char*> arguments;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    // "-shift" followed by "-5" gives two keys with empty values, so a negative number cannot be a
    // value. Only one hyphen is stripped: "--double" becomes the key "-double", and a lone "-" the
    // empty key. The last of repeated keys wins.
    const Case cases[] = {
        {{"/bin/p", "-verbose"}, {{"verbose", ""}}},
        {{"/bin/p", "-a", "-b", "x"}, {{"a", ""}, {"b", "x"}}},
        {{"/bin/p", "-shift", "-5"}, {{"shift", ""}, {"5", ""}}},
        {{"/bin/p", "stray", "-k", "v"}, {{"k", "v"}, {"stray", "<none>"}}},
        {{"/bin/p", "-k", "one", "-k", "two"}, {{"k", "two"}}},
        {{"/bin/p", "-Locale", "de"}, {{"locale", "<none>"}, {"Locale", "de"}}},
        {{"/bin/p", "-", "x"}, {{"", "x"}}},
        {{"/bin/p", "-title", "a value with blanks"}, {{"title", "a value with blanks"}}},
        {{"/bin/p", "--double", "v"}, {{"-double", "v"}}},
    };
    for (const Case& c : cases) {
        cUtilityApplication application;
        application.parseArguments(list(c.arguments));
        for (const auto& [key, expected] : c.expected)
            EXPECT_EQ(value(application, key), expected) << key;
    }
}

TEST_F(UtilityApplicationTest, OnlyTheProgramPathCreatesNoMap)
{
    cUtilityApplication application;
    application.parseArguments(list({"/bin/p"}));
    EXPECT_EQ(application.getArgumentMap(), nullptr);
    EXPECT_FALSE(application.hasArgument(cString("verbose")));
    EXPECT_EQ(application.getArgument(cString("verbose")), nullptr);
    application.parseArguments(nullptr);
}

TEST_F(UtilityApplicationTest, ANewCommandLineReplacesTheOld)
{
    cUtilityApplication application;
    // The number is the index of the first item to read: 1 passes over the program path, 0 starts
    // at "-uninstall".
    application.parseArguments(list({"/bin/k", "-install", "a"}), 1, true);
    application.parseArguments(list({"-uninstall", "b"}), 0, true);
    EXPECT_FALSE(application.hasArgument(cString("install")));
    EXPECT_EQ(value(application, "uninstall"), "b");
}

TEST_F(UtilityApplicationTest, PairsAreTakenAsTheyAre)
{
    cUtilityApplication application;
    // Keys need no hyphen here. Five items make two pairs, and the last one, without a partner, is
    // dropped.
    application.setArgumentPairs(list({"k1", "v1", "k2", "v2", "odd"}), 0);
    EXPECT_EQ(value(application, "k1"), "v1");
    EXPECT_EQ(value(application, "k2"), "v2");
    EXPECT_FALSE(application.hasArgument(cString("odd")));
    EXPECT_EQ(application.getArgumentMap()->size(), 2);
}

TEST_F(UtilityApplicationTest, StandardOptionsSwitchVerboseAndLocale)
{
    const bool dispatching = zebCore::cErrorProducer::getDispatchHandledErrors();
    // Compared by address below: the option must install another locale object.
    zebTypes::tPointer<zebCore::cLocale> before(zebCore::cNativeLocalization::getLocale());
    cUtilityApplication application;
    application.parseArguments(list({"/bin/p", "-verbose", "-locale", "English"}));
    application.applyStandardOptions();
    EXPECT_TRUE(zebCore::cErrorProducer::getDispatchHandledErrors());
    ASSERT_NE(zebCore::cNativeLocalization::getLocale(), nullptr);
    zebCore::cLocale* chosen = zebCore::cNativeLocalization::getLocale();
    EXPECT_EQ(chosen->getIdentifier(), cString("English"));
    EXPECT_NE(chosen, before.get());
    zebCore::cErrorProducer::setDispatchHandledErrors(dispatching);
    // The choice is the process's: the test leaves none behind, as tests start without one.
    zebCore::cNativeLocalization::forgetLocale();
}
