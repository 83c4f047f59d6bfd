#pragma once

// Forward declarations of the classes in Utilities/Collections.

namespace zebUtilities {
template <class T> class cConcatenatedList;
template <class T> class cFilteredList;
template <class T> class cInvertedList;
template <class T> class cSortedList;
} // namespace zebUtilities
