// The graphics view base and the animator that repaints animating views on one shared timer.

#include <gtest/gtest.h>

#include "UI/Graphics2D/cGraphicsViewAnimator.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Adds a second view to the fixture's own, in the same window. The animator is one shared
// instance, so its timer and view count carry over between tests: they compare counts with one
// read at the start and leave no view animating at the end.
class GraphicsViewAnimatorTest : public Graphics2DFixture
{
protected:
    void SetUp() override
    {
        Graphics2DFixture::SetUp();
        animator = cGraphicsViewAnimator::getInstance();
        other = new cPaintView();
        setBounds(other.get(), 0, 0, 50, 50);
        add(root.get(), other.get());
        // Runs the display pass for the new view now, so that its first paint is not counted
        // against a test's ticks.
        settle();
    }
    void TearDown() override
    {
        other = nullptr;
        Graphics2DFixture::TearDown();
    }
    // Past the next tick, and the display pass it asked for.
    void tick()
    {
        // Longer than the timer's 33 ms delay and shorter than two of them: two calls in a row end
        // at 80 ms, past the ticks at 33 and 66 but short of the one at 99.
        advance(std::chrono::milliseconds(40));
        settle();
    }
    cGraphicsViewAnimator* animator = nullptr;
    tPointer<cPaintView> other;
};

struct cGestures : cGestureEventListener
{
    unsigned gestureEventOccurred(const cGestureEvent*) override
    {
        ++heard;
        // Not zero, so a gesture that was heard also shows in what fireGestureEvent() returns.
        return 1;
    }
    int heard = 0;
};

} // namespace

TEST_F(GraphicsViewAnimatorTest, TheTimerRunsExactlyWhileAViewAnimates)
{
    EXPECT_FALSE(view->getAnimating()->get());
    EXPECT_EQ(view->getAnimator(), animator);
    // Holds as long as no view of an earlier test is still animating.
    EXPECT_EQ(animator->getTimer(), nullptr);
    view->getAnimating()->set(true);
    ASSERT_NE(animator->getTimer(), nullptr);
    EXPECT_EQ(animator->getTimer()->getDelay()->get(), 33);
    EXPECT_TRUE(animator->getTimer()->isRunning());
    // Two animating views: turning one off keeps the timer, the second stops it.
    other->getAnimating()->set(true);
    view->getAnimating()->set(false);
    EXPECT_NE(animator->getTimer(), nullptr);
    other->getAnimating()->set(false);
    EXPECT_EQ(animator->getTimer(), nullptr);
}

TEST_F(GraphicsViewAnimatorTest, TicksRepaintTheAnimatingViewsOnly)
{
    const int viewPaints = view->paints;
    const int otherPaints = other->paints;
    view->getAnimating()->set(true);
    // Ticks at 33 and 66 milliseconds.
    tick();
    tick();
    EXPECT_EQ(view->paints, viewPaints + 2);
    EXPECT_EQ(other->paints, otherPaints + 2); // the window is drawn as a whole
    // Nothing more once it stops.
    view->getAnimating()->set(false);
    tick();
    tick();
    EXPECT_EQ(view->paints, viewPaints + 2);
    // A view that is not shown is asked, and nothing is drawn.
    tPointer<cPaintView> hidden(new cPaintView());
    hidden->getAnimating()->set(true);
    tick();
    EXPECT_EQ(hidden->paints, 0);
    // Switched off by hand, or the shared timer would run on into the next test.
    hidden->getAnimating()->set(false);
}

TEST_F(GraphicsViewAnimatorTest, RegistrationIsOncePerView)
{
    tPointer<cPaintView> extra(new cPaintView());
    // Read after the view is made: its constructor has already registered it, so addView() finds
    // it there and the count stays.
    const int views = animator->getViewCount();
    animator->addView(extra.get());
    EXPECT_EQ(animator->getViewCount(), views);
    animator->removeView(extra.get());
    EXPECT_EQ(animator->getViewCount(), views - 1);
    // Removing a view that is not registered changes nothing.
    animator->removeView(extra.get());
    EXPECT_EQ(animator->getViewCount(), views - 1);
    // Not followed any more: its ANIMATING starts no timer, until it is registered again.
    extra->getAnimating()->set(true);
    EXPECT_EQ(animator->getTimer(), nullptr);
    // Registering looks at the present value: ANIMATING is already true, so the timer starts
    // without a further change.
    animator->addView(extra.get());
    EXPECT_NE(animator->getTimer(), nullptr);
    extra->getAnimating()->set(false);
    EXPECT_EQ(animator->getTimer(), nullptr);
}

TEST_F(GraphicsViewAnimatorTest, ADestroyedAnimatingViewStopsTheTimer)
{
    const int views = animator->getViewCount();
    {
        tPointer<cPaintView> passing(new cPaintView());
        EXPECT_EQ(animator->getViewCount(), views + 1);
        passing->getAnimating()->set(true);
        EXPECT_NE(animator->getTimer(), nullptr);
        passing = nullptr;
        // A reference may still wait in the memory pool after the pointer is cleared; recycling
        // lets it go, so the view is destroyed before the checks below.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    EXPECT_EQ(animator->getViewCount(), views);
    EXPECT_EQ(animator->getTimer(), nullptr);
}

TEST_F(GraphicsViewAnimatorTest, AReplacedAnimatingBooleanIsFollowed)
{
    EXPECT_FALSE(view->setAnimating(nullptr));
    zebCore::cBoolean* old = view->getAnimating();
    tPointer<zebCore::cBoolean> on(new zebCore::cBoolean(true));
    // The new boolean is already true, so the swap itself has to start the timer; the boolean
    // reports no change of its own.
    EXPECT_TRUE(view->setAnimating(on.get()));
    EXPECT_EQ(view->getAnimating(), on.get());
    EXPECT_NE(animator->getTimer(), nullptr);
    old->set(false);
    EXPECT_NE(animator->getTimer(), nullptr);
    on->set(false);
    EXPECT_EQ(animator->getTimer(), nullptr);
}

TEST_F(GraphicsViewAnimatorTest, TheGestureFlagSwitchesGesturesAlone)
{
    cGestures gestures;
    view->addGestureEventListener(&gestures);
    std::vector<sSeen> log;
    cRecorder mouse(&log, "view");
    mouse.listenTo(view.get());
    tPointer<cGestureEvent> tap(cGestureEvent::createTap(view.get(), 5, 5));
    // The fourth flag stands for gestures. The others are false and stay as they are, so the click
    // below still reaches the mouse recorder.
    view->disableEvents(false, false, false, true);
    EXPECT_EQ(view->fireGestureEvent(tap.get()), 0u);
    EXPECT_EQ(gestures.heard, 0);
    zebPlatform::KitInput::click(*window, at(view.get(), 10, 10));
    EXPECT_FALSE(log.empty());
    view->enableEvents(false, false, false, true);
    EXPECT_NE(view->fireGestureEvent(tap.get()), 0u);
    EXPECT_EQ(gestures.heard, 1);
    // The listener is a local while the view belongs to the fixture, so it is taken off before it
    // goes out of scope.
    view->removeGestureEventListener(&gestures);
}
