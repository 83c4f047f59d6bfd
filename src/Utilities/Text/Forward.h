#pragma once

// Forward declarations of the classes in Utilities/Text.

namespace zebUtilities {
class cMLParser;
} // namespace zebUtilities
