#pragma once

// Forward declarations of the classes in Utilities/Tasks.

namespace zebUtilities {
class cTask;
class cThreadPoolStopSignal;
class cThreadPool;
class cThreadPoolRunnable;
template <class T> class cThreadSafeQueue;
template <class T> class cWaitableQueue;
} // namespace zebUtilities
