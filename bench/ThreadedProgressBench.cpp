// 10000 changes of a worker's progress reaching the main thread: as threaded-progress snapshots
// (each change posts the target's values, applied to the mirror's observable members) against
// the peer, plain calls posted to the main loop that store the value. Compare time per
// iteration: the ratio is the cost of the snapshot over a bare hand-off.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "Core/Application/cProgress.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cApplication.h"
#include "UI/Dialogs/cThreadedProgress.h"

namespace benchApp {

// The application whose boundary-call listeners receive the snapshots.
class cBenchApplication : public zebUI::cApplication
{
public:
    ZEB_DECLARE_CLASS(cBenchApplication)
};

} // namespace benchApp

ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, benchApp::cBenchApplication, zebUI::cApplication)

namespace threadedProgressBenchFile {

namespace {

constexpr int CHANGES = 10000;

template <class Work>
void onWorker(Work work)
{
    std::thread worker([&] {
        zebCore::cMemoryManager::getInstance();
        const zebCore::cPoolScope pool;
        work();
    });
    worker.join();
}

void BM_ThreadedProgressSnapshots(benchmark::State& state)
{
    const zebCore::cPoolScope pool;
    zebUI::cApplication::getInstance();
    zebTypes::tPointer<zebCore::cProgress> target(new zebCore::cProgress());
    target->getMaxValue()->set(CHANGES);
    zebTypes::tPointer<zebUI::cThreadedProgress> mirror(new zebUI::cThreadedProgress(target.get()));
    int round = 0;
    for (auto _ : state) {
        // Alternate the direction so that every change differs from the last.
        const int base = (round++ % 2) * CHANGES;
        onWorker([&] {
            for (int i = 1; i <= CHANGES; ++i)
                target->getCurrentValue()->set(base + i);
        });
        const int last = base + CHANGES;
        zebPlatform::RunLoop::main().runUntil([&] { return mirror->getCurrentValue()->get() == last; },
                                              std::chrono::seconds(60));
    }
    state.SetItemsProcessed(state.iterations() * CHANGES);
}
BENCHMARK(BM_ThreadedProgressSnapshots)->Unit(benchmark::kMillisecond);

void BM_PlainPostedCalls(benchmark::State& state)
{
    int value = 0;
    int round = 0;
    for (auto _ : state) {
        const int base = (round++ % 2) * CHANGES;
        onWorker([&] {
            for (int i = 1; i <= CHANGES; ++i)
                zebPlatform::RunLoop::main().post([&value, v = base + i] { value = v; });
        });
        const int last = base + CHANGES;
        zebPlatform::RunLoop::main().runUntil([&] { return value == last; }, std::chrono::seconds(60));
    }
    state.SetItemsProcessed(state.iterations() * CHANGES);
}
BENCHMARK(BM_PlainPostedCalls)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace threadedProgressBenchFile
