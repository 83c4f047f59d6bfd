#pragma once

// Forward declarations of the classes in Utilities/Operators.

namespace zebUtilities {
class cBooleanOperationType;
class cBooleanOperators;
class cNumberOperationType;
class cTimedBoolean;
} // namespace zebUtilities
