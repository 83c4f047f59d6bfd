/*
 * Maps a number between two bounds onto a knob's place along a track, and back again.
 * positionOfValue and valueAtPosition are the two directions of one linear mapping shared by
 * drawing and dragging, so a change to one needs the matching change in the other. Pointer input
 * goes through follow, keys and the wheel through moveTo, and both store the result with
 * setDoubleValue, which clamps it. The axis is worked out afresh from the frame's shape on each
 * call. A press sets the grab offset and the highlight; the drag uses that offset until the
 * release clears the highlight.
 */
#include "Platform/Kit/KitSlider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace Draw = KitControlDrawing;

namespace {

constexpr double KNOB = KitMetrics::SLIDER_KNOB;
constexpr double TICK = KitMetrics::SLIDER_TICK_LENGTH;
constexpr double TICK_GAP = KitMetrics::SLIDER_TICK_GAP;

// The length along the track and the coordinate of a point along it.
double lengthOf(const KitRect& frame)
{
    return KitSliderCell::isVertical(frame) ? frame.size.height : frame.size.width;
}
double startOf(const KitRect& frame)
{
    return KitSliderCell::isVertical(frame) ? frame.minY() : frame.minX();
}
double along(KitPoint p, const KitRect& frame)
{
    return KitSliderCell::isVertical(frame) ? p.y : p.x;
}

} // namespace

KitSliderCell::KitSliderCell()
{
    // With this on, follow sends the action at each change during a drag; with it off, only
    // trackMouseUp sends it.
    setContinuous(true);
}

void KitSliderCell::setMinValue(double value)
{
    mMinValue = value;
    changed();
}

void KitSliderCell::setMaxValue(double value)
{
    mMaxValue = value;
    changed();
}

void KitSliderCell::setNumberOfTickMarks(int count)
{
    mTickMarks = std::max(0, count);
    changed();
}

void KitSliderCell::setTickMarkPosition(int position)
{
    mTickMarkPosition = position;
    changed();
}

void KitSliderCell::setAllowsTickMarkValuesOnly(bool on)
{
    mTickValuesOnly = on;
    changed();
}

