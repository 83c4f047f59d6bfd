#pragma once

// Forward declarations of the classes in Utilities/Preferences.

namespace zebUtilities {
class cPreferenceUpdater;
class cPreferenceLocation;
class cPreferences;
} // namespace zebUtilities
