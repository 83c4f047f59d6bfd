/*
 * Drives a KitOutlineView, set in a scroll view in a window, over a small tree of named nodes, and
 * checks its rows, selection, cell frames, in-place editing and key movement. A test shapes the
 * tree with fill() or by hand, the outline reads it through the data source, and shown() turns the
 * resulting rows back into strings to compare. The run loop's clock and the application's
 * presenter are shared state, so the fixture puts its own in before each test and takes them out
 * after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitOutlineView.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "Platform/support/KitKeyStepSupport.h"

using namespace zebPlatform;
using namespace std::chrono_literals;
using S = std::vector<std::string>;

namespace {

// These lie in Unicode's private use area and are sent as one-character strings, since
// KitInput::keyDown is given a key as text.
constexpr char16_t PAGE_UP = 0xF72C;
constexpr char16_t PAGE_DOWN = 0xF72D;
constexpr char16_t HOME = 0xF729;
constexpr char16_t END = 0xF72B;

class cNode : public KitOutlineItem
{
public:
    explicit cNode(std::string name)
        : name(std::move(name))
    {
    }
    std::string name;
    // The links are owning ones, so a node listed among its own children keeps itself alive until
    // dismantle() clears the list.
    std::vector<std::shared_ptr<cNode>> children;
};

// A tree of named nodes; it counts the values read.
class cNodes : public KitOutlineViewDataSource
{
public:
    KitOutlineItemPtr child(KitOutlineView&, int index, const KitOutlineItemPtr& item) override
    {
        // A null item means the root here, as in the other calls that go through of(). An index
        // past the end makes at() throw instead of reading beyond the list.
        return of(item).children.at(index);
    }
    bool isItemExpandable(KitOutlineView&, const KitOutlineItemPtr& item) override
    {
        return !of(item).children.empty();
    }
    int numberOfChildrenOfItem(KitOutlineView&, const KitOutlineItemPtr& item) override
    {
        return static_cast<int>(of(item).children.size());
    }
    std::any objectValue(KitOutlineView&, KitTableColumn*, const KitOutlineItemPtr& item) override
    {
        // Counted per call, so reading the same node twice adds two.
        ++valueReads;
        return of(item).name;
    }
    void setObjectValue(KitOutlineView&, const std::any& value, KitTableColumn*, const KitOutlineItemPtr& item) override
    {
        // The cast throws unless the value holds exactly a std::string; the text of an in-place
        // edit ends up here.
        of(item).name = std::any_cast<std::string>(value);
    }
    // The cast is unchecked, so each item passed in must be a cNode. The root stands for "no item"
    // and has no row of its own: its children are the rows at level 0.
    cNode& of(const KitOutlineItemPtr& item) { return item ? static_cast<cNode&>(*item) : *root; }

    std::shared_ptr<cNode> root = std::make_shared<cNode>("root");
    int valueReads = 0;
};

class cSelectionWatcher : public KitOutlineViewDelegate
{
public:
    // The total runs on through a whole test, so expectations compare running sums, not the
    // changes since the last check.
    void outlineViewSelectionDidChange(KitOutlineView&) override { ++changes; }
    int changes = 0;
};

class KitOutlineViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No test here moves this clock forward.
        clock = std::make_shared<ManualRunLoopClock>(10s);
        RunLoop::main().setClock(clock);
        KitApplication::shared().setPresenter(std::make_shared<NullPresenter>());
        window = KitWindow::create({0, 0, 300, 200});
        scroll = std::make_shared<KitScrollView>(KitRect(0, 0, 300, 200));
        outline = std::make_shared<KitOutlineView>(KitRect(0, 0, 300, 200));
        auto column = std::make_shared<KitTableColumn>("name");
        outline->addTableColumn(column);
        // This takes a raw pointer, and the local shared one ends with SetUp, so the column is
        // handed to the outline first.
        outline->setOutlineTableColumn(column.get());
        outline->setHeaderView(nullptr);
        outline->setDelegate(watcher);
        scroll->setDocumentView(outline);
        window->contentView()->addSubview(scroll);
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        window.reset();
        // Must run before the fixture's members are destroyed: freeing the chain of 20001 nodes
        // through nested destructors could exhaust the stack.
        dismantle();
        RunLoop::main().setClock(nullptr);
        KitApplication::shared().setPresenter(nullptr);
    }
    // Groups "g0".. each with children "g0.0"..
    // Lets go of the nodes one by one (a long chain would go by recursion, a cycle never).
    void dismantle()
    {
        std::vector<std::shared_ptr<cNode>> pending = std::move(nodes->root->children);
        nodes->root->children.clear();
        // A node's children move to the list before the node goes, so its destructor finds nothing
        // below it to free. For a chain the list holds one node at a time.
        while (!pending.empty()) {
            std::shared_ptr<cNode> next = std::move(pending.back());
            pending.pop_back();
            // A node that is its own child is not queued again; the clear() below drops that
            // reference and so breaks the cycle.
            for (auto& child : next->children)
                if (child != next)
                    pending.push_back(std::move(child));
            next->children.clear();
        }
    }
    void fill(int groups, int children)
    {
        // The outline is parted from the source while the tree is torn down and rebuilt, and gets
        // it back once the tree is whole.
        outline->setDataSource(nullptr);
        dismantle();
        for (int g = 0; g < groups; ++g) {
            auto group = std::make_shared<cNode>("g" + std::to_string(g));
            for (int c = 0; c < children; ++c)
                group->children.push_back(std::make_shared<cNode>(group->name + "." + std::to_string(c)));
            nodes->root->children.push_back(group);
        }
        outline->setDataSource(nodes);
    }
    S shown() const
    {
        // One space per level: the first child of the first group reads " g0.0".
        S names;
        for (int i = 0; i < outline->numberOfRows(); ++i)
            names.push_back(std::string(outline->levelForRow(i), ' ') +
                            static_cast<cNode&>(*outline->itemAtRow(i)).name);
        return names;
    }
    std::shared_ptr<ManualRunLoopClock> clock;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitScrollView> scroll;
    std::shared_ptr<KitOutlineView> outline;
    std::shared_ptr<cNodes> nodes = std::make_shared<cNodes>();
    std::shared_ptr<cSelectionWatcher> watcher = std::make_shared<cSelectionWatcher>();
};

} // namespace

TEST_F(KitOutlineViewTest, OnlyTheRowsThatShowAreReadHoweverManyNodesAreExpanded)
{
    for (int groups : {100, 10000}) {
        fill(groups, 9);
        outline->expandItem(nullptr, false);
        ASSERT_EQ(outline->numberOfRows(), groups * 10);
        outline->scrollRowToVisible(groups * 5);
        // This first display takes up whatever the expanding and scrolling left to do, so that the
        // count below covers one plain redraw.
        window->display();
        nodes->valueReads = 0;
        window->display();
        // The 2 allows for a row cut off at the top and another at the bottom. With a pitch of 20,
        // 200 points give 10 + 2 = 12, so 9 to 12 reads pass; the lower bound fails a display that
        // reads nothing.
        const int visible = static_cast<int>(scroll->contentView()->bounds().size.height / outline->rowPitch()) + 2;
        EXPECT_LE(nodes->valueReads, visible) << groups;
        EXPECT_GE(nodes->valueReads, visible - 3) << groups;
    }
}

TEST_F(KitOutlineViewTest, TheSelectionStaysWithItsItemsAndIsToldOnlyWhenSelectedItemsLeave)
{
    fill(3, 2);
    outline->selectRowIndexes(KitIndexSet(2), false);
    ASSERT_EQ(watcher->changes, 1);
    const KitOutlineItemPtr g2 = outline->itemAtRow(2);
    // Rows above it come: the item moves down, still selected, and nobody is told.
    outline->expandItem(outline->itemAtRow(0), false);
    EXPECT_EQ(shown(), (S{"g0", " g0.0", " g0.1", "g1", "g2"}));
    EXPECT_EQ(outline->selectedRow(), 4);
    EXPECT_EQ(outline->itemAtRow(4), g2);
    EXPECT_EQ(watcher->changes, 1);
    // A selected child leaves with its collapsed parent: the delegate hears of it.
    outline->selectRowIndexes(KitIndexSet(1), false);
    outline->collapseItem(outline->itemAtRow(0), false);
    EXPECT_EQ(outline->numberOfSelectedRows(), 0);
    // Two more than before: one for selecting row 1, one for its leaving with the collapse.
    EXPECT_EQ(watcher->changes, 3);
    // Expanded items stay expanded across a reload when the data source hands them out again.
    outline->expandItem(outline->itemAtRow(1), false);
    outline->reloadData();
    EXPECT_EQ(shown(), (S{"g0", "g1", " g1.0", " g1.1", "g2"}));
    EXPECT_EQ(outline->parentForItem(outline->itemAtRow(3).get()), outline->itemAtRow(1));
}

TEST_F(KitOutlineViewTest, ANodeMetTwiceShowsOnceAndADeepChainNeedsNoRecursion)
{
    fill(1, 0);
    // The group is its own child: a cycle.
    nodes->root->children[0]->children.push_back(nodes->root->children[0]);
    // The child was added after fill() had set the source and no reload follows, so the outline
    // has to ask for the children anew. It then meets g0 below itself and adds no second row.
    outline->expandItem(nullptr, true);
    EXPECT_EQ(shown(), (S{"g0"}));
    // A chain of 20000 nodes, each the only child of the one before.
    fill(1, 0);
    std::shared_ptr<cNode> last = nodes->root->children[0];
    for (int i = 0; i < 20000; ++i) {
        auto next = std::make_shared<cNode>("n");
        last->children.push_back(next);
        last = next;
    }
    outline->expandItem(nullptr, true);
    // The group and the 20000 nodes below it; as the group is at level 0, the last node is at
    // level 20000.
    EXPECT_EQ(outline->numberOfRows(), 20001);
    EXPECT_EQ(outline->levelForRow(20000), 20000);
    outline->collapseItem(nullptr, true);
    EXPECT_EQ(outline->numberOfRows(), 1);
}

TEST_F(KitOutlineViewTest, TheOutlineColumnIndentsByLevelAndHoldsTheTriangle)
{
    fill(2, 2);
    outline->expandItem(outline->itemAtRow(0), false);
    const KitRect top = outline->frameOfCellAtColumn(0, 0);
    const KitRect child = outline->frameOfCellAtColumn(0, 1);
    // Row 0 is a group at level 0 and row 1 its child at level 1, so their left edges differ by
    // exactly one step.
    EXPECT_DOUBLE_EQ(child.minX() - top.minX(), outline->indentationPerLevel());
    const KitRect triangle = outline->frameOfOutlineCellAtRow(0);
    EXPECT_LE(triangle.maxX(), top.minX());
    // Without an outline column nothing is indented.
    outline->setOutlineTableColumn(nullptr);
    EXPECT_DOUBLE_EQ(outline->frameOfCellAtColumn(0, 1).minX(), outline->frameOfCellAtColumn(0, 0).minX());
    EXPECT_TRUE(outline->frameOfOutlineCellAtRow(0).isEmpty());
}

TEST_F(KitOutlineViewTest, ADoubleClickEditsANestedRowInPlaceOverItsIndentedCell)
{
    fill(2, 2);
    outline->expandItem(outline->itemAtRow(0), false);
    window->makeFirstResponder(outline.get());
    const KitRect cell = outline->frameOfCellAtColumn(0, 1);
    // Ten points in from the indented edge and halfway down, the point falls on the cell and not
    // in the indentation; clicks are given in window coordinates, hence the conversion.
    const KitPoint at = outline->convertPointToView({cell.minX() + 10, cell.minY() + cell.size.height / 2}, nullptr);
    KitInput::click(*window, at);
    KitInput::click(*window, at); // the second click of a double click
    ASSERT_EQ(outline->editedRow(), 1);
    ASSERT_NE(outline->currentEditor(), nullptr);
    EXPECT_EQ(outline->currentEditor()->string(), u"g0.0");
    // The typed text replaces the old name instead of being added to it, and Return then stores
    // it.
    KitInput::keyDown(*window, std::string("renamed"));
    KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(shown(), (S{"g0", " renamed", " g0.1", "g1"}));
}

TEST_F(KitOutlineViewTest, PageKeysHomeAndEndMoveThroughTheShownRowsAndShiftExtendsFromTheAnchor)
{
    fill(10, 9);
    outline->expandItem(nullptr, false);
    ASSERT_EQ(outline->numberOfRows(), 100);
    // A pitch of 20: ten rows show whole in the 200 points of the scroll view.
    outline->setRowHeight(18);
    outline->setAllowsMultipleSelection(true);
    window->makeFirstResponder(outline.get());
    // Read a step's numbers as the first and last selected row, then the row moved to. A page is
    // ten rows, and keys without shift set the anchor: after Page Down to 10, shift extends to 20,
    // comes back to 10, then reaches 0 with rows 0 to 10 selected. The plain Page Up from 99 makes
    // 89 the new anchor.
    const std::uint64_t shift = KitModifier::SHIFT;
    // Group g stands at row 10 × g, its nine children after it.
    kitTest::expectKeySteps(*window, *outline,
                            {
                                {HOME, 0, 0, 0, 0},
                                {PAGE_DOWN, 0, 10, 10, 10},
                                {PAGE_DOWN, shift, 10, 20, 20},
                                {PAGE_UP, shift, 10, 10, 10},
                                {PAGE_UP, shift, 0, 10, 0},
                                {END, 0, 99, 99, 99},
                                {PAGE_UP, 0, 89, 89, 89},
                                {PAGE_DOWN, shift, 89, 99, 99},
                                {HOME, shift, 0, 89, 0},
                            });
    // Row 89 is 8 × 10 + 9, the ninth child of g8, whose numbering starts at 0.
    EXPECT_EQ(nodes->of(outline->itemAtRow(89)).name, "g8.8");
    // Collapsed, the groups alone are the rows the keys move through.
    outline->collapseItem(nullptr, false);
    KitInput::keyDown(*window, std::u16string(1, END));
    EXPECT_EQ(nodes->of(outline->itemAtRow(outline->selectedRow())).name, "g9");
    // Ten rows are left and the selection is on row 9, so a full page up would pass the top; it
    // stops at row 0.
    KitInput::keyDown(*window, std::u16string(1, PAGE_UP));
    EXPECT_EQ(outline->selectedRowIndexes().indexes(), std::vector<int>{0});
}
