#pragma once

#include "Platform/Kit/KitControl.h"

namespace zebPlatform {

// Which side of the track the tick marks are on (AppKit's values): below a horizontal slider
// or right of a vertical one, and above or left.
namespace KitTickMarkPosition {
constexpr int BELOW = 0;
constexpr int RIGHT = 0;
constexpr int ABOVE = 1;
constexpr int LEFT = 1;
} // namespace KitTickMarkPosition

// The cell of a slider: a value between a minimum and a maximum, shown as a knob on a track
// with optional tick marks, which it may snap to. Vertical when its frame is taller than wide.
// A press moves the knob to the pointer (or takes the knob where it was grabbed) and the drag
// follows, sending the action at every change (the cell is continuous); arrow keys step.
class KitSliderCell : public KitCell
{
public:
    KitSliderCell();

    double minValue() const { return mMinValue; }
    void setMinValue(double value);
    double maxValue() const { return mMaxValue; }
    void setMaxValue(double value);
    int numberOfTickMarks() const { return mTickMarks; }
    // A count below 0 counts as none.
    void setNumberOfTickMarks(int count);
    int tickMarkPosition() const { return mTickMarkPosition; }
    void setTickMarkPosition(int position);
    bool allowsTickMarkValuesOnly() const { return mTickValuesOnly; }
    void setAllowsTickMarkValuesOnly(bool on);

    // The value of tick mark i (0 for the minimum), and the tick value nearest a value.
    double tickMarkValueAtIndex(int index) const;
    double closestTickMarkValueToValue(double value) const;

    // Geometry in a frame: the knob's rectangle, the centre of the track across it, and the
    // position of a value along it.
    static bool isVertical(const KitRect& frame) { return frame.size.height > frame.size.width; }
    KitRect knobRect(const KitRect& frame) const;
    double trackCenter(const KitRect& frame) const;
    double positionOfValue(double value, const KitRect& frame) const;
    // The value at a position along the track, kept within the bounds and snapped to a tick
    // when only tick values are allowed.
    double valueAtPosition(double position, const KitRect& frame) const;

    void setDoubleValue(double value) override;
    bool acceptsFirstResponder() const override { return true; }
    void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;
    void trackMouseDown(KitPoint point, KitControl& view) override;
    void trackMouseDragged(KitPoint point, KitControl& view) override;
    void trackMouseUp(KitPoint point, KitControl& view) override;
    bool trackKeyDown(const KitEvent& event, KitControl& view) override;
    // As GTK's scales: the wheel turned up or right raises the value, down or left lowers it,
    // by an arrow key's step a turn.
    bool trackScrollWheel(const KitEvent& event, KitControl& view) override;

private:
    // What an arrow key moves the value by: a tick mark's distance, or a twentieth.
    double step() const;
    // Moves the value to the target (kept within the bounds, snapped to a tick when only
    // those count) and sends the action on a change.
    void moveTo(double target, KitControl& view);
    // Moves the knob to the pointer (less the grab offset) and sends the action on a change.
    void follow(KitPoint point, KitControl& view);
    double clamped(double value) const;

    double mMinValue = 0;
    double mMaxValue = 1;
    int mTickMarks = 0;
    int mTickMarkPosition = KitTickMarkPosition::BELOW;
    bool mTickValuesOnly = false;
    // Where in the knob the pointer took it, along the track.
    double mGrabOffset = 0;
};

// A slider: a control with a slider cell, whose settings it passes on.
class KitSlider : public KitControl
{
public:
    explicit KitSlider(const KitRect& frame = {});

    KitSliderCell* sliderCell() const;
    double minValue() const { return sliderCell()->minValue(); }
    void setMinValue(double value) { sliderCell()->setMinValue(value); }
    double maxValue() const { return sliderCell()->maxValue(); }
    void setMaxValue(double value) { sliderCell()->setMaxValue(value); }
    int numberOfTickMarks() const { return sliderCell()->numberOfTickMarks(); }
    void setNumberOfTickMarks(int count) { sliderCell()->setNumberOfTickMarks(count); }
    int tickMarkPosition() const { return sliderCell()->tickMarkPosition(); }
    void setTickMarkPosition(int position) { sliderCell()->setTickMarkPosition(position); }
    bool allowsTickMarkValuesOnly() const { return sliderCell()->allowsTickMarkValuesOnly(); }
    void setAllowsTickMarkValuesOnly(bool on) { sliderCell()->setAllowsTickMarkValuesOnly(on); }
    bool isVertical() const { return KitSliderCell::isVertical(bounds()); }
};

} // namespace zebPlatform
