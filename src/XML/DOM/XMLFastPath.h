#pragma once

#include <xercesc/util/XercesVersion.hpp>

// The fast path builds documents by writing the members of Xerces-C's own node classes at the
// places they have in the one release it was written for, and by calling their internal
// constructors. It is compiled for that release alone; any other leaves it out, and every
// document goes to the library's own parser.
#if XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2 && XERCES_VERSION_REVISION == 4
#define ZEB_XML_FAST_PATH 1
#else
#define ZEB_XML_FAST_PATH 0
#endif

namespace zebXML {

// Whether documents are built by the fast path: it is compiled in, and the library loaded is
// the very file the build linked (the same GNU build-id). An update of the library keeps its
// soname and reaches the program without a rebuild, and its classes may then be laid out
// otherwise: with any other file, or when either build-id cannot be read, every document goes
// to the library's own parser. Decided at first use; any thread.
bool isXMLFastPathOn();

// Decides again as if the build had recorded the given build-id; null goes back to the one the
// build recorded (tests).
void recheckXMLFastPath(const char* recordedBuildId);

} // namespace zebXML
