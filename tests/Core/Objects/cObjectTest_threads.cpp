#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/cPoolScope.h"

using namespace zebCore;

namespace {

class cWatcher : public cObjectListener
{
public:
    void objectReleased(cObject*) override
    {
        if (mOnRelease)
            mOnRelease();
        ++calls;
    }
    std::function<void()> mOnRelease;
    std::atomic<int> calls{0};
};

} // namespace

// While the last release tells the object listeners, another thread adds more of them and
// grows the array the walk reads; the walk must read each entry under the array's lock.
TEST(ObjectThreadsTest, ObjectListenersAddedDuringTheReleaseWalkAreSafe)
{
    constexpr int ADDED = 500;
    cWatcher first, second;
    std::vector<cWatcher> added(ADDED);
    std::atomic<bool> walking{false};
    std::atomic<int> adds{0};
    cObject* object = nullptr;
    {
        cPoolScope pool;
        object = new cObject();
        object->retain();
    }
    object->addObjectListener(&first);
    object->addObjectListener(&second);
    // Told first (last added first): lets the other thread in, and waits for all its adds.
    second.mOnRelease = [&] {
        walking.store(true, std::memory_order_relaxed);
        while (adds.load(std::memory_order_relaxed) < ADDED)
            std::this_thread::yield();
    };
    std::thread adder([&] {
        while (!walking.load(std::memory_order_relaxed))
            std::this_thread::yield();
        for (auto& watcher : added) {
            object->addObjectListener(&watcher);
            adds.fetch_add(1, std::memory_order_relaxed);
        }
    });
    object->release(); // the last reference: tells the listeners, then the object goes
    adder.join();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    // Added behind the walk's start: not told.
    for (auto& watcher : added)
        EXPECT_EQ(watcher.calls, 0);
}

namespace {

// Each holder writes its own slot before it lets go; the destructor reads them all.
class cShared : public virtual cObject
{
public:
    static constexpr int HOLDERS = 8;
    explicit cShared(std::atomic<int>* sums)
        : mSums(sums)
    {
    }
    ~cShared() override
    {
        int sum = 0;
        for (int slot : written)
            sum += slot;
        mSums->fetch_add(sum * 100 + 1);
    }
    int written[HOLDERS] = {};

private:
    std::atomic<int>* mSums;
};

} // namespace

// Several threads let go of one object at once: exactly one release destroys it, and only
// after every other holder's writes, however the last one found the count (a count of 1 is
// let go of without the locked decrement).
TEST(ObjectThreadsTest, TheLastOfManyReleasesDestroysOnceAfterEveryHoldersWrites)
{
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> sums{0};
        cShared* object = nullptr;
        {
            cPoolScope pool;
            object = new cShared(&sums);
            for (int i = 0; i < cShared::HOLDERS; ++i)
                object->retain();
        } // the pool's reference goes: the holders own all that is left
        std::atomic<bool> go{false};
        std::vector<std::thread> holders;
        for (int i = 0; i < cShared::HOLDERS; ++i)
            holders.emplace_back([&, i] {
                while (!go.load(std::memory_order_relaxed))
                    std::this_thread::yield();
                object->written[i] = 1;
                object->release();
            });
        go = true;
        for (auto& holder : holders)
            holder.join();
        ASSERT_EQ(sums.load(), cShared::HOLDERS * 100 + 1) << "round " << round;
    }
}

// Objects made on one thread and let go of last on others, while the maker goes on making and
// destroying objects: each block goes to the releasing thread's own manager (a framework
// thread's) or back to the heap (a plain thread's), never into the maker's.
TEST(ObjectThreadsTest, ObjectsLetGoOfOnOtherThreadsLeaveTheMakersBlocksAlone)
{
    constexpr int OBJECTS = 2000;
    std::vector<cObject*> objects;
    {
        cPoolScope pool;
        for (int i = 0; i < OBJECTS; ++i) {
            objects.push_back(new cObject());
            objects.back()->retain();
        }
    }
    std::atomic<bool> go{false};
    auto letGo = [&](int from, bool framework) {
        while (!go.load(std::memory_order_acquire))
            std::this_thread::yield();
        if (framework)
            cMemoryManager::getInstance();
        for (int i = from; i < OBJECTS; i += 2)
            objects[static_cast<std::size_t>(i)]->release();
        if (framework) {
            EXPECT_EQ(cMemoryManager::getInstance()->getKeptBytes() > 0, cMemoryManager::KEEPS_BLOCKS);
            cMemoryManager::removeInstance();
        }
    };
    std::thread framework(letGo, 0, true);
    std::thread plain(letGo, 1, false);
    go.store(true, std::memory_order_release);
    for (int round = 0; round < 50; ++round) {
        cPoolScope pool;
        for (int i = 0; i < 100; ++i)
            new cObject();
    }
    framework.join();
    plain.join();
}
