#pragma once

// Forward declarations of the classes in Utilities/Resources.

namespace zebUtilities {
class cReleaser;
} // namespace zebUtilities
