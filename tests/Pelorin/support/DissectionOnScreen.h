#pragma once

// Shared steps of the dissection view's on-screen tests: a left-button drag by XTest and how
// much of a rectangle of the screen changed since an earlier grab.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace dissectionOnScreen {

// Presses the left button at (x, y), moves right by `step` pixels `steps` times and lets go.
inline void dragRight(Display* display, int x, int y, int steps = 10, int step = 8)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    for (int i = 1; i <= steps; ++i)
        XTestFakeMotionEvent(display, -1, x + i * step, y, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// The pixels of the screen's rectangle at (x, y) that differ from the earlier grab of it.
inline int changedSince(Display* display, XImage* before, int x, int y, int width, int height)
{
    XImage* after = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (after == nullptr)
        return -1;
    int changed = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            changed += XGetPixel(after, column, row) != XGetPixel(before, column, row) ? 1 : 0;
    XDestroyImage(after);
    return changed;
}

} // namespace dissectionOnScreen
