/*
 * Checks that a tool panel group keeps the children of its panel in step with its list of entries.
 * The fixture fills a group with three entries and then records the child list's changes, so the
 * tests can compare both the resulting row and the exact steps that led to it. Further tests
 * replace the list, leave null holes in it, and compare how hidden entries are laid out with and
 * without an alignment.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "UI/Tools/cImageButtonToolPanelComponent.h"
#include "UI/Tools/cToolPanelGroup.h"
#include "UI/support/ToolTestSupport.h"

using namespace toolTest;
using namespace zebUI;

namespace {

using tEntries = zebCore::cArrayList<cToolPanelComponent*>;

// A group "tools" with the entries a, b and c, and a recorder of its panel's child list.
class ToolPanelGroupTest : public ::testing::Test
{
protected:
    // The recorder is attached last, so the three additions made here do not appear in its
    // changes.
    void SetUp() override
    {
        for (auto* entry : {a.get(), b.get(), c.get()})
            group->getToolComponents()->add(entry);
        children()->addListEventListener(recorder.get());
    }
    // Relies on the group's component being a container; the cast is not checked.
    zebCore::cArrayList<cComponent*>* children() const
    {
        return dynamic_cast<cContainer*>(group->getComponent())->getComponents();
    }
    // The children's entries, as their names.
    std::string row() const
    {
        // Matches children to entries by component pointer, so "adbc" means d's component is the
        // second child. A child that belongs to none of the five entries would add no letter.
        std::string names;
        for (int i = 0; i < children()->size(); ++i)
            for (auto* entry : {a.get(), b.get(), c.get(), d.get(), e.get()})
                if (entry->getComponent() == children()->get(i))
                    names += units(entry->getName());
        return names;
    }
    static std::string units(const zebCore::cString* text) { return text->toStdString(); }

    tPointer<cToolPanelGroup> group{new cToolPanelGroup("tools")};
    tPointer<cPanelEntry> a{new cPanelEntry("a")};
    tPointer<cPanelEntry> b{new cPanelEntry("b")};
    tPointer<cPanelEntry> c{new cPanelEntry("c")};
    // d and e start outside the group, but row() has to know them so that tests can bring them in.
    tPointer<cPanelEntry> d{new cPanelEntry("d")};
    tPointer<cPanelEntry> e{new cPanelEntry("e")};
    tPointer<cChildListRecorder> recorder{new cChildListRecorder()};
};

} // namespace

TEST_F(ToolPanelGroupTest, ItsPanelShowsTheEntriesComponentsInListOrder)
{
    EXPECT_EQ(row(), "abc");
    // The alignment a group has when it is made from a name alone.
    EXPECT_EQ(group->getHorizontalAlignment(), cHorizontalAlignmentType::LEFT.get());
    for (int i = 0; i < children()->size(); ++i)
        EXPECT_EQ(children()->get(i)->getParent(), group->getComponent());
}

TEST_F(ToolPanelGroupTest, InsertingRemovingAndReplacingEntriesChangesOnlyTheirComponents)
{
    group->getToolComponents()->insert(1, d.get());
    EXPECT_EQ(row(), "adbc");
    group->getToolComponents()->remove(d.get());
    EXPECT_EQ(row(), "abc");
    // Replacing is a removal followed by an addition at the same index: c leaves 2, then e enters
    // 2, and a and b are not touched.
    group->getToolComponents()->set(2, e.get());
    EXPECT_EQ(row(), "abe");
    EXPECT_EQ(recorder->changes, (std::vector<std::string>{"add 1..1", "remove 1..1", "remove 2..2", "add 2..2"}));
    // A range comes and goes one component at a time, removals last first.
    tPointer<tEntries> more(new tEntries());
    more->add(c.get());
    more->add(d.get());
    // Drops the four changes checked above, so that the next list holds only the range operations.
    recorder->changes.clear();
    group->getToolComponents()->insertAll(0, more.get());
    EXPECT_EQ(row(), "cdabe");
    // Five children are left, so the removals run from 4 down to 0; going from the end keeps the
    // remaining indices valid.
    group->getToolComponents()->clear();
    EXPECT_EQ(row(), "");
    EXPECT_EQ(recorder->changes, (std::vector<std::string>{"add 0..0", "add 1..1", "remove 4..4", "remove 3..3",
                                                           "remove 2..2", "remove 1..1", "remove 0..0"}));
}

TEST_F(ToolPanelGroupTest, ANewListTakesTheOldComponentsOutLastFirstAndPutsTheNewOnesInFirstFirst)
{
    tPointer<tEntries> next(new tEntries());
    next->add(d.get());
    next->add(e.get());
    // The recorder sees three removals from 2 down to 0 before the two additions, so old and new
    // components are not in the panel together.
    EXPECT_TRUE(group->setToolComponents(next.get()));
    EXPECT_EQ(group->getToolComponents(), next.get());
    EXPECT_EQ(row(), "de");
    EXPECT_EQ(recorder->changes,
              (std::vector<std::string>{"remove 2..2", "remove 1..1", "remove 0..0", "add 0..0", "add 1..1"}));
    EXPECT_EQ(group->getPropertyValue(cToolPanelGroup::TOOL_COMPONENTS_PROPERTY), next.get());
    // The group follows the new list only.
    next->add(a.get());
    EXPECT_EQ(row(), "dea");
    // Null, also as something else through reflection, leaves the panel empty.
    EXPECT_TRUE(group->setPropertyValue(cToolPanelGroup::TOOL_COMPONENTS_PROPERTY, a->getName()));
    EXPECT_EQ(group->getToolComponents(), nullptr);
    EXPECT_EQ(row(), "");
    // next still exists and still changes, but the group must have stopped listening to it.
    next->add(b.get());
    EXPECT_EQ(row(), "");
}

TEST_F(ToolPanelGroupTest, NullEntriesAreSkippedWithoutLosingTheEntriesAfterThem)
{
    // With holes, a list index is no longer a child index; the child index is the number of
    // non-null entries in front.
    tPointer<tEntries> holes(new tEntries());
    holes->add(nullptr);
    holes->add(d.get());
    holes->add(nullptr);
    holes->add(e.get());
    group->setToolComponents(holes.get());
    EXPECT_EQ(row(), "de");
    // The list becomes null, a, d, null, e. One null stands before a, so list index 1 is child
    // index 0.
    holes->insert(1, a.get());
    EXPECT_EQ(row(), "ade");
    // The replaced null had no child, so b is only added and nothing may be removed for it.
    holes->set(0, b.get());
    EXPECT_EQ(row(), "bade");
    // The reverse case: b's component leaves and the null puts nothing in its place.
    holes->set(0, nullptr);
    EXPECT_EQ(row(), "ade");
    holes->remove(a.get());
    EXPECT_EQ(row(), "de");
}

TEST_F(ToolPanelGroupTest, TheAlignmentIsKeptButNotReachedThroughReflection)
{
    EXPECT_FALSE(group->setHorizontalAlignment(nullptr));
    EXPECT_EQ(group->getHorizontalAlignment(), cHorizontalAlignmentType::LEFT.get());
    EXPECT_TRUE(group->setHorizontalAlignment(cHorizontalAlignmentType::RIGHT.get()));
    EXPECT_EQ(group->getHorizontalAlignment(), cHorizontalAlignmentType::RIGHT.get());
    // Null although an alignment is set: this property is not answered through reflection, unlike
    // the list of entries.
    EXPECT_EQ(group->getPropertyValue(cToolPanelGroup::HORIZONTAL_ALIGNMENT_PROPERTY), nullptr);
    EXPECT_FALSE(group->setPropertyValue(cToolPanelGroup::HORIZONTAL_ALIGNMENT_PROPERTY,
                                         const_cast<cHorizontalAlignmentType*>(cHorizontalAlignmentType::LEFT.get())));
    EXPECT_EQ(group->getHorizontalAlignment(), cHorizontalAlignmentType::RIGHT.get());
    tPointer<cToolPanelGroup> centred(new cToolPanelGroup("middle", cHorizontalAlignmentType::CENTER.get()));
    EXPECT_EQ(centred->getHorizontalAlignment(), cHorizontalAlignmentType::CENTER.get());
    EXPECT_EQ(units(centred->getName()), "middle");
}

TEST(ToolPanelGroup, OnlyAGroupMadeWithAnAlignmentLeavesHiddenEntriesOutOfItsRow)
{
    // The panel is 60 wide with two entries. When the hidden one counts, each gets 60 / 2 = 30 and
    // the second starts at 30; when it is left out, its width is 0 and the second starts at 0.
    struct sCase
    {
        const char* what;
        tPointer<cToolPanelGroup> group;
        int hiddenWidth;
        int secondX;
    };
    sCase cases[] = {
        {"name only", new cToolPanelGroup("all"), 30, 30},
        {"aligned", new cToolPanelGroup("shown", cHorizontalAlignmentType::RIGHT.get()), 0, 0},
    };
    for (sCase& c : cases) {
        // An image-button entry, because its button shares the entry's visibility boolean and is
        // therefore hidden along with it.
        tPointer<cImageButtonToolPanelComponent> hidden(new cImageButtonToolPanelComponent("hidden"));
        tPointer<cPanelEntry> shown(new cPanelEntry("shown"));
        hidden->setVisible(new zebCore::cBoolean(false));
        // The hidden entry goes first, so whether it takes up room shows in where the second one
        // starts.
        c.group->getToolComponents()->add(hidden.get());
        c.group->getToolComponents()->add(shown.get());
        cComponent* panel = c.group->getComponent();
        // Giving the panel its size is what the widths and positions below follow from, so both
        // entries must be in the group by now.
        panel->getBounds()->setBounds(0, 0, 60, 20);
        // Hidden in both cases; only the space reserved for it differs.
        EXPECT_FALSE(hidden->getComponent()->getVisible()->get()) << c.what;
        EXPECT_EQ(hidden->getComponent()->getBounds()->getSize()->x, c.hiddenWidth) << c.what;
        EXPECT_EQ(shown->getComponent()->getBounds()->getLocation()->x, c.secondX) << c.what;
    }
}
