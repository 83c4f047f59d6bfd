#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cObject.h"

using namespace zebCore;

namespace {

// Records every destruction, in order, by tag.
std::vector<int>& destroyed()
{
    static std::vector<int> log;
    return log;
}

class cTracked : public virtual cObject
{
public:
    explicit cTracked(int tag = 0)
        : mTag(tag)
    {
    }
    ~cTracked() override { destroyed().push_back(mTag); }
    int mTag;
};

class cRecordingListener : public cObjectListener
{
public:
    explicit cRecordingListener(std::vector<int>* log, int tag)
        : mLog(log)
        , mTag(tag)
    {
    }
    void objectReleased(cObject* object) override
    {
        mLog->push_back(mTag);
        if (mRemoveSelf)
            object->removeObjectListener(this);
    }
    std::vector<int>* mLog;
    int mTag;
    bool mRemoveSelf = false;
};

// Creates one more object from its destructor.
class cSpawner : public virtual cObject
{
public:
    ~cSpawner() override { new cTracked(99); }
};

// An object of N bytes of its own beyond its cObject part, filled with one byte value.
template <std::size_t N>
class cSized : public virtual cObject
{
public:
    explicit cSized(unsigned char fill) { std::memset(bytes, fill, N); }
    bool holds(unsigned char fill) const
    {
        for (unsigned char b : bytes)
            if (b != fill)
                return false;
        return true;
    }
    unsigned char bytes[N];
};

// Keeps its address, then fails.
class cThrowing : public virtual cObject
{
public:
    explicit cThrowing(const void** address)
    {
        *address = this;
        throw 7;
    }
};

class ObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = cMemoryManager::getInstance();
        manager->recyclePool();
        destroyed().clear();
    }
    cMemoryManager* manager = nullptr;
};

} // namespace

TEST_F(ObjectTest, NewObjectIsCountedAndDiesAtNextRecycle)
{
    auto* object = new cTracked(1);
    EXPECT_EQ(object->getRetainCount(), 1);
    EXPECT_TRUE(object->isCounted());
    manager->drainPools(); // the open pool on top is untouched
    EXPECT_TRUE(destroyed().empty());
    manager->recyclePool();
    EXPECT_EQ(destroyed(), std::vector<int>{1});
}

TEST_F(ObjectTest, RetainedObjectSurvivesDrainUntilReleased)
{
    auto* object = new cTracked(2);
    object->retain();
    manager->recyclePool();
    EXPECT_TRUE(destroyed().empty());
    EXPECT_EQ(object->getRetainCount(), 1);
    object->release();
    EXPECT_EQ(destroyed(), std::vector<int>{2});
}

TEST_F(ObjectTest, StackAndMemberObjectsAreNotCounted)
{
    struct cHolder : public virtual cObject
    {
        cTracked member{3};
    };
    std::vector<int> log;
    cRecordingListener listener(&log, 7);
    {
        cTracked onStack(4);
        auto* holder = new cHolder();
        EXPECT_EQ(onStack.getRetainCount(), cObject::NOT_COUNTED);
        EXPECT_EQ(holder->member.getRetainCount(), cObject::NOT_COUNTED);
        EXPECT_EQ(holder->getRetainCount(), 1);
        onStack.retain();
        onStack.release();
        onStack.release();
        EXPECT_EQ(onStack.getRetainCount(), cObject::NOT_COUNTED);
        onStack.addObjectListener(&listener);
        EXPECT_TRUE(destroyed().empty());
    }
    // The stack object told its listener from its destructor.
    EXPECT_EQ(log, std::vector<int>{7});
    EXPECT_EQ(destroyed(), std::vector<int>{4});
    manager->recyclePool();
    EXPECT_EQ(destroyed(), (std::vector<int>{4, 3}));
}

TEST_F(ObjectTest, ListenersAreToldLastAddedFirstAndMayRemoveThemselves)
{
    std::vector<int> log;
    cRecordingListener a(&log, 1), b(&log, 2), c(&log, 3);
    b.mRemoveSelf = true;
    c.mRemoveSelf = true;
    auto* object = new cTracked(5);
    object->addObjectListener(&a);
    object->addObjectListener(&b);
    object->addObjectListener(&c);
    object->removeObjectListener(&a);
    object->addObjectListener(&a);
    manager->recyclePool();
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2}));
}

