#pragma once

// Forward declarations of the classes in Utilities/Text.

namespace zebUtilities {
class cReplaceString;
class cPropertyString;
class cConcatenatedString;
class cSeparatorString;
class cMLParser;
} // namespace zebUtilities
