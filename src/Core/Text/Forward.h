#pragma once

// Forward declarations of the classes in Core/Text.

namespace zebCore {
class cLanguage;
class cLocale;
class cNativeLocalization;
class cString;
class cStringBase;
class cStringFormatter;
class cObjectToStringFormatter;
class cStringTokenizer;
} // namespace zebCore
