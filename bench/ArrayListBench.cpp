#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"

namespace arrayListBenchFile {

using namespace zebCore;

namespace {

constexpr int ELEMENT_COUNT = 100000;

class cBenchElement : public virtual cObject
{
};

// The same counted elements for every run, each held once by this table.
const std::vector<cBenchElement*>& elements()
{
    static const std::vector<cBenchElement*> table = [] {
        std::vector<cBenchElement*> made;
        made.reserve(ELEMENT_COUNT);
        for (int i = 0; i < ELEMENT_COUNT; ++i) {
            auto* element = new cBenchElement();
            element->retain();
            made.push_back(element);
        }
        cMemoryManager::getInstance()->recyclePool();
        return made;
    }();
    return table;
}

// Appends every element to a new list (exact growth: one reallocation per append, each
// element retained) and destroys the list (each element released).
void BM_ArrayList_Append(benchmark::State& state)
{
    const auto& source = elements();
    cMemoryManager* manager = cMemoryManager::getInstance();
    for (auto _ : state) {
        {
            cArrayList<cBenchElement*> list;
            for (cBenchElement* element : source)
                list.add(element);
            benchmark::DoNotOptimize(list.get(ELEMENT_COUNT - 1));
        }
        state.PauseTiming();
        manager->recyclePool(); // the size number of each list
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ELEMENT_COUNT);
}
BENCHMARK(BM_ArrayList_Append)->Unit(benchmark::kMillisecond);

// Baseline: the same pointers appended to a std::vector (geometric growth, no counting).
void BM_StdVector_Append(benchmark::State& state)
{
    const auto& source = elements();
    for (auto _ : state) {
        std::vector<cBenchElement*> vector;
        for (cBenchElement* element : source)
            vector.push_back(element);
        benchmark::DoNotOptimize(vector.back());
    }
    state.SetItemsProcessed(state.iterations() * ELEMENT_COUNT);
}
BENCHMARK(BM_StdVector_Append)->Unit(benchmark::kMillisecond);

// Baseline with the list's ownership work: std::vector of the same pointers, each retained
// when appended and released when the vector goes.
void BM_StdVector_AppendRetained(benchmark::State& state)
{
    const auto& source = elements();
    for (auto _ : state) {
        std::vector<cBenchElement*> vector;
        for (cBenchElement* element : source) {
            element->retain();
            vector.push_back(element);
        }
        benchmark::DoNotOptimize(vector.back());
        for (cBenchElement* element : vector)
            element->release();
    }
    state.SetItemsProcessed(state.iterations() * ELEMENT_COUNT);
}
BENCHMARK(BM_StdVector_AppendRetained)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace arrayListBenchFile
