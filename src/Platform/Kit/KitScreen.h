#pragma once

#include <memory>
#include <vector>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

// A screen the kit's windows stand on: its frame and its visible frame (without the menu bar
// and panels) in global points, y up, origin at the bottom left of the main screen, and its
// backing scale. Headless there is one fixed 1440 x 900 screen at scale 1; tests and the
// presenter set others. Screens are shared objects, compared by identity; a list set anew
// makes new ones. Main thread only.
struct KitScreen
{
    KitRect frame{0, 0, 1440, 900};
    KitRect visibleFrame{0, 0, 1440, 875};
    double backingScaleFactor = 1.0;

    // The main screen: the first of the list.
    static KitScreen& main();
    static std::shared_ptr<KitScreen> mainScreen();
    // Every screen, the main one first.
    static const std::vector<std::shared_ptr<KitScreen>>& screens();
    // Replaces the list (an empty list restores the default screen).
    static void setScreens(const std::vector<KitScreen>& screens);
    // The screen a rectangle lies on most, or null when it touches none.
    static std::shared_ptr<KitScreen> screenOf(const KitRect& rect);
};

} // namespace zebPlatform
