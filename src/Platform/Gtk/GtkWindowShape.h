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

} // namespace GtkWindowShape

} // namespace zebPlatform
