/*
 * Checks that a split pane and its native split view agree on the divider: thickness, position,
 * limits and collapsing. The fixtures build a pane on screen and send mouse presses, drags and
 * releases through the window, then compare the pane's divider location with the view's divider
 * rectangle. The second fixture puts tabbed panes on both sides, whose views reach over the
 * divider, and checks by hit testing and dragging that the divider still gets its presses.
 */
#include <gtest/gtest.h>

#include "Platform/Kit/KitSplitView.h"
#include "Platform/Kit/KitTabView.h"
#include "UI/Layout/cNativeSplitPane.h"
#include "UI/Layout/cSplitPane.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebTypes::tPointer;
using zebUI::cOrientationType;
using zebUI::cSplitPane;

namespace {

// A split pane 200 by 100 on screen, side by side, its children's minimum widths 50 and 40.
class NativeSplitPaneTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        pane = new cSplitPane();
        pane->setOrientation(cOrientationType::VERTICAL.get());
        first = new cInputPanel();
        second = new cInputPanel();
        // Just the widths matter for a side-by-side pane. Together with the 9 point divider they
        // limit the location to 50 at the left and 200 - 9 - 40 = 151 at the right.
        first->setUserMinimumSize(new zebMath::cDimension2<int>(50, 0));
        second->setUserMinimumSize(new zebMath::cDimension2<int>(40, 0));
        setBounds(pane.get(), 0, 0, 200, 100);
        pane->setTopLeftComponent(first.get());
        pane->setBottomRightComponent(second.get());
        add(root.get(), pane.get());
        show();
    }
    // Looks the view up anew on each call and gives a borrowed pointer, which is null when the
    // native view is of another type.
    zebPlatform::KitSplitView* view() const
    {
        return dynamic_cast<zebPlatform::KitSplitView*>(pane->getNativeComponent()->getNativeView().get());
    }
    // A complete gesture at half the pane's height. The release is part of it: the tests compare
    // the location after the drag has ended.
    void drag(double from, double to)
    {
        zebPlatform::KitInput::mouseDown(*window, {from, 50});
        zebPlatform::KitInput::mouseDragged(*window, {to, 50});
        zebPlatform::KitInput::mouseUp(*window, {to, 50});
    }
    int location() const { return pane->getDividerLocation()->get(); }

    tPointer<cSplitPane> pane;
    tPointer<cInputPanel> first;
    tPointer<cInputPanel> second;
};

} // namespace

TEST_F(NativeSplitPaneTest, TheViewGivesTheThicknessAndFollowsTheOrientation)
{
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isVertical());
    EXPECT_EQ(pane->getDividerThickness()->get(), 9);
    // The location the pane had before its view existed: the thickness only clamps it again.
    EXPECT_EQ(location(), 100);
    ASSERT_EQ(view()->subviews().size(), 2u);
    // The three parts fill the width without a gap: 100 for the first child, 9 for the divider and
    // 200 - 109 = 91 for the second.
    EXPECT_EQ(view()->subviews()[0]->frame(), KitRect(0, 0, 100, 100));
    EXPECT_EQ(view()->subviews()[1]->frame(), KitRect(109, 0, 91, 100));
    EXPECT_EQ(view()->dividerRect(), KitRect(100, 0, 9, 100));
    pane->setOrientation(cOrientationType::HORIZONTAL.get());
    EXPECT_FALSE(view()->isVertical());
}

TEST_F(NativeSplitPaneTest, DragsEndWithTheModelsClampedLocation)
{
    struct Case
    {
        const char* name;
        double to; // where the press 2 points into the divider is released
        int location;
        bool firstShown;
        bool secondShown;
    };
    // The press is 2 points into the divider, so the wanted location is the release point less 2.
    // 122 gives 120; 165 asks for 163 and is held at 151; 187 asks for 185, which hides the second
    // child and puts the divider at 200 - 9 = 191. On the other side 30 asks for 28 and is held at
    // 50, while 12 asks for 10 and collapses the first child to 0.
    const Case cases[] = {
        {"inside the limits", 122, 120, true, true},
        {"past the second's minimum", 165, 151, true, true},
        {"far past it: the second collapses", 187, 191, true, false},
        {"back", 102, 100, true, true},
        {"into the first's minimum", 30, 50, true, true},
        {"far into it: the first collapses", 12, 0, false, true},
    };
    // The cases run on one pane and depend on their order: each drag starts where the last one
    // left the divider, and the case named "back" shows that a collapsed child returns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, as the divider has moved.
        const double divider = view()->dividerRect().minX();
        drag(divider + 2, c.to);
        EXPECT_EQ(location(), c.location);
        EXPECT_EQ(first->getVisible()->get(), c.firstShown);
        EXPECT_EQ(second->getVisible()->get(), c.secondShown);
        // View and model must agree after the release, also when the location was clamped or a
        // child collapsed.
        EXPECT_EQ(view()->dividerRect().minX(), c.location);
    }
}

