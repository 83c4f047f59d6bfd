/*
 * Checks that a card layout shows the one child its index selects, and how the index follows as
 * children come and go. Setting the index to another value runs a layout pass, which hides and
 * shows children through their visible values. Listeners on those values let the tests see the
 * state in the middle of a pass, where a check afterwards would be too late. The last test adds a
 * real window and watches its screen updates being held during a switch.
 */
#include <gtest/gtest.h>

#include "UI/Layout/LayoutTestSupport.h"
#include "UI/Layout/cCardLayoutManager.h"
#include "UI/support/WindowTestSupport.h"

using namespace layoutTest;
using zebUI::cCardLayoutManager;
using S = std::vector<std::string>;
using V = std::vector<int>;

namespace {

using cCards = tLogged<cCardLayoutManager>;

class CardLayoutTest : public LayoutTest
{
protected:
    void addThree()
    {
        for (int i = 0; i < 3; ++i) {
            // The sizes 10, 20 and 30 differ, so a preferred size tells which card it came from.
            kids[i] = leaf({10 * (i + 1), 10 * (i + 1)});
            add(kids[i].get());
        }
    }
    // Which of the three are visible, as "+" and "-".
    std::string shown() const
    {
        std::string s;
        for (const auto& kid : kids)
            s += kid->getVisible()->get() ? "+" : "-";
        return s;
    }
    // Each test attaches it, since the order matters: added to a box that has children it selects
    // none, while a child added later is selected.
    tPointer<cCards> cards{new cCards()};
    // Hides the base fixture's vector of the same name, which child() would fill; here the slots
    // are set by index.
    tPointer<cLeaf> kids[3];
};

// Counts the visible children of a container each time a child's visible value changes.
class cVisibleCount : public zebCore::cPropertyChangeListener
{
public:
    explicit cVisibleCount(cContainer* c)
        : mContainer(c)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent*) override
    {
        int n = 0;
        for (int i = 0; i < mContainer->getComponents()->size(); ++i)
            n += mContainer->getComponents()->get(i)->getVisible()->get() ? 1 : 0;
        // Keeps the highest count of the whole switch, so that even a short moment with two cards
        // showing is noticed.
        most = std::max(most, n);
    }
    int most = 0;

private:
    // A plain pointer that does not keep the container alive, so the listener must come off the
    // children before the container goes.
    cContainer* mContainer;
};

} // namespace

TEST_F(CardLayoutTest, AManagerOnChildrenShowsNoneUntilSelected)
{
    addThree();
    area(0, 0, 100, 50);
    box->setLayoutManager(cards.get());
    EXPECT_EQ(cards->getSelectedIndex()->get(), -1);
    EXPECT_EQ(shown(), "---");
    cards->getSelectedIndex()->set(2);
    EXPECT_EQ(shown(), "--+");
    // The two hidden cards get the full area as well.
    for (const auto& kid : kids)
        EXPECT_EQ(place(kid.get()), (V{0, 0, 100, 50}));
}

TEST_F(CardLayoutTest, TheFirstChildIsSelectedAndRemovalsKeepTheIndexInTheList)
{
    box->setLayoutManager(cards.get());
    addThree();
    EXPECT_EQ(cards->getSelectedIndex()->get(), 0);
    EXPECT_EQ(shown(), "+--");
    // The preferred size follows the card shown when it is computed.
    EXPECT_EQ(values(box->getComponentBounds()->getPreferredSize()), (V{10, 10}));
    cards->getSelectedIndex()->set(2);
    EXPECT_EQ(shown(), "--+");
    box->getComponents()->removeAt(2);
    // Removing the shown card at 2 leaves two children, so the index moves to the last of them, 1,
    // and that card is shown.
    EXPECT_EQ(cards->getSelectedIndex()->get(), 1);
    EXPECT_TRUE(kids[1]->getVisible()->get());
    EXPECT_EQ(values(box->getComponentBounds()->getPreferredSize()), (V{20, 20}));
    box->getComponents()->clear();
    EXPECT_EQ(cards->getSelectedIndex()->get(), -1);
}

TEST_F(CardLayoutTest, CardsSwitchWithoutTwoShowingAndOnlyOnChange)
{
    box->setLayoutManager(cards.get());
    addThree();
    tPointer<cVisibleCount> count(new cVisibleCount(box.get()));
    for (const auto& kid : kids)
        kid->getVisible()->addPropertyChangeListener(count.get());
    // Forgets the steps that adding the children caused, so that only the switch is counted.
    cards->calls.clear();
    cards->getSelectedIndex()->set(1);
    EXPECT_EQ(shown(), "-+-");
    // One card was showing before the switch, so a highest count of 1 means that it was hidden
    // before the next was shown.
    EXPECT_EQ(count->most, 1);
    EXPECT_EQ(cards->calls, (S{"layout"}));
    cards->calls.clear();
    cards->getSelectedIndex()->set(1);
    EXPECT_TRUE(cards->calls.empty());
    for (const auto& kid : kids)
        kid->getVisible()->removePropertyChangeListener(count.get());
}

