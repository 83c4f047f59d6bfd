#include <gtest/gtest.h>

#include <string>

#include "UI/Layout/LayoutTestSupport.h"
#include "UI/Layout/cSplitPane.h"
#include "UI/Layout/cSplitPaneLocation.h"

using namespace layoutTest;
using zebCore::cNumber;
using zebUI::cOrientationType;
using zebUI::cSplitPane;
using V = std::vector<int>;

namespace {

class SplitPaneTest : public changeRecord::cChangeTest
{
protected:
    // A pane with both children, side by side ("vertical") when asked, of the given size.
    // A hidden child does not count in the pane's own limits.
    void make(bool sideBySide, int width, int height, const sAsk& first = {}, const sAsk& second = {},
              bool firstShown = true, bool secondShown = true)
    {
        pane = new cSplitPane();
        if (sideBySide)
            pane->setOrientation(cOrientationType::VERTICAL.get());
        topLeft = leaf(first);
        bottomRight = leaf(second);
        topLeft->getVisible()->set(firstShown);
        bottomRight->getVisible()->set(secondShown);
        pane->setTopLeftComponent(topLeft.get());
        pane->setBottomRightComponent(bottomRight.get());
        pane->getBounds()->setBounds(0, 0, width, height);
    }
    int location() const { return pane->getDividerLocation()->get(); }
    float position() const { return pane->getDividerPosition()->get(); }

    tPointer<cSplitPane> pane;
    tPointer<cLeaf> topLeft;
    tPointer<cLeaf> bottomRight;
};

} // namespace

TEST_F(SplitPaneTest, ANewPaneTakesItsLocationFromTheFirstSize)
{
    pane = new cSplitPane();
    EXPECT_EQ(location(), 0);
    EXPECT_EQ(position(), 0.5f);
    EXPECT_EQ(pane->getOrientation(), cOrientationType::HORIZONTAL.get());
    ASSERT_NE(pane->getDividerThickness(), nullptr);
    EXPECT_EQ(pane->getDividerThickness()->get(), 0);
    EXPECT_EQ(pane->getLayoutManager()->getClass(), cSplitPane::cSplitPaneLayoutManager::ZEB_CLASS);
    pane->getBounds()->setBounds(0, 0, 100, 200);
    EXPECT_EQ(location(), 100);
}

TEST_F(SplitPaneTest, LocationAndPositionAgree)
{
    pane = new cSplitPane();
    topLeft = leaf();
    bottomRight = leaf();
    pane->setTopLeftComponent(topLeft.get());
    pane->setBottomRightComponent(bottomRight.get());
    pane->getDividerThickness()->set(10);
    pane->getBounds()->setBounds(0, 0, 100, 200);
    EXPECT_EQ(location(), 95);
    EXPECT_EQ(place(topLeft.get()), (V{0, 0, 100, 95}));
    EXPECT_EQ(place(bottomRight.get()), (V{0, 105, 100, 95}));
    pane->getDividerLocation()->set(45);
    EXPECT_FLOAT_EQ(position(), 0.25f);
    EXPECT_EQ(place(bottomRight.get()), (V{0, 55, 100, 145}));
    pane->getDividerPosition()->set(0.75f);
    EXPECT_EQ(location(), 145);
}

