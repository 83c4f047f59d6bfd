#pragma once

#include <deque>
#include <optional>

#include "Platform/Gtk/GtkScreenSpace.h"

namespace zebPlatform {

// The geometries asked of the window system for one window and not yet seen back, which tell
// its reports of our own requests from the user's moves and resizes. Rectangles are the whole
// client window's (what stands above the content included), so that a report keeps its meaning
// when the menu bar or the toolbar band changes before it arrives.
// The window system answers late and in parts: a report's size may be an earlier request's
// while its place is already a later one's (the place is read when the report is handled), and
// a move may be done before the resize asked with it. No GTK needed.
class GtkWindowRequests
{
public:
    enum class Report
    {
        // A repeat, or news of what was asked: the window is on its way to the last request.
        OURS,
        // The user or the window manager moved or resized the window: what was asked is over.
        USERS,
    };

    // A geometry about to be asked; false when it need not be: it is the one asked last, or
    // where the window already is with nothing asked since.
    bool ask(const GtkScreenRect& window);
    // The window system reports the window at this geometry.
    Report report(const GtkScreenRect& window);

private:
    std::deque<GtkScreenRect> mAsked;
    // The geometry last reported.
    std::optional<GtkScreenRect> mLast;
};

} // namespace zebPlatform
