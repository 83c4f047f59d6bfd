#pragma once

// Forward declarations of the classes in Utilities/Operators.

namespace zebUtilities {
class cBooleanOperationType;
class cBooleanOperators;
class cNumberOperationType;
template <class T> class cNumberOperator;
class cTimedBoolean;
} // namespace zebUtilities
