/*
 * Checks the base layout manager: the size limits it computes from a container's children, where
 * it places them, and which steps run after which change. The fixture attaches a logging manager
 * to a box with a known inner area; its calls list records the steps as max, min, pref and layout
 * in the order they run. Tests settle the children, clear that list, make one change and compare.
 * Values are read back from the container and the children, so the effect of the limits on the
 * container is covered too.
 */
#include <gtest/gtest.h>

#include "UI/Layout/LayoutTestSupport.h"

using namespace layoutTest;
using zebCore::cBoolean;
using zebUI::cLayoutManager;
using S = std::vector<std::string>;
using V = std::vector<int>;

// Apart from the helpers of the test files compiled with this one.
namespace layoutManagerTestFile {
namespace {

using cLoggedManager = tLogged<cLayoutManager>;

// The manager under test is attached in SetUp, and kids stays empty until three is called.
class LayoutManagerTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        box->setLayoutManager(manager.get());
        // The inner area starts at 4, 6 and is 100 by 50; the placements expected below are built
        // on these numbers.
        area(4, 6, 100, 50);
    }
    // Three children, hidden and shown as asked, and a fresh log.
    void three(bool layoutHidden)
    {
        // Set before the children are added, so that they are counted under the rule the test asks
        // for.
        manager->getLayoutNonVisibleComponents()->set(layoutHidden);
        for (int i = 0; i < 3; ++i) {
            // The six numbers are preferred, minimum and maximum size, each as width and height.
            // The last child, i = 2, gets preferred 30 by 5, minimum 2 by 2 and maximum 60 by 90.
            kids[i] = leaf({10 * (i + 1), 5, i, i, 20 * (i + 1), 30 * (i + 1)});
            add(kids[i].get());
        }
        // Adding the children has already run the steps several times; tests compare the list
        // exactly, so those entries must go.
        manager->calls.clear();
    }
    tPointer<cLoggedManager> manager{new cLoggedManager()};
    tPointer<cLeaf> kids[3];
};

} // namespace

TEST_F(LayoutManagerTest, ANewManagerIsOpenAndAnEmptyContainerKeepsItSo)
{
    tPointer<cLayoutManager> fresh(new cLayoutManager());
    EXPECT_EQ(values(fresh->getMaximumSize()), (V{INT_MAX, INT_MAX}));
    EXPECT_EQ(values(fresh->getMinimumSize()), (V{0, 0}));
    EXPECT_TRUE(fresh->getLayoutNonVisibleComponents()->get());
    EXPECT_EQ(fresh->getLaidOutComponentCount(), 0);

    tPointer<cBox> empty(new cBox());
    // A size that the manager would have no reason to choose. It has to survive attachment, as an
    // empty container offers no child to take a preferred size from.
    setValues(empty->getComponentBounds()->getPreferredSize(), 7, 8);
    changeRecord::cRecorder recorder(&log);
    recorder.listenTo(empty->getComponentBounds()->getPreferredSize());
    EXPECT_TRUE(empty->setLayoutManager(fresh.get()));
    EXPECT_EQ(values(fresh->getMaximumSize()), (V{INT_MAX, INT_MAX}));
    EXPECT_EQ(values(fresh->getMinimumSize()), (V{0, 0}));
    EXPECT_TRUE(log.empty());
    // Detached again: nothing is computed, the outputs keep their values.
    empty->setLayoutManager(new cLayoutManager());
    EXPECT_EQ(fresh->getContainer(), nullptr);
    // Without a container both calls must simply return.
    fresh->layoutContainer();
    fresh->updateMinimumSize();
    EXPECT_EQ(fresh->getLaidOutComponentCount(), 0);
}

