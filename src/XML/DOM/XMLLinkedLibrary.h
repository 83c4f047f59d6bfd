#pragma once

namespace zebXML {

// The Xerces-C library file this build linked, as the build read it: its soname and its GNU
// build-id in lower-case hexadecimal, each "" where the build could not read it. The source is
// written by the build (cmake/XMLLinkedLibrary.cmake).
const char* linkedXMLLibrarySoname();
const char* linkedXMLLibraryBuildId();

} // namespace zebXML
