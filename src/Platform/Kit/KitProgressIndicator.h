#pragma once

#include <cstdint>

#include "Platform/Kit/KitView.h"

namespace zebPlatform {

// The sizes of controls that come in several (AppKit's values).
namespace KitControlSize {
constexpr int REGULAR = 0;
constexpr int SMALL = 1;
constexpr int MINI = 2;
} // namespace KitControlSize

// A progress bar: a value between a minimum and a maximum shown as the filled share of a
// trough, or, while indeterminate and animating, a block sweeping to and fro. The animation
// runs on a timer of the main run loop. Main thread only.
class KitProgressIndicator : public KitView
{
public:
    explicit KitProgressIndicator(const KitRect& frame = {});
    ~KitProgressIndicator() override;

    double minValue() const { return mMinValue; }
    void setMinValue(double value);
    double maxValue() const { return mMaxValue; }
    void setMaxValue(double value);
    double doubleValue() const { return mValue; }
    void setDoubleValue(double value);
    bool isIndeterminate() const { return mIndeterminate; }
    void setIndeterminate(bool on);
    int controlSize() const { return mControlSize; }
    void setControlSize(int size) { mControlSize = size; }
    // The animation of an indeterminate bar (a determinate one shows no animation).
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return mTimer != 0; }
    // Where the moving block is, in steps taken since the animation started.
    int animationStep() const { return mStep; }
    // Draws now if something asked for drawing.
    void displayIfNeeded();

    // The filled share of the trough, 0 to 1 (0 when the bounds are equal).
    double fraction() const;

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;

private:
    double mMinValue = 0;
    double mMaxValue = 100;
    double mValue = 0;
    bool mIndeterminate = true;
    int mControlSize = KitControlSize::REGULAR;
    std::uint64_t mTimer = 0;
    int mStep = 0;
};

} // namespace zebPlatform
