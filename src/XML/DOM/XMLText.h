#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include "Core/Text/cString.h"

namespace zebXML {

// The conversions between framework strings and the XML libraries' UTF-16 text.

// A copy of the NUL-terminated text; null gives "".
zebCore::cString toString(const XMLCh* text);
// The string's own NUL-terminated units, valid while the string lives unchanged; never null.
const XMLCh* toXMLCh(const zebCore::cString& text);

} // namespace zebXML
