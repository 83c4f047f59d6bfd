#pragma once

// Forward declarations of the classes in Utilities/Controllers.

namespace zebUtilities {
class cController;
class cStateExclusivityController;
} // namespace zebUtilities
