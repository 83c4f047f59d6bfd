// A switch between view templates: the UI manager takes the old template out of the main
// window (1200 x 800), lays the new one out in its panels and refits the zooms, for every
// ordered pair of the five fixed templates in turn (one round of all twenty switches). The
// peer: a layout pass of the same window holding the full template's tree, which every switch
// ends with.

#include <benchmark/benchmark.h>

#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/support/WindowTestSupport.h"

namespace viewTemplateBenchFile {

namespace {

using zebTypes::tPointer;

struct Scene
{
    Scene()
    {
        Pelorin::cFeatures::setInstance(tPointer<Pelorin::cFeatures>(Pelorin::cFeatures::createDefaults()));
        Pelorin::cOptions::setInstance(tPointer<Pelorin::cOptions>(Pelorin::cOptions::createDefaults()));
        window = new windowTest::cPlainWindow(zebCore::cString("Main"));
        windowTest::setBounds(window, 0, 0, 1200, 800);
        manager = new Pelorin::cUIManager(window);
    }
    ~Scene()
    {
        manager = nullptr;
        window = nullptr;
        Pelorin::cOptions::setInstance(nullptr);
        Pelorin::cFeatures::setInstance(nullptr);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }

    tPointer<windowTest::cPlainWindow> window;
    tPointer<Pelorin::cUIManager> manager;
};

// The five kinds in an order whose consecutive pairs are every ordered pair once (a circuit
// through all twenty switches, back to the first kind).
std::vector<int> everyPair()
{
    std::vector<std::vector<int>> left(5);
    for (int from = 0; from < 5; ++from)
        for (int to = 4; to >= 0; --to)
            if (to != from)
                left[from].push_back(to);
    std::vector<int> stack{0}, circuit;
    while (!stack.empty()) {
        const int at = stack.back();
        if (left[at].empty()) {
            circuit.push_back(at);
            stack.pop_back();
        } else {
            stack.push_back(left[at].back());
            left[at].pop_back();
        }
    }
    return {circuit.rbegin(), circuit.rend()};
}

} // namespace

static void BM_ViewTemplate_SwitchEveryPair(benchmark::State& state)
{
    Scene scene;
    const Pelorin::cViewTemplateType* kinds[] = {
        Pelorin::cViewTemplateType::FULL_VIEW, Pelorin::cViewTemplateType::ATLAS_VIEW,
        Pelorin::cViewTemplateType::CLASSIC_VIEW, Pelorin::cViewTemplateType::CROSS_SECTION_VIEW,
        Pelorin::cViewTemplateType::THREE_D_VIEW};
    const std::vector<int> order = everyPair();
    if (order.size() != 21) {
        state.SkipWithError("no circuit through every pair");
        return;
    }
    for (auto _ : state) {
        for (std::size_t i = 1; i < order.size(); ++i)
            scene.manager->setViewTemplate(kinds[order[i]]);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_ViewTemplate_SwitchEveryPair)->Unit(benchmark::kMillisecond);

static void BM_Plain_RelayoutFullTemplate(benchmark::State& state)
{
    Scene scene;
    int width = 1200;
    for (auto _ : state) {
        // A new width lays the whole tree out again.
        width = width == 1200 ? 1201 : 1200;
        windowTest::setBounds(scene.window, 0, 0, width, 800);
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Plain_RelayoutFullTemplate)->Unit(benchmark::kMillisecond);

} // namespace viewTemplateBenchFile
