#pragma once

// Forward declarations of the classes in Utilities/Text.

namespace zebUtilities {
class cReplaceString;
class cPropertyString;
class cConcatenatedString;
class cSeparatorString;
class cMLParser;
template <class T> class cNumberString;
} // namespace zebUtilities
