/*
 * Checks border layout by giving children a location as their constraint, sizing the container and
 * reading back the children's places and the manager's limits. The fixture attaches a manager that
 * logs its steps, so tests can compare the order of computations as well as their results. Sizing
 * the container or changing a child's sizes leads to a pass without a direct call. A new gap does
 * not, so tests set it before adding children or call layoutContainer() themselves.
 */
#include <gtest/gtest.h>

#include "UI/Layout/LayoutTestSupport.h"
#include "UI/Layout/cBorderLayoutManager.h"

using namespace layoutTest;
using zebUI::cBorderLayoutLocation;
using zebUI::cBorderLayoutManager;
using S = std::vector<std::string>;
using V = std::vector<int>;

namespace {

class BorderLayoutTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        box->setLayoutManager(manager.get());
    }
    // The constraint is on the child before it is added. The cast is needed because leaf() takes a
    // non-const object.
    cLeaf* region(const zebUI::cBorderLayoutLocation* where, const sAsk& a)
    {
        auto* c = leaf(a, const_cast<cBorderLayoutLocation*>(where));
        add(c);
        return c;
    }

    tPointer<tLogged<cBorderLayoutManager>> manager{new tLogged<cBorderLayoutManager>()};
};

// Plain pointers to the shared constants, so that constraints can be compared by address.
const cBorderLayoutLocation* const NORTH = cBorderLayoutLocation::NORTH.get();
const cBorderLayoutLocation* const SOUTH = cBorderLayoutLocation::SOUTH.get();
const cBorderLayoutLocation* const WEST = cBorderLayoutLocation::WEST.get();
const cBorderLayoutLocation* const EAST = cBorderLayoutLocation::EAST.get();
const cBorderLayoutLocation* const CENTER = cBorderLayoutLocation::CENTER.get();

} // namespace

