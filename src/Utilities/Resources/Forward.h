#pragma once

// Forward declarations of the classes in Utilities/Resources.

namespace zebUtilities {
class cReleaser;
class cResourceLoader;
} // namespace zebUtilities
