/*
 * Compares the window system's reports with a queue of the geometries asked for, oldest first, to
 * tell requested changes from the user's.
 */
#include "Platform/Gtk/GtkWindowRequests.h"

#include <algorithm>

namespace zebPlatform {

bool GtkWindowRequests::ask(const GtkScreenRect& window)
{
    if (!mAsked.empty() ? mAsked.back() == window : mLast == window)
        return false;
    mAsked.push_back(window);
    return true;
}

GtkWindowRequests::Report GtkWindowRequests::report(const GtkScreenRect& window)
{
    if (mLast == window)
        return Report::OURS;
    const std::optional<GtkScreenRect> before = mLast;
    mLast = window;
    auto echo = std::find(mAsked.begin(), mAsked.end(), window);
    if (echo != mAsked.end()) {
        // Requests older than the echoed one are settled with it: after A, B and C, a report of B
        // leaves only C.
        mAsked.erase(mAsked.begin(), echo + 1);
        return Report::OURS;
    }
    // Part of the way: a size asked (or the one before) at a place asked (or the one before).
    const auto sizeOf = [&](const GtkScreenRect& r) { return r.width == window.width && r.height == window.height; };
    const auto placeOf = [&](const GtkScreenRect& r) { return r.x == window.x && r.y == window.y; };
    // For a window at (0, 0) sized 100x100 and asked to (50, 0) at 200x100, a report of (50, 0) at
    // 100x100 is ours: the place was asked, the size is the one before.
    if (!mAsked.empty() && (std::any_of(mAsked.begin(), mAsked.end(), sizeOf) || (before && sizeOf(*before))) &&
        (std::any_of(mAsked.begin(), mAsked.end(), placeOf) || (before && placeOf(*before))))
        return Report::OURS;
    mAsked.clear();
    return Report::USERS;
}

} // namespace zebPlatform
