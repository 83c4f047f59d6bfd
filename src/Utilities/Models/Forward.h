#pragma once

// Forward declarations of the classes in Utilities/Models.

namespace zebUtilities {
template <class T> class cBoundedRangeModel;
template <class T> class cBoundedRangeModelListener;
template <class T, class E> class cBoundedRangeModelSelectionListController;
class cColorEvent;
class cColorEventListener;
class cColorModel;
template <class T> class cNoncontiguousBoundedRangeModel;
} // namespace zebUtilities
