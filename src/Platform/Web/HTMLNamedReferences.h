#pragma once

#include <string_view>

namespace zebPlatform {

// The character a reference HTML names stands for, by its name without "&" and ";" ("amp",
// "rsquo", "NotEqualTilde"): one code point, or two (the second is 0 when there is one); false
// for a name HTML does not have. The names are the standard's, in their case. Without a
// semicolon, only the few names older pages wrote so are read.
bool htmlNamedReference(std::string_view name, char32_t& first, char32_t& second, bool withoutSemicolon = false);

} // namespace zebPlatform
