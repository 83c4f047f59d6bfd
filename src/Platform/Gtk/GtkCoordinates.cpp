#include "Platform/Gtk/GtkCoordinates.h"

#include <cmath>

#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

// The y of one system as the other's, the two counting from opposite edges `height` apart.
double flipped(double y, double height)
{
    return height - y;
}

int rounded(double v)
{
    return int(std::lround(v));
}

double contentHeight(const KitWindow& window)
{
    return window.contentRect().size.height;
}

} // namespace

namespace GtkCoordinates {

KitPoint kitPoint(const KitWindow& window, double x, double y)
{
    return {x, flipped(y, contentHeight(window))};
}

GdkPoint areaPoint(const KitWindow& window, KitPoint point)
{
    return {rounded(point.x), rounded(flipped(point.y, contentHeight(window)))};
}

GdkRectangle areaRect(const KitWindow& window, const KitRect& rect)
{
    return {rounded(rect.minX()), rounded(flipped(rect.maxY(), contentHeight(window))), rounded(rect.size.width),
            rounded(rect.size.height)};
}

KitPoint toolbarPoint(double bandHeight, double x, double y)
{
    return {x, flipped(y, bandHeight)};
}

} // namespace GtkCoordinates

} // namespace zebPlatform
