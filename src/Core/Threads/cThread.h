#pragma once

#include <chrono>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Threads/cThreadEvent.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cConditionalMutex;
class cExitStatus;
class cRunnable;
class cStringBase;
class cThread;

// The event part of a thread's platform side: sends the end of the body to the thread's
// listeners on the main thread.
//
// The end event holds the thread until the main thread has delivered it. Taking that hold
// races with the last release of the thread on another thread; the producer watches the
// thread's release so that a hold taken just as the thread went is never used.
class cNativeThreadEventProducer : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeThreadEventProducer)

    cNativeThreadEventProducer(cEventProducer* eventSource, cThreadEventProducer* listenerHolder);
    cNativeThreadEventProducer(const cNativeThreadEventProducer&) = delete;
    cNativeThreadEventProducer& operator=(const cNativeThreadEventProducer&) = delete;
    ~cNativeThreadEventProducer() override;

    // Posts THREAD_END to the main thread without waiting; nothing once detached.
    void sendThreadEndEvent();

protected:
    // The two halves of sendThreadEndEvent. The body takes the holds before it lets its
    // joiners go, so a thread released right after a join still delivers its end.
    bool holdThreadEndEvent(cThreadEventProducer*& holder, cEventProducer*& source);
    void postThreadEndEvent(cThreadEventProducer* holder, cEventProducer* source);

    // Forgets source and holder: no end event is sent from now on, and one on its way is
    // dropped when the holder may be gone before it arrives.
    void detachEvents();
    void detachEventsLocked();
    // The holder's count reached 0 (it is destroyed right afterwards).
    virtual void holderReleased();

    std::mutex mAttachLock;

private:
    class cHolderWatcher : public cObjectListener
    {
    public:
        explicit cHolderWatcher(cNativeThreadEventProducer* owner)
            : mOwner(owner)
        {
        }
        void objectReleased(cObject* object) override;

    private:
        cNativeThreadEventProducer* mOwner;
    };

    void deliverThreadEnd(cThreadEventProducer* holder, cEventProducer* source);

    cEventProducer* mEventSource;
    cThreadEventProducer* mListenerHolder;
    cHolderWatcher mWatcher;
    int mPendingEndEvents = 0; // holds taken on the holder for end events on their way
    bool mHolderGone = false;  // those holds must not be used: the holder went meanwhile
};

// The platform side of a cThread: an operating-system thread running the body, and the
// finished lock that joiners wait on.
class cNativeThread : public cNativeThreadEventProducer
{
public:
    ZEB_DECLARE_CLASS(cNativeThread)

    explicit cNativeThread(cThread* thread);
    ~cNativeThread() override;

    // Starts the body on a new thread; refused while an earlier body still runs its work.
    bool start();
    bool isRunning() const;
    // Blocks until the body has run its work; at once when never started.
    void join();
    // Nothing to renew: the platform keeps no pool of its own beside the framework's.
    void cycleMemory();
    // The body makes no further call into the thread object and sends no end event.
    void detach();
    // The end waits no more for the body running now (cThread::leaveBehind).
    void leaveBehind();

    // True on the operating-system thread of the latest body.
    bool isBodyThread() const;
    // Calls f with the thread while it is still attached (under the attach lock).
    template <class F>
    void withAttachedThread(F&& f)
    {
        std::lock_guard<std::mutex> lock(mAttachLock);
        if (mThread != nullptr)
            f(mThread);
    }

protected:
    void holderReleased() override;

private:
    static void body(cNativeThread* native);

    cThread* mThread;
    zebTypes::tPointer<cConditionalMutex> mFinished; // condition 1 once the body ran its work
    std::atomic<bool> mStarted{false};
    std::atomic<bool> mRunning{false}; // from start until the body has run its work
    std::atomic<std::uint64_t> mBodyThread{0};
    // Under the bodies' count's lock: whether a body is counted now, and left behind.
    bool mBodyCounted = false;
    bool mLeftBehind = false;
};

// A framework thread: runs one runnable on a new operating-system thread with its own memory
// manager and pools, can be asked to stop, waited for, and tells its thread-event listeners
// on the main thread when it has ended.
//
// Threads (docs/threading.md): start, requestStop and join may be called from any thread; the
// stop flag's listeners run on the thread that starts, stops or destroys the thread. THREAD_END
// is posted without waiting and heard on the main thread. Do not join from the main thread a
// thread that may be waiting for the main thread.
class cThread : public virtual cThreadEventProducer
{
public:
    ZEB_DECLARE_CLASS(cThread)

    cThread();
    explicit cThread(cRunnable* runnable);
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;
    // Sets the stop flag, detaches the body (no end event) and waits for the work to end;
    // never waits when it runs on the thread itself.
    ~cThread() override;

    // Called by the body on the new thread: the runnable's work, then its exit status.
    virtual void run();
    // Clears the stop flag and starts the body; nothing without a runnable or while an
    // earlier run is still at work. A thread that has ended can be started again.
    virtual void start();
    // Sets the runnable's stop flag; does not wait.
    virtual void requestStop();

    void join();

    cRunnable* getRunnable() const { return mRunnable.get(); }
    // Null until a run has ended.
    const cExitStatus* getExitStatus() const { return mExitStatus.load(std::memory_order_acquire); }

    // Pool recycling for long work on the calling thread.
    void pushMemoryPool();
    void popMemoryPool();
    void cycleMemory();

    // THREAD FAILURE HOOK. Where a framework thread reports that it could not run its work (no
    // memory manager could be had, or an internal integer exception). Callable from any thread,
    // also one without a memory manager: the report is made on the main thread, as an error of
    // the application when it is an error producer, else as a console line.
    static void reportFailure(const cStringBase& message);
    // Waits until every thread body has returned, its pools drained, or the time is up; false
    // when some had not. A detached thread's body may still be letting go of its objects when
    // its work was joined: the program waits here before its statics go.
    // Bodies left behind are not waited for.
    static bool waitForThreadBodies(std::chrono::nanoseconds limit);
    // Whether any thread body has yet to return, left behind or not.
    static bool anyThreadBodyRuns();
    // The body running now, told to stop, does not stop in the time its owner gave it (it is held
    // in a system call, say): the end waits no more for it (its owner has said what it leaves
    // unfinished). Nothing when no body runs.
    void leaveBehind();

private:
    friend class cNativeThread;
    friend class cRunnable;
    void setExitStatus(const cExitStatus* status);
    // The live thread with this serial number, or null (0, or a thread gone).
    static cThread* findLive(std::uint64_t serial);

    // Never reused: a runnable's weak reference to a thread gone finds nothing.
    const std::uint64_t mSerial;
    zebTypes::tPointer<cRunnable> mRunnable;
    std::atomic<const cExitStatus*> mExitStatus{nullptr};
    zebTypes::tPointer<cNativeThread> mNativeThread;
};

} // namespace zebCore