double KitSliderCell::clamped(double value) const
{
    // The bounds may be set in reverse, and std::clamp needs the lower one first. NaN and both
    // infinities give the lower bound: with a minimum of 10 and a maximum of 0, 12 becomes 10 and
    // NaN becomes 0.
    const double low = std::min(mMinValue, mMaxValue);
    const double high = std::max(mMinValue, mMaxValue);
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

void KitSliderCell::setDoubleValue(double value)
{
    KitCell::setDoubleValue(clamped(value));
}

double KitSliderCell::tickMarkValueAtIndex(int index) const
{
    // A single mark stands at the middle of the range. Returning here also keeps a count of 0 or 1
    // away from the clamp and the division below.
    if (mTickMarks <= 1)
        return mTickMarks == 1 ? (mMinValue + mMaxValue) / 2 : mMinValue;
    const int i = std::clamp(index, 0, mTickMarks - 1);
    return mMinValue + (mMaxValue - mMinValue) * i / (mTickMarks - 1);
}

double KitSliderCell::closestTickMarkValueToValue(double value) const
{
    if (mTickMarks <= 1)
        return mTickMarks == 1 ? tickMarkValueAtIndex(0) : value;
    const double span = mMaxValue - mMinValue;
    // Equal bounds put every mark on one value, and the division below would be by zero.
    if (span == 0)
        return mMinValue;
    // From 0 to 10 with 5 marks, 6 gives 0.6 * 4 = 2.4, which rounds to mark 2 and returns 5. The
    // index is clamped while still a double, because casting one beyond int's range is undefined.
    const double index = std::round((value - mMinValue) / span * (mTickMarks - 1));
    return tickMarkValueAtIndex(static_cast<int>(std::clamp(index, 0.0, double(mTickMarks - 1))));
}

double KitSliderCell::positionOfValue(double value, const KitRect& frame) const
{
    // The knob's centre travels from half a knob after the start to half a knob before the end.
    // With a frame 100 longer than the knob and a range of 0 to 1, 0.25 lies at start + KNOB / 2 +
    // 25.
    const double usable = std::max(0.0, lengthOf(frame) - KNOB);
    const double span = mMaxValue - mMinValue;
    const double share = span != 0 ? (clamped(value) - mMinValue) / span : 0;
    return startOf(frame) + KNOB / 2 + share * usable;
}

double KitSliderCell::valueAtPosition(double position, const KitRect& frame) const
{
    // A frame no longer than the knob leaves no travel, so the value stays at the minimum instead
    // of being divided by zero or a negative length. Positions past either end are clamped before
    // the snap to a tick.
    const double usable = lengthOf(frame) - KNOB;
    double value = mMinValue;
    if (usable > 0)
        value = mMinValue + (position - startOf(frame) - KNOB / 2) / usable * (mMaxValue - mMinValue);
    value = clamped(value);
    if (mTickValuesOnly && mTickMarks > 0)
        value = closestTickMarkValueToValue(value);
    return value;
}

double KitSliderCell::trackCenter(const KitRect& frame) const
{
    const bool vertical = isVertical(frame);
    const double across = vertical ? frame.size.width : frame.size.height;
    const double start = vertical ? frame.minX() : frame.minY();
    // The knob and the marks beside it are centred across the frame as one band. In a frame
    // thinner than the band the offset stays 0, so the band starts at the near edge.
    const double band = KNOB + (mTickMarks > 0 ? TICK_GAP + TICK : 0);
    double offset = std::max(0.0, (across - band) / 2);
    // Tick marks above (or left) take the far (or near) side of the band.
    const bool ticksFar = vertical ? mTickMarkPosition == KitTickMarkPosition::RIGHT : mTickMarkPosition == KitTickMarkPosition::ABOVE;
    // Marks on the side of the lower coordinates, left of a vertical track or below a horizontal
    // one, come first in the band and push the track past them.
    if (mTickMarks > 0 && vertical && !ticksFar)
        offset += TICK_GAP + TICK;
    if (mTickMarks > 0 && !vertical && !ticksFar)
        offset += TICK_GAP + TICK;
    return std::round(start + offset + KNOB / 2);
}

KitRect KitSliderCell::knobRect(const KitRect& frame) const
{
    const double at = std::round(positionOfValue(doubleValue(), frame));
    const double centre = trackCenter(frame);
    if (isVertical(frame))
        return {centre - KNOB / 2, at - KNOB / 2, KNOB, KNOB};
    return {at - KNOB / 2, centre - KNOB / 2, KNOB, KNOB};
}

void KitSliderCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    const KitTheme& theme = KitTheme::current();
    const bool vertical = isVertical(frame);
    const double centre = trackCenter(frame);
    const double from = startOf(frame) + KNOB / 2;
    const double to = startOf(frame) + lengthOf(frame) - KNOB / 2;
    // Rounded the same way as in knobRect, so the filled part ends at the centre of the drawn
    // knob.
    const double knobAt = std::round(positionOfValue(doubleValue(), frame));
    KitColor track = KitTheme::mix(theme.controlBorder, theme.windowBackground, 0.2);
    KitColor fill = theme.accent;
    KitColor tick = theme.secondaryText;
    KitColor face = isHighlighted() ? theme.pressedFace() : (isHovered() ? theme.hoverFace() : theme.controlFace);
    KitColor border = theme.controlBorder;
    if (!isEnabled()) {
        track = theme.disabled(track);
        fill = theme.disabled(fill);
        tick = theme.disabled(tick);
        face = theme.disabled(face);
        border = theme.disabled(border);
    }
    const double t = KitMetrics::SLIDER_TRACK;
    // Builds a rectangle of the track's thickness between two coordinates on either axis; the ends
    // may come in any order.
    auto bar = [&](double a, double b) {
        return vertical ? KitRect{centre - t / 2, std::min(a, b), t, std::abs(b - a)}
                        : KitRect{std::min(a, b), centre - t / 2, std::abs(b - a), t};
    };
    // The extra half thickness at each end puts the centres of the rounded caps at the knob's
    // extreme positions.
    Draw::fillRoundedRect(graphics, bar(from - t / 2, to + t / 2), t / 2, track);
    // The filled part runs from the minimum's end (the bottom of a vertical slider).
    Draw::fillRoundedRect(graphics, bar(from - t / 2, knobAt), t / 2, fill);
    // Marks closer than two points apart would only blur the track: none are drawn then.
    const double usable = std::max(0.0, lengthOf(frame) - KNOB);
    // Over 100 points of travel, 51 marks are exactly 2 apart and are drawn, while 52 are not. A
    // single mark has no spacing to test.
    if (mTickMarks > 0 && (mTickMarks == 1 || usable / (mTickMarks - 1) >= 2)) {
        // This must match the side chosen in trackCenter, which reserved the room for the marks
        // there.
        const bool ticksFar =
            vertical ? mTickMarkPosition == KitTickMarkPosition::RIGHT : mTickMarkPosition == KitTickMarkPosition::ABOVE;
        const double base = ticksFar ? centre + KNOB / 2 + TICK_GAP : centre - KNOB / 2 - TICK_GAP - TICK;
        for (int i = 0; i < mTickMarks; ++i) {
            const double at = std::round(positionOfValue(tickMarkValueAtIndex(i), frame)) + 0.5;
            const KitRect mark = vertical ? KitRect{base, at - 0.5, TICK, 1} : KitRect{at - 0.5, base, 1, TICK};
            graphics.setFillColor(tick);
            graphics.fillRect(mark);
        }
    }
    const KitRect knob = knobRect(frame);
    Draw::fillRoundedRect(graphics, knob, KNOB / 2, face);
    Draw::strokeRoundedRect(graphics, knob, KNOB / 2, border, 1);
    if (view.showsFocus())
        Draw::focusRing(graphics, knob, KNOB / 2, theme);
}

