#pragma once

#include <cstdint>
#include <string>

#include "Platform/Kit/KitEvent.h"

typedef struct _GdkEventKey GdkEventKey;

namespace zebPlatform {

class KitWindow;

// How the GTK presenter turns GDK's keys and modifier state into the kit's: Ctrl reports
// command, Super control, Alt option, Shift shift; function keys type the kit's private-use
// characters. Mappings of key values and events, usable without a display.
namespace GtkKeys {

// The kit's modifier flags of a GDK modifier state.
std::uint64_t modifiersOf(unsigned int state);
// The flag a modifier key stands for, or 0 for other keys.
std::uint64_t modifierOfKey(unsigned int keyval);
// The characters a key types, with the function-key characters the kit's peers expect; none
// for a key that types nothing.
std::u16string charactersOf(unsigned int keyval);
// The kit's event of a GDK key press or release in the window: a key-down or key-up typing
// its characters, or a modifier change that counts the key's own modifier (GDK's state lacks
// it), at the pointer's last place in the window.
KitEvent eventOf(KitWindow& window, const GdkEventKey& key);

} // namespace GtkKeys

} // namespace zebPlatform
