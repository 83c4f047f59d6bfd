/*
 * Draws a trough with either a filled share or a moving block in it. The setters store their
 * values and ask for a redraw, and fraction works out the share at drawing time. While the
 * animation runs, a repeating timer advances a step counter from which drawRect derives the
 * block's place, so drawing itself changes no state. A timer id of 0 means that no animation is
 * running.
 */
#include "Platform/Kit/KitProgressIndicator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace Draw = KitControlDrawing;

KitProgressIndicator::KitProgressIndicator(const KitRect& frame)
    : KitView(frame)
{
}

KitProgressIndicator::~KitProgressIndicator()
{
    stopAnimation();
}

void KitProgressIndicator::setMinValue(double value)
{
    mMinValue = value;
    setNeedsDisplay(true);
}

void KitProgressIndicator::setMaxValue(double value)
{
    mMaxValue = value;
    setNeedsDisplay(true);
}

// The value is stored unclamped, so the limits and the value may be set in any order; fraction
// does the clamping.
void KitProgressIndicator::setDoubleValue(double value)
{
    mValue = value;
    setNeedsDisplay(true);
}

// Leaves the timer alone: an indeterminate bar moves only between startAnimation and
// stopAnimation.
void KitProgressIndicator::setIndeterminate(bool on)
{
    mIndeterminate = on;
    setNeedsDisplay(true);
}

void KitProgressIndicator::startAnimation()
{
    kitAssertMainThread("KitProgressIndicator::startAnimation");
    // A second start neither adds another timer nor sends the block back to its first step.
    if (mTimer != 0)
        return;
    mStep = 0;
    // The timer holds the view weakly, so a running animation does not keep it alive. The view
    // must be owned by a shared_ptr, or the ticks find nothing to advance.
    std::weak_ptr<KitView> weak = weak_from_this();
    const auto interval = std::chrono::milliseconds(static_cast<int>(KitMetrics::PROGRESS_STEP_MS));
    mTimer = RunLoop::main().addTimer(interval, true, [weak] {
        auto view = std::static_pointer_cast<KitProgressIndicator>(weak.lock());
        if (!view)
            return;
        ++view->mStep;
        // Steps are counted in both modes, but a determinate bar is not redrawn for them.
        if (view->mIndeterminate)
            view->setNeedsDisplay(true);
    });
    setNeedsDisplay(true);
}

void KitProgressIndicator::stopAnimation()
{
    if (mTimer == 0)
        return;
    RunLoop::main().cancelTimer(mTimer);
    mTimer = 0;
    setNeedsDisplay(true);
}

void KitProgressIndicator::displayIfNeeded()
{
    if (needsDisplay() && window() != nullptr)
        window()->displayIfNeeded();
}

double KitProgressIndicator::fraction() const
{
    const double span = mMaxValue - mMinValue;
    // Written as a negation so that a NaN span fails too, along with equal or reversed limits. An
    // infinite value gives 0, not a full bar. From 20 to 120, a value of 45 gives 0.25 and one of
    // 150 is clamped to 1.
    if (!(span > 0) || !std::isfinite(span) || !std::isfinite(mValue))
        return 0;
    return std::clamp((mValue - mMinValue) / span, 0.0, 1.0);
}

void KitProgressIndicator::drawRect(KitGraphics& graphics, const KitRect&)
{
    const KitTheme& theme = KitTheme::current();
    const KitRect b = bounds();
    // The longer side sets the direction, and a square counts as horizontal. The bar is never
    // thicker than the short side.
    const bool vertical = b.size.height > b.size.width;
    const double thickness = std::min(KitMetrics::PROGRESS_BAR_THICKNESS, vertical ? b.size.width : b.size.height);
    const KitRect trough = vertical ? KitRect{std::round(b.minX() + (b.size.width - thickness) / 2), b.minY(), thickness,
                                              b.size.height}
                                    : KitRect{b.minX(), std::round(b.minY() + (b.size.height - thickness) / 2),
                                              b.size.width, thickness};
    const double radius = thickness / 2;
    Draw::fillRoundedRect(graphics, trough, radius, KitTheme::mix(theme.controlBorder, theme.windowBackground, 0.3));
    const double length = vertical ? trough.size.height : trough.size.width;
    double from = 0;
    double to = 0;
    if (mIndeterminate) {
        // The trough is already drawn here, so a stopped indeterminate bar shows empty.
        if (mTimer == 0)
            return;
        // A block bouncing between the ends.
        const double block = length * KitMetrics::PROGRESS_BLOCK_SHARE;
        const double travel = std::max(0.0, length - block);
        const double stepShare = KitMetrics::PROGRESS_STEP_SHARE;
        // A period is one trip there and back. If a step were 0.05 of the way, it would take 40
        // steps: step 10 is halfway, 20 at the far end, 30 halfway back. The lower limit of 1
        // keeps the remainder below from dividing by zero.
        const int period = std::max(1, static_cast<int>(std::lround(2 / stepShare)));
        const int phase = mStep % period;
        const double share = phase <= period / 2 ? phase * stepShare : (period - phase) * stepShare;
        // Rounding the period can carry the share past the end: steps of 0.26 give a period of 8,
        // and 4 * 0.26 is 1.04. The cap keeps the block inside the trough.
        from = std::round(std::min(1.0, share) * travel);
        to = from + block;
    } else {
        to = std::round(fraction() * length);
    }
    if (to <= from)
        return;
    const KitRect filled = vertical ? KitRect{trough.minX(), trough.minY() + from, thickness, to - from}
                                    : KitRect{trough.minX() + from, trough.minY(), to - from, thickness};
    Draw::fillRoundedRect(graphics, filled, radius, theme.accent);
}

} // namespace zebPlatform
