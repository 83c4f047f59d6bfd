#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace zebPlatform {

class KitViewAnimation;
class KitWindow;

// What an animation tells its delegate: that it ran to its end (not when it was stopped).
class KitAnimationDelegate
{
public:
    virtual ~KitAnimationDelegate();
    virtual void animationDidEnd(KitViewAnimation& animation) {}
};

// How an animation changes its window.
enum class KitAnimationEffect
{
    // From the window's alpha down to 0; the window leaves the screen at the end.
    FADE_OUT,
    // From 0 up to 1; the window comes on screen first.
    FADE_IN,
};

// An animation of windows over a duration, stepped by a timer of the main run loop (so it
// moves only while the loop runs in the default mode, and follows the loop's clock). It runs
// without blocking: startAnimation returns at once. Main thread only.
class KitViewAnimation : public std::enable_shared_from_this<KitViewAnimation>
{
public:
    struct Target
    {
        std::weak_ptr<KitWindow> window;
        KitAnimationEffect effect = KitAnimationEffect::FADE_OUT;
    };
    // The time between steps.
    static constexpr std::chrono::nanoseconds FRAME_INTERVAL{16'666'667};

    explicit KitViewAnimation(std::vector<Target> targets);
    ~KitViewAnimation();
    KitViewAnimation(const KitViewAnimation&) = delete;
    KitViewAnimation& operator=(const KitViewAnimation&) = delete;

    double duration() const { return mDuration; }
    // In seconds (0.5 unless set).
    void setDuration(double seconds) { mDuration = seconds; }
    KitAnimationDelegate* delegate() const { return mDelegate; }
    // Not owned.
    void setDelegate(KitAnimationDelegate* delegate) { mDelegate = delegate; }

    void startAnimation();
    // Ends the animation where it is; the delegate hears nothing.
    void stopAnimation();
    bool isAnimating() const { return mTimer != 0; }
    // From 0 at the start to 1 at the end.
    double currentProgress() const { return mProgress; }

private:
    void step();
    void apply(double progress);

    std::vector<Target> mTargets;
    std::vector<double> mStartAlpha;
    double mDuration = 0.5;
    KitAnimationDelegate* mDelegate = nullptr;
    std::uint64_t mTimer = 0;
    std::chrono::nanoseconds mStart{0};
    double mProgress = 0;
};

} // namespace zebPlatform
