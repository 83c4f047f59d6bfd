#pragma once

#include <gdk/gdk.h>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitWindow;

// The one conversion between a kit window's coordinates and GDK's: the kit counts y up from
// the bottom of the window's content, GDK down from the top of the drawing area that shows the
// content (what lies above it, the toolbar band, has y below 0). A point is a pixel. (Global
// points and the screen are GtkScreenSpace's.)
namespace GtkCoordinates {

// A point of the content's drawing area as a point of the window's content, and back.
KitPoint kitPoint(const KitWindow& window, double x, double y);
GdkPoint areaPoint(const KitWindow& window, KitPoint point);
// A rectangle of the window's content in its drawing area.
GdkRectangle areaRect(const KitWindow& window, const KitRect& rect);
// A point of the toolbar band (a drawing area `bandHeight` high) as the toolbar's point, y up
// from the band's bottom.
KitPoint toolbarPoint(double bandHeight, double x, double y);

} // namespace GtkCoordinates

} // namespace zebPlatform