TEST_F(ObjectTest, DestructorAutoreleasesAreCaughtByTheSameDrain)
{
    new cSpawner();
    manager->recyclePool();
    EXPECT_EQ(destroyed(), std::vector<int>{99});
    EXPECT_EQ(manager->getPoolObjectCountAt(manager->getPoolStackTop()), 0);
}

TEST_F(ObjectTest, PoolOverflowUsesASecondChunkAndDrainsNewestFirst)
{
    const int top = manager->getPoolStackTop();
    for (int i = 0; i < 2049; ++i)
        new cTracked(i);
    EXPECT_EQ(manager->getPoolChunkCountAt(top), 2);
    EXPECT_EQ(manager->getPoolObjectCountAt(top), 2049);
    manager->recyclePool();
    ASSERT_EQ(destroyed().size(), 2049u);
    EXPECT_EQ(destroyed().front(), 2048);
    EXPECT_EQ(destroyed().back(), 0);
}

// Drained pools are used again: each batch, whatever the size of the one before, starts
// empty and dies whole at its own recycle (with a spawner, the drain's second pool is used too).
TEST_F(ObjectTest, ReusedPoolsStartEmptyWhateverTheBatchBefore)
{
    const struct
    {
        int count;
        bool spawn;
    } batches[] = {{5000, false}, {1, true}, {2049, true}, {0, false}, {3, false}, {4097, true}, {2, false}};
    for (const auto& batch : batches) {
        SCOPED_TRACE(batch.count);
        destroyed().clear();
        for (int i = 0; i < batch.count; ++i)
            new cTracked(i);
        if (batch.spawn)
            new cSpawner();
        const int top = manager->getPoolStackTop();
        EXPECT_EQ(manager->getPoolObjectCountAt(top), batch.count + (batch.spawn ? 1 : 0));
        EXPECT_EQ(manager->getPoolChunkCountAt(top), batch.count / cMemoryManager::CHUNK_SIZE + 1);
        manager->recyclePool();
        EXPECT_EQ(destroyed().size(), static_cast<std::size_t>(batch.count + (batch.spawn ? 1 : 0)));
        EXPECT_EQ(manager->getPoolObjectCountAt(manager->getPoolStackTop()), 0);
    }
}

TEST_F(ObjectTest, PoppingTwiceAndPushingOnceStacksTheNewPoolAboveTheClosedOnes)
{
    const int base = manager->getPoolStackTop();
    manager->pushPool();
    new cTracked(10);
    manager->pushPool();
    new cTracked(11);
    manager->popPool();
    manager->popPool();
    EXPECT_EQ(manager->getPoolStackTop(), base);
    manager->pushPool();
    EXPECT_EQ(manager->getPoolStackTop(), base + 3);
    new cTracked(12);
    manager->drainPools();
    EXPECT_EQ(destroyed(), (std::vector<int>{11, 10}));
    EXPECT_EQ(manager->getPoolStackTop(), base + 1);
    EXPECT_TRUE(manager->isPoolOpenAt(base + 1));
    EXPECT_FALSE(manager->hasPoolAt(base + 2));
    manager->popPool();
    manager->drainPools();
    EXPECT_EQ(destroyed(), (std::vector<int>{11, 10, 12}));
}

TEST_F(ObjectTest, ThreadTableOverflowThrowsTheInteger1)
{
    const int free = cMemoryManager::THREAD_TABLE_CAPACITY - cMemoryManager::getInstanceCount();
    std::vector<std::thread> threads;
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    int ready = 0;
    // Fill every free slot with a thread that holds its manager until told to go.
    for (int i = 0; i < free; ++i) {
        threads.emplace_back([&] {
            new cTracked(-1);
            std::unique_lock<std::mutex> lock(m);
            ++ready;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
            lock.unlock();
            cMemoryManager::removeInstance();
        });
    }
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return ready == free; });
    }
    int thrown = 0;
    std::thread extra([&] {
        try {
            new cTracked(-2);
        } catch (int code) {
            thrown = code;
        }
    });
    extra.join();
    EXPECT_EQ(thrown, 1);
    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(cMemoryManager::getInstanceCount(), cMemoryManager::THREAD_TABLE_CAPACITY - free);
}

