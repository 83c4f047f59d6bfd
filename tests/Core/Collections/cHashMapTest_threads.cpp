#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"

using namespace zebCore;

// A filled map read by several threads at once: the first reads of its key and value sets
// bring them up to date once, and every reader sees every key and value.
TEST(HashMapThreadsTest, ReadersAskingForTheSetsTogetherSeeEveryMapping)
{
    using tMap = cHashMap<cString*, cNumber<int>*>;
    constexpr int count = 2000;
    for (int round = 0; round < 20; ++round) {
        zebTypes::tPointer<tMap> map(new tMap(100, 0.75f));
        std::vector<zebTypes::tPointer<cNumber<int>>> values;
        for (int i = 0; i < count; ++i) {
            values.emplace_back(new cNumber<int>(i));
            map->put(new cString("key " + std::to_string(i)), values.back().get());
        }
        std::atomic<int> wrong{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t) {
            readers.emplace_back([&, t] {
                if (t % 2 == 0) {
                    if (map->keySet()->getSize()->get() != count)
                        ++wrong;
                } else {
                    for (int i = t; i < count; i += 97)
                        if (!map->containsValue(values[static_cast<std::size_t>(i)].get()))
                            ++wrong;
                }
                if (map->values()->getSize()->get() != count)
                    ++wrong;
            });
        }
        for (std::thread& reader : readers)
            reader.join();
        EXPECT_EQ(wrong.load(), 0) << "round " << round;
    }
    cMemoryManager::getInstance()->recyclePool();
}
