#pragma once

// Forward declarations of the classes in Utilities/Models.

namespace zebUtilities {
template <class T> class cBoundedRangeModel;
template <class T> class cBoundedRangeModelListener;
class cColorEvent;
class cColorEventListener;
class cColorModel;
template <class T> class cNoncontiguousBoundedRangeModel;
} // namespace zebUtilities
