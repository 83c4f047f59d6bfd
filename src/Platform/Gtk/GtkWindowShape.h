#pragma once

#include <cairo.h>

namespace zebPlatform {

class KitImage;

// The shape of a window that draws transparent parts where the screen composes no windows:
// there those parts would show black, so the window is cut to what it draws.
namespace GtkWindowShape {

// The pixels of the image at least half opaque, in points (the image's pixels over its scale),
// moved down by `top`, with the band of that height above them whole (what the window shows
// above the content). The caller destroys the region.
cairo_region_t* opaqueRegion(const KitImage& image, int top);
// Brings `shape` (such a region of the image as it was) to the image as it is now within `part`
// (points, y down, cut to the image), the rest kept: a change costs what it covers, not the
// whole image. False when the part's shape is the same.
bool updatePart(cairo_region_t* shape, const KitImage& image, int top, cairo_rectangle_int_t part);

} // namespace GtkWindowShape

} // namespace zebPlatform