namespace {

// A tabbed pane fills each side of a split pane 200 by 100; their tab views reach 7 points
// beyond their panes, over the divider.
class SplitPaneBesideTabsTest : public UiFixture
{
protected:
    // Both tabbed panes get a tab before the window is shown, so their views are there to overlap
    // the divider.
    void SetUp() override
    {
        UiFixture::SetUp();
        pane = new cSplitPane();
        pane->setOrientation(cOrientationType::VERTICAL.get());
        left = new zebUI::cTabbedPane();
        right = new zebUI::cTabbedPane();
        left->addTab(new cInputPanel(), zebCore::cString("Bones"));
        right->addTab(new cInputPanel(), zebCore::cString("Organs"));
        setBounds(pane.get(), 0, 0, 200, 100);
        pane->setTopLeftComponent(left.get());
        pane->setBottomRightComponent(right.get());
        add(root.get(), pane.get());
        show();
    }

    tPointer<cSplitPane> pane;
    tPointer<zebUI::cTabbedPane> left;
    tPointer<zebUI::cTabbedPane> right;
};

} // namespace

TEST_F(SplitPaneBesideTabsTest, EveryPointOfTheDividerDragsItWhereTabViewsReachOverIt)
{
    auto* split = dynamic_cast<zebPlatform::KitSplitView*>(pane->getNativeComponent()->getNativeView().get());
    ASSERT_NE(split, nullptr);
    // The loop below covers offsets 0 to 8, which is the whole divider only while it is 9 wide.
    ASSERT_EQ(split->dividerRect().size.width, 9);
    for (int at = 0; at < 9; ++at) {
        SCOPED_TRACE(at);
        // Right by 20 and back again, in turn.
        const double by = at % 2 == 0 ? 20 : -20;
        const int before = pane->getDividerLocation()->get();
        // Drawn where the model has it, after the left pane's border.
        EXPECT_EQ(split->dividerRect().minX(), before);
        // The middle of each one-point column, so that no press falls on a border between two
        // views.
        const double x = split->dividerRect().minX() + at + 0.5;
        // The hit has to be the split view itself and not a tab view lying over it, or the drag
        // would not start.
        EXPECT_EQ(window->contentView()->hitTest({x, 50}), split);
        zebPlatform::KitInput::mouseDown(*window, {x, 50});
        zebPlatform::KitInput::mouseDragged(*window, {x + by, 50});
        zebPlatform::KitInput::mouseUp(*window, {x + by, 50});
        // The move equals the mouse's way whatever column was grabbed, so the grab offset must be
        // kept during the drag.
        EXPECT_EQ(pane->getDividerLocation()->get(), before + int(by));
    }
    // Beside the divider the tab views take their presses.
    const auto* leftView = left->getNativeComponent()->getNativeView().get();
    const auto* rightView = right->getNativeComponent()->getNativeView().get();
    // Five moves to the right and four to the left leave the divider 20 to the right of its start;
    // 60 and 160 still lie on either side of it.
    const zebPlatform::KitView* leftHit = window->contentView()->hitTest({60, 50});
    const zebPlatform::KitView* rightHit = window->contentView()->hitTest({160, 50});
    ASSERT_NE(leftHit, nullptr);
    ASSERT_NE(rightHit, nullptr);
    // The view hit may be one nested inside the tab view, so descent is checked instead of
    // identity.
    EXPECT_TRUE(leftHit->isDescendantOf(leftView));
    EXPECT_TRUE(rightHit->isDescendantOf(rightView));
}
