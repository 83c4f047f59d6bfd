// The visible rows of a tree pane drawn again, per repaint, in one run, for trees of 1000 and of
// 100000 expanded nodes (ten children a group), scrolled to the middle:
// - the tree: its window's display pass through the kit's outline and the tree pane's peer;
// - the peer: a table pane's table of as many rows of one text each, scrolled the same way.
// Only the rows that show are read and drawn, so both sizes cost about the same.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitOutlineView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Lists/Trees/cNativeTreePane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeTablePane.h"
#include "UI/Lists/cTablePane.h"
#include "UI/support/ListsTestSupport.h"
#include "UI/support/TreesTestSupport.h"

namespace treesBenchFile {

namespace {

constexpr int SIZE = 300;

class cBenchRoot : public zebUI::cContainer
{
public:
    cBenchRoot()
        : cContainer(true)
    {
        setNativeComponent(new zebUI::cNativePanel(this));
    }
};

// Puts a pane in a window and draws its view again while the state runs.
template <class Pane>
void repaint(benchmark::State& state, Pane* pane, zebPlatform::KitTableView* (*tableOf)(Pane*),
             std::shared_ptr<zebPlatform::KitWindow> window, zebTypes::tPointer<cBenchRoot> root)
{
    zebPlatform::KitTableView* table = tableOf(pane);
    table->scrollRowToVisible(table->numberOfRows() / 2);
    for (auto _ : state) {
        table->setNeedsDisplay(true);
        window->display();
    }
    benchmark::DoNotOptimize(window->image().pixel(20, 20));
    state.counters["rows"] = table->numberOfRows();
    state.SetItemsProcessed(state.iterations());
    root->getDisplayable()->set(false);
}

std::pair<std::shared_ptr<zebPlatform::KitWindow>, zebTypes::tPointer<cBenchRoot>> windowWith(zebUI::cComponent* pane)
{
    auto window = zebPlatform::KitWindow::create({0, 0, SIZE, SIZE});
    zebTypes::tPointer<cBenchRoot> root(new cBenchRoot());
    root->getBounds()->setBounds(0, 0, SIZE, SIZE);
    pane->getBounds()->setBounds(0, 0, SIZE, SIZE);
    root->getComponents()->add(pane);
    root->getDisplayable()->set(true);
    window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
    return {window, root};
}

void BM_TreeVisibleRowsRepaint(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    zebTypes::tPointer<zebCore::cString> top(new zebCore::cString("root"));
    zebTypes::tPointer<treesTest::cTestTree<zebCore::cObject*>> tree(new treesTest::cTestTree<zebCore::cObject*>(top.get()));
    for (int g = 0; g < nodes / 10; ++g) {
        auto* group = new zebCore::cString(("Group " + std::to_string(g)).c_str());
        tree->attach(top.get(), {group});
        for (int c = 0; c < 9; ++c)
            tree->attach(group, {new zebCore::cString(("Item " + std::to_string(g * 10 + c)).c_str())});
    }
    zebTypes::tPointer<zebUI::cTreePane> pane(new zebUI::cTreePane());
    pane->setTree(tree.get());
    auto [window, root] = windowWith(pane.get());
    pane->expandTopLevel();
    repaint<zebUI::cTreePane>(
        state, pane.get(),
        [](zebUI::cTreePane* p) -> zebPlatform::KitTableView* {
            return dynamic_cast<zebUI::cNativeTreePane*>(p->getNativeComponent())->getOutlineView();
        },
        window, root);
    pane = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_TreeVisibleRowsRepaint)->Arg(1000)->Arg(100000);

void BM_TableVisibleRowsRepaint(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cRow*>> rows(new zebCore::cArrayList<zebCore::cRow*>(count));
    for (int i = 0; i < count; ++i)
        rows->add(listsTest::textRow(("Item " + std::to_string(i)).c_str()));
    zebTypes::tPointer<zebUI::cTablePane> pane(new zebUI::cTablePane());
    pane->getColumnDescriptors()->add(new zebUI::cTableColumnDescriptor(zebUI::cTableColumnType::STRING_TYPE.get(),
                                                                        zebCore::cString("Name"), false, false));
    pane->setRows(rows.get());
    auto [window, root] = windowWith(pane.get());
    repaint<zebUI::cTablePane>(
        state, pane.get(),
        [](zebUI::cTablePane* p) -> zebPlatform::KitTableView* {
            return dynamic_cast<zebUI::cNativeTablePane*>(p->getNativeComponent())->getTableView();
        },
        window, root);
    pane = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_TableVisibleRowsRepaint)->Arg(1000)->Arg(100000);

} // namespace
} // namespace treesBenchFile
