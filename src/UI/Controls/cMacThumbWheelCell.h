#pragma once

#include "Platform/Kit/KitControl.h"

namespace zebUI {

class cThumbWheel;

// The cell that draws a thumb wheel (background, border, edge bands in the colours of its
// state, and tic marks spaced like the ribs of a turning cylinder) and turns drags along the
// wheel into steps of the range, wrapping at its ends. One-point lines cover one pixel row or
// column; the colours are the wheel's own, not the theme's.
class cMacThumbWheelCell : public zebPlatform::KitCell
{
public:
    static constexpr int LINE_COUNT = 32;
    static constexpr int INTERVAL = 10;

    explicit cMacThumbWheelCell(cThumbWheel* wheel);

    void setMouseDown(bool down);
    bool isMouseDown() const { return mMouseDown; }
    void setParentIsKey(bool key) { mParentIsKey = key; }
    bool isParentKey() const { return mParentIsKey; }
    void setMouseDownPoint(zebPlatform::KitPoint point) { mMouseDownPoint = point; }
    zebPlatform::KitPoint getMouseDownPoint() const { return mMouseDownPoint; }
    void setLeftOverOffset(float offset) { mLeftOverOffset = offset; }
    float getLeftOverOffset() const { return mLeftOverOffset; }
    void setLeftUntilMove(float distance) { mLeftUntilMove = distance; }
    float getLeftUntilMove() const { return mLeftUntilMove; }
    int getCount() const { return mCount; }
    void setCount(int count) { mCount = count; }
    // The model is going away: drags and drawing no longer reach it.
    void forgetThumbWheel() { mThumbWheel = nullptr; }

    // One drag step to a point in view coordinates. A wheel whose step length is not a finite
    // length above 0 (no length along its axis, or no steps) does not step; its tic marks still
    // move.
    void cellMouseDragged(zebPlatform::KitPoint point);

    void drawInteriorWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                               zebPlatform::KitControl& view) override;
    void drawBackground(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame);
    void drawBorders(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame);
    void drawLines(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame);
    void drawTicMarks(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame);

private:
    bool isHorizontal() const;

    cThumbWheel* mThumbWheel;
    bool mMouseDown = false;
    bool mParentIsKey = false;
    int mCount = 0;
    zebPlatform::KitPoint mMouseDownPoint;
    float mLeftOverOffset = 0;
    float mLeftUntilMove = 0;
};

} // namespace zebUI
