// Object model costs against the standard library's shared pointers, in one run:
// compare BM_Counted_* with BM_Shared_* (same batch size), and dispatch with 0, 1, 10 listeners.
//
// Both sides run in a process that has started a thread, as the programs always have. The
// standard library counts a shared pointer with plain additions in a process that never
// started one (and glibc's allocator skips its atomics too); counted objects always count
// atomically. Without the thread the ratio would depend on whether an earlier benchmark of
// the run (the hand-off, the thread pool) happened to start one.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cMemoryManager.h"

namespace objectBenchFile {

namespace {

class cPlain : public virtual zebCore::cObject
{
public:
    int value = 0;
};

struct sPlain
{
    virtual ~sPlain() = default;
    int value = 0;
};

constexpr int kBatch = 1024;

void startAThreadOnce()
{
    static const bool started = [] {
        std::thread([] {}).join();
        return true;
    }();
    benchmark::DoNotOptimize(started);
}

// new (autoreleased), retain, release, then one drain for the batch.
void BM_Counted_CreateRetainReleaseDrain(benchmark::State& state)
{
    startAThreadOnce();
    zebCore::cMemoryManager* manager = zebCore::cMemoryManager::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            cPlain* object = new cPlain();
            object->retain();
            object->release();
            benchmark::DoNotOptimize(object);
        }
        manager->recyclePool();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_Counted_CreateRetainReleaseDrain);

// make_shared, copy (retain), drop the copy (release), keep until the batch ends.
void BM_Shared_CreateRetainReleaseDrain(benchmark::State& state)
{
    startAThreadOnce();
    std::vector<std::shared_ptr<sPlain>> pool;
    pool.reserve(kBatch);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            auto object = std::make_shared<sPlain>();
            {
                std::shared_ptr<sPlain> copy = object;
                benchmark::DoNotOptimize(copy);
            }
            pool.push_back(std::move(object));
        }
        pool.clear();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_Shared_CreateRetainReleaseDrain);

class cSource : public zebCore::cEventProducer
{
public:
    static const zebCore::cProperty* property()
    {
        static const zebCore::cProperty* p =
            zebCore::cClass::createProperty(typeid(cSource), "VALUE_PROPERTY", "value", &typeid(cPlain), nullptr, nullptr);
        return p;
    }
};

class cSink : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override { benchmark::DoNotOptimize(event); }
};

void BM_PropertyChangeDispatch(benchmark::State& state)
{
    zebCore::cMemoryManager* manager = zebCore::cMemoryManager::getInstance();
    cSource source;
    // Listeners are plain members of an array: not counted, not pooled.
    std::unique_ptr<cSink[]> sinks(new cSink[static_cast<std::size_t>(state.range(0))]);
    for (int i = 0; i < state.range(0); ++i)
        source.addPropertyChangeListener(&sinks[static_cast<std::size_t>(i)]);
    cPlain oldValue, newValue;
    const zebCore::cProperty* property = cSource::property();
    int n = 0;
    for (auto _ : state) {
        source.firePropertyChange(property, &oldValue, &newValue);
        if (++n == kBatch) {
            manager->recyclePool(); // events are pooled objects
            n = 0;
        }
    }
    manager->recyclePool();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PropertyChangeDispatch)->Arg(0)->Arg(1)->Arg(10);

} // namespace
} // namespace objectBenchFile
