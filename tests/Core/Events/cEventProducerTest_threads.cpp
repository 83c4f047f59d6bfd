/*
 * Checks that two threads adding the first listener to the same new object at the same moment do
 * not lose one of them. A reusable meeting point lines up two workers and the main thread twice in
 * a round: before the adds, and after them so that the main thread can fire and count. The same
 * race is run for a boolean and for a list.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

using namespace zebCore;
using zebTypes::tPointer;

namespace {

// Lets a fixed number of threads meet, round after round.
class cRendezvous
{
public:
    explicit cRendezvous(int parties)
        : mParties(parties)
    {
    }
    // Blocks until mParties threads have arrived. With three parties, the first two wait while
    // mRound is 0; the third resets mArrived, sets mRound to 1 and wakes them.
    void meet()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const int round = mRound;
        if (++mArrived == mParties) {
            mArrived = 0;
            ++mRound;
            mChanged.notify_all();
            return;
        }
        // Waits on the round number, not on mArrived, which is already 0 again and may be counting
        // the next meeting when a waiter wakes. The predicate also covers spurious wake-ups.
        mChanged.wait(lock, [&] { return mRound != round; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    const int mParties;
    int mArrived = 0;
    int mRound = 0;
};

class cCountingListener : public cPropertyChangeListener, public cListEventListener<cObject*>
{
public:
    void propertyChange(cPropertyChangeEvent*) override { ++calls; }
    void listChanging(cListEvent<cObject*>*) override {}
    // Counts finished list changes only; listChanging stays empty so that one add is not counted
    // twice.
    void listChanged(cListEvent<cObject*>*) override { ++calls; }
    std::atomic<int> calls{0};
};

// Two framework threads that, in every round, each add their own listener to the producer of
// the round at the same moment; the main thread then checks that both were kept.
void raceFirstListeners(const std::function<void(cCountingListener*)>& add,
                        const std::function<void()>& prepare, const std::function<void()>& fire)
{
    constexpr int ROUNDS = 200;
    cCountingListener listeners[2];
    // Three parties: both workers and the main thread. The loops must run the same number of
    // rounds, or someone would wait forever.
    cRendezvous start(3);
    cRendezvous done(3);
    auto worker = [&](cCountingListener* listener) {
        for (int round = 0; round < ROUNDS; ++round) {
            start.meet();
            {
                cPoolScope pool;
                add(listener);
            }
            done.meet();
        }
        cMemoryManager::removeInstance();
    };
    std::thread first(worker, &listeners[0]);
    std::thread second(worker, &listeners[1]);
    int lost = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        cPoolScope pool;
        // The new producer must be in place before start.meet, as the workers use it right after.
        // The mutex inside meet makes it visible to them.
        prepare();
        start.meet();
        done.meet();
        // The listeners serve all rounds and their counts keep growing, so a round is judged by
        // the difference.
        const int before0 = listeners[0].calls, before1 = listeners[1].calls;
        fire();
        if (listeners[0].calls == before0 || listeners[1].calls == before1)
            ++lost;
    }
    // The workers use locals of this function by reference, so they must have ended before it
    // returns.
    first.join();
    second.join();
    EXPECT_EQ(lost, 0) << "rounds in which a first listener was lost";
}

} // namespace

TEST(EventProducerThreadsTest, TwoThreadsAddingTheFirstListenerOfABooleanKeepBoth)
{
    tPointer<cBoolean> flag;
    // Storing the opposite of the current value makes sure that set is a real change.
    raceFirstListeners([&](cCountingListener* listener) { flag->addPropertyChangeListener(listener); },
                       [&] { flag = new cBoolean(false); }, [&] { flag->set(!flag->get()); });
}

TEST(EventProducerThreadsTest, TwoThreadsAddingTheFirstListenerOfAListKeepBoth)
{
    // Declared before the list, so it is destroyed after the list that refers to it.
    cObject element;
    tPointer<cArrayList<cObject*>> list;
    raceFirstListeners([&](cCountingListener* listener) { list->addListEventListener(listener); },
                       [&] { list = new cArrayList<cObject*>(); }, [&] { list->add(&element); });
}
