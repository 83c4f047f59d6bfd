#pragma once

#include <gdk/gdk.h>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitWindow;

// The one conversion between the kit's coordinates and GDK's. The kit counts y up from the
// bottom of a window's content (window points) or of the main screen (global points); GDK
// counts it down from the top of the drawing area that shows the content (what lies above
// it, the toolbar band, has y below 0) or of the screen. A point is a pixel.
namespace GtkCoordinates {

// A point of the content's drawing area as a point of the window's content, and back.
KitPoint kitPoint(const KitWindow& window, double x, double y);
GdkPoint areaPoint(const KitWindow& window, KitPoint point);
// A rectangle of the window's content in its drawing area.
GdkRectangle areaRect(const KitWindow& window, const KitRect& rect);

// A rectangle in global points as one of the screen, and back. The main screen's bottom edge
// lies `top` below GDK's y 0 (the kit's main screen's, or one given while the screens are
// read).
GdkRectangle screenRect(const KitRect& rect);
KitRect kitScreenRect(const GdkRectangle& rect);
KitRect kitScreenRect(const GdkRectangle& rect, double top);

} // namespace GtkCoordinates

} // namespace zebPlatform
