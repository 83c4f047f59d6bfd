// List and table panes at size, each against its peer in one run:
// - BM_TableRepaint/1000 and BM_TableRepaint/100000: a shown table pane of three columns (two
//   texts and a check box) in a 400 x 300 window, scrolled to its middle row, drawn again per
//   iteration through the kit and the peer. The two must cost about the same: only the rows
//   that show are read and drawn (the counter "cells read" is per repaint).
// - BM_SortRows_TableComparator: 10000 rows sorted again by their text column with the
//   table comparator, which formats both cells anew at every comparison (the counter
//   "formatter calls" is per sort); BM_SortRows_HeaderClick does the same through a click on
//   the header of a shown table pane (the comparator's sort plus the table's reload and the
//   rows' listeners); against BM_SortRows_StdSortFormattedStrings, which formats each cell
//   once and std::sorts the texts with the same case-insensitive comparison.
// - BM_ListSelectAll: select-all in a shown list pane of 100000 elements, through the table's
//   selection and the peer into the pane's selected list; against BM_ListSelectAll_CopyElements,
//   the least work with the same result: the 100000 elements fetched into a list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cRow.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/Lists/cNativeTablePane.h"
#include "UI/Lists/cTableColumnDescriptor.h"
#include "UI/Lists/cTableColumnType.h"
#include "UI/Lists/cTableComparator.h"
#include "UI/Lists/cTablePane.h"
#include "Utilities/Collections/cSortedList.h"

namespace listsBenchFile {

using zebCore::cArrayList;
using zebCore::cObject;
using zebCore::cRow;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 300;
constexpr int SORTED_ROWS = 10000;
constexpr int LIST_ELEMENTS = 100000;

// Cell reads and formatter calls, counted across the program.
std::int64_t gCellReads = 0;
std::int64_t gFormats = 0;

// A row of a name, a value and a flag.
class cBenchRow : public cRow
{
public:
    cBenchRow(const std::string& name, const std::string& value, bool flag)
        : mName(new cString(name))
        , mValue(new cString(value))
        , mFlag(new zebCore::cBoolean(flag))
    {
    }
    cObject* getValue(const int& column) override
    {
        ++gCellReads;
        switch (column) {
        case 0: return mName.get();
        case 1: return mValue.get();
        case 2: return mFlag.get();
        default: return nullptr;
        }
    }

private:
    tPointer<cString> mName;
    tPointer<cString> mValue;
    tPointer<zebCore::cBoolean> mFlag;
};

class cCountingFormatter : public zebCore::cObjectToStringFormatter
{
public:
    cString format(const cObject* object) const override
    {
        ++gFormats;
        return cObjectToStringFormatter::format(object);
    }
};

// Names of mixed case from syllables, the same in every run.
std::string nameOf(std::uint32_t& seed)
{
    static const char* syllables[] = {"lo", "BE", "ar", "Te", "ri", "os", "Ven", "tri", "cu", "LUS", "ma", "Nus", "dor", "si"};
    std::string name;
    const int count = 2 + static_cast<int>(seed % 3);
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        name += syllables[(seed >> 16) % 14];
    }
    return name;
}

tPointer<cArrayList<cRow*>> makeRows(int count)
{
    tPointer<cArrayList<cRow*>> rows(new cArrayList<cRow*>(count));
    std::uint32_t seed = 12345;
    for (int i = 0; i < count; ++i)
        rows->add(new cBenchRow(nameOf(seed), std::to_string(i * 7 % 1000), i % 3 == 0));
    return rows;
}

class cBenchRoot : public zebUI::cContainer
{
public:
    cBenchRoot()
        : cContainer(true)
    {
        setNativeComponent(new zebUI::cNativePanel(this));
    }
};