TEST_F(BorderLayoutTest, LocationsAreListedInOrder)
{
    const auto* values = cBorderLayoutLocation::getValues();
    ASSERT_EQ(values->getCount(), 5);
    // The list is alphabetical, unlike the order of the pointers above.
    const char* names[] = {"center", "east", "north", "south", "west"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(values->get(i)->toString().toStdString(), names[i]);
}

TEST_F(BorderLayoutTest, ACentreAloneTakesTheWholeArea)
{
    tPointer<cLeaf> c(region(CENTER, {30, 20, 0, 0, 500, 400}));
    area(2, 3, 100, 50);
    // The inset of 2 and 3 moves the child's corner, while its size is the full inner area.
    EXPECT_EQ(place(c.get()), (V{2, 3, 100, 50}));
    EXPECT_EQ(maximum(), (V{500, 400}));
    EXPECT_EQ(minimum(), (V{0, 0}));
    EXPECT_EQ(preferred(), (V{30, 20}));
    EXPECT_EQ(manager->getLocationComponent(CENTER), c.get());
    // An empty region and a null location both answer null.
    EXPECT_EQ(manager->getLocationComponent(NORTH), nullptr);
    EXPECT_EQ(manager->getLocationComponent(nullptr), nullptr);
}

TEST_F(BorderLayoutTest, NorthAndSouthKeepTheirPreferredHeights)
{
    manager->getBorderSize()->set(4);
    tPointer<cLeaf> n(region(NORTH, {40, 10}));
    tPointer<cLeaf> s(region(SOUTH, {70, 15}));
    // The two rows and one gap are all the height there is: the container is held to it.
    area(0, 0, 100, 50);
    // 10 + 4 + 15 = 29 is the maximum and, below, the minimum height too: the rows count with
    // their preferred heights, not with the children's own limits of 0 and INT_MAX.
    EXPECT_EQ(maximum(), (V{INT_MAX, 29}));
    EXPECT_EQ(inner(), (V{0, 0, 100, 29}));
    EXPECT_EQ(place(n.get()), (V{0, 0, 100, 10}));
    EXPECT_EQ(place(s.get()), (V{0, 14, 100, 15}));
    // The preferred width is the north child's, whatever the south child's.
    EXPECT_EQ(preferred(), (V{40, 29}));
    EXPECT_EQ(minimum(), (V{0, 29}));
}

TEST_F(BorderLayoutTest, WestAndEastWithoutCentreCountOneGap)
{
    manager->getBorderSize()->set(4);
    tPointer<cLeaf> w(region(WEST, {20, 10}));
    tPointer<cLeaf> e(region(EAST, {30, 12}));
    area(0, 0, 100, 50);
    // Both side children are stretched to the full height of 50 but keep their preferred widths,
    // so the east child starts at 100 - 30 = 70.
    EXPECT_EQ(place(w.get()), (V{0, 0, 20, 50}));
    EXPECT_EQ(place(e.get()), (V{70, 0, 30, 50}));
    // The width is 20 + 4 + 30 = 54. The height is the west child's 10, although the east child
    // asks for 12.
    EXPECT_EQ(preferred(), (V{54, 10}));
    EXPECT_EQ(minimum(), (V{54, 0}));
    // Unlimited children: the sums saturate instead of wrapping.
    EXPECT_EQ(maximum(), (V{INT_MAX, INT_MAX}));
}

TEST_F(BorderLayoutTest, FiveRegionsWithTwoGapsEachWay)
{
    manager->getBorderSize()->set(3);
    tPointer<cLeaf> n(region(NORTH, {50, 10}));
    tPointer<cLeaf> s(region(SOUTH, {60, 12}));
    tPointer<cLeaf> w(region(WEST, {20, 30}));
    tPointer<cLeaf> e(region(EAST, {25, 30}));
    tPointer<cLeaf> c(region(CENTER, {40, 35, 10, 8}));
    area(0, 0, 200, 100);
    EXPECT_EQ(place(n.get()), (V{0, 0, 200, 10}));
    // The middle row starts at 10 + 3 = 13 and gets what the rows and gaps leave: 100 - 10 - 12 -
    // 2 * 3 = 72.
    EXPECT_EQ(place(w.get()), (V{0, 13, 20, 72}));
    // The centre starts at 20 + 3 = 23 and is 200 - 20 - 25 - 2 * 3 = 149 wide.
    EXPECT_EQ(place(c.get()), (V{23, 13, 149, 72}));
    EXPECT_EQ(place(e.get()), (V{175, 13, 25, 72}));
    EXPECT_EQ(place(s.get()), (V{0, 88, 200, 12}));
    // Only the centre counts with its own minimum of 10 by 8; the sides count with preferred
    // sizes: 20 + 3 + 10 + 3 + 25 = 61 and 10 + 3 + 8 + 3 + 12 = 36.
    EXPECT_EQ(minimum(), (V{61, 36}));
    // With the centre's preferred 40 by 35 the same sums give 91 and 63.
    EXPECT_EQ(preferred(), (V{91, 63}));
    EXPECT_EQ(maximum(), (V{INT_MAX, INT_MAX}));
}

TEST_F(BorderLayoutTest, WithoutClampingAChildBelowItsSlotIsCentred)
{
    struct Case
    {
        const char* name;
        bool clamp;
        // In the free slot the centre child's top is (51 - 20) / 2, rounded down to 15.
        V centre;
        // The maximum size. The width is the west child's preferred 10 plus the centre's maximum
        // of 100; the height is the larger of 500 and 20 without clamping, the smaller with it.
        V limits;
    };
    // The west child allows any height; the centre child at most 20 in a slot 51 high.
    const Case cases[] = {
        {"centred", false, {10, 15, 90, 20}, {110, 500}},
        // The middle row is held to its lowest maximum, so the container is only 20 high.
        {"clamped", true, {10, 0, 90, 20}, {110, 20}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        box = new cBox();
        manager = new tLogged<cBorderLayoutManager>();
        // Set before any child is added, so that all limits of this case are computed with it.
        manager->getClampToSmallest()->set(k.clamp);
        box->setLayoutManager(manager.get());
        tPointer<cLeaf> w(region(WEST, {10, 0, 0, 0, INT_MAX, 500}));
        tPointer<cLeaf> c(region(CENTER, {0, 0, 0, 0, 100, 20}));
        area(0, 0, 100, 51);
        EXPECT_EQ(place(c.get()), k.centre);
        EXPECT_EQ(maximum(), k.limits);
    }
}

TEST_F(BorderLayoutTest, OnlyTheFirstLaidOutChildOfARegionIsPlaced)
{
    manager->getLayoutNonVisibleComponents()->set(false);
    tPointer<cLeaf> first(region(NORTH, {10, 10}));
    tPointer<cLeaf> second(region(NORTH, {10, 20}));
    // Bounds that no pass would give, so that a later read shows whether the second child was
    // moved.
    second->getBounds()->setBounds(1, 2, 3, 4);
    area(0, 0, 100, 50);
    EXPECT_EQ(place(first.get()), (V{0, 0, 100, 10}));
    EXPECT_EQ(place(second.get()), (V{1, 2, 3, 4}));
    // The unplaced child does not count for the preferred size either, or its height of 20 would
    // show.
    EXPECT_EQ(preferred(), (V{10, 10}));
    // Hidden, the first leaves the region to the next one in child order.
    first->getVisible()->set(false);
    EXPECT_EQ(manager->getLocationComponent(NORTH), second.get());
    EXPECT_EQ(place(second.get()), (V{0, 0, 100, 20}));
    EXPECT_EQ(preferred(), (V{10, 20}));
}

TEST_F(BorderLayoutTest, ValuesCountFromTheNextPassAndNullIsRefused)
{
    tPointer<cLeaf> w(region(WEST, {20, 10}));
    tPointer<cLeaf> c(region(CENTER, {20, 10}));
    area(0, 0, 100, 50);
    EXPECT_EQ(place(c.get()), (V{20, 0, 80, 50}));
    // The gap is only read at the next pass: the centre stays at 20, then moves to 25 and shrinks
    // from 80 to 75.
    manager->getBorderSize()->set(5);
    EXPECT_EQ(place(c.get()), (V{20, 0, 80, 50}));
    manager->layoutContainer();
    EXPECT_EQ(place(c.get()), (V{25, 0, 75, 50}));

    EXPECT_FALSE(manager->setBorderSize(nullptr));
    EXPECT_FALSE(manager->setClampToSmallest(nullptr));
    tPointer<zebCore::cNumber<int>> size(new zebCore::cNumber<int>(1));
    EXPECT_TRUE(manager->setBorderSize(size.get()));
    // The manager keeps the given number object itself, not just its value.
    EXPECT_EQ(manager->getBorderSize(), size.get());
}

TEST_F(BorderLayoutTest, APreferredHeightThatShrinksLowersTheMinimumFirst)
{
    tPointer<cLeaf> n(region(NORTH, {20, 10}));
    area(0, 0, 100, 50);
    struct Case
    {
        const char* name;
        int width, height;
        S expected;
    };
    // The cases build on each other: the height goes from 10 to 5, from 5 to 30, then stays at 30
    // while the width changes. An equal height takes the same order as a higher one. Since the
    // north row's height sets both limits, this order keeps the minimum from passing the maximum
    // between the two steps: raising the minimum to 30 first would put it above a maximum of 5.
    const Case cases[] = {
        {"lower", 20, 5, {"min", "max", "pref"}},
        {"higher", 20, 30, {"max", "min", "pref"}},
        {"wider only", 25, 30, {"max", "min", "pref"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Drops the steps of the set-up or of the previous case.
        manager->calls.clear();
        setValues(n->getBounds()->getPreferredSize(), k.width, k.height);
        // The new limits may move the inner area, which lays out by itself: only the order of
        // the computations and the closing pass count here.
        S computed;
        for (const auto& call : manager->calls)
            if (call != "layout")
                computed.push_back(call);
        EXPECT_EQ(computed, k.expected);
        // Stops the test here if the log is empty, since back() needs an element.
        ASSERT_FALSE(manager->calls.empty());
        EXPECT_EQ(manager->calls.back(), "layout");
    }
}

TEST_F(BorderLayoutTest, ConstantLocationsAreGivenToSetConstraintAsTheyAre)
{
    manager->getBorderSize()->set(4);
    tPointer<cLeaf> n(leaf({40, 10}));
    tPointer<cLeaf> c(leaf({30, 20}));
    // The constants themselves, as a caller names them, with no cast and nothing made.
    EXPECT_TRUE(n->setConstraint(cBorderLayoutLocation::NORTH));
    EXPECT_TRUE(c->setConstraint(cBorderLayoutLocation::CENTER));
    add(n.get());
    add(c.get());
    area(0, 0, 100, 50);
    EXPECT_EQ(n->getConstraint(), NORTH);
    EXPECT_EQ(manager->getLocationComponent(NORTH), n.get());
    EXPECT_EQ(manager->getLocationComponent(CENTER), c.get());
    EXPECT_EQ(place(n.get()), (V{0, 0, 100, 10}));
    // The centre lies below the north row and the gap: 10 + 4 = 14, which leaves 50 - 14 = 36.
    EXPECT_EQ(place(c.get()), (V{0, 14, 100, 36}));
    // Another constant moves the child; none takes it out of every region.
    EXPECT_TRUE(n->setConstraint(cBorderLayoutLocation::SOUTH));
    // The lookup follows the new constraint without the test calling for a pass.
    EXPECT_EQ(manager->getLocationComponent(SOUTH), n.get());
    EXPECT_EQ(manager->getLocationComponent(NORTH), nullptr);
    EXPECT_TRUE(n->setConstraint(nullptr));
    EXPECT_EQ(manager->getLocationComponent(SOUTH), nullptr);
}
