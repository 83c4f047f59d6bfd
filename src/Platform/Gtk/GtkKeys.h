#pragma once

#include <cstdint>
#include <string>

namespace zebPlatform {

// How the GTK presenter turns GDK's keys and modifier state into the kit's: Ctrl reports
// command, Super control, Alt option, Shift shift; function keys type the kit's private-use
// characters. Pure mappings of key values, usable without a display.
namespace GtkKeys {

// The kit's modifier flags of a GDK modifier state.
std::uint64_t modifiersOf(unsigned int state);
// The flag a modifier key stands for, or 0 for other keys.
std::uint64_t modifierOfKey(unsigned int keyval);
// The characters a key types, with the function-key characters the kit's peers expect; none
// for a key that types nothing.
std::u16string charactersOf(unsigned int keyval);

} // namespace GtkKeys

} // namespace zebPlatform
