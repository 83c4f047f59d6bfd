#pragma once

#include "Platform/Gtk/GtkScreenSpace.h"

namespace zebPlatform {

// The edges a window manager's frame adds around a window (what the program draws): the title
// bar is the top one. All 0 for a window it does not frame.
struct GtkFrameExtents
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const GtkFrameExtents&) const = default;
};

// Where windows go under a window manager, which puts its frame around them: inside the work
// area with the title bar reachable, a sheet's dialog centred on its parent. Rectangles are the
// windows' own (without the frame), in the window system's screen space. No GTK needed.
namespace GtkPlacement {

// The window moved, and made smaller where it must (not below its least size), so that it lies
// inside the work area together with its frame. A window that fits keeps its place.
GtkScreenRect inside(const GtkScreenRect& window, const GtkFrameExtents& frame, const GtkScreenRect& workArea,
                     int leastWidth, int leastHeight);
// The window, of its size, with its frame centred on the other window's frame.
GtkScreenRect centredOn(const GtkScreenRect& window, const GtkFrameExtents& frame, const GtkScreenRect& other,
                        const GtkFrameExtents& otherFrame);

} // namespace GtkPlacement

} // namespace zebPlatform
