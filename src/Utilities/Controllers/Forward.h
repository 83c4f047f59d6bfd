#pragma once

// Forward declarations of the classes in Utilities/Controllers.

namespace zebUtilities {
template <class T> class cActivatableObjectSelectionListController;
template <class T> class cBooleanSizeController;
class cController;
class cStateExclusivityController;
} // namespace zebUtilities
