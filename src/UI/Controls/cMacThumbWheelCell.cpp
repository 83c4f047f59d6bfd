/*
 * Paints a thumb wheel from filled rectangles and turns mouse movement into steps of its range.
 * The background is painted first, as it would cover the rest if it came later. The mouse-down and
 * key-window flags pick the band colours, and mCount sets how far the ribs are turned. Each drag
 * call measures from the stored mouse-down point, so that point must be set before a drag begins.
 * Two separate remainders, one for range steps and one for the ribs, carry over between calls.
 */
#include "UI/Controls/cMacThumbWheelCell.h"

#include <cmath>

#include "UI/Controls/cThumbWheel.h"

namespace zebUI {

namespace {

using zebPlatform::KitColor;
using zebPlatform::KitGraphics;
using zebPlatform::KitRect;

constexpr float PI = 3.14159265358979323846f;

// The wheel's colours: each component n/255 in single precision.
KitColor rgb(int r, int g, int b)
{
    return {double(float(r) / 255.0f), double(float(g) / 255.0f), double(float(b) / 255.0f), 1};
}

// A one-point line from (x0, y0) to (x1, y1), horizontal or vertical: the pixels of the row or
// column at the coordinate (its lower whole value), both ends included.
void segment(KitGraphics& graphics, const KitColor& color, double x0, double y0, double x1, double y1)
{
    // Sorting the ends lets callers pass them in either order, and the added 1 includes the last
    // pixel: x from 2.6 to 5.2 fills pixels 2 to 5, a width of 4.
    const double left = std::floor(std::min(x0, x1));
    const double right = std::floor(std::max(x0, x1));
    const double bottom = std::floor(std::min(y0, y1));
    const double top = std::floor(std::max(y0, y1));
    graphics.setFillColor(color);
    graphics.fillRect({left, bottom, right - left + 1, top - bottom + 1});
}

} // namespace

cMacThumbWheelCell::cMacThumbWheelCell(cThumbWheel* wheel)
    : mThumbWheel(wheel)
{
}

void cMacThumbWheelCell::setMouseDown(bool down)
{
    mMouseDown = down;
    changed();
}

bool cMacThumbWheelCell::isHorizontal() const
{
    return mThumbWheel != nullptr && mThumbWheel->getOrientation() == cOrientationType::HORIZONTAL.get();
}

void cMacThumbWheelCell::drawInteriorWithFrame(KitGraphics& graphics, const KitRect& frame,
                                               zebPlatform::KitControl& view)
{
    KitCell::drawInteriorWithFrame(graphics, frame, view);
    drawBackground(graphics, frame);
    drawBorders(graphics, frame);
    drawLines(graphics, frame);
    drawTicMarks(graphics, frame);
}

void cMacThumbWheelCell::drawBackground(KitGraphics& graphics, const KitRect& frame)
{
    graphics.setFillColor(rgb(236, 236, 236));
    graphics.fillRect(frame);
}

void cMacThumbWheelCell::drawBorders(KitGraphics& graphics, const KitRect& f)
{
    const double X = f.minX(), Y = f.minY(), W = f.size.width, H = f.size.height;
    const KitColor light = rgb(184, 184, 184), dark = rgb(95, 95, 95), middle = rgb(155, 155, 155);
    if (isHorizontal()) {
        // In a frame at the origin and 100 wide this covers x 2 to 97, leaving two pixels bare at
        // each end so that the corners look rounded.
        segment(graphics, light, X + 2, Y, W - 3, Y);
        segment(graphics, light, X + 2, H - 1, W - 3, H - 1);
        segment(graphics, light, X, Y + 3, X, H - 4);
        segment(graphics, light, W - 1, Y + 3, W - 1, H - 4);
        segment(graphics, dark, X + 1, Y + 1, X + 1, Y + 3);
        segment(graphics, dark, X + 1, H - 2, X + 1, H - 4);
        segment(graphics, dark, W - 2, Y + 1, W - 2, Y + 3);
        segment(graphics, dark, W - 2, H - 2, W - 2, H - 4);
        segment(graphics, middle, X + 1, Y + 4, X + 1, H - 5);
        segment(graphics, middle, W - 2, Y + 4, W - 2, H - 5);
    } else {
        segment(graphics, light, X, Y + 2, X, H - 3);
        segment(graphics, light, W - 1, Y + 2, W - 1, H - 3);
        segment(graphics, light, X + 3, Y, W - 4, Y);
        segment(graphics, light, X + 3, H - 1, W - 4, H - 1);
        segment(graphics, dark, X + 1, Y + 1, X + 3, Y + 1);
        segment(graphics, dark, X + 1, H - 2, X + 3, H - 2);
        segment(graphics, dark, W - 2, Y + 1, W - 4, Y + 1);
        segment(graphics, dark, W - 2, H - 2, W - 4, H - 2);
        segment(graphics, middle, X + 4, Y + 1, W - 5, Y + 1);
        segment(graphics, middle, X + 4, H - 2, W - 5, H - 2);
    }
}

void cMacThumbWheelCell::drawLines(KitGraphics& graphics, const KitRect& f)
{
    const double X = f.minX(), Y = f.minY(), W = f.size.width, H = f.size.height;
    // By band: pressed, key window, otherwise; the mouse being down wins.
    static const int colors[4][3][3] = {
        {{72, 162, 233}, {101, 183, 249}, {174, 174, 174}},
        {{0, 126, 210}, {0, 126, 210}, {174, 174, 174}},
        {{0, 126, 210}, {72, 162, 233}, {174, 174, 174}},
        {{101, 183, 249}, {186, 208, 235}, {174, 174, 174}},
    };
    const int state = mMouseDown ? 0 : (mParentIsKey ? 1 : 2);
    for (int band = 0; band < 4; ++band) {
        const int* c = colors[band][state];
        const KitColor color = rgb(c[0], c[1], c[2]);
        // Bands lie 1 to 4 pixels in from both long edges, mirrored, and the innermost is one
        // pixel shorter at each end.
        const double in = band + 1;
        if (isHorizontal()) {
            const double inset = band == 3 ? 3 : 2;
            segment(graphics, color, X + inset, Y + in, W - 1 - inset, Y + in);
            segment(graphics, color, X + inset, H - 1 - in, W - 1 - inset, H - 1 - in);
        } else {
            const double inset = band == 3 ? 3 : 2;
            segment(graphics, color, X + in, Y + inset, X + in, H - 1 - inset);
            segment(graphics, color, W - 1 - in, Y + inset, W - 1 - in, H - 1 - inset);
        }
    }
}

void cMacThumbWheelCell::drawTicMarks(KitGraphics& graphics, const KitRect& f)
{
    const float X = float(f.minX()), Y = float(f.minY()), W = float(f.size.width), H = float(f.size.height);
    const bool horizontal = isHorizontal();
    const float L = horizontal ? W - 7 : H - 7;
    // L cancels out, leaving a tenth of the angle between two ribs per count: a count of 3 turns
    // the wheel by 0.3 of a rib, and 13 draws the same picture. A negative count gives a negative
    // remainder and turns it the other way.
    const float phase = float(mCount % INTERVAL) * ((L / LINE_COUNT) * PI / L) / INTERVAL;
    const float step = PI / LINE_COUNT;
    const KitColor bright = rgb(220, 221, 216), shade = rgb(196, 195, 193);
    float theta = -PI / 2;
    for (int k = 0; k < LINE_COUNT; ++k, theta += step) {
        // The sine projects evenly spaced angles onto the flat face, so ribs crowd together near
        // the ends and spread out in the middle; s stays between 0 and L whatever the phase.
        const float s = (std::sin(theta + phase) + 1) * L / 2;
        if (horizontal) {
            const float x = X + s;
            segment(graphics, bright, x + 3, Y + 5, x + 3, H - 6);
            segment(graphics, shade, x + 4, Y + 5, x + 4, H - 6);
        } else {
            const float y = Y + s;
            segment(graphics, bright, X + 4, y + 3, W - 5, y + 3);
            segment(graphics, shade, X + 4, y + 4, W - 5, y + 4);
        }
    }
}

void cMacThumbWheelCell::cellMouseDragged(zebPlatform::KitPoint p)
{
    if (mThumbWheel == nullptr)
        return;
    cThumbWheel::tRange* range = mThumbWheel->getRange();
    const bool horizontal = isHorizontal();
    const zebMath::cDimension2<int>* size = mThumbWheel->getBounds()->getSize();
    const float E = float(horizontal ? size->x : size->y);
    const zebPlatform::KitPoint q = mMouseDownPoint;
    const double moved = horizontal ? p.x - q.x : p.y - q.y;

    int n = range->getStepCount();
    // Dragging the full length of the wheel passes half of the steps: a length of 200 with 100
    // steps gives 4 points per step.
    const float stepLength = E / (float(n) * 0.5f);
    mLeftOverOffset = float(double(mLeftOverOffset) + moved);
    // A wheel without length or without steps has no step to take (its loop would not end).
    const bool steps = std::isfinite(stepLength) && stepLength > 0;
    int i = range->getStepIndex();
    if (steps) {
        // Whole steps are taken and the rest is kept for the next call: with a step of 4, a move
        // of 9 takes two steps and leaves 1. The test is strict, so a move of exactly 4 waits.
        while (std::fabs(mLeftOverOffset) > stepLength) {
            if (mLeftOverOffset >= 0) {
                // Moving towards larger x raises the index, but moving towards larger y lowers it.
                i += horizontal ? 1 : -1;
                mLeftOverOffset -= stepLength;
            } else {
                i += horizontal ? -1 : 1;
                mLeftOverOffset += stepLength;
            }
        }
        n = range->getStepCount();
        // An index equal to the count is kept; with 100 steps, 102 becomes 2 and -1 becomes 99.
        if (i > n)
            i -= n;
        else if (i < 0)
            i += n;
    }
    const int d = static_cast<int>(std::trunc(moved));
    mLeftUntilMove += float(d);
    // The ribs advance by at most one count per call, however far the drag went; at a length of
    // 640 it takes 2 whole points of movement.
    if (std::fabs(mLeftUntilMove) >= E / LINE_COUNT / INTERVAL) {
        mLeftUntilMove = 0;
        mCount += (d > 0) - (d < 0);
    }
    if (steps)
        range->setStepIndex(i);
    // The next call measures from here; otherwise this movement would be counted again.
    mMouseDownPoint = p;
}

} // namespace zebUI
