#pragma once

// Forward declarations of the classes in Utilities/Controllers.

namespace zebUtilities {
template <class T> class cActivatableObjectSelectionListController;
class cController;
class cStateExclusivityController;
} // namespace zebUtilities
