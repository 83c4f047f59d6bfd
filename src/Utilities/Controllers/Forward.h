#pragma once

// Forward declarations of the classes in Utilities/Controllers.

namespace zebUtilities {
class cController;
} // namespace zebUtilities
