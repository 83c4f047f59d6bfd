// Put and get of 100000 string keys in the framework's hash map against the standard
// unordered map, in one run: compare BM_HashMap_Put with BM_StdUnorderedMap_Put (and the
// _PutAndFree forms), and BM_HashMap_Get with BM_StdUnorderedMap_Get. Both maps start small (capacity 100, load
// factor 0.75 for the hash map) and grow as the keys arrive.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace hashMapBenchFile {

using namespace zebCore;

namespace {

constexpr int KEY_COUNT = 100000;

using tMap = cHashMap<cString*, cNumber<int>*>;

std::string keyText(int i)
{
    return "key-" + std::to_string(i * 7919);
}

// The same counted keys and values for every run, each held once by these tables.
const std::vector<cString*>& keys()
{
    static const std::vector<cString*> table = [] {
        std::vector<cString*> made;
        made.reserve(KEY_COUNT);
        for (int i = 0; i < KEY_COUNT; ++i) {
            auto* key = new cString(keyText(i));
            key->retain();
            made.push_back(key);
        }
        cMemoryManager::getInstance()->recyclePool();
        return made;
    }();
    return table;
}

const std::vector<cNumber<int>*>& values()
{
    static const std::vector<cNumber<int>*> table = [] {
        std::vector<cNumber<int>*> made;
        made.reserve(KEY_COUNT);
        for (int i = 0; i < KEY_COUNT; ++i) {
            auto* value = new cNumber<int>(i);
            value->retain();
            made.push_back(value);
        }
        cMemoryManager::getInstance()->recyclePool();
        return made;
    }();
    return table;
}

const std::vector<std::string>& stdKeys()
{
    static const std::vector<std::string> table = [] {
        std::vector<std::string> made;
        made.reserve(KEY_COUNT);
        for (int i = 0; i < KEY_COUNT; ++i)
            made.push_back(keyText(i));
        return made;
    }();
    return table;
}

// Fills a new map (entries made and retained, key and value sets kept current, the table
// grown on the way). BM_HashMap_Put and BM_StdUnorderedMap_Put time the puts alone; the
// _PutAndFree forms also let the map go with everything it made (for the hash map that is
// releasing every key and value it retained, which the standard map has no counterpart of).
void hashMapPut(benchmark::State& state, bool timeTheFree)
{
    const auto& k = keys();
    const auto& v = values();
    cMemoryManager* manager = cMemoryManager::getInstance();
    for (auto _ : state) {
        auto* map = new tMap(100, 0.75f);
        map->retain();
        for (int i = 0; i < KEY_COUNT; ++i)
            map->put(k[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]);
        benchmark::DoNotOptimize(map->getSize()->get());
        if (!timeTheFree)
            state.PauseTiming();
        map->release();
        manager->recyclePool(); // the entries and the sets go with the pool
        if (!timeTheFree)
            state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}

void BM_HashMap_Put(benchmark::State& state)
{
    hashMapPut(state, false);
}
BENCHMARK(BM_HashMap_Put)->Unit(benchmark::kMillisecond);

void BM_HashMap_PutAndFree(benchmark::State& state)
{
    hashMapPut(state, true);
}
BENCHMARK(BM_HashMap_PutAndFree)->Unit(benchmark::kMillisecond);

void stdMapPut(benchmark::State& state, bool timeTheFree)
{
    const auto& k = stdKeys();
    const auto& v = values();
    for (auto _ : state) {
        auto* map = new std::unordered_map<std::string, cNumber<int>*>(100);
        for (int i = 0; i < KEY_COUNT; ++i)
            (*map)[k[static_cast<std::size_t>(i)]] = v[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(map->size());
        if (!timeTheFree)
            state.PauseTiming();
        delete map;
        if (!timeTheFree)
            state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}

void BM_StdUnorderedMap_Put(benchmark::State& state)
{
    stdMapPut(state, false);
}
BENCHMARK(BM_StdUnorderedMap_Put)->Unit(benchmark::kMillisecond);

void BM_StdUnorderedMap_PutAndFree(benchmark::State& state)
{
    stdMapPut(state, true);
}
BENCHMARK(BM_StdUnorderedMap_PutAndFree)->Unit(benchmark::kMillisecond);

// Looks every key up in a filled map.
void BM_HashMap_Get(benchmark::State& state)
{
    const auto& k = keys();
    const auto& v = values();
    zebTypes::tPointer<tMap> map(new tMap(100, 0.75f));
    for (int i = 0; i < KEY_COUNT; ++i)
        map->put(k[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]);
    for (auto _ : state) {
        long long sum = 0;
        for (cString* key : k)
            sum += map->get(key)->get();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
    map = nullptr;
    cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_HashMap_Get)->Unit(benchmark::kMillisecond);

void BM_StdUnorderedMap_Get(benchmark::State& state)
{
    const auto& k = stdKeys();
    const auto& v = values();
    std::unordered_map<std::string, cNumber<int>*> map(100);
    for (int i = 0; i < KEY_COUNT; ++i)
        map[k[static_cast<std::size_t>(i)]] = v[static_cast<std::size_t>(i)];
    for (auto _ : state) {
        long long sum = 0;
        for (const std::string& key : k)
            sum += map.find(key)->second->get();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}
BENCHMARK(BM_StdUnorderedMap_Get)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hashMapBenchFile
