#pragma once

// Forward declarations of the classes in Core/Values.

namespace zebCore {
class cBoolean;
class cCalendarDate;
class cDate;
class cIndeterminateBoolean;
class cNumberBase;
template <class T> class cLimits;
template <class T> class cNumber;
template <class T, class S> class cCastNumber;
class cTime;
class cTimestamp;
class cVersion;
} // namespace zebCore
