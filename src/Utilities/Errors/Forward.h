#pragma once

// Forward declarations of the classes in Utilities/Errors.

namespace zebUtilities {
class cConcreteProgress;
class cDebugConsoleErrorListener;
class cErrorFilter;
} // namespace zebUtilities
