#pragma once

#include <string>

namespace zebPlatform {

// The readable form of a type name as the compiler's run-time type information spells it
// ("N7zebCore7cObjectE" gives "zebCore::cObject"); the name itself when it cannot be demangled.
std::string demangle(const char* mangledName);

} // namespace zebPlatform
