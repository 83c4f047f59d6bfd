/*
 * Checks how alpha fades and height changes run tick by tick, and when the timer starts and stops.
 * Each test makes a request on a probe control, moves time on in 16 ms ticks and compares the
 * values passed through. A control not yet at its target gets an animation and the timer runs. The
 * tick that reaches the target drops the animation and runs its completion; the next tick finds
 * nothing left and stops the timer.
 */
#include <gtest/gtest.h>

#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/support/OverlayTestSupport.h"

using namespace overlayTest;
using zebUI::cOverlayControlAnimator;

namespace {

class OverlayAnimatorTest : public OverlayFixture
{
protected:
    // The control's alpha after each of n ticks.
    std::vector<float> tickAlphas(zebUI::cOverlayControl* control, int n)
    {
        std::vector<float> alphas;
        for (int i = 0; i < n; ++i) {
            advance(16ms);
            alphas.push_back(control->getAlpha()->get());
        }
        return alphas;
    }

    tPointer<cOverlayControlAnimator> animator{new cOverlayControlAnimator()};
    tPointer<cProbeControl> control{new cProbeControl(0, 100, 30, 100)};
};

} // namespace

TEST_F(OverlayAnimatorTest, AFadeStepsAQuarterEveryTickAndStopsTheTimerAfterwards)
{
    int finished = 0;
    // The control is already at alpha 1, so no animation is added, the timer stays off and the
    // completion does not run: finished is only 1 after the next fade.
    animator->animateAlpha(control.get(), 1.0f, [&] { ++finished; });
    EXPECT_EQ(animator->getAnimations()->size(), 0);
    EXPECT_FALSE(animator->getTimer()->isRunning());

    animator->animateAlpha(control.get(), 0.0f, [&] { ++finished; });
    EXPECT_TRUE(animator->getTimer()->isRunning());
    // The first step is due at 16 ms and not before: 15 ms leave 1.0, one more gives 1.0 - 0.25 =
    // 0.75.
    advance(15ms);
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 1.0f);
    advance(1ms);
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 0.75f);
    EXPECT_EQ(tickAlphas(control.get(), 3), (std::vector<float>{0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(animator->getAnimations()->size(), 0);
    EXPECT_TRUE(animator->getTimer()->isRunning());
    advance(16ms);
    EXPECT_FALSE(animator->getTimer()->isRunning());

    // The controller's fade to its resting alpha takes three ticks.
    animator->animateAlpha(control.get(), 1.0f, nullptr);
    // Four ticks bring the alpha from 0 back to 1, where the next fade has to start.
    tickAlphas(control.get(), 4);
    animator->animateAlpha(control.get(), 0.25f, nullptr);
    EXPECT_EQ(tickAlphas(control.get(), 3), (std::vector<float>{0.75f, 0.5f, 0.25f}));
}

// A second request turns the running fade around; the first completion stays.
TEST_F(OverlayAnimatorTest, ASecondRequestRetargetsTheRunningAnimation)
{
    std::vector<std::string> finished;
    animator->animateAlpha(control.get(), 0.0f, [&] { finished.push_back("out"); });
    advance(16ms);
    animator->animateAlpha(control.get(), 1.0f, [&] { finished.push_back("in"); });
    EXPECT_EQ(animator->getAnimations()->size(), 1);
    // The first tick climbs from 0.75 to 1.0 and ends the animation; the second changes nothing.
    // The callback given first is the one kept, so "out" is reported although the control faded
    // in.
    EXPECT_EQ(tickAlphas(control.get(), 2), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(finished, (std::vector<std::string>{"out"}));
}

// Two controls share the timer; it stops one tick after the last animation went.
TEST_F(OverlayAnimatorTest, ControlsShareOneTimer)
{
    tPointer<cProbeControl> other(new cProbeControl(0, 0, 10, 10));
    animator->animateAlpha(control.get(), 0.5f, nullptr);
    animator->animateAlpha(other.get(), 0.0f, nullptr);
    EXPECT_EQ(animator->findAnimation(other.get())->getControl(), other.get());
    // From 1.0 to 0.5 takes two ticks and from 1.0 to 0 takes four, so one animation is gone here
    // while the other still runs.
    tickAlphas(control.get(), 2);
    EXPECT_EQ(animator->getAnimations()->size(), 1);
    EXPECT_EQ(animator->findAnimation(control.get()), nullptr);
    tickAlphas(control.get(), 2);
    EXPECT_TRUE(animator->getTimer()->isRunning());
    advance(16ms);
    EXPECT_FALSE(animator->getTimer()->isRunning());
}

// Stopping leaves the control where it is and calls nothing; null is ignored.
TEST_F(OverlayAnimatorTest, StoppingLeavesTheIntermediateAlpha)
{
    bool called = false;
    animator->animateAlpha(control.get(), 0.0f, [&] { called = true; });
    advance(16ms);
    animator->stopAnimation(control.get());
    animator->stopAnimation(nullptr);
    animator->animateAlpha(nullptr, 0.0f, nullptr);
    tickAlphas(control.get(), 3);
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 0.75f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(animator->removeAnimation(nullptr));
}

// Heights step by 15 pixels; the location and width go to the target at once.
TEST_F(OverlayAnimatorTest, HeightsStepByFifteenPixels)
{
    bool finished = false;
    animator->animateRectangle(control.get(), zebMath::cRectangle<int>(5, 90, 40, 20), [&] { finished = true; });
    EXPECT_EQ(control->getRectangle()->getLocation()->x, 5);
    EXPECT_EQ(control->getRectangle()->getSize()->x, 40);
    std::vector<int> heights;
    // From 100 down to 20, five steps of 15 reach 25; a sixth full step would give 10, so it is
    // cut to the target.
    for (int i = 0; i < 6; ++i) {
        advance(16ms);
        heights.push_back(control->getRectangle()->getSize()->y);
    }
    EXPECT_EQ(heights, (std::vector<int>{85, 70, 55, 40, 25, 20}));
    EXPECT_TRUE(finished);
    EXPECT_EQ(animator->getAnimations()->size(), 0);
}
