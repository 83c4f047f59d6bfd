/*
 * Tests a single tool without a manager or panel: its display text, its shortcut, and the order in
 * which its selected and enabled flags call their hooks. The probe tool writes each hook call into
 * a log owned by the test, and comparing the whole log checks both the order and that no further
 * call was made. Setting the selected flag carries the enabled flag along, but not the other way
 * round.
 */
#include <gtest/gtest.h>

#include "UI/Menus/cNativeKeyMap.h"
#include "UI/support/ToolTestSupport.h"

using namespace toolTest;
using namespace zebUI;

namespace {

// Copies the text by its length into a standard string of 16-bit units, which EXPECT_EQ can
// compare with the u"" literals.
std::u16string units(const zebCore::cString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.getCharacters()), text.length());
}

} // namespace

TEST(ToolTest, DisplayTextIsTheNameThenATabAndTheShortcutsCharacter)
{
    const cKeyType* z = cNativeKeyMap::getKeyType('z');
    ASSERT_NE(z, nullptr);
    // Taken from the key map instead of written as a literal, because the map may answer with
    // either case of the letter; the check at the end accepts both.
    const char16_t zCharacter = static_cast<char16_t>(cNativeKeyMap::getKeyEquivalent(z));
    struct sCase
    {
        const char* name;
        const cKeyType* shortcut;
        std::u16string text;
    };
    // Without a shortcut there is no tab either, while an empty name keeps the tab before the
    // character. The arrow keys have no printable letter and are expected as the private-use
    // characters U+F700 and U+F703.
    const sCase cases[] = {
        {"Zoom", nullptr, u"Zoom"},
        {"Zoom", z, std::u16string(u"Zoom\t") + zCharacter},
        {"", z, std::u16string(u"\t") + zCharacter},
        {"Pan", cKeyType::UP.get(), u"Pan\t\uF700"},
        {"Pan", cKeyType::RIGHT.get(), u"Pan\t\uF703"},
    };
    for (const sCase& c : cases) {
        tPointer<cProbeTool> tool(new cProbeTool(c.name, c.shortcut, nullptr));
        EXPECT_EQ(units(tool->getDisplayText()), c.text) << c.name;
    }
    // The letter's own character, in either case.
    EXPECT_TRUE(zCharacter == u'z' || zCharacter == u'Z');
}

TEST(ToolTest, SelectingCallsTheSelectedHookThenEnablesTheTool)
{
    std::vector<std::string> log;
    // The tool writes to the log through a bare pointer, so the log is declared first and outlives
    // it.
    tPointer<cProbeTool> tool(new cProbeTool("a", nullptr, &log));
    EXPECT_FALSE(tool->getSelected()->get());
    EXPECT_FALSE(tool->getEnabled()->get());

    tool->getSelected()->set(true);
    // The selected hook must run before the enabled one, and the same order holds when the tool is
    // deselected.
    EXPECT_EQ(log, (std::vector<std::string>{"a selected on", "a enabled on"}));
    EXPECT_TRUE(tool->getEnabled()->get());

    log.clear();
    tool->getSelected()->set(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a selected off", "a enabled off"}));
    EXPECT_FALSE(tool->getEnabled()->get());
}

TEST(ToolTest, EnablingAloneCallsOnlyTheEnabledHookAndEqualValuesCallNone)
{
    std::vector<std::string> log;
    tPointer<cProbeTool> tool(new cProbeTool("a", nullptr, &log));
    tool->getEnabled()->set(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a enabled on"}));
    EXPECT_FALSE(tool->getSelected()->get());

    log.clear();
    tool->getEnabled()->set(true);
    // The tool was enabled but never selected, so both calls repeat the present value and no hook
    // may run.
    tool->getSelected()->set(false);
    EXPECT_TRUE(log.empty());

    // Selected while already enabled: only the selection hook runs.
    tool->getSelected()->set(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a selected on"}));
}

TEST(ToolTest, ShortcutIsReplacedOrClearedAndAlwaysAnswersTrue)
{
    tPointer<cProbeTool> tool(new cProbeTool("Move", cKeyType::M.get(), nullptr));
    // Setting the key it already has still answers true, so the result does not tell whether
    // anything changed.
    EXPECT_TRUE(tool->setShortcut(cKeyType::M.get()));
    EXPECT_EQ(tool->getShortcut(), cKeyType::M.get());
    EXPECT_TRUE(tool->setShortcut(cKeyType::V.get()));
    EXPECT_EQ(tool->getShortcut(), cKeyType::V.get());
    EXPECT_TRUE(tool->setShortcut(nullptr));
    EXPECT_EQ(units(tool->getDisplayText()), u"Move");
    EXPECT_EQ(units(tool->getName()), u"Move");
}
