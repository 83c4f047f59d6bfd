#pragma once

#include <cstdint>

// The application object of the event loop: runs the main thread's loop and recycles the
// main thread's autorelease pool every 2 seconds while no modal panel runs.
namespace zebUI {

class cMacApplication
{
public:
    static constexpr double COLLECTION_INTERVAL_SECONDS = 2.0;

    // The shared instance, made on first use.
    static cMacApplication* sharedApplication();

    // Runs the main loop until stop(): pushes a pool on the main thread's memory manager,
    // starts the collection timer, runs the loop, then ends the timer, pops and drains.
    void run();
    // Ends run() (any thread may ask).
    void stop();
    bool isRunning() const { return mRunning; }

    // The collection timer's callback: recycles the main thread's pool when collection is
    // allowed and the timer exists.
    void collect();
    void setEventCollectionAllowed(bool allowed) { mCollectionAllowed = allowed; }
    bool isEventCollectionAllowed() const { return mCollectionAllowed; }

private:
    cMacApplication() = default;

    std::uint64_t mCollectionTimer = 0;
    bool mCollectionAllowed = true;
    bool mRunning = false;
};

} // namespace zebUI
