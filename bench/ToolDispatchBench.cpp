// Tool-manager mouse-motion dispatch, per event, with five tools that hear every mouse event
// (the first of them selectable, so it is the enabled tool and hears the event once), in one
// run:
// - the manager's motion-listener operation alone;
// - from the component's motion producer on (its listener list, then the manager);
// - the peer: a plain loop calling the same five tools' handlers.

#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Objects/tPointer.h"
#include "UI/Component/cComponent.h"
#include "UI/Tools/cToolManager.h"

namespace toolDispatchBenchFile {

namespace {

using namespace zebUI;

class cCountingTool : public cInputTool
{
public:
    explicit cCountingTool(bool selectable)
        : cInputTool(zebCore::cString("tool"), nullptr)
        , mSelectable(selectable)
    {
    }
    bool isSelectable() override { return mSelectable; }
    bool acceptsMouseEvents() override { return true; }
    void handleMouseMotionEvent(cMouseEvent* e) override { sum += e->getLocation()->x; }
    long long sum = 0;

private:
    bool mSelectable;
};

class cBenchToolManager : public cToolManager
{
public:
    void motion(cMouseEvent* e) { mouseMotionEventOccurred(e); }
};

struct Scene
{
    Scene()
    {
        for (int k = 0; k < 5; ++k) {
            tools[k] = new cCountingTool(k == 0);
            manager->getTools()->add(tools[k].get());
        }
        manager->setComponent(view.get());
        event = new cMouseEvent(view.get(), new zebMath::cPoint2<int>(10, 20), new zebMath::cPoint2<int>(10, 20),
                                nullptr, cMouseEventType::MOVED.get(), nullptr, false, false, false, false, false);
    }
    // Every tool heard every event, at x = 10.
    void check(benchmark::State& state) const
    {
        long long total = 0;
        for (const auto& tool : tools)
            total += tool->sum;
        if (total != 5 * 10 * static_cast<long long>(state.iterations()))
            state.SkipWithError("not every tool heard every event");
        state.SetItemsProcessed(state.iterations());
    }
    zebTypes::tPointer<cBenchToolManager> manager{new cBenchToolManager()};
    zebTypes::tPointer<cComponent> view{new cComponent(false)};
    zebTypes::tPointer<cCountingTool> tools[5];
    zebTypes::tPointer<cMouseEvent> event;
};

void BM_ToolManagerMotionDispatch(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        scene.manager->motion(scene.event.get());
    scene.check(state);
}
BENCHMARK(BM_ToolManagerMotionDispatch);

void BM_ToolManagerMotionFromTheProducer(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        scene.view->fireMouseMotionEvent(scene.event.get());
    scene.check(state);
}
BENCHMARK(BM_ToolManagerMotionFromTheProducer);

void BM_ToolMotionPlainLoop(benchmark::State& state)
{
    Scene scene;
    std::vector<cInputTool*> handlers;
    for (const auto& tool : scene.tools)
        handlers.push_back(tool.get());
    std::vector<cInputTool*>* volatile target = &handlers;
    for (auto _ : state)
        for (cInputTool* tool : *target)
            tool->handleMouseMotionEvent(scene.event.get());
    scene.check(state);
}
BENCHMARK(BM_ToolMotionPlainLoop);

} // namespace
} // namespace toolDispatchBenchFile
