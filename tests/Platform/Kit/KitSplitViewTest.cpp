/*
 * Drives a split view 200 points wide with mouse events sent to its window and checks where the
 * divider goes and what the delegate is asked. The logging delegate both answers the questions and
 * writes them down, so each test compares whole sequences of calls. A drag step asks for the
 * limits, then perhaps for leave to collapse, then for the final position, and then lays out the
 * subviews between "will" and "did". Positions are those of the divider's leading edge, which runs
 * from 0 to 191 because the divider itself takes 9 points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitSplitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"

using namespace zebPlatform;
using S = std::vector<std::string>;

namespace {

// Writes down each question and answers with its limits.
class cLoggingDelegate : public KitSplitViewDelegate
{
public:
    // The subview is told apart by its address, so the log shows which side the view wants to
    // collapse.
    bool canCollapseSubview(KitSplitView& view, KitView* subview) override
    {
        calls.push_back(std::string("canCollapse ") + (subview == view.subviews()[0].get() ? "first" : "second"));
        return collapsible;
    }
    double constrainMinCoordinate(KitSplitView&, double, int) override
    {
        calls.push_back("min");
        return minimum;
    }
    double constrainMaxCoordinate(KitSplitView&, double, int) override
    {
        calls.push_back("max");
        return maximum;
    }
    // Logs the position after limits and collapsing have been applied, cut to whole points, and
    // lets it stand.
    double constrainSplitPosition(KitSplitView&, double proposed, int) override
    {
        calls.push_back("split " + std::to_string(int(proposed)));
        return proposed;
    }
    void splitViewWillResizeSubviews(KitSplitView&) override { calls.push_back("will"); }
    // The collapsed state is read during the call, which shows that the subviews are already
    // hidden or shown when the delegate hears "did".
    void splitViewDidResizeSubviews(KitSplitView& view) override
    {
        calls.push_back(std::string("did") + (view.isSubviewCollapsed(view.subviews()[0].get()) ? " first collapsed" : "") +
                        (view.isSubviewCollapsed(view.subviews()[1].get()) ? " second collapsed" : ""));
    }
    S calls;
    bool collapsible = true;
    // Halfway between a limit and its end lies the point where collapsing starts: 20 on the first
    // side, and (150 + 191) / 2 = 170.5 on the second.
    double minimum = 40;
    double maximum = 150;
};

class KitSplitViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        window = KitWindow::create({0, 0, 200, 100});
        split = std::make_shared<KitSplitView>(KitRect(0, 0, 200, 100));
        split->setVertical(true);
        split->addSubview(first);
        split->addSubview(second);
        // The log is empty up to the first drag step, since laying out the window in SetUp asks
        // the delegate nothing; the first check in the drag test relies on this.
        split->setDelegate(delegate);
        window->contentView()->addSubview(split);
        window->orderFront();
    }
    void TearDown() override { KitApplication::shared().setPresenter(nullptr); }

    std::shared_ptr<NullPresenter> presenter;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitSplitView> split;
    // The owner has put the divider at 100.
    std::shared_ptr<KitView> first = std::make_shared<KitView>(KitRect(0, 0, 100, 100));
    // Starts at 100 + 9 and is 91 wide, so the two subviews and the divider fill the 200 points
    // exactly.
    std::shared_ptr<KitView> second = std::make_shared<KitView>(KitRect(109, 0, 91, 100));
    std::shared_ptr<cLoggingDelegate> delegate = std::make_shared<cLoggingDelegate>();
};

} // namespace

TEST_F(KitSplitViewTest, TheDividerLiesAfterTheFirstSubview)
{
    EXPECT_EQ(split->dividerThickness(), 9.0);
    EXPECT_EQ(split->dividerRect(), KitRect(100, 0, 9, 100));
    // A hidden first subview takes no room although its frame is unchanged, so the divider moves
    // to the edge.
    first->setHidden(true);
    EXPECT_EQ(split->dividerRect(), KitRect(0, 0, 9, 100));
    // One above the other: from the top.
    first->setHidden(false);
    split->setVertical(false);
    // The window's y runs upwards, so the first subview covers 60 to 100 and the divider lies
    // under it, from 60 - 9 = 51. Split coordinates count down from the top: y = 60 gives 100 - 60
    // = 40.
    first->setFrame({0, 60, 200, 40});
    EXPECT_EQ(split->dividerRect(), KitRect(0, 51, 200, 9));
    EXPECT_EQ(split->coordinateOf({5, 60}), 40);
}

TEST_F(KitSplitViewTest, ADragAsksItsDelegateInOrderForEachStep)
{
    // Taken 3 points into the divider, dragged to 123: the divider's leading edge goes to 120.
    KitInput::mouseDown(*window, {103, 50});
    // The press alone notes where the divider was taken; questions start with the first movement.
    EXPECT_TRUE(delegate->calls.empty());
    KitInput::mouseDragged(*window, {123, 50});
    // There is no collapse question here because 120 lies between the limits 40 and 150.
    EXPECT_EQ(delegate->calls, (S{"min", "max", "split 120", "will", "did"}));
    // Beyond the maximum, less than halfway to the end: held at the maximum.
    delegate->calls.clear();
    // 173 less the 3 points of the grip is 170, just short of 170.5.
    KitInput::mouseDragged(*window, {173, 50});
    EXPECT_EQ(delegate->calls, (S{"min", "max", "split 150", "will", "did"}));
    // More than halfway past the maximum: the second subview collapses.
    delegate->calls.clear();
    // The release is a drag step of its own. It asks for 183 - 3 = 180, beyond 170.5, so the
    // divider goes to the end at 200 - 9 = 191.
    KitInput::mouseUp(*window, {183, 50});
    EXPECT_EQ(delegate->calls, (S{"min", "max", "canCollapse second", "split 191", "will", "did second collapsed"}));
    EXPECT_TRUE(second->isHidden());
    // A press off the divider drags nothing.
    delegate->calls.clear();
    KitInput::mouseDown(*window, {50, 50});
    KitInput::mouseDragged(*window, {60, 50});
    KitInput::mouseUp(*window, {60, 50});
    EXPECT_TRUE(delegate->calls.empty());
}

// The cases share one split view and build on each other: the divider starts at 100, is held at 40
// twice, collapses to 0 and is pulled out to 60. Their order must stay as it is.
TEST_F(KitSplitViewTest, CollapsingNeedsTheDelegatesConsentAndDraggingOutShowsTheSubview)
{
    struct Case
    {
        const char* name;
        bool collapsible;
        // Where the divider's leading edge is dragged to; the loop adds the 1 point of its grip.
        double to;
        S expected;
        bool firstHidden;
    };
    const Case cases[] = {
        {"held at the minimum", true, 30, {"min", "max", "split 40", "will", "did"}, false},
        {"refused", false, 10, {"min", "max", "canCollapse first", "split 40", "will", "did"}, false},
        {"collapsed", true, 10, {"min", "max", "canCollapse first", "split 0", "will", "did first collapsed"}, true},
        {"dragged out again", true, 60, {"min", "max", "split 60", "will", "did"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate->collapsible = c.collapsible;
        delegate->calls.clear();
        // Read anew for each case, because the case before has moved the divider.
        const KitRect divider = split->dividerRect();
        KitInput::mouseDown(*window, {divider.minX() + 1, 50});
        KitInput::mouseDragged(*window, {c.to + 1, 50});
        KitInput::mouseUp(*window, {c.to + 1, 50});
        // The press and the release at one place: the step is asked twice.
        ASSERT_EQ(delegate->calls.size(), 2 * c.expected.size());
        // The first half is the drag's step; the release repeats the same position and so the same
        // calls.
        EXPECT_EQ(S(delegate->calls.begin(), delegate->calls.begin() + long(c.expected.size())), c.expected);
        EXPECT_EQ(first->isHidden(), c.firstHidden);
    }
}

// The death test runs its statement in a child process and matches the message printed there. The
// view is made on the main thread, so what ends the process is the call from the second thread.
TEST(KitSplitViewDeathTest, SplitViewsAreMainThreadOnly)
{
    auto split = std::make_shared<KitSplitView>(KitRect(0, 0, 10, 10));
    EXPECT_DEATH(
        {
            std::thread t([&] { split->setVertical(true); });
            t.join();
        },
        "off the main thread");
}
