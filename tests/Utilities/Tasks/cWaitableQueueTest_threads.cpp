/*
 * Drives a blocking queue from several threads: one consumer against one push, several consumers
 * woken by a close, and producers against consumers. In the first two tests the consumers signal
 * that they run, the main thread then pushes or closes, and results are read after the joins. The
 * signal is given before pop is entered, so the expectations have to hold whether or not a
 * consumer is already blocked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/support/MemoryPoolFixture.h"
#include "Utilities/support/PoolTestSupport.h"
#include "Utilities/Tasks/cWaitableQueue.h"

using namespace zebCore;
using poolTest::cItem;
using poolTest::frameworkThread;
using zebTypes::tPointer;
using zebUtilities::cWaitableQueue;

namespace {

class WaitableQueueThreadsTest : public MemoryPoolFixture
{
};

} // namespace

TEST_F(WaitableQueueThreadsTest, PopWaitsOnAnOpenEmptyQueueUntilAPush)
{
    tPointer<cWaitableQueue<cItem*>> queue(new cWaitableQueue<cItem*>());
    tPointer<cItem> item(new cItem(7));
    poolTest::Gate waiting;
    std::atomic<cItem*> popped{nullptr};
    std::thread consumer = frameworkThread([&] {
        waiting.open();
        popped = queue->pop();
    });
    ASSERT_TRUE(waiting.wait());
    // Whether the consumer already sleeps in pop or not, it takes exactly this element.
    queue->push(item);
    consumer.join();
    EXPECT_EQ(popped.load(), item.get());
}

TEST_F(WaitableQueueThreadsTest, CloseWakesEveryWaiterWithNull)
{
    tPointer<cWaitableQueue<cItem*>> queue(new cWaitableQueue<cItem*>());
    constexpr int WAITERS = 4;
    poolTest::Counter started;
    std::atomic<int> nulls{0};
    std::vector<std::thread> consumers;
    for (int i = 0; i < WAITERS; ++i)
        consumers.push_back(frameworkThread([&] {
            // Counted before pop, so close() may come before this thread has entered it. A pop on
            // the closed, empty queue must then return null as well, or the join below would hang.
            started.increment();
            if (queue->pop() == nullptr)
                nulls.fetch_add(1);
        }));
    ASSERT_TRUE(started.waitFor(WAITERS));
    queue->close();
    for (std::thread& t : consumers)
        t.join();
    EXPECT_EQ(nulls.load(), WAITERS);
}

TEST_F(WaitableQueueThreadsTest, EveryElementReachesExactlyOneConsumer)
{
    tPointer<cWaitableQueue<cItem*>> queue(new cWaitableQueue<cItem*>());
    constexpr int PRODUCERS = 3;
    constexpr int CONSUMERS = 3;
    constexpr int PER_PRODUCER = 200;
    // The items live here; the queue only passes them on.
    std::vector<tPointer<cItem>> items;
    for (int i = 0; i < PRODUCERS * PER_PRODUCER; ++i)
        items.emplace_back(new cItem(i));

    // One vector per consumer, sized before the threads start: a thread appends to its own slot
    // and needs no lock.
    std::vector<std::vector<int>> received(CONSUMERS);
    std::vector<std::thread> threads;
    for (int c = 0; c < CONSUMERS; ++c)
        threads.push_back(frameworkThread([&, c] {
            while (cItem* item = queue->pop())
                received[static_cast<std::size_t>(c)].push_back(item->mId);
        }));
    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p)
        producers.push_back(frameworkThread([&, p] {
            // The producers take disjoint index ranges: with p = 2 and i = 5 the index is 2 * 200
            // + 5 = 405.
            for (int i = 0; i < PER_PRODUCER; ++i)
                queue->push(items[static_cast<std::size_t>(p * PER_PRODUCER + i)]);
        }));
    for (std::thread& t : producers)
        t.join();
    // Closed after the producers are done, so no push meets a closed queue. Elements still queued
    // must reach the consumers before null ends their loops; the total of 600 depends on that.
    queue->close();
    for (std::thread& t : threads)
        t.join();

    std::multiset<int> all;
    for (const std::vector<int>& ids : received)
        all.insert(ids.begin(), ids.end());
    ASSERT_EQ(static_cast<int>(all.size()), PRODUCERS * PER_PRODUCER);
    for (int i = 0; i < PRODUCERS * PER_PRODUCER; ++i)
        EXPECT_EQ(all.count(i), 1u) << i;
    EXPECT_EQ(queue->getList()->size(), 0);
}
