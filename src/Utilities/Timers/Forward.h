#pragma once

// Forward declarations of the classes in Utilities/Timers.

namespace zebUtilities {
class cNativeTimer;
class cTimer;
class cTimerEventListener;
class cTimerEventProducer;
} // namespace zebUtilities
