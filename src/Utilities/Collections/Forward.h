#pragma once

// Forward declarations of the classes in Utilities/Collections.

namespace zebUtilities {
template <class T> class cConcatenatedList;
} // namespace zebUtilities
