#pragma once

// Forward declarations of the classes in Utilities/Application.

namespace zebUtilities {
class cUtilityApplication;
} // namespace zebUtilities