TEST_F(LayoutManagerTest, ChildrenAreStackedAndARectangleConstraintIsKept)
{
    tPointer<cLeaf> plain(leaf({30, 20, 0, 0, 200, 90}));
    // No sizes of its own, just a rectangle as constraint: x 10, y 12, 30 wide and 40 high.
    tPointer<cLeaf> pinned(leaf({}, new zebMath::cRectangle<int>(10, 12, 30, 40)));
    add(plain.get());
    add(pinned.get());
    EXPECT_EQ(inner(), (V{4, 6, 100, 50}));
    // A child without a constraint fills the inner area.
    EXPECT_EQ(place(plain.get()), (V{4, 6, 100, 50}));
    // The rectangle is taken as it stands, in the container's coordinates, and is not shifted by
    // the inner area's 4, 6.
    EXPECT_EQ(place(pinned.get()), (V{10, 12, 30, 40}));
    // The first laid-out child's preferred size goes to the inner area.
    EXPECT_EQ(values(box->getComponentBounds()->getPreferredSize()), (V{30, 20}));
    // The pinned child's right and bottom edges count, not its limits; they are read from
    // its bounds as they are when the sizes are computed (here: before its first pass).
    EXPECT_EQ(maximum(), (V{200, 90}));
    EXPECT_EQ(minimum(), (V{0, 0}));
    manager->updateMinimumSize();
    // Now that the pinned child has been placed, its edges count: 10 + 30 = 40 and 12 + 40 = 52.
    EXPECT_EQ(minimum(), (V{40, 52}));
    // The limits bind the container: its inner area grows to the new minimum height.
    EXPECT_EQ(inner(), (V{4, 6, 100, 52}));

    // The inner area moves: the children follow; a new constraint places again.
    box->getInset()->setValue(0, 14);
    // The left inset grows by 10 while the right edge stays at 104, so the width shrinks from 100
    // to 90.
    EXPECT_EQ(place(plain.get()), (V{14, 6, 90, 52}));
    plain->setConstraint(new zebMath::cRectangle<int>(1, 2, 3, 4));
    EXPECT_EQ(place(plain.get()), (V{1, 2, 3, 4}));
    // ... and cannot outgrow the largest child.
    manager->updateMaximumSize();
    // The first child is now pinned as well, with edges at 1 + 3 = 4 and 2 + 4 = 6, so its own
    // maximum of 200 by 90 no longer counts and the second child's 40 and 52 are the largest.
    EXPECT_EQ(maximum(), (V{40, 52}));
    EXPECT_EQ(inner(), (V{14, 6, 40, 52}));
}

TEST_F(LayoutManagerTest, WithoutHiddenChildrenNothingIsLaidOutWhenAllAreHidden)
{
    three(false);
    for (auto& kid : kids)
        kid->getVisible()->set(false);
    // With every child hidden the manager behaves as for an empty container: no index is valid and
    // the limits open up again.
    EXPECT_EQ(manager->getLaidOutComponentCount(), 0);
    EXPECT_EQ(manager->getLaidOutComponent(0), nullptr);
    EXPECT_EQ(maximum(), (V{INT_MAX, INT_MAX}));
    EXPECT_EQ(minimum(), (V{0, 0}));
    // The walk counts only visible children.
    kids[2]->getVisible()->set(true);
    EXPECT_EQ(manager->getLaidOutComponentCount(), 1);
    // Indexes count laid-out children, not positions in the container: the third child is number 0
    // while the other two are hidden.
    EXPECT_EQ(manager->getLaidOutComponent(0), kids[2].get());
    EXPECT_EQ(manager->getLaidOutComponent(1), nullptr);
    // The maximum of the one visible child, 20 * 3 by 30 * 3.
    EXPECT_EQ(maximum(), (V{60, 90}));
    EXPECT_EQ(manager->getLaidOutComponent(-1), nullptr);
}

