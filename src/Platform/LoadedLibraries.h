#pragma once

#include <string>

// What the process has loaded, as the dynamic loader keeps it.
namespace zebPlatform {

// The GNU build-id (lower-case hexadecimal) of the shared library loaded in this process whose
// file is named by the soname ("libz.so.1"); "" when no library of that name is loaded or its
// build-id cannot be read. A library updated in place keeps its soname but not its build-id.
std::string getLoadedLibraryBuildId(const std::string& soname);

} // namespace zebPlatform
