// A switch between two datasets as the user makes it: the view of the dataset left is captured
// into it and the view kept for the other is applied (the cross sections, the dissection view
// and the planes), against the plain change of the selection list's index that the switch
// rides on, in one run: compare BM_DatasetManager_Switch with BM_SelectionList_IndexChange.
#include <benchmark/benchmark.h>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Windows/cFrame.h"

namespace datasetSwitchBenchFile {

namespace {

// The application with its settings, managers and main window's areas, and two datasets.
struct sApplication
{
    zebTypes::tPointer<Pelorin::cFeatures> features;
    zebTypes::tPointer<Pelorin::cOptions> options;
    zebTypes::tPointer<Pelorin::cToolManager> tools;
    zebTypes::tPointer<Pelorin::cPlaneManager> planes;
    zebTypes::tPointer<zebUI::cFrame> window;
    zebTypes::tPointer<Pelorin::cUIManager> ui;
    zebTypes::tPointer<Pelorin::cDatasetManager> datasets;
};

// Kept to the end of the process: the areas outlive nothing they listen to.
sApplication& application()
{
    static sApplication* made = [] {
        auto* made = new sApplication();
        sApplication& a = *made;
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::setSingletonClass(Pelorin::cPelorin::ZEB_CLASS);
        Pelorin::cPelorin* pelorin = Pelorin::cPelorin::getInstance();
        a.features = Pelorin::cFeatures::createDefaults();
        Pelorin::cFeatures::setInstance(a.features);
        a.options = Pelorin::cOptions::createDefaults();
        Pelorin::cOptions::setInstance(a.options);
        a.tools = new Pelorin::cToolManager();
        pelorin->setToolManager(a.tools);
        a.planes = new Pelorin::cPlaneManager();
        pelorin->setPlaneManager(a.planes);
        a.window = new zebUI::cFrame(zebCore::cString("Main"));
        a.ui = new Pelorin::cUIManager(a.window);
        pelorin->setUIManager(a.ui);
        a.datasets = new Pelorin::cDatasetManager();
        pelorin->setDatasetManager(a.datasets);
        for (int i = 0; i < 2; ++i)
            a.datasets->addDataset(zebTypes::tPointer<Pelorin::cPelorinDataset>(new Pelorin::cPelorinDataset()));
        a.datasets->selectInitialDataset();
        return made;
    }();
    return *made;
}

} // namespace

void BM_DatasetManager_Switch(benchmark::State& state)
{
    sApplication& a = application();
    int next = 1;
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        a.datasets->setCurrentDataset(a.datasets->getDatasetList()->get(next));
        next = 1 - next;
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_DatasetManager_Switch)->Unit(benchmark::kMicrosecond);

void BM_SelectionList_IndexChange(benchmark::State& state)
{
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> items(new zebCore::cArrayList<zebCore::cObject*>());
    for (int i = 0; i < 2; ++i)
        items->add(zebTypes::tPointer<zebCore::cObject>(new zebCore::cObject()));
    zebTypes::tPointer<zebCore::cSelectionList<zebCore::cObject*>> list(new zebCore::cSelectionList<zebCore::cObject*>(true));
    list->setUnderlyingList(items);
    int next = 1;
    for (auto _ : state) {
        zebCore::cPoolScope pool;
        list->setSelectedIndex(new zebCore::cNumber<int>(next));
        next = 1 - next;
    }
}
BENCHMARK(BM_SelectionList_IndexChange)->Unit(benchmark::kMicrosecond);

} // namespace datasetSwitchBenchFile
