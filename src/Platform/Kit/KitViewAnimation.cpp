/*
 * Fades windows in or out by stepping their alpha from a repeating timer on the main run loop.
 * Starting records the windows' alphas and the clock's time; a step turns the time passed into a
 * progress from 0 to 1 and applies it to the targets still alive. The step that reaches 1 stops
 * the timer, orders the faded-out windows out and then tells the delegate. A nonzero mTimer is
 * what marks the animation as running.
 */
#include "Platform/Kit/KitViewAnimation.h"

#include <algorithm>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

KitAnimationDelegate::~KitAnimationDelegate() = default;

KitViewAnimation::KitViewAnimation(std::vector<Target> targets)
    : mTargets(std::move(targets))
{
    kitAssertMainThread("KitViewAnimation");
}

KitViewAnimation::~KitViewAnimation()
{
    if (mTimer != 0)
        RunLoop::main().cancelTimer(mTimer);
}

void KitViewAnimation::startAnimation()
{
    if (mTimer != 0)
        return;
    mStartAlpha.clear();
    for (const Target& target : mTargets) {
        std::shared_ptr<KitWindow> window = target.window.lock();
        // A window already gone still gets an entry, so that mStartAlpha keeps the indexes of
        // mTargets, which apply relies on.
        mStartAlpha.push_back(window ? window->alphaValue() : 1.0);
        if (window && target.effect == KitAnimationEffect::FADE_IN) {
            window->setAlphaValue(0);
            window->orderFront();
        }
    }
    mProgress = 0;
    mStart = RunLoop::main().getClock()->now();
    // The timer holds the animation weakly: one let go of stops with it.
    std::weak_ptr<KitViewAnimation> weak = weak_from_this();
    mTimer = RunLoop::main().addTimer(FRAME_INTERVAL, true, [weak] {
        if (auto self = weak.lock())
            self->step();
    });
}

void KitViewAnimation::stopAnimation()
{
    if (mTimer == 0)
        return;
    RunLoop::main().cancelTimer(mTimer);
    mTimer = 0;
}

void KitViewAnimation::step()
{
    if (mTimer == 0)
        return;
    const double elapsed = std::chrono::duration<double>(RunLoop::main().getClock()->now() - mStart).count();
    // With a duration of 0.5, 0.125 seconds give 0.25. A duration of 0 or less goes straight to 1
    // and skips the division.
    const double progress = mDuration > 0 ? std::clamp(elapsed / mDuration, 0.0, 1.0) : 1.0;
    std::shared_ptr<KitViewAnimation> keep = shared_from_this();
    apply(progress);
    if (progress < 1)
        return;
    // Stopped before the delegate is told, so that it finds isAnimating false and can start the
    // animation again from its callback.
    stopAnimation();
    for (const Target& target : mTargets)
        if (std::shared_ptr<KitWindow> window = target.window.lock();
            window && target.effect == KitAnimationEffect::FADE_OUT)
            window->orderOut();
    if (mDelegate != nullptr)
        mDelegate->animationDidEnd(*this);
}

void KitViewAnimation::apply(double progress)
{
    mProgress = progress;
    // At progress 0.25 a fade-out that began at alpha 0.8 sets 0.8 * 0.75 = 0.6, and a fade-in
    // sets 0.25.
    for (std::size_t i = 0; i < mTargets.size(); ++i)
        if (std::shared_ptr<KitWindow> window = mTargets[i].window.lock())
            window->setAlphaValue(mTargets[i].effect == KitAnimationEffect::FADE_OUT ? mStartAlpha[i] * (1 - progress)
                                                                                      : progress);
}

} // namespace zebPlatform
