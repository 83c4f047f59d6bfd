#pragma once

#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

// The desktop theme as the kit draws with it: the named colours of GTK's style context, the
// faces and borders of hidden GTK widgets, and the font of the GTK settings. Needs GTK started.
KitTheme readGtkTheme();

} // namespace zebPlatform
