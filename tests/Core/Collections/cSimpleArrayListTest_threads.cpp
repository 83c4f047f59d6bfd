/*
 * Four threads add to and remove from one shared list, and the totals afterwards show whether an
 * operation got lost. Each thread writes its own number, so a wrong count also tells whose entries
 * suffered.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/tPointer.h"

using namespace zebCore;

// The simple array list serialises every operation with its own lock: concurrent writers
// lose nothing.
TEST(SimpleArrayListThreadsTest, ConcurrentAddsAndRemovalsLoseNothing)
{
    cMemoryManager::getInstance()->recyclePool();
    zebTypes::tPointer<cSimpleArrayList<int>> list(new cSimpleArrayList<int>());
    constexpr int threads = 4;
    constexpr int perThread = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&list, t] {
            for (int i = 0; i < perThread; ++i) {
                list->add(t);
                // Each odd pass takes one t back: 2000 adds less 1000 removals leave 1000 per
                // thread, 4000 in all.
                if (i % 2 == 1)
                    list->remove(t);
            }
        });
    }
    // Size and counts are final only once the writers have ended.
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(list->size(), threads * perThread / 2);
    std::vector<int> counts(threads, 0);
    for (auto it = list->begin(); it != list->end(); it.next())
        ++counts[static_cast<std::size_t>(it.current())];
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(counts[static_cast<std::size_t>(t)], perThread / 2) << t;
}