TEST_F(CardLayoutTest, TheIndexMayBeSharedAndNullIsIgnored)
{
    box->setLayoutManager(cards.get());
    addThree();
    tPointer<zebCore::cNumber<int>> shared(new zebCore::cNumber<int>(2));
    // Keeps the replaced index object alive, to show below that changing it no longer switches
    // cards.
    tPointer<zebCore::cNumber<int>> old(cards->getSelectedIndex());
    cards->calls.clear();
    cards->setSelectedIndex(shared.get());
    EXPECT_EQ(cards->calls, (S{"layout"}));
    EXPECT_EQ(shown(), "--+");
    old->set(0);
    EXPECT_EQ(shown(), "--+");
    shared->set(0);
    EXPECT_EQ(shown(), "+--");
    cards->calls.clear();
    // Null leaves the shared index in place, yet a layout pass still runs.
    cards->setSelectedIndex(nullptr);
    EXPECT_EQ(cards->getSelectedIndex(), shared.get());
    EXPECT_EQ(cards->calls, (S{"layout"}));
    // An index outside the list shows nothing and asks for no size.
    setValues(box->getComponentBounds()->getPreferredSize(), 1, 1);
    shared->set(7);
    // With index 7 and three children there is no card to measure, so the 1 by 1 written above
    // must survive this call.
    cards->updatePreferredSize();
    EXPECT_EQ(shown(), "---");
    EXPECT_EQ(values(box->getComponentBounds()->getPreferredSize()), (V{1, 1}));
}

TEST_F(CardLayoutTest, OnlyTheShownCardCountsWithoutHiddenChildrenAndPassesNest)
{
    cards->getLayoutNonVisibleComponents()->set(false);
    box->setLayoutManager(cards.get());
    kids[0] = leaf({10, 10, 0, 0, 300, 300});
    kids[1] = leaf({20, 20, 0, 0, 200, 200});
    add(kids[0].get());
    add(kids[1].get());
    // With hidden children left out, the limits are those of the shown card alone: 300 for the
    // first, 200 after the switch.
    EXPECT_EQ(maximum(), (V{300, 300}));
    changeRecord::cRecorder recorder(&log);
    // Listening starts after the set-up, so the log has only what the switch causes.
    recorder.listenTo(cards->getLayoutInProgress());
    cards->getSelectedIndex()->set(1);
    // Hiding and showing inside the pass set off passes of their own; the flag changes once
    // at the start of the outer pass and once at its end.
    EXPECT_EQ(maximum(), (V{200, 200}));
    EXPECT_EQ(values(box->getComponentBounds()->getPreferredSize()), (V{20, 20}));
    S seen;
    for (const auto& r : log)
        if (r.kind == "property")
            seen.push_back(r.newText);
    // If nested passes set the flag themselves, further pairs of "true" and "false" would appear
    // here.
    EXPECT_EQ(seen, (S{"true", "false"}));
}

namespace {

// Notes, at each change of a card's visible value, whether the kit window held its screen
// updates ("-" also once the kit window is gone).
class cHeldAtChange : public zebCore::cPropertyChangeListener
{
public:
    explicit cHeldAtChange(zebPlatform::KitWindow* kit)
        : mKit(kit->weak_from_this())
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent*) override
    {
        const auto kit = mKit.lock();
        // One letter for each change, so a switch gives two: one card hidden and one shown.
        seen += kit && kit->areScreenUpdatesDisabled() ? "h" : "-";
    }
    std::string seen;

private:
    // Weak, because the listener outlives the kit window in the test and must not keep it alive.
    std::weak_ptr<zebPlatform::KitWindow> mKit;
};

class CardLayoutWindowTest : public windowTest::WindowFixture
{
};

} // namespace

TEST_F(CardLayoutWindowTest, APassHoldsTheWindowsScreenUpdatesWhileCardsChangeUntilTheWindowGoes)
{
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow());
    windowTest::setBounds(window.get(), 10, 10, 300, 200);
    window->getDisplayable()->set(true);
    zebUI::cMacWindow* kit = window->peer()->getNSWindow();
    ASSERT_NE(kit, nullptr);
    tPointer<cBox> box(new cBox());
    tPointer<cCardLayoutManager> cards(new cCardLayoutManager());
    box->setLayoutManager(cards.get());
    tPointer<cLeaf> kids[3] = {leaf(), leaf(), leaf()};
    tPointer<cHeldAtChange> held(new cHeldAtChange(kit));
    for (auto& kid : kids) {
        box->getComponents()->add(kid.get());
        kid->getVisible()->addPropertyChangeListener(held.get());
    }

    // Without a window nothing is held.
    kit->display();
    // Drops whatever was noted while the cards were added.
    held->seen.clear();
    cards->getSelectedIndex()->set(1);
    EXPECT_EQ(held->seen, "--");
    EXPECT_FALSE(kit->areScreenUpdatesDisabled());

    cards->setWindow(window.get());
    EXPECT_EQ(cards->getWindow(), window.get());
    held->seen.clear();
    cards->getSelectedIndex()->set(2);
    EXPECT_EQ(held->seen, "hh");
    // Until the window's next display pass.
    EXPECT_TRUE(kit->areScreenUpdatesDisabled());
    // The hold outlasts the pass that began it; this display pass ends it.
    kit->display();
    EXPECT_FALSE(kit->areScreenUpdatesDisabled());

    // A window that goes is let go of: passes run on without the hold.
    window->getDisplayable()->set(false);
    window = nullptr;
    // Dropping the test's own pointer may not release the window at once; recycling the pool lets
    // pending releases happen before the manager is asked for its window.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(cards->getWindow(), nullptr);
    // From here on the raw kit pointer must not be used; only the listener's weak pointer can tell
    // whether the kit window still exists.
    held->seen.clear();
    cards->getSelectedIndex()->set(0);
    EXPECT_EQ(held->seen, "--");
    EXPECT_TRUE(kids[0]->getVisible()->get());
}
