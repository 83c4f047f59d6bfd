// A layout pass after a resize, per pass, with 10, 100 and 1000 children, in one run:
// - the border, row (shared widths), card and split layouts on a container of the framework:
//   the container's size changes, its manager lays the children out through their observable
//   bounds;
// - the peer: the same arithmetic written plainly over an array of rectangles.
// The border and split layouts place only their five or two children, which stand last in the
// child list, so that finding them walks the whole list as the plain code does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cCardLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Layout/cSplitPane.h"
#include "UI/Layout/cSplitPaneLocation.h"

namespace layoutBenchFile {

namespace {

using namespace zebUI;

// Picks the manager in Scene and the arithmetic in plainAfterResize alike, so a framework
// benchmark and its peer work on children made by the same rules.
enum class eKind
{
    BORDER,
    ROW,
    CARD,
    SPLIT,
};

// Every tenth child of a row is held at a maximum width of 20, so that the shares are
// computed again.
constexpr int HELD_WIDTH = 20;

// Maps a child's distance from the end of the list to its region: 0, the last child, is NORTH and
// 4 is EAST. The order must match the numbers plainBorder looks up, and only 0 to 4 are valid.
zebCore::cObject* borderRegion(int fromEnd)
{
    const cBorderLayoutLocation* regions[] = {
        cBorderLayoutLocation::NORTH.get(), cBorderLayoutLocation::SOUTH.get(), cBorderLayoutLocation::WEST.get(),
        cBorderLayoutLocation::CENTER.get(), cBorderLayoutLocation::EAST.get()};
    return const_cast<cBorderLayoutLocation*>(regions[fromEnd]);
}

// A container of n children under the layout of the kind, 1000 by 800.
struct Scene
{
    Scene(eKind kind, int n)
    {
        // The split pane gets no manager here; the other three kinds start as a plain container
        // and receive theirs below.
        container = kind == eKind::SPLIT ? static_cast<cContainer*>(new cSplitPane()) : new cContainer(false);
        if (kind == eKind::BORDER)
            container->setLayoutManager(new cBorderLayoutManager(2));
        else if (kind == eKind::ROW)
            container->setLayoutManager(new cRowLayoutManager(1));
        else if (kind == eKind::CARD)
            container->setLayoutManager(new cCardLayoutManager());
        for (int i = 0; i < n; ++i) {
            zebTypes::tPointer<cComponent> child(new cComponent(false));
            // Counts back from the last child. With 10 children, i = 9 gives 0 and i = 5 gives 4,
            // so children 5 to 9 fill the border's regions and children 8 and 9 the split's
            // places.
            const int fromEnd = n - 1 - i;
            // Width and height vary by index: child 13 prefers 36 by 23. plainChildren repeats
            // these formulas, so change both together or the two sides lay out different children.
            const int pw[2] = {30 + i % 7, 20 + i % 5};
            child->getBounds()->getPreferredSize()->setValues(pw, 2);
            if (kind == eKind::ROW && i % 10 == 0)
                child->setUserMaximumSize(new zebMath::cDimension2<int>(HELD_WIDTH, INT_MAX));
            if (kind == eKind::BORDER && fromEnd < 5)
                child->setConstraint(borderRegion(fromEnd));
            if (kind == eKind::SPLIT && fromEnd < 2)
                child->setConstraint(const_cast<cSplitPaneLocation*>(
                    (fromEnd == 1 ? cSplitPaneLocation::TOP_LEFT : cSplitPaneLocation::BOTTOM_RIGHT).get()));
            container->getComponents()->add(child.get());
            children.push_back(child);
        }
        // Selects the middle card once the children are in the list, the same index that plainCard
        // computes: 5 of 10.
        if (kind == eKind::CARD)
            dynamic_cast<cCardLayoutManager*>(container->getLayoutManager())->getSelectedIndex()->set(n / 2);
        // Must agree with the width of 1000 that layoutAfterResize starts from, so that its first
        // pass, to 1001, is a real change of size.
        container->getBounds()->setBounds(0, 0, 1000, 800);
    }
    ~Scene()
    {
        // The references are dropped by hand because members are destroyed only after this body,
        // which would be after the pool has been recycled.
        children.clear();
        container = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }

    zebTypes::tPointer<cContainer> container;
    std::vector<zebTypes::tPointer<cComponent>> children;
};

void layoutAfterResize(benchmark::State& state, eKind kind)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    Scene scene(kind, static_cast<int>(state.range(0)));
    int width = 1000;
    for (auto _ : state) {
        // Ends with every pass, so the cost of closing the scope is part of the measured time.
        zebCore::cPoolScope pool;
        // Alternates between 1001 and 1000, so no pass sets the size the container already has.
        width = width == 1000 ? 1001 : 1000;
        scene.container->getBounds()->setBounds(0, 0, width, 800);
    }
    benchmark::DoNotOptimize(scene.children.back()->getBounds()->getSize()->x);
}

void BM_LayoutBorder(benchmark::State& state) { layoutAfterResize(state, eKind::BORDER); }
void BM_LayoutRow(benchmark::State& state) { layoutAfterResize(state, eKind::ROW); }
void BM_LayoutCard(benchmark::State& state) { layoutAfterResize(state, eKind::CARD); }
void BM_LayoutSplit(benchmark::State& state) { layoutAfterResize(state, eKind::SPLIT); }

// The peer: children as plain rectangles with their limits.
struct sPlain
{
    // Holds the distance from the end of the list, as in Scene: 0 to 4 for a border, 0 or 1 for a
    // split.
    int constraint = -1; // a region, a place, or -1
    int pw = 0, ph = 0;
    // INT_MAX stands for no limit, since the clamp in place then cuts nothing off.
    int maxW = INT_MAX, maxH = INT_MAX;
    int x = 0, y = 0, w = 0, h = 0;
    bool visible = true;
};

std::vector<sPlain> plainChildren(eKind kind, int n)
{
    std::vector<sPlain> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        sPlain& c = out[static_cast<std::size_t>(i)];
        const int fromEnd = n - 1 - i;
        c.pw = 30 + i % 7;
        c.ph = 20 + i % 5;
        if (kind == eKind::ROW && i % 10 == 0)
            c.maxW = HELD_WIDTH;
        if ((kind == eKind::BORDER && fromEnd < 5) || (kind == eKind::SPLIT && fromEnd < 2))
            c.constraint = fromEnd;
    }
    return out;
}

// Places as the framework does: a smaller maximum centres the child in its slot; the size
// stays within the limits.
void place(sPlain& c, int x, int y, int w, int h, bool centre)
{
    // A slot at x = 0 of width 99 with a maximum of 20 gives x = 0 + 49 - 10 = 39 and width 20.
    if (centre && c.maxW < w) {
        x = x + w / 2 - c.maxW / 2;
        w = c.maxW;
    }
    if (centre && c.maxH < h) {
        y = y + h / 2 - c.maxH / 2;
        h = c.maxH;
    }
    c.x = x;
    c.y = y;
    // A negative slot size, as when the fixed parts exceed the container, becomes 0.
    c.w = std::clamp(w, 0, c.maxW);
    c.h = std::clamp(h, 0, c.maxH);
}

// Scans from the front and returns the first match, or null. The callers dereference the result
// unchecked, so every constraint they ask for must have been given out by plainChildren.
sPlain* find(std::vector<sPlain>& children, int constraint)
{
    for (sPlain& c : children)
        if (c.constraint == constraint)
            return &c;
    return nullptr;
}

void plainBorder(std::vector<sPlain>& children, int W, int H)
{
    const int B = 2;
    sPlain* north = find(children, 0);
    sPlain* south = find(children, 1);
    sPlain* west = find(children, 2);
    sPlain* centre = find(children, 3);
    sPlain* east = find(children, 4);
    const int hN = north->ph, hS = south->ph, wW = west->pw, wE = east->pw;
    // The middle band is what north, south and two gaps leave. With 10 children at 1000 by 800,
    // north is 24 high and south 23, so it is 800 - 24 - 2 - 23 - 2 = 749 high and starts at 26.
    const int middleHeight = H - hN - B - hS - B;
    const int centreWidth = W - wW - B - wE - B;
    const int middleY = hN + B;
    place(*north, 0, 0, W, hN, false);
    place(*west, 0, middleY, wW, middleHeight, false);
    place(*centre, wW + B, middleY, centreWidth, middleHeight, false);
    place(*east, W - wE, middleY, wE, middleHeight, false);
    place(*south, 0, H - hS, W, hS, false);
}

