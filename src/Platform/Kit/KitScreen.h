#pragma once

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

// The screen the kit's windows stand on. Headless it is a fixed 1440 x 900 screen at scale 1;
// tests and the presenter set other values.
struct KitScreen
{
    KitRect frame{0, 0, 1440, 900};
    KitRect visibleFrame{0, 0, 1440, 875};
    double backingScaleFactor = 1.0;

    static KitScreen& main();
};

} // namespace zebPlatform
