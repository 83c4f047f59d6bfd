#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitScreen.h"

namespace zebPlatform {

// A rectangle of the window system's screen space, which holds every monitor: pixels, y down
// from the space's top left.
struct GtkScreenRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const GtkScreenRect&) const = default;
};

// A monitor as GDK reports it: its geometry, its work area (without panels) and its scale.
struct GtkMonitorLayout
{
    GtkScreenRect geometry;
    GtkScreenRect workArea;
    int scale = 1;
};

// The one conversion between the window system's screen space and the kit's global points,
// whose y runs up from the bottom left of the main screen (the primary monitor), wherever the
// primary monitor lies among the others. No GTK needed.
class GtkScreenSpace
{
public:
    // The kit's default main screen at the top left of the space.
    GtkScreenSpace();
    // The kit's origin at the bottom left of the primary monitor.
    explicit GtkScreenSpace(const GtkScreenRect& primary);

    KitRect kitRect(const GtkScreenRect& rect) const;
    // On whole pixels.
    GtkScreenRect screenRect(const KitRect& rect) const;

    // The kit's screens of the monitors, the primary one first (the others in their order).
    std::vector<KitScreen> kitScreens(const std::vector<GtkMonitorLayout>& monitors, std::size_t primary) const;

private:
    // The kit's origin in the screen space.
    int mOriginX = 0;
    int mOriginY = 0;
};

} // namespace zebPlatform
