#pragma once

// Forward declarations of the classes in Utilities/Filters.

namespace zebUtilities {
template <class T> class cFilter;
class cFilterBase;
class cObjectFilter;
class cStringObjectFilter;
} // namespace zebUtilities