TEST_F(SplitPaneTest, TheDividerSnapsAndCollapsesAtTheMinima)
{
    make(true, 300, 100, {0, 0, 50, 0}, {0, 0, 50, 0});
    struct Case
    {
        int requested;
        int location;
        bool first;
        bool second;
    };
    const Case cases[] = {
        {20, 0, false, true},   // more than halfway into the first minimum: collapsed
        {30, 50, true, true},   // less: held at the minimum
        {150, 150, true, true},
        {260, 250, true, true},
        {280, 300, true, false},
        {-5, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        pane->getDividerLocation()->set(c.requested);
        EXPECT_EQ(location(), c.location);
        EXPECT_EQ(topLeft->getVisible()->get(), c.first);
        EXPECT_EQ(bottomRight->getVisible()->get(), c.second);
    }
    // Moved away again, both are shown and placed from the pane's origin.
    pane->getDividerLocation()->set(120);
    EXPECT_EQ(place(topLeft.get()), (V{0, 0, 120, 100}));
    EXPECT_EQ(place(bottomRight.get()), (V{120, 0, 180, 100}));
}

TEST_F(SplitPaneTest, MinimaThatDoNotFitGoToTheNearerEnd)
{
    struct Case
    {
        int minF, minS;
        std::vector<std::pair<int, int>> requests;
    };
    // The pane may not grow beyond 300: the minima cannot both be met.
    const Case cases[] = {
        {200, 150, {{100, 0}, {150, 0}, {151, 300}, {280, 300}}},  // both ends keep one; a tie goes to the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minF) + " " + std::to_string(c.minS));
        make(true, 300, 100, {0, 0, c.minF, 0}, {0, 0, c.minS, 0});
        pane->setUserMaximumSize(new zebMath::cDimension2<int>(300, 100));
        ASSERT_EQ(pane->getBounds()->getSize()->x, 300);
        for (const auto& [requested, expected] : c.requests) {
            EXPECT_EQ(pane->constrainDividerLocation(requested, false), expected) << requested;
            EXPECT_EQ(pane->constrainDividerLocation(requested, true), expected) << requested;
        }
    }
}

TEST_F(SplitPaneTest, ShrinkingKeepsBothVisibleChildrenWithinTheirLimits)
{
    make(true, 300, 100, {0, 0, 50, 0, 280, INT_MAX}, {0, 0, 60, 0, 280, INT_MAX});
    pane->getDividerLocation()->set(60);
    EXPECT_FLOAT_EQ(position(), 0.2f);
    // The position stands for 24 now: strictly clamped to the first minimum, not collapsed.
    pane->getBounds()->setBounds(0, 0, 120, 100);
    EXPECT_EQ(location(), 50);
    EXPECT_TRUE(topLeft->getVisible()->get());
    EXPECT_TRUE(bottomRight->getVisible()->get());
    // The non-strict clamp would have collapsed it; strictly the maxima bound both sides.
    EXPECT_EQ(pane->constrainDividerLocation(24, false), 0);
    pane->getBounds()->setBounds(0, 0, 400, 100);
    EXPECT_EQ(pane->constrainDividerLocation(10, true), 120);
    EXPECT_EQ(pane->constrainDividerLocation(390, true), 280);
}

TEST_F(SplitPaneTest, OneChildFillsTheAreaAndTheDividerPlaysNoPart)
{
    pane = new cSplitPane();
    pane->setInset(new zebMath::cInset<int>(5, 5, 5, 5));
    topLeft = leaf();
    pane->setTopLeftComponent(topLeft.get());
    pane->getBounds()->setBounds(0, 0, 110, 60);
    EXPECT_EQ(place(topLeft.get()), (V{0, 0, 100, 50}));
    changeRecord::cRecorder recorder(&log);
    recorder.listenTo(pane->getLayoutManager()->getLayoutInProgress());
    pane->getDividerLocation()->set(20);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(topLeft->getVisible()->get());
    EXPECT_EQ(pane->getBottomRightComponent(), nullptr);
}

TEST_F(SplitPaneTest, TheOrientationChoosesTheAxis)
{
    make(false, 300, 100);
    pane->getDividerLocation()->set(80);
    EXPECT_EQ(place(topLeft.get()), (V{0, 0, 300, 80}));
    EXPECT_EQ(place(bottomRight.get()), (V{0, 80, 300, 20}));
    // The same pixel location, clamped along the new axis.
    pane->setOrientation(cOrientationType::VERTICAL.get());
    EXPECT_EQ(location(), 80);
    EXPECT_EQ(place(topLeft.get()), (V{0, 0, 80, 100}));
    EXPECT_EQ(place(bottomRight.get()), (V{80, 0, 220, 100}));
    EXPECT_FALSE(pane->setOrientation(nullptr));
    changeRecord::cRecorder recorder(&log);
    recorder.listenTo(pane.get());
    EXPECT_TRUE(pane->setOrientation(cOrientationType::VERTICAL.get()));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(pane->setConstPropertyValue(cSplitPane::ORIENTATION_PROPERTY, cOrientationType::HORIZONTAL.get()));
    EXPECT_EQ(pane->getOrientation(), cOrientationType::HORIZONTAL.get());
    EXPECT_EQ(pane->getConstPropertyValue(cSplitPane::ORIENTATION_PROPERTY), cOrientationType::HORIZONTAL.get());
    ASSERT_EQ(log.size(), 1u);
}

TEST_F(SplitPaneTest, LimitsAndPreferredSizeComeFromTheShownChildren)
{
    make(true, 300, 100, {40, 30, 10, 20, 100, 90}, {50, 60, 15, 25, INT_MAX, 80});
    pane->getDividerThickness()->set(9);
    auto* manager = pane->getLayoutManager();
    // Along the axis the maxima and the divider add up (saturating), across the smaller counts.
    EXPECT_EQ(values(manager->getMaximumSize()), (V{INT_MAX, 80}));
    EXPECT_EQ(values(manager->getMinimumSize()), (V{34, 25}));
    EXPECT_EQ(values(pane->getComponentBounds()->getPreferredSize()), (V{99, 30}));
    // Collapsed, the first counts for nothing but the divider is still there.
    pane->getDividerLocation()->set(0);
    ASSERT_FALSE(topLeft->getVisible()->get());
    EXPECT_EQ(values(manager->getMaximumSize()), (V{INT_MAX, 80}));
    EXPECT_EQ(values(manager->getMinimumSize()), (V{24, 25}));
    EXPECT_EQ(values(pane->getComponentBounds()->getPreferredSize()), (V{59, 60}));
}

TEST_F(SplitPaneTest, AnEmptyExtentKeepsThePosition)
{
    // Without children nothing gives the pane an extent.
    pane = new cSplitPane();
    pane->getDividerThickness()->set(10);
    // The location goes to one end of the room the divider leaves (-10); no position stands
    // for it, so the position stays.
    pane->getDividerLocation()->set(-8);
    EXPECT_EQ(location(), -10);
    EXPECT_EQ(position(), 0.5f);
    EXPECT_EQ(pane->constrainDividerPosition(0.3f), 0.3f);
    pane->getDividerPosition()->set(0.7f);
    EXPECT_EQ(position(), 0.7f);
    EXPECT_EQ(location(), -10);
}

TEST_F(SplitPaneTest, SettersAndPropertiesHandNumbersOver)
{
    make(true, 300, 100);
    EXPECT_FALSE(pane->setDividerLocation(nullptr));
    EXPECT_FALSE(pane->setDividerPosition(nullptr));
    // A new number is clamped first, then followed.
    tPointer<cNumber<int>> next(new cNumber<int>(500));
    EXPECT_TRUE(pane->setDividerLocation(next.get()));
    EXPECT_EQ(pane->getDividerLocation(), next.get());
    EXPECT_EQ(next->get(), 300);
    next->set(100);
    EXPECT_EQ(place(topLeft.get()), (V{0, 0, 100, 100}));
    // Values of another class are ignored, and the answer is true.
    EXPECT_TRUE(pane->setPropertyValue(cSplitPane::DIVIDER_LOCATION_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(pane->getPropertyValue(cSplitPane::DIVIDER_LOCATION_PROPERTY), next.get());
    tPointer<cNumber<float>> position(new cNumber<float>(0.25f));
    EXPECT_TRUE(pane->setPropertyValue(cSplitPane::DIVIDER_POSITION_PROPERTY, position.get()));
    EXPECT_EQ(pane->getDividerPosition(), position.get());
    EXPECT_EQ(location(), 75);
    // Children are found by their places; a second with one place is kept but not used.
    tPointer<cLeaf> extra(leaf());
    pane->setTopLeftComponent(extra.get());
    pane->setTopLeftComponent(nullptr);
    EXPECT_EQ(pane->getComponents()->size(), 3);
    EXPECT_EQ(pane->getTopLeftComponent(), topLeft.get());
    EXPECT_EQ(extra->getConstraint(), zebUI::cSplitPaneLocation::TOP_LEFT.get());
}