// A window whose root holds one pane over the whole window, shown.
struct sShown
{
    explicit sShown(zebUI::cComponent* pane)
        : window(zebPlatform::KitWindow::create({0, 0, WIDTH, HEIGHT}))
        , root(new cBenchRoot())
    {
        root->getBounds()->setBounds(0, 0, WIDTH, HEIGHT);
        pane->getBounds()->setBounds(0, 0, WIDTH, HEIGHT);
        root->getComponents()->add(pane);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();
        window->display();
    }
    ~sShown()
    {
        root->getDisplayable()->set(false);
        root = nullptr;
        window.reset();
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    std::shared_ptr<zebPlatform::KitWindow> window;
    tPointer<cBenchRoot> root;
};

tPointer<zebUI::cTablePane> makeTablePane()
{
    tPointer<zebUI::cTablePane> pane(new zebUI::cTablePane());
    pane->getColumnDescriptors()->add(
        new zebUI::cTableColumnDescriptor(zebUI::cTableColumnType::STRING_TYPE.get(), cString("Name"), true, false));
    pane->getColumnDescriptors()->add(
        new zebUI::cTableColumnDescriptor(zebUI::cTableColumnType::STRING_TYPE.get(), cString("Value"), true, false));
    pane->getColumnDescriptors()->add(
        new zebUI::cTableColumnDescriptor(zebUI::cTableColumnType::CHECK_BOX_TYPE.get(), cString("On"), true, false));
    return pane;
}

zebUI::cMacTableView* tableOf(zebUI::cTablePane* pane)
{
    return dynamic_cast<zebUI::cNativeTablePane*>(pane->getNativeComponent())->getTableView();
}

// --- drawing the visible rows ---

void BM_TableRepaint(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    tPointer<zebUI::cTablePane> pane = makeTablePane();
    pane->setRows(makeRows(count).get());
    {
        sShown shown(pane.get());
        zebUI::cMacTableView* table = tableOf(pane.get());
        table->scrollRowToVisible(count / 2);
        shown.window->display();
        const std::int64_t readsBefore = gCellReads;
        for (auto _ : state) {
            table->setNeedsDisplay(true);
            shown.window->display();
        }
        state.counters["cells read"] =
            benchmark::Counter(static_cast<double>(gCellReads - readsBefore), benchmark::Counter::kAvgIterations);
        const auto [first, last] = table->visibleRows();
        state.counters["visible rows"] = last - first + 1;
        benchmark::DoNotOptimize(shown.window->image().pixel(20, 40));
    }
    state.SetItemsProcessed(state.iterations());
    pane = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_TableRepaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// --- sorting 10000 rows ---

void BM_SortRows_TableComparator(benchmark::State& state)
{
    tPointer<cArrayList<cRow*>> rows = makeRows(SORTED_ROWS);
    tPointer<zebUtilities::cSortedList<cRow*>> sorted(new zebUtilities::cSortedList<cRow*>(rows.get()));
    tPointer<zebUI::cObjectTableComparator> comparator(new zebUI::cObjectTableComparator());
    comparator->setStringFormatter(new cCountingFormatter());
    comparator->getColumn()->set(0);
    comparator->setSortDirection(zebUI::cSortDirectionType::ASCENDING.get());
    sorted->setComparator(comparator.get());
    const std::int64_t before = gFormats;
    for (auto _ : state)
        sorted->sort();
    state.counters["formatter calls"] =
        benchmark::Counter(static_cast<double>(gFormats - before), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(sorted->get(0));
    state.SetItemsProcessed(state.iterations() * SORTED_ROWS);
    sorted = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_SortRows_TableComparator)->Unit(benchmark::kMillisecond);

void BM_SortRows_HeaderClick(benchmark::State& state)
{
    tPointer<cArrayList<cRow*>> rows = makeRows(SORTED_ROWS);
    tPointer<zebUI::cTablePane> pane = makeTablePane();
    pane->setRows(new zebUtilities::cSortedList<cRow*>(rows.get()));
    // The comparator the first click finds, with a formatter that counts.
    tPointer<zebUI::cObjectTableComparator> comparator(new zebUI::cObjectTableComparator());
    comparator->setStringFormatter(new cCountingFormatter());
    pane->getColumnDescriptors()->get(0)->setComparator(comparator.get());
    {
        sShown shown(pane.get());
        zebUI::cMacTableView* table = tableOf(pane.get());
        zebPlatform::KitTableColumn& column = *table->tableColumns()[0];
        const std::int64_t before = gFormats;
        // Each click reverses the order.
        for (auto _ : state)
            table->delegate()->mouseDownInHeaderOfTableColumn(*table, column);
        state.counters["formatter calls"] =
            benchmark::Counter(static_cast<double>(gFormats - before), benchmark::Counter::kAvgIterations);
        benchmark::DoNotOptimize(pane->getRows()->get(0));
    }
    state.SetItemsProcessed(state.iterations() * SORTED_ROWS);
    pane = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_SortRows_HeaderClick)->Unit(benchmark::kMillisecond);

void BM_SortRows_StdSortFormattedStrings(benchmark::State& state)
{
    tPointer<cArrayList<cRow*>> rows = makeRows(SORTED_ROWS);
    tPointer<cCountingFormatter> formatter(new cCountingFormatter());
    const std::int64_t before = gFormats;
    for (auto _ : state) {
        std::vector<cString> texts;
        texts.reserve(SORTED_ROWS);
        for (int i = 0; i < SORTED_ROWS; ++i)
            texts.push_back(formatter->format(rows->get(i)->getValue(0)));
        std::vector<int> order(SORTED_ROWS);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return texts[a].compareIgnoreCase(texts[b]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["formatter calls"] =
        benchmark::Counter(static_cast<double>(gFormats - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * SORTED_ROWS);
    rows = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_SortRows_StdSortFormattedStrings)->Unit(benchmark::kMillisecond);

// --- select-all on a list of 100000 elements ---

tPointer<cArrayList<cObject*>> makeElements()
{
    tPointer<cArrayList<cObject*>> list(new cArrayList<cObject*>(LIST_ELEMENTS));
    std::uint32_t seed = 777;
    for (int i = 0; i < LIST_ELEMENTS; ++i)
        list->add(new cString(nameOf(seed)));
    return list;
}

void BM_ListSelectAll(benchmark::State& state)
{
    tPointer<zebUI::cListPane> pane(new zebUI::cListPane());
    pane->setSelectionType(zebUI::cSelectionType::MULTIPLE_INTERVAL.get());
    pane->setList(makeElements().get());
    {
        sShown shown(pane.get());
        zebUI::cMacTableView* table = dynamic_cast<zebUI::cNativeListPane*>(pane->getNativeComponent())->getTableView();
        for (auto _ : state) {
            table->selectAll();
            state.PauseTiming();
            if (pane->getSelectedList()->size() != LIST_ELEMENTS)
                state.SkipWithError("not every element selected");
            table->deselectAll();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * LIST_ELEMENTS);
    pane = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_ListSelectAll)->Unit(benchmark::kMillisecond);

void BM_ListSelectAll_CopyElements(benchmark::State& state)
{
    tPointer<cArrayList<cObject*>> list = makeElements();
    for (auto _ : state) {
        tPointer<cArrayList<cObject*>> selected(new cArrayList<cObject*>(LIST_ELEMENTS));
        for (int i = 0; i < LIST_ELEMENTS; ++i)
            selected->add(list->get(i));
        benchmark::DoNotOptimize(selected->get(LIST_ELEMENTS - 1));
        state.PauseTiming();
        selected = nullptr;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * LIST_ELEMENTS);
    list = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}
BENCHMARK(BM_ListSelectAll_CopyElements)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace listsBenchFile
