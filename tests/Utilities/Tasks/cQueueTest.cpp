/*
 * Checks the plain, the thread-safe and the waitable queue, mostly by running the same steps over
 * a table of all three. Elements go in through push and come out through pop, while retain counts
 * show who holds them and a listener on the queue's list records each change. The waitable queue
 * waits in pop when it is empty and open, so the shared tests close it before popping the last
 * time. Everything runs on one thread, so a pop that waits would never return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Collections/cQueue.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/support/MemoryPoolFixture.h"
#include "Utilities/support/PoolTestSupport.h"
#include "Utilities/Tasks/cThreadSafeQueue.h"
#include "Utilities/Tasks/cWaitableQueue.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using poolTest::cItem;
using zebTypes::tPointer;
using zebUtilities::cThreadSafeQueue;
using zebUtilities::cWaitableQueue;

namespace {

using tQueue = cQueue<cItem*>;

// Logs the list events of a queue's list as "+from-to" and "-from-to".
class cListLog : public cListEventListener<cItem*>
{
public:
    // Left empty so that only completed changes are logged, one entry for each.
    void listChanging(cListEvent<cItem*>*) override {}
    void listChanged(cListEvent<cItem*>* event) override
    {
        // Whatever is not an addition is logged as a removal; the queue tests cause no other
        // change.
        const char* sign = event->getType() == cCollectionEventType::ADD.get() ? "+" : "-";
        log.push_back(sign + std::to_string(event->getFromIndex()) + "-" + std::to_string(event->getToIndex()));
    }
    std::vector<std::string> log;
};

// One row of the table that the shared tests loop over. The maker returns the common base pointer,
// so the same test body serves each kind.
struct QueueKind
{
    const char* name;
    std::function<tQueue*()> make;
    // Lets pop answer null on an empty queue (the waitable queue waits while open).
    std::function<void(tQueue*)> finish;
};

// The downcast in the last row is sound because finish is handed only the queue that the same row
// made.
const QueueKind KINDS[] = {
    {"cQueue", [] { return new cQueue<cItem*>(); }, [](tQueue*) {}},
    {"cThreadSafeQueue", [] { return new cThreadSafeQueue<cItem*>(); }, [](tQueue*) {}},
    {"cWaitableQueue", [] { return new cWaitableQueue<cItem*>(); },
     [](tQueue* q) { static_cast<cWaitableQueue<cItem*>*>(q)->close(); }},
};

class QueueTest : public MemoryPoolFixture
{
};

} // namespace

TEST_F(QueueTest, ClassesAreRegisteredWithTheirBasesAndFactories)
{
    const recordCheck::sRecord records[] = {
        {"zebCore::cQueue<zebCore::cRunnable*>", true, {"zebCore::cObject"}},
        {"zebUtilities::cThreadSafeQueue<zebCore::cRunnable*>", true, {"zebCore::cQueue<zebCore::cRunnable*>"}},
        {"zebUtilities::cWaitableQueue<zebCore::cRunnable*>", true, {"zebCore::cObject"}},
    };
    for (const recordCheck::sRecord& record : records)
        recordCheck::expectRecord(record);
    const cClass* queue = cQueue<cRunnable*>::ZEB_CLASS;
    const cClass* safe = cThreadSafeQueue<cRunnable*>::ZEB_CLASS;
    const cClass* waitable = cWaitableQueue<cRunnable*>::ZEB_CLASS;
    // Through the registry a waitable queue is no kind of queue, although it is one in C++.
    EXPECT_FALSE(waitable->isKindOf(queue));
    EXPECT_TRUE(safe->isKindOf(queue));
    // The created object is held by a tPointer, which releases it when the test ends.
    tPointer<cObject> made(queue->createInstance());
    EXPECT_NE(dynamic_cast<cQueue<cRunnable*>*>(made.get()), nullptr);
}

TEST_F(QueueTest, EveryKindIsFirstInFirstOutAndRetainsWhileQueued)
{
    for (const QueueKind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        tPointer<tQueue> queue(kind.make());
        cListLog listLog;
        queue->getList()->addListEventListener(&listLog);

        std::vector<tPointer<cItem>> items;
        for (int i = 0; i < 3; ++i) {
            items.emplace_back(new cItem(i));
            EXPECT_TRUE(queue->push(items.back().get()));
            EXPECT_EQ(items.back()->getRetainCount(), 3); // pool, test, queue
        }
        EXPECT_EQ(queue->getList()->size(), 3);
        for (int i = 0; i < 3; ++i) {
            cItem* popped = queue->pop();
            ASSERT_NE(popped, nullptr);
            EXPECT_EQ(popped->mId, i);
            EXPECT_EQ(popped->getRetainCount(), 2); // the queue let go
        }
        // Must come before the extra pop: an open waitable queue would wait there for an element
        // that nobody pushes.
        kind.finish(queue.get());
        EXPECT_EQ(queue->pop(), nullptr);
        // Pushes append at 0, 1 and 2. Each pop takes index 0 because the remaining elements move
        // up, and the final pop on the empty queue adds no entry.
        EXPECT_EQ(listLog.log, (std::vector<std::string>{"+0-0", "+1-1", "+2-2", "-0-0", "-0-0", "-0-0"}));
    }
}

// An element the queue held last goes when it is popped: its destructor runs after the
// queue's lock is given back, so it may use the queue (here: queue follow-up work).
TEST_F(QueueTest, AnElementGoingAsItIsPoppedMayUseTheQueue)
{
    class cFollowedItem : public cItem
    {
    public:
        cFollowedItem(tQueue* queue, cItem* next)
            : cItem(0)
            , mQueue(queue)
            , mNext(next)
        {
        }
        // Runs inside the pop that lets go of this item, so the push comes back into the queue
        // before that pop has returned.
        ~cFollowedItem() override { mQueue->push(mNext); }
        // Both pointers are plain and retain nothing, so the test has to keep the queue and the
        // next item alive until this item is destroyed.
        tQueue* mQueue;
        cItem* mNext;
    };
    for (const QueueKind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        tPointer<tQueue> queue(kind.make());
        tPointer<cItem> next(new cItem(1));
        {
            cPoolScope scope; // the pool lets go of the item here: the queue alone holds it
            queue->push(new cFollowedItem(queue.get(), next.get()));
        }
        EXPECT_NE(queue->pop(), nullptr); // gone already: only compared
        // The one element is the follow-up item, pushed by the destructor during the pop above.
        EXPECT_EQ(queue->getList()->size(), 1);
        // The waitable queue is still open here, but it holds an element and therefore does not
        // wait.
        EXPECT_EQ(queue->pop(), next.get());
    }
}

TEST_F(QueueTest, PopOnAnEmptyQueueAnswersNullAndFiresNothing)
{
    // Only the plain queue is used, since an open waitable queue would wait on the first pop.
    tPointer<tQueue> queue(new cQueue<cItem*>());
    cListLog listLog;
    queue->getList()->addListEventListener(&listLog);
    EXPECT_EQ(queue->pop(), nullptr);
    EXPECT_TRUE(listLog.log.empty());
}

TEST_F(QueueTest, AClosedWaitableQueueHandsOutWhatItHoldsThenNull)
{
    tPointer<cWaitableQueue<cItem*>> queue(new cWaitableQueue<cItem*>());
    tPointer<cItem> a(new cItem(1));
    tPointer<cItem> b(new cItem(2));
    queue->push(a);
    EXPECT_FALSE(queue->isClosed());
    queue->close();
    EXPECT_TRUE(queue->isClosed());
    // Still takes work after closing; pop never waits again.
    EXPECT_TRUE(queue->push(b));
    EXPECT_EQ(queue->pop(), a.get());
    EXPECT_EQ(queue->pop(), b.get());
    EXPECT_EQ(queue->pop(), nullptr);
    // Asked twice, to show that null is a lasting answer and not a single end mark.
    EXPECT_EQ(queue->pop(), nullptr);
    // Closing again changes nothing.
    queue->close();
    EXPECT_TRUE(queue->isClosed());
}

// Pops exactly as often as it pushes. A third pop on the open queue would wait and hang the test.
TEST_F(QueueTest, AnOpenWaitableQueueWithElementsDoesNotWait)
{
    tPointer<cWaitableQueue<cItem*>> queue(new cWaitableQueue<cItem*>());
    tPointer<cItem> a(new cItem(1));
    tPointer<cItem> b(new cItem(2));
    queue->push(a);
    queue->push(b);
    EXPECT_EQ(queue->pop(), a.get());
    EXPECT_EQ(queue->pop(), b.get());
}
