/*
 * Maps rectangles between GDK's y-down pixels and the kit's y-up points by flipping y about one
 * stored origin, the bottom left of the primary monitor.
 */
#include "Platform/Gtk/GtkScreenSpace.h"

#include <cmath>

namespace zebPlatform {

GtkScreenSpace::GtkScreenSpace()
    : mOriginY(int(KitScreen{}.frame.size.height))
{
}

GtkScreenSpace::GtkScreenSpace(const GtkScreenRect& primary)
    : mOriginX(primary.x)
    , mOriginY(primary.y + primary.height)
{
}

KitRect GtkScreenSpace::kitRect(const GtkScreenRect& r) const
{
    // The kit's y is the rectangle's bottom edge: with a primary monitor at y 0 and 1080 high, a
    // rectangle at y 100 and 200 high gets 1080 - 100 - 200 = 780.
    return {double(r.x - mOriginX), double(mOriginY - r.y - r.height), double(r.width), double(r.height)};
}

GtkScreenRect GtkScreenSpace::screenRect(const KitRect& r) const
{
    return {int(std::lround(r.minX())) + mOriginX, mOriginY - int(std::lround(r.maxY())), int(std::lround(r.size.width)),
            int(std::lround(r.size.height))};
}

std::vector<KitScreen> GtkScreenSpace::kitScreens(const std::vector<GtkMonitorLayout>& monitors, std::size_t primary) const
{
    std::vector<KitScreen> screens;
    auto add = [&](const GtkMonitorLayout& m) {
        KitScreen screen;
        screen.frame = kitRect(m.geometry);
        screen.visibleFrame = kitRect(m.workArea);
        screen.backingScaleFactor = m.scale;
        screens.push_back(screen);
    };
    // An index past the end adds nothing here, and the loop below then keeps all monitors in their
    // order.
    if (primary < monitors.size())
        add(monitors[primary]);
    for (std::size_t i = 0; i < monitors.size(); ++i)
        if (i != primary)
            add(monitors[i]);
    return screens;
}

} // namespace zebPlatform