// With children left, hiding one can only lower the limits, so the minimum goes down first;
// showing one can only raise them, so the maximum goes up first. Going from 30..60 to 10..20 with
// the maximum first would pass through 30..20, a minimum above its maximum.
TEST_F(LayoutManagerTest, VisibilityRecomputesInTheOrderThatKeepsTheLimitsApart)
{
    struct Case
    {
        const char* name;
        bool layoutHidden;
        bool show;
        S expected;
    };
    const Case cases[] = {
        {"hidden children laid out", true, false, {}},
        {"hiding", false, false, {"min", "max", "pref", "layout"}},
        {"showing", false, true, {"max", "min", "pref", "layout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new container and manager for each case, put into the fixture's members because three
        // works on those.
        box = new cBox();
        manager = new cLoggedManager();
        box->setLayoutManager(manager.get());
        three(c.layoutHidden);
        // Children start visible, so the showing case has to hide one beforehand and drop the
        // steps this causes.
        if (c.show) {
            kids[1]->getVisible()->set(false);
            manager->calls.clear();
        }
        kids[1]->getVisible()->set(c.show);
        EXPECT_EQ(manager->calls, c.expected);
    }
}

TEST_F(LayoutManagerTest, ListenersFollowInsertionsAndRemovals)
{
    three(true);
    tPointer<cLeaf> a(leaf()), b(leaf());
    tPointer<zebCore::cArrayList<cComponent*>> two(new zebCore::cArrayList<cComponent*>());
    two->add(a.get());
    two->add(b.get());
    // Both children go in between the first and the second in one call, and the steps run once for
    // the pair, not once for each child.
    box->getComponents()->insertAll(1, two.get());
    EXPECT_EQ(manager->calls, (S{"max", "min", "pref", "layout"}));
    const auto* listeners = manager->getComponentListeners();
    ASSERT_EQ(listeners->size(), 5);
    // The listener list must follow the child list position by position, because a removal finds
    // its listener by index.
    const cComponent* expected[] = {kids[0].get(), a.get(), b.get(), kids[1].get(), kids[2].get()};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(listeners->get(i)->getComponent(), expected[i]) << i;

    // Removal: the listeners go first, then everything is computed again.
    manager->calls.clear();
    cLayoutManager::cLayoutManagerComponentListener* gone = listeners->get(1);
    // The list drops its reference on removal; this one keeps the listener alive until it has been
    // checked, and the release below pairs with it.
    gone->retain();
    box->getComponents()->removeAt(1);
    EXPECT_EQ(gone->getComponent(), nullptr);
    gone->release();
    EXPECT_EQ(manager->calls, (S{"max", "min", "pref", "layout"}));
    ASSERT_EQ(listeners->size(), 4);
    // The listeners behind the gap move up with their children.
    EXPECT_EQ(listeners->get(1)->getComponent(), b.get());
    // A removed child no longer reaches the manager.
    manager->calls.clear();
    setValues(a->getBounds()->getPreferredSize(), 99, 99);
    EXPECT_TRUE(manager->calls.empty());
}

// A change of one property runs one step. The constraint case uses a boolean, which is no
// rectangle, and still causes a layout pass.
TEST_F(LayoutManagerTest, ChildChangesReachTheirOwnStep)
{
    three(true);
    struct Case
    {
        const char* name;
        void (*change)(cComponent*);
        S expected;
    };
    const Case cases[] = {
        {"maximum", [](cComponent* c) { c->setUserMaximumSize(new zebMath::cDimension2<int>(70, 70)); }, {"max"}},
        {"minimum", [](cComponent* c) { c->setUserMinimumSize(new zebMath::cDimension2<int>(3, 3)); }, {"min"}},
        {"preferred", [](cComponent* c) { setValues(c->getBounds()->getPreferredSize(), 1, 2); }, {"pref"}},
        {"constraint", [](cComponent* c) { c->setConstraint(new zebCore::cBoolean(true)); }, {"layout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one child and its changes add up, so each one starts from an empty list
        // and sets a value that the child does not have yet.
        manager->calls.clear();
        c.change(kids[0].get());
        EXPECT_EQ(manager->calls, c.expected);
    }
}

TEST_F(LayoutManagerTest, TheLayoutNonVisibleBooleanIsFollowedAndMayBeReplaced)
{
    three(true);
    kids[0]->getVisible()->set(false);
    manager->calls.clear();
    // The value it already has: nothing.
    manager->getLayoutNonVisibleComponents()->set(true);
    EXPECT_TRUE(manager->calls.empty());
    manager->getLayoutNonVisibleComponents()->set(false);
    // The first child is hidden, so turning the boolean off acts like hiding it, with the minimum
    // first; turning it on again acts like showing it.
    EXPECT_EQ(manager->calls, (S{"min", "max", "pref", "layout"}));
    EXPECT_EQ(manager->getLaidOutComponentCount(), 2);
    manager->calls.clear();
    manager->getLayoutNonVisibleComponents()->set(true);
    EXPECT_EQ(manager->calls, (S{"max", "min", "pref", "layout"}));

    tPointer<cBoolean> old(manager->getLayoutNonVisibleComponents());
    tPointer<cBoolean> next(new cBoolean(false));
    // Null is refused and the current boolean stays; handing in the one already in use is
    // accepted.
    EXPECT_FALSE(manager->setLayoutNonVisibleComponents(nullptr));
    EXPECT_TRUE(manager->setLayoutNonVisibleComponents(old.get()));
    manager->calls.clear();
    EXPECT_TRUE(manager->setLayoutNonVisibleComponents(next.get()));
    EXPECT_TRUE(manager->calls.empty()); // replacing sets nothing off
    // The count follows the new boolean at once, 2 instead of 3, even though no step has run.
    EXPECT_EQ(manager->getLaidOutComponentCount(), 2);
    // A real change of the replaced boolean, from true to false, which must not be heard any more.
    old->set(false);
    EXPECT_TRUE(manager->calls.empty());
    next->set(true);
    EXPECT_EQ(manager->calls, (S{"max", "min", "pref", "layout"}));
}

// Passes are counted: two begins and two ends give one change to true and one back to false.
TEST_F(LayoutManagerTest, NestedPassesKeepTheFlagUntilTheOuterEnds)
{
    changeRecord::cRecorder recorder(&log);
    recorder.listenTo(manager->getLayoutInProgress());
    manager->beginLayout();
    manager->beginLayout();
    EXPECT_TRUE(manager->getLayoutInProgress()->get());
    manager->endLayout();
    EXPECT_TRUE(manager->getLayoutInProgress()->get());
    manager->endLayout();
    EXPECT_FALSE(manager->getLayoutInProgress()->get());
    S seen;
    // The recorder may log other kinds of entry as well; the property changes alone are compared.
    for (const auto& r : log)
        if (r.kind == "property")
            seen.push_back(r.newText);
    EXPECT_EQ(seen, (S{"true", "false"}));
}

TEST_F(LayoutManagerTest, EqualValuesFireNothingOnTheOutputs)
{
    three(true);
    // Attached after the children have settled, so that recomputing the same limits is all it
    // could hear.
    changeRecord::cRecorder recorder(&log);
    recorder.listenTo(manager->getMaximumSize());
    recorder.listenTo(manager->getMinimumSize());
    manager->updateMaximumSize();
    manager->updateMinimumSize();
    EXPECT_TRUE(log.empty());
}

TEST_F(LayoutManagerTest, PlacementCentresAChildWhoseMaximumIsSmaller)
{
    struct Case
    {
        const char* name;
        int maxW, maxH;
        bool centre;
        V expected;
    };
    // The slot is 101 by 61 at 10, 10. Halves are rounded down: a width of 40 starts at 10 + 50 -
    // 20 = 40, and 41 starts there too, since 41 / 2 is also 20. A maximum larger than the slot is
    // cut to the slot, which leaves nothing to centre.
    const Case cases[] = {
        {"no centring", 40, 20, false, {10, 10, 40, 20}},
        {"centred, odd slot", 40, 20, true, {10 + 50 - 20, 10 + 30 - 10, 40, 20}},
        {"larger maximum", 500, 500, true, {10, 10, 101, 61}},
        {"odd maximum", 41, 61, true, {10 + 50 - 20, 10, 41, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cLeaf> child(leaf({0, 0, 0, 0, c.maxW, c.maxH}));
        manager->placeComponent(child.get(), 10, 10, 101, 61, c.centre);
        EXPECT_EQ(place(child.get()), c.expected);
    }
    // A null child has to be accepted without effect; the check is that the call returns.
    manager->placeComponent(nullptr, 0, 0, 1, 1, true);
}

}  // namespace layoutManagerTestFile
