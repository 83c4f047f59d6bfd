/*
 * Checks where the tool panel's layout puts the panel's groups and what sizes it reports. Each
 * test fills a cToolPanel through its entry list, changes bounds or preferred sizes, and then
 * reads back the children's locations and sizes. Most placing is set off by setBounds on the panel
 * or by a child's new preferred size, so the order of filling, sizing and reading matters. The
 * last test calls the layout directly, because by then its panel no longer exists.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "Core/Objects/cPoolScope.h"
#include "UI/Tools/cToolPanel.h"
#include "UI/Tools/cToolPanelGroup.h"
#include "UI/Tools/cToolPanelLayoutManager.h"
#include "UI/support/ToolTestSupport.h"

using namespace toolTest;
using namespace zebUI;

// Apart from the helpers of the test files compiled with this one.
namespace toolPanelLayoutManagerTestFile {
namespace {

// Returns a plain pair, so that one EXPECT_EQ compares both coordinates and a failure prints them
// together.
std::pair<int, int> locationOf(const cComponent* component)
{
    return {component->getBounds()->getLocation()->x, component->getBounds()->getLocation()->y};
}

std::pair<int, int> sizeOf(const zebMath::cDimension2<int>* size)
{
    return {size->x, size->y};
}

// Writes into the component's existing preferred-size object instead of replacing it. The tests
// rely on the panel noticing such a write: a later one makes it lay out again.
void prefer(cComponent* component, int width, int height)
{
    const int size[2] = {width, height};
    component->getBounds()->getPreferredSize()->setValues(size, 2);
}

// An empty group whose panel prefers the given size.
cToolPanelGroup* group(const cHorizontalAlignmentType* alignment, int width, int height)
{
    // The caller receives a bare new object and either adds it to a panel's list at once or holds
    // it in a tPointer.
    auto* group = new cToolPanelGroup("group", alignment);
    prefer(group->getComponent(), width, height);
    return group;
}

} // namespace

// Sizes are expected to come out as preferred in every case, even where groups overlap: the layout
// moves groups but does not shrink these empty ones.
TEST(ToolPanelLayout, GroupsSitAtTheirSideCentredVerticallyAndTheCentreKeepsClearOfTheOthers)
{
    struct sGroup
    {
        const cHorizontalAlignmentType* alignment;
        int width;
        int height;
        std::pair<int, int> at;
    };
    struct sCase
    {
        const char* what;
        int inset; // on the left and the top
        int width;
        int height;
        std::vector<sGroup> groups;
    };
    const auto* L = cHorizontalAlignmentType::LEFT.get();
    const auto* C = cHorizontalAlignmentType::CENTER.get();
    const auto* R = cHorizontalAlignmentType::RIGHT.get();
    // In the first case the centre group sits at 400/2 - 80/2 = 160 and each group at 40/2 - 20/2
    // = 10 down. In "the left edge wins" the centre group would start at 125, is pushed to 200 by
    // the left group, and stays there although it then covers the right group from 250 on. In
    // "halves truncate apart" each half is cut by itself: 200 - 40 = 160, where (400 - 81)/2 would
    // give 159. With the inset, 395 remain: 5 + 197 - 40 = 162.
    const sCase cases[] = {
        {"all three fit", 0, 400, 40, {{L, 100, 20, {0, 10}}, {C, 80, 20, {160, 10}}, {R, 120, 20, {280, 10}}}},
        {"centre pushed right of the left group", 0, 400, 40, {{L, 200, 20, {0, 10}}, {C, 150, 20, {200, 10}}}},
        {"centre pushed left of the right group", 0, 400, 40, {{R, 120, 20, {280, 10}}, {C, 300, 20, {-20, 10}}}},
        {"the left edge wins", 0, 400, 40, {{L, 200, 20, {0, 10}}, {R, 150, 20, {250, 10}}, {C, 150, 20, {200, 10}}}},
        {"halves truncate apart", 0, 400, 40, {{C, 81, 21, {160, 10}}, {L, 10, 41, {0, 0}}}},
        {"inside the inset", 5, 400, 40, {{L, 100, 20, {5, 12}}, {C, 80, 20, {162, 12}}, {R, 120, 20, {280, 12}}}},
    };
    for (const sCase& c : cases) {
        tPointer<cToolPanel> panel(new cToolPanel());
        panel->setInset(new zebMath::cInset<int>(c.inset, c.inset, 0, 0));
        // The groups grow once they are in: the panel's smallest size is the content's when the
        // children joined, so it may be narrower than the groups are now.
        for (const sGroup& g : c.groups)
            panel->getToolPanelComponents()->add(group(g.alignment, 0, 0));
        // List index i and case index i name the same group, as the groups were added in the order
        // of the case.
        for (int i = 0; i < static_cast<int>(c.groups.size()); ++i)
            prefer(panel->getToolPanelComponents()->get(i)->getComponent(), c.groups[i].width, c.groups[i].height);
        // The bounds come last, so that the layout works with the final preferred sizes and the
        // inset.
        panel->getBounds()->setBounds(0, 0, c.width, c.height);
        for (int i = 0; i < static_cast<int>(c.groups.size()); ++i) {
            const cComponent* placed = panel->getToolPanelComponents()->get(i)->getComponent();
            EXPECT_EQ(locationOf(placed), c.groups[i].at) << c.what << ", group " << i;
            EXPECT_EQ(sizeOf(placed->getBounds()->getSize()), std::make_pair(c.groups[i].width, c.groups[i].height))
                << c.what << ", group " << i;
        }
    }
}

TEST(ToolPanelLayout, OnlyTheLastGroupOfAnAlignmentAndNothingButGroupsIsPlaced)
{
    tPointer<cToolPanel> panel(new cToolPanel());
    panel->getBounds()->setBounds(0, 0, 400, 40);
    // The test holds its own pointers to the entries, since it needs them again after handing them
    // to the panel.
    tPointer<cToolPanelGroup> first(group(cHorizontalAlignmentType::LEFT.get(), 50, 20));
    tPointer<cToolPanelGroup> second(group(cHorizontalAlignmentType::LEFT.get(), 60, 20));
    tPointer<cPanelEntry> loose(new cPanelEntry("loose", 30, 20));
    panel->getToolPanelComponents()->add(first.get());
    panel->getToolPanelComponents()->add(second.get());
    panel->getToolPanelComponents()->add(loose.get());
    // These bounds are set after the entries joined, so that the layout run by the adds cannot
    // disturb them. Neither place is one the layout would choose, so a move would show.
    first->getComponent()->getBounds()->setBounds(7, 7, 50, 20);
    loose->getComponent()->getBounds()->setBounds(300, 1, 30, 20);
    // The new height proves that the layout ran again: the second group lands at 44/2 - 20/2 = 12,
    // while the earlier height of 40 would have given 10.
    panel->getBounds()->setBounds(0, 0, 420, 44);
    EXPECT_EQ(locationOf(first->getComponent()), std::make_pair(7, 7)) << "the earlier left group keeps its bounds";
    EXPECT_EQ(locationOf(second->getComponent()), std::make_pair(0, 12));
    EXPECT_EQ(locationOf(loose->getComponent()), std::make_pair(300, 1)) << "an entry that is no group stays";
}

TEST(ToolPanelLayout, ThePanelPrefersItsChildrenSideBySideAndHasNoUpperLimit)
{
    tPointer<cToolPanel> panel(new cToolPanel());
    auto* layout = dynamic_cast<cToolPanelLayoutManager*>(panel->getLayoutManager());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getToolPanel(), panel.get());
    EXPECT_EQ(sizeOf(layout->getMaximumSize()), std::make_pair(INT_MAX, INT_MAX)) << "even when empty";
    EXPECT_EQ(sizeOf(layout->getMinimumSize()), std::make_pair(0, 0));

    tPointer<cToolPanelGroup> left(group(cHorizontalAlignmentType::LEFT.get(), 100, 30));
    tPointer<cPanelEntry> loose(new cPanelEntry("loose", 40, 36));
    panel->getToolPanelComponents()->add(left.get());
    panel->getToolPanelComponents()->add(loose.get());
    // Fetched again because each change of the entry list gives the panel a new layout manager;
    // the pointer from above belongs to the empty panel.
    layout = dynamic_cast<cToolPanelLayoutManager*>(panel->getLayoutManager());
    EXPECT_EQ(sizeOf(layout->getMaximumSize()), std::make_pair(INT_MAX, INT_MAX));
    // Widths add up and the tallest child gives the height: 100 + 40 = 140 and max(30, 36) = 36.
    // The loose entry counts here although the layout does not place it.
    EXPECT_EQ(sizeOf(layout->getMinimumSize()), std::make_pair(140, 36));
    EXPECT_EQ(sizeOf(panel->getBounds()->getPreferredSize()), std::make_pair(140, 36));
    // A child that prefers another size: the panel's preferred size follows and the groups
    // are placed again.
    panel->getBounds()->setBounds(0, 0, 400, 40);
    prefer(left->getComponent(), 120, 30);
    EXPECT_EQ(sizeOf(panel->getBounds()->getPreferredSize()), std::make_pair(160, 36));
    EXPECT_EQ(sizeOf(left->getComponent()->getBounds()->getSize()), std::make_pair(120, 30));
    // The smallest size does not grow with it, but comes down when the content shrinks below
    // it: a window grown for a button shown gives the room back once the button hides.
    EXPECT_EQ(sizeOf(layout->getMinimumSize()), std::make_pair(140, 36));
    // The content now needs 90 + 40 = 130, less than the remembered 140, so the smallest width
    // drops to 130. Going back to 100 below does not raise it again.
    prefer(left->getComponent(), 90, 30);
    EXPECT_EQ(sizeOf(layout->getMinimumSize()), std::make_pair(130, 36));
    prefer(left->getComponent(), 100, 30);
    EXPECT_EQ(sizeOf(layout->getMinimumSize()), std::make_pair(130, 36));
}

TEST(ToolPanelLayout, OnceThePanelIsGoneTheLayoutPlacesNothing)
{
    // Declared outside the block, so that the layout and the group outlive the panel.
    tPointer<cToolPanelLayoutManager> layout;
    tPointer<cToolPanelGroup> left(group(cHorizontalAlignmentType::LEFT.get(), 100, 20));
    {
        // The pool scope ends with the block and drops the references left to it while the panel
        // was filled. Were one to survive, the panel would live on and getToolPanel() below would
        // not be null.
        const zebCore::cPoolScope pool;
        tPointer<cToolPanel> panel(new cToolPanel());
        panel->getToolPanelComponents()->add(left.get());
        layout = dynamic_cast<cToolPanelLayoutManager*>(panel->getLayoutManager());
    }
    EXPECT_EQ(layout->getToolPanel(), nullptr);
    // Its former container's children, in another container.
    tPointer<cPanel> other(new cPanel());
    other->getBounds()->setBounds(0, 0, 400, 40);
    other->getComponents()->add(left->getComponent());
    // An active tool panel layout would move this left group to 0, 10 and give it its preferred
    // 100 x 20, so 33, 3 can only remain if nothing is placed.
    left->getComponent()->getBounds()->setBounds(33, 3, 10, 10);
    other->setLayoutManager(layout.get());
    layout->layoutContainer();
    EXPECT_EQ(locationOf(left->getComponent()), std::make_pair(33, 3));
}

}  // namespace toolPanelLayoutManagerTestFile