TEST_F(ObjectTest, RemoveInstanceRefusesTheMainThreadAndThreadsWithoutManager)
{
    EXPECT_THROW(cMemoryManager::removeInstance(), int);
    int thrown = 0;
    std::thread worker([&] {
        try {
            cMemoryManager::removeInstance();
        } catch (int code) {
            thrown = code;
        }
    });
    worker.join();
    EXPECT_EQ(thrown, 1);
}

TEST_F(ObjectTest, WorkerThreadObjectsDieWithItsManager)
{
    std::thread worker([] {
        new cTracked(21);
        cMemoryManager::removeInstance();
    });
    worker.join();
    EXPECT_EQ(destroyed(), std::vector<int>{21});
}

// Blocks of destroyed objects serve the thread's next objects of their size class: an object is
// destroyed, then one 8 bytes larger (the same class or the next) is made where it may take its
// block, and both it and a neighbour made after it keep every byte they wrote.
template <std::size_t SMALL>
void checkBlockReuse(cMemoryManager* manager)
{
    constexpr std::size_t LARGE = SMALL + 8;
    SCOPED_TRACE(testing::Message() << "object sizes " << sizeof(cSized<SMALL>) << " then " << sizeof(cSized<LARGE>));
    new cSized<SMALL>(1);
    manager->recyclePool();
    auto* large = new cSized<LARGE>(2);
    auto* neighbour = new cSized<SMALL>(3);
    std::memset(large->bytes, 2, LARGE);
    EXPECT_EQ(large->getRetainCount(), 1);
    EXPECT_TRUE(neighbour->holds(3));
    EXPECT_TRUE(large->holds(2));
    manager->recyclePool();
}

template <std::size_t... I>
void checkBlockReuseOfSizes(cMemoryManager* manager, std::index_sequence<I...>)
{
    (checkBlockReuse<8 * I + 8>(manager), ...);
}

// Every size in steps of 8 bytes, from the smallest object to past the largest kept class.
TEST_F(ObjectTest, KeptBlocksServeObjectsOfTheirWholeSizeClass)
{
    checkBlockReuseOfSizes(manager, std::make_index_sequence<70>());
}

TEST_F(ObjectTest, AThreadKeepsNoMoreThanItsLimitOfBlocks)
{
    // On a thread of its own: this one's cache may be full already of what earlier tests of the
    // process kept.
    std::thread worker([] {
        cMemoryManager* own = cMemoryManager::getInstance();
        const std::size_t before = own->getKeptBytes();
        // Twice the limit in objects of a middle class: they all die, and the blocks past the
        // limit go back to the heap.
        const int count = static_cast<int>(2 * cMemoryManager::BLOCK_CACHE_LIMIT / sizeof(cSized<200>));
        for (int i = 0; i < count; ++i)
            new cSized<200>(4);
        own->recyclePool();
        EXPECT_EQ(own->getKeptBytes() > before, cMemoryManager::KEEPS_BLOCKS);
        EXPECT_LE(own->getKeptBytes(), cMemoryManager::BLOCK_CACHE_LIMIT);
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE((new cSized<200>(5))->holds(5));
        cMemoryManager::removeInstance();
    });
    worker.join();
}

// The block of an object whose constructor threw is taken back with its record, so that no
// later object or buffer at that address is taken for a counted object.
TEST_F(ObjectTest, AThrowingConstructorLeavesNoRecord)
{
    const void* address = nullptr;
    EXPECT_THROW(new cThrowing(&address), int);
    ASSERT_NE(address, nullptr);
    EXPECT_FALSE(manager->claimAllocation(address));
    auto* next = new cTracked(30);
    EXPECT_EQ(next->getRetainCount(), 1);
    manager->recyclePool();
    EXPECT_EQ(destroyed(), std::vector<int>{30});
}

TEST_F(ObjectTest, TextAndIdentity)
{
    cTracked a, b;
    EXPECT_TRUE(a.equals(&a));
    EXPECT_FALSE(a.equals(&b));
    EXPECT_EQ(cObjectBase().toString().toStdString(), "zebCore::cObjectBase");
    EXPECT_EQ(cObject::ZEB_CLASS->getShortName().toStdString(), "cObject");
}