// Shares the width equally and repeats while a child refuses its share. Each repeat follows at
// least one newly fixed child, so the loop ends. With 10 children at width 1000, child 0 is
// offered 99, keeps 20, and the others then get 971 / 9, rounded to 108. With 100 children the
// share is 9, below the held width, and one pass is enough.
void plainRow(std::vector<sPlain>& children, int W, int H)
{
    const int B = 1;
    const int n = static_cast<int>(children.size());
    const int available = W - (n - 1) * B;
    const float share = 1.0f / static_cast<float>(n);
    std::vector<bool> fixed(children.size(), false);
    int usedWidth = 0;
    float usedFraction = 0.0f;
    bool fixedOne = true;
    while (fixedOne) {
        fixedOne = false;
        int x = 0;
        for (int i = 0; i < n; ++i) {
            sPlain& c = children[static_cast<std::size_t>(i)];
            // A fixed child's own width becomes its slot, so the centring offset of the earlier
            // pass disappears: child 0 moves from x = 39 back to 0.
            if (fixed[static_cast<std::size_t>(i)]) {
                place(c, x, 0, c.w, H, true);
            } else {
                const float v = static_cast<float>(available - usedWidth) * (share / (1.0f - usedFraction));
                // Rounds to the nearest whole number, halves away from zero, because the cast
                // alone would cut towards zero.
                const int w = static_cast<int>(v >= 0.0f ? v + 0.5f : v - 0.5f);
                place(c, x, 0, w, H, true);
                // A difference means place limited the width. The child leaves the sharing with
                // its width and fraction, and another pass is needed because children before it
                // were placed with the old share.
                if (c.w != w) {
                    fixed[static_cast<std::size_t>(i)] = true;
                    usedWidth += c.w;
                    usedFraction += share;
                    fixedOne = true;
                }
            }
            x = x + c.w + B;
        }
    }
}

void plainCard(std::vector<sPlain>& children, int W, int H)
{
    const int selected = static_cast<int>(children.size()) / 2;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (static_cast<int>(i) != selected)
            children[i].visible = false;
    // Hidden cards are sized too, so the work grows with the number of children.
    for (sPlain& c : children)
        place(c, 0, 0, W, H, false);
    children[static_cast<std::size_t>(selected)].visible = true;
}

void plainSplit(std::vector<sPlain>& children, int W, int H)
{
    // Top left above bottom right, the divider at half the height (no thickness headless).
    sPlain* first = find(children, 1);
    sPlain* second = find(children, 0);
    // At height 800 both parts get 400. The second takes the remainder, so an odd height loses
    // nothing: 801 splits into 400 and 401.
    const int location = static_cast<int>(static_cast<float>(H) * 0.5f);
    place(*first, 0, 0, W, location, false);
    place(*second, 0, location, W, H - location, false);
}

void plainAfterResize(benchmark::State& state, eKind kind)
{
    // Built once outside the timed loop; the passes overwrite the same rectangles.
    std::vector<sPlain> children = plainChildren(kind, static_cast<int>(state.range(0)));
    int width = 1000;
    for (auto _ : state) {
        width = width == 1000 ? 1001 : 1000;
        switch (kind) {
        case eKind::BORDER: plainBorder(children, width, 800); break;
        case eKind::ROW: plainRow(children, width, 800); break;
        case eKind::CARD: plainCard(children, width, 800); break;
        case eKind::SPLIT: plainSplit(children, width, 800); break;
        }
        // Exposing the array and then clobbering memory makes the compiler carry out the writes of
        // each pass, though nothing reads the rectangles afterwards.
        benchmark::DoNotOptimize(children.data());
        benchmark::ClobberMemory();
    }
}

void BM_PlainBorder(benchmark::State& state) { plainAfterResize(state, eKind::BORDER); }
void BM_PlainRow(benchmark::State& state) { plainAfterResize(state, eKind::ROW); }
void BM_PlainCard(benchmark::State& state) { plainAfterResize(state, eKind::CARD); }
void BM_PlainSplit(benchmark::State& state) { plainAfterResize(state, eKind::SPLIT); }

} // namespace

// The counts become state.range(0). The border needs at least five children and the split two,
// which the smallest count, 10, covers.
BENCHMARK(BM_LayoutBorder)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlainBorder)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_LayoutRow)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlainRow)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_LayoutCard)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlainCard)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_LayoutSplit)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_PlainSplit)->Arg(10)->Arg(100)->Arg(1000);

} // namespace layoutBenchFile