void KitSliderCell::follow(KitPoint point, KitControl& view)
{
    const KitRect frame = view.bounds();
    const double value = valueAtPosition(along(point, frame) - mGrabOffset, frame);
    // Small pointer moves may clamp or snap to the value already held; those send no action.
    if (value == doubleValue())
        return;
    setDoubleValue(value);
    if (isContinuous())
        view.sendAction();
}

void KitSliderCell::trackMouseDown(KitPoint point, KitControl& view)
{
    const KitRect frame = view.bounds();
    const KitRect knob = knobRect(frame);
    // A press on the knob drags it from where it was taken; elsewhere the knob jumps there.
    mGrabOffset = knob.contains(point) ? along(point, frame) - positionOfValue(doubleValue(), frame) : 0;
    setHighlighted(true);
    // Off the knob this moves the value at once. On the knob the grab offset cancels the pointer's
    // distance from its centre, so a press alone doesn't pull the knob.
    follow(point, view);
}

void KitSliderCell::trackMouseDragged(KitPoint point, KitControl& view)
{
    follow(point, view);
}

void KitSliderCell::trackMouseUp(KitPoint point, KitControl& view)
{
    follow(point, view);
    // Cleared before the action below. A slider that isn't continuous sends that action once per
    // release, even when the value ended where it began.
    setHighlighted(false);
    if (!isContinuous())
        view.sendAction();
}

double KitSliderCell::step() const
{
    return mTickMarks > 1 ? (mMaxValue - mMinValue) / (mTickMarks - 1) : (mMaxValue - mMinValue) / 20;
}

void KitSliderCell::moveTo(double target, KitControl& view)
{
    // Limiting and snapping come before the comparison, so a key pressed at the end of the range
    // changes nothing and sends nothing. Unlike follow, this sends the action whether or not the
    // cell is continuous.
    double value = clamped(target);
    if (mTickValuesOnly && mTickMarks > 0)
        value = closestTickMarkValueToValue(value);
    if (value != doubleValue()) {
        setDoubleValue(value);
        view.sendAction();
    }
}

bool KitSliderCell::trackKeyDown(const KitEvent& event, KitControl& view)
{
    // Only single-character events are looked at. The keys listed below count as handled even when
    // the value can't move any further.
    if (event.characters.size() != 1)
        return false;
    switch (event.characters[0]) {
    case 0xF700: // up
    case 0xF703: // right
        moveTo(doubleValue() + step(), view);
        return true;
    case 0xF701: // down
    case 0xF702: // left
        moveTo(doubleValue() - step(), view);
        return true;
    case 0xF729: // home
        moveTo(mMinValue, view);
        return true;
    case 0xF72B: // end
        moveTo(mMaxValue, view);
        return true;
    default: return false;
    }
}

bool KitSliderCell::trackScrollWheel(const KitEvent& event, KitControl& view)
{
    // Right is a negative delta in AppKit's signs.
    const double turns = event.deltaY - event.deltaX;
    if (turns == 0)
        return true;
    // From 0 to 10 with 5 marks the step is 2.5. A turn of 0.1 would add 0.25 and snap back to the
    // same mark, so it is raised to a full 2.5.
    double amount = turns * step();
    // Only tick values: at least one tick a turn, whatever a smooth wheel reports.
    if (mTickValuesOnly && mTickMarks > 1)
        amount = turns > 0 ? std::max(amount, step()) : std::min(amount, -step());
    moveTo(doubleValue() + amount, view);
    return true;
}

KitSlider::KitSlider(const KitRect& frame)
    : KitControl(frame, std::make_shared<KitSliderCell>())
{
}

KitSliderCell* KitSlider::sliderCell() const
{
    // The cast is unchecked, so it relies on the control still holding the kind of cell the
    // constructor gave it.
    return static_cast<KitSliderCell*>(cell());
}

} // namespace zebPlatform
