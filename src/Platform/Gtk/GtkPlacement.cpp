/*
 * Both placements count the frame's edges in while they work and return the window's own rectangle
 * without them; the two axes are worked out separately, with no state kept.
 */
#include "Platform/Gtk/GtkPlacement.h"

#include <algorithm>

namespace zebPlatform {

namespace {

// One axis: the window's start and length with its frame's edges before and after it, kept
// within the room from `start` of length `room`.
void fit(int& at, int& length, int before, int after, int start, int room, int least)
{
    const int free = room - before - after;
    // Shrinks only: a length already under `least` stays as it is. With 980 free, 1200 becomes
    // 980, or 1000 if that is the least.
    length = std::max(std::min(length, free), std::min(least, length));
    // When even the least length overflows, the inner max keeps clamp's bounds in order and the
    // leading edge wins, so the title bar stays in view.
    at = std::clamp(at, start + before, std::max(start + before, start + room - after - length));
}

} // namespace

namespace GtkPlacement {

GtkScreenRect inside(const GtkScreenRect& window, const GtkFrameExtents& frame, const GtkScreenRect& workArea,
                     int leastWidth, int leastHeight)
{
    GtkScreenRect placed = window;
    fit(placed.x, placed.width, frame.left, frame.right, workArea.x, workArea.width, leastWidth);
    fit(placed.y, placed.height, frame.top, frame.bottom, workArea.y, workArea.height, leastHeight);
    return placed;
}

GtkScreenRect centredOn(const GtkScreenRect& window, const GtkFrameExtents& frame, const GtkScreenRect& other,
                        const GtkFrameExtents& otherFrame)
{
    const int otherX = other.x - otherFrame.left, otherY = other.y - otherFrame.top;
    const int otherWidth = other.width + otherFrame.left + otherFrame.right;
    const int otherHeight = other.height + otherFrame.top + otherFrame.bottom;
    const int width = window.width + frame.left + frame.right, height = window.height + frame.top + frame.bottom;
    // Adding the left and top edges turns the frame's corner back into the window's.
    return {otherX + (otherWidth - width) / 2 + frame.left, otherY + (otherHeight - height) / 2 + frame.top,
            window.width, window.height};
}

} // namespace GtkPlacement

} // namespace zebPlatform
