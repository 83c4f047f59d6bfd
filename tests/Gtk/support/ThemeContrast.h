#pragma once

// How what the X server shows reads: the luminance and contrast of screen pixels, an area's
// background (its most frequent colour) and the pixels that stand out from it; and the desktop's
// default theme or its dark variant, switched as a desktop's settings switch it.

// Before X11's headers, whose None would clash with its own.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace gtkTest {

// The relative luminance of a 24-bit screen pixel (sRGB).
inline double luminance(unsigned long pixel)
{
    const auto linear = [](unsigned long c) {
        const double v = double(c & 0xff) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel >> 16) + 0.7152 * linear(pixel >> 8) + 0.0722 * linear(pixel);
}

// The contrast ratio of two screen pixels, from 1 (alike) to 21 (black on white).
inline double contrast(unsigned long a, unsigned long b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most frequent colour of the image's pixels (0 for an empty one).
inline unsigned long backgroundOf(XImage* shot)
{
    std::map<unsigned long, int> counts;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x)
            ++counts[XGetPixel(shot, x, y) & 0xffffff];
    if (counts.empty())
        return 0;
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The pixels of the screen's area that stand out from its background by a contrast of `ratio`
// or more; -1 when the screen cannot be read.
inline int standingOut(Display* display, int x, int y, int width, int height, double ratio = 2.2)
{
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height), AllPlanes,
                             ZPixmap);
    if (shot == nullptr)
        return -1;
    const unsigned long background = backgroundOf(shot);
    int out = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            out += contrast(XGetPixel(shot, column, row) & 0xffffff, background) >= ratio ? 1 : 0;
    XDestroyImage(shot);
    return out;
}

// The desktop's default theme, or its dark variant, as the settings give it (GTK_THEME, which
// would override them, is dropped). Main thread.
inline void useDefaultTheme(bool dark)
{
    unsetenv("GTK_THEME");
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", "Adwaita", "gtk-application-prefer-dark-theme",
                 gboolean(dark), nullptr);
}

} // namespace gtkTest
