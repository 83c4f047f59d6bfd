/*
 * Lets a header name these lock, thread and event classes in pointers and references without
 * including their definitions; code that creates one, calls it or derives from it still needs the
 * full header.
 */
#pragma once

// Forward declarations of the classes in Core/Threads.

namespace zebCore {
class cConditionalMutexBase;
class cConditionalMutex;
class cLockGuard;
class cMutexBase;
class cMutex;
class cPartitionedRunnable;
class cRunnable;
class cSimpleMutex;
class cNativeThreadEventProducer;
class cNativeThread;
class cThread;
class cThreadBoundaryCallEvent;
class cThreadBoundaryCallListener;
class cThreadBoundaryCallEventProducer;
class cNativeThreadBoundaryCallEventProducer;
class cThreadEventType;
class cThreadEvent;
class cThreadEventListener;
class cThreadEventProducer;
class cNativeThreadSyncEvent;
class cThreadSyncEvent;
class cThreadedBoolean;
class cWaitable;
} // namespace zebCore
