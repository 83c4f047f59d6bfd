#pragma once

#include <atomic>
#include <cstdint>

#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Values/cBoolean.h"

namespace zebCore {

// A boolean that a worker thread sets while the main thread observes it. It keeps two values:
// a source boolean, which the writing thread sets and reads directly, and its own value, a
// mirror the main thread updates in order from the source's changes (each handed over without
// waiting), so its observers hear of changes on the main thread only. get answers the source
// on the thread that wrote last (thread identities are compared whole) and the mirror on every
// other thread; the main thread as writer sees the source at once and its observers hear of
// the change on a later pass of its loop. One writing thread at a time.
//
// The hand-over is a boundary call to the application's listeners, which the boolean joins
// while it has a source. A process without an application (a library's headless users) hands
// the changes to the main loop directly.
//
// The user interface knows it as zebUI::cThreadedBoolean; it lives here, beside the hand-off
// to the main thread, so that the libraries below the user interface (the datasets' slicing
// workers) can raise such flags too.
class cThreadedBoolean : public cBoolean, public cPropertyChangeListener, public cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cThreadedBoolean)

    // One change of the source: its value then.
    class cThreadedBooleanThreadBoundaryCallEvent : public cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cThreadedBooleanThreadBoundaryCallEvent)
        cThreadedBooleanThreadBoundaryCallEvent(cEventProducer* source, const bool& value);
        bool getValue() const { return mValue; }
        cThreadBoundaryCallEvent* clone() const override;

    private:
        bool mValue;
    };

    // False, over a new source.
    cThreadedBoolean();
    // The other's value, over a new source.
    explicit cThreadedBoolean(const cBoolean& other);
    explicit cThreadedBoolean(const bool& value);
    // The source's value, over that source (shared with its other users).
    explicit cThreadedBoolean(cBoolean* source);
    ~cThreadedBoolean() override;

    bool get() const override;
    // Without a source the plain setter; with one, the calling thread becomes the writer and
    // sets the source.
    bool set(const bool& value) override;

    cBoolean* getSource() const { return mSource.get(); }
    // Follows another source (null: none, and the boolean leaves the application's listeners),
    // whose value the mirror then takes. No property event for the replacement.
    bool setSource(cBoolean* source);

    // The source changed: its value goes to the main thread.
    void propertyChange(cPropertyChangeEvent* event) override;
    // Main thread: the mirror takes the value of this boolean's own events.
    void threadBoundaryCallOccurred(cThreadBoundaryCallEvent* event) override;

private:
    void follow(cBoolean* source);
    void postValue();

    zebTypes::tPointer<cBoolean> mSource;
    std::atomic<std::uint64_t> mWriter{0};
};

} // namespace zebCore
