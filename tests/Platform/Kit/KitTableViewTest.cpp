/*
 * Drives a table inside a scroll view with mouse, wheel and key events and checks what it reads
 * from its data source, what it selects and what it writes back. The data source counts and
 * records the table's calls, and the watcher keeps each selection the delegate hears of. Most
 * tests begin with fill, which gives the rows to the table, and then send events at points worked
 * out from the table's own geometry. The clock is moved by hand, because double clicks and typed
 * searches depend on the time between events. Tests that change the rows change the data first and
 * tell the table afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "Platform/support/KitKeyStepSupport.h"

using namespace zebPlatform;
using namespace std::chrono_literals;
using V = std::vector<int>;

// Apart from the helpers of the test files compiled with this one.
namespace kitTableViewTestFile {
namespace {

// These lie in Unicode's private use area and stand for keys that type no text; the key helper
// sends them as a string of one character.
constexpr char16_t DOWN = 0xF701;
constexpr char16_t UP = 0xF700;
constexpr char16_t PAGE_UP = 0xF72C;
constexpr char16_t PAGE_DOWN = 0xF72D;
constexpr char16_t HOME = 0xF729;
constexpr char16_t END = 0xF72B;

// Rows of texts (the "name" column) and of check box states (the "check" column); it counts
// what the table reads and keeps what it is given.
class cRows : public KitTableViewDataSource
{
public:
    // The count is the length of names; checks is expected to be at least as long wherever a test
    // has a "check" column.
    int numberOfRowsInTableView(KitTableView&) override
    {
        ++countReads;
        return static_cast<int>(names.size());
    }
    // Notes each read before looking the value up. Both lookups use at(), so a read beyond the
    // rows throws instead of going unnoticed.
    std::any objectValue(KitTableView&, KitTableColumn* column, int row) override
    {
        ++valueReads;
        rowsRead.push_back(row);
        lastRowRead = row;
        firstRowRead = std::min(firstRowRead, row);
        // Any column that is not "check" shows the names, which lets tests add columns such as
        // "size" without further data.
        if (column->identifier() == "check")
            return checks.at(row);
        return names.at(row);
    }
    // The table must hand over an int for a check box and a std::string for text; any_cast throws
    // on another type.
    void setObjectValue(KitTableView&, const std::any& value, KitTableColumn* column, int row) override
    {
        if (column->identifier() == "check")
            checks.at(row) = std::any_cast<int>(value);
        else
            names.at(row) = std::any_cast<std::string>(value);
        ++writes;
    }
    // The answer decides what a drag means: true puts the rows on the pasteboard and starts
    // dragging them, false leaves the mouse to select.
    bool writeRowsWithIndexes(KitTableView& table, const KitIndexSet& rows, KitPasteboard& pasteboard) override
    {
        if (!draggable)
            return false;
        // The table is named by a weak pointer, so rows left on the pasteboard do not keep it
        // alive.
        pasteboard.setDraggedRows({table.weak_from_this(), rows});
        return true;
    }
    // Allows a move when the rows come from this same table and would land between two rows. A
    // drop on a row is refused, as are rows from elsewhere. The pasteboard may hold no dragged
    // rows, hence the test of dragged before its use.
    unsigned validateDrop(KitTableView& table, const KitDraggingInfo& info, int row, KitTableViewDropOperation op) override
    {
        const auto& dragged = info.pasteboard->draggedRows();
        const bool own = dragged && dragged->source.lock().get() == &table;
        proposed.push_back(row);
        return own && op == KitTableViewDropOperation::ABOVE ? KitDragOperation::MOVE : KitDragOperation::NONE;
    }
    // Records the drop and moves nothing, so names and row numbers are the same after it.
    bool acceptDrop(KitTableView&, const KitDraggingInfo& info, int row, KitTableViewDropOperation) override
    {
        droppedRows = info.pasteboard->draggedRows()->rows.indexes();
        droppedAt = row;
        return true;
    }

    std::vector<std::string> names;
    std::vector<int> checks;
    bool draggable = false;
    int countReads = 0;
    int valueReads = 0;
    V rowsRead;
    // Larger than any row in these tests, so the first read always replaces it in std::min. Tests
    // put it back to this value before a pass they measure.
    int firstRowRead = 1 << 30;
    int lastRowRead = -1;
    int writes = 0;
    V proposed;
    V droppedRows;
    int droppedAt = -1;
};

class cWatcher : public KitTableViewDelegate
{
public:
    // Stores a copy of the selection as it is during the call, so back() tells what the delegate
    // last heard.
    void tableViewSelectionDidChange(KitTableView& table) override { selections.push_back(table.selectedRowIndexes().indexes()); }
    void mouseDownInHeaderOfTableColumn(KitTableView&, KitTableColumn& column) override
    {
        headers.push_back(column.identifier());
    }
    std::vector<V> selections;
    std::vector<std::string> headers;
};

// A target that writes down the table's clicked row and column.
class cClickTarget : public KitTarget
{
public:
    void actionPerformed(KitControl& sender) override
    {
        // The cast to a reference throws if the sender is not a table, which pins that a cell's
        // action names its table as the sender.
        auto& table = dynamic_cast<KitTableView&>(sender);
        clicks.push_back({table.clickedRow(), table.clickedColumn()});
    }
    std::vector<std::pair<int, int>> clicks;
};

class KitTableViewTest : public ::testing::Test
{
protected:
    // The clock is set before any event is sent, and the window is made key so that keys reach it.
    // The table has one column, "name", 150 points wide.
    void SetUp() override
    {
        clock = std::make_shared<ManualRunLoopClock>(10s);
        RunLoop::main().setClock(clock);
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        window = KitWindow::create({0, 0, 300, 200});
        scroll = std::make_shared<KitScrollView>(KitRect(0, 0, 300, 200));
        scroll->setHasVerticalScroller(true);
        scroll->setAutohidesScrollers(true);
        table = std::make_shared<KitTableView>(KitRect(0, 0, 300, 200));
        auto name = std::make_shared<KitTableColumn>("name");
        name->setWidth(150);
        table->addTableColumn(name);
        // Without autoresizing the column keeps its 150 points, so the right half of a row stays
        // free of text; the colour test reads its pixels there.
        table->setColumnAutoresizingStyle(KitTableColumnAutoresizing::NONE);
        table->setDelegate(watcher);
        scroll->setDocumentView(table);
        window->contentView()->addSubview(scroll);
        window->makeKeyAndOrderFront();
    }
    // The loop's clock and the presenter belong to shared objects and would otherwise carry over
    // into the next test.
    void TearDown() override
    {
        window.reset();
        KitApplication::shared().setPresenter(nullptr);
        RunLoop::main().setClock(nullptr);
    }
    // Replaces all rows and sets the data source again, which makes the table take up the new
    // count. Check states set by a test must come after this call, since it turns them all off.
    void fill(int count)
    {
        rows->names.clear();
        rows->checks.clear();
        for (int i = 0; i < count; ++i) {
            rows->names.push_back("Row " + std::to_string(i));
            rows->checks.push_back(KitCellState::OFF);
        }
        table->setDataSource(rows);
    }
    // The middle of a row, in window points (in the column of that index).
    KitPoint rowPoint(int row, int column = 0) const
    {
        // The middle of the cell keeps clear of column edges and of the zones near a row's top and
        // bottom that matter to a drop.
        const KitRect cell = table->frameOfCellAtColumn(column, row);
        return table->convertPointToView({cell.minX() + cell.size.width / 2, cell.minY() + cell.size.height / 2}, nullptr);
    }
    void click(int row, std::uint64_t modifiers = 0, int column = 0)
    {
        KitInput::click(*window, rowPoint(row, column), modifiers);
        clock->advance(1s); // no click counts as the second of a double click
    }
    void key(char16_t c, std::uint64_t modifiers = 0) { KitInput::keyDown(*window, std::u16string(1, c), modifiers); }
    V selected() const { return table->selectedRowIndexes().indexes(); }

    std::shared_ptr<ManualRunLoopClock> clock;
    std::shared_ptr<NullPresenter> presenter;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitScrollView> scroll;
    std::shared_ptr<KitTableView> table;
    std::shared_ptr<cRows> rows = std::make_shared<cRows>();
    std::shared_ptr<cWatcher> watcher = std::make_shared<cWatcher>();
};

} // namespace

TEST_F(KitTableViewTest, OnlyTheRowsThatShowAreReadWhateverTheLengthOfTheTable)
{
    for (int count : {1000, 100000}) {
        fill(count);
        window->display();
        // The first pass after a fill may read more, so the counts start here and the second
        // display is measured.
        rows->valueReads = 0;
        rows->firstRowRead = 1 << 30;
        window->display();
        // 200 points of rows of about 17: a dozen rows, whatever the length.
        const int shown = static_cast<int>(scroll->contentView()->bounds().size.height / table->rowPitch()) + 2;
        EXPECT_LE(rows->valueReads, shown) << count;
        EXPECT_GE(rows->valueReads, shown - 3) << count;
        EXPECT_EQ(rows->firstRowRead, 0);
        // The frame covers all rows although only a few are read: the height comes from the count
        // and the pitch alone.
        EXPECT_EQ(table->frame().size.height, count * table->rowPitch());
    }
    // At the end, the last rows are read.
    table->scrollRowToVisible(99999);
    rows->firstRowRead = 1 << 30;
    window->display();
    EXPECT_EQ(rows->lastRowRead, 99999);
    EXPECT_GT(rows->firstRowRead, 99980);
}

TEST_F(KitTableViewTest, RowsReloadedByIndexAreTheOnlyRowsTheNextPassReadsAgain)
{
    fill(100);
    // A pitch of 20: rows 0 to 8 show whole in the 180 points under the header.
    table->setRowHeight(18);
    window->display();
    // Both numbers are row indexes and the second is included: 180 / 20 gives nine rows, 0 to 8.
    ASSERT_EQ(table->visibleRows(), std::make_pair(0, 8));
    struct Case
    {
        KitIndexSet reloaded;
        V read;
    };
    // Each case gives the rows to reload and the reads that should follow. The range of ten from 7
    // covers 7 to 16, of which 7 and 8 are in sight.
    const Case cases[] = {
        {KitIndexSet(3), {3}},
        {KitIndexSet::withRange(4, 2), {4, 5}},
        {KitIndexSet(0), {0}},
        {KitIndexSet::withRange(7, 10), {7, 8}}, // the part that shows
        {KitIndexSet(50), {}},                   // out of sight: no pass at all
    };
    for (const Case& c : cases) {
        rows->rowsRead.clear();
        table->reloadDataForRowIndexes(c.reloaded, KitIndexSet(0));
        // A reload marks the window for drawing only when one of its rows is in sight, so row 50
        // leaves it untouched.
        EXPECT_EQ(window->needsDisplay(), !c.read.empty()) << c.read.size();
        window->displayIfNeeded();
        EXPECT_EQ(rows->rowsRead, c.read);
        EXPECT_FALSE(table->needsDisplay());
    }
    // A whole reload reads every row that shows.
    rows->rowsRead.clear();
    table->reloadData();
    window->displayIfNeeded();
    EXPECT_EQ(rows->rowsRead, (V{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // What the pass drew over the row is what a whole pass draws.
    table->selectRowIndexes(KitIndexSet(3), false);
    // Draws everything with row 3 selected, so the partial pass below has to restore the
    // selection's background as well as the new text.
    window->display();
    rows->names[3] = "Changed";
    table->reloadDataForRowIndexes(KitIndexSet(3), KitIndexSet(0));
    window->displayIfNeeded();
    const KitImage& part = window->image();
    // The bytes are copied because image() gives a reference to the window's picture, and the next
    // display draws again.
    std::vector<std::uint8_t> partly(part.data(), part.data() + std::size_t(part.stride()) * part.pixelHeight());
    window->display();
    const KitImage& whole = window->image();
    EXPECT_TRUE(std::equal(partly.begin(), partly.end(), whole.data()));
}

TEST_F(KitTableViewTest, ClicksSelectACommandClickTogglesAShiftClickExtendsFromTheAnchor)
{
    fill(9);
    table->setAllowsMultipleSelection(true);
    click(2);
    EXPECT_EQ(selected(), (V{2}));
    // Besides adding row 5, this makes it the anchor for the Shift click that follows.
    click(5, KitModifier::COMMAND);
    EXPECT_EQ(selected(), (V{2, 5}));
    click(8, KitModifier::SHIFT);
    // Shift replaces the selection by the range from anchor 5 to 8, so row 2 drops out.
    EXPECT_EQ(selected(), (V{5, 6, 7, 8}));
    click(6, KitModifier::COMMAND);
    EXPECT_EQ(selected(), (V{5, 7, 8}));
    // A plain click on one of several selected rows narrows to it when the button goes up.
    click(7);
    EXPECT_EQ(selected(), (V{7}));
    // Below the rows: nothing.
    KitInput::click(*window, table->convertPointToView({10, 9 * table->rowPitch() + 5}, nullptr));
    // The click lies 5 points past the ninth and last row, where the table is still in view but
    // has no row.
    EXPECT_EQ(selected(), (V{}));
    EXPECT_EQ(watcher->selections.back(), (V{}));

    // One row at a time when the table allows only one.
    table->setAllowsMultipleSelection(false);
    click(3);
    click(4, KitModifier::COMMAND);
    click(8, KitModifier::SHIFT);
    // With one row allowed, Command and Shift add nothing: each click moves the selection, and the
    // last one stays.
    EXPECT_EQ(selected(), (V{8}));
}

// The pointer is never reported over rows 3 and 5. They are selected all the same, because the
// selection is the whole range from the row pressed to the row reached.
TEST_F(KitTableViewTest, ADragOverRowsSelectsThemAll)
{
    fill(20);
    table->setAllowsMultipleSelection(true);
    KitInput::mouseDown(*window, rowPoint(2));
    KitInput::mouseDragged(*window, rowPoint(4));
    KitInput::mouseDragged(*window, rowPoint(6));
    KitInput::mouseUp(*window, rowPoint(6));
    EXPECT_EQ(selected(), (V{2, 3, 4, 5, 6}));
}

TEST_F(KitTableViewTest, KeysMoveTheSelectionAndShiftExtendsIt)
{
    fill(100);
    table->setAllowsMultipleSelection(true);
    window->makeFirstResponder(table.get());
    key(DOWN);
    // With nothing selected, Down starts at the first row.
    EXPECT_EQ(selected(), (V{0}));
    key(DOWN);
    key(DOWN, KitModifier::SHIFT);
    key(DOWN, KitModifier::SHIFT);
    // The plain Down moved to row 1 and made it the anchor; two steps with Shift stretch the range
    // to 3.
    EXPECT_EQ(selected(), (V{1, 2, 3}));
    key(UP);
    // Up counts from row 3, where the last Shift step ended, not from the anchor at 1.
    EXPECT_EQ(selected(), (V{2}));
    key(PAGE_DOWN);
    const auto [first, last] = table->visibleRows();
    EXPECT_GT(table->selectedRow(), 2);
    EXPECT_GE(table->selectedRow(), first);
    EXPECT_LE(table->selectedRow(), last);
    key(END);
    EXPECT_EQ(selected(), (V{99}));
    EXPECT_EQ(table->visibleRows().second, 99);
    key(HOME, KitModifier::SHIFT);
    // The anchor is row 99 from the End key, so Shift and Home take in all 100 rows.
    EXPECT_EQ(table->numberOfSelectedRows(), 100);
    key(HOME);
    EXPECT_EQ(selected(), (V{0}));
    key(UP);
    // At the first row there is nowhere further up to go, and the selection stays instead of being
    // lost.
    EXPECT_EQ(selected(), (V{0}));
    key(u'a', KitModifier::COMMAND);
    EXPECT_EQ(table->numberOfSelectedRows(), 100);
}

TEST_F(KitTableViewTest, PageKeysMoveByTheRowsThatShowWholeAndShiftExtendsFromTheAnchor)
{
    fill(100);
    // A pitch of 20: nine rows show whole in the 180 points under the header.
    table->setRowHeight(18);
    table->setAllowsMultipleSelection(true);
    window->makeFirstResponder(table.get());
    ASSERT_EQ(scroll->documentVisibleRect().size.height, 180);
    const std::uint64_t shift = KitModifier::SHIFT;
    // The last three numbers of a step fit the first selected row, the last one and the row the
    // key moved to. A page is nine rows. With the anchor at 9, Shift and Page Down give 9 to 18
    // and then 9 to 27; Page Up shrinks the range back to 9 alone and then turns it over to 0 to
    // 9. Near the ends a page stops at row 0 or 99.
    kitTest::expectKeySteps(*window, *table,
                            {
                                {HOME, 0, 0, 0, 0},
                                {PAGE_DOWN, 0, 9, 9, 9},
                                {PAGE_DOWN, 0, 18, 18, 18},
                                {PAGE_UP, 0, 9, 9, 9},
                                {PAGE_DOWN, shift, 9, 18, 18},
                                {PAGE_DOWN, shift, 9, 27, 27},
                                {PAGE_UP, shift, 9, 18, 18},
                                {PAGE_UP, shift, 9, 9, 9},
                                {PAGE_UP, shift, 0, 9, 0},
                                {PAGE_UP, 0, 0, 0, 0},
                                {END, 0, 99, 99, 99},
                                {PAGE_DOWN, 0, 99, 99, 99},
                                {PAGE_UP, 0, 90, 90, 90},
                                {HOME, shift, 0, 90, 0},
                                {END, shift, 90, 99, 99},
                                {PAGE_UP, 0, 90, 90, 90},
                            });
    // The row the keys moved to shows whole.
    const KitRect lead = table->rectOfRow(90);
    EXPECT_GE(lead.minY(), scroll->documentVisibleRect().minY());
    EXPECT_LE(lead.maxY(), scroll->documentVisibleRect().maxY());
    // Scrolled part of a row on, a page is still nine rows.
    for (double offset : {0.0, 10.0, 15.5, 30.0}) {
        table->selectRowIndexes(KitIndexSet(20), false);
        // Puts row 20 the given number of points below the top edge. At 15.5, row 19 is cut off
        // above it, yet the page still goes to 20 + 9 = 29.
        scroll->scrollToPoint({0, 20 * table->rowPitch() - offset});
        key(PAGE_DOWN);
        EXPECT_EQ(selected(), (V{29})) << offset;
        scroll->scrollToPoint({0, 29 * table->rowPitch() - offset});
        key(PAGE_UP);
        EXPECT_EQ(selected(), (V{20})) << offset;
    }
    // One row at a time: Shift moves as the key alone does.
    table->setAllowsMultipleSelection(false);
    key(HOME);
    key(PAGE_DOWN, shift);
    // Row 9 alone: with one row allowed, Shift does not stretch the range from 0.
    EXPECT_EQ(selected(), (V{9}));
}

TEST_F(KitTableViewTest, TypingTheStartOfARowsTextSelectsIt)
{
    rows->names = {"apple", "Banana", "Cherry", "cranberry", "Date"};
    rows->checks.assign(5, 0);
    table->setDataSource(rows);
    window->makeFirstResponder(table.get());
    key(u'c');
    // Lower-case "c" finds "Cherry", so case is ignored, and the first match from the top is
    // taken.
    EXPECT_EQ(selected(), (V{2}));
    // The same letter again steps on to the next row starting with it, and round.
    key(u'c');
    EXPECT_EQ(selected(), (V{3}));
    key(u'c');
    // After "cranberry" no later row starts with "c", so the search goes on from the top and finds
    // "Cherry" again.
    EXPECT_EQ(selected(), (V{2}));
    // A pause starts a new search; letters typed together narrow it, whatever their case.
    clock->advance(2s);
    key(u'C');
    key(u'R');
    // The two letters form "cr", which passes over "Cherry" and fits "cranberry" alone.
    EXPECT_EQ(selected(), (V{3}));
    clock->advance(2s);
    key(u'b');
    key(u'a');
    EXPECT_EQ(selected(), (V{1}));
    clock->advance(2s);
    key(u'z');
    // No row starts with "z", and a search without a match leaves the selection alone.
    EXPECT_EQ(selected(), (V{1}));
}

TEST_F(KitTableViewTest, TheWheelScrollsByLinesSmoothDeltasByTheirShareAndNoFurtherThanTheEnd)
{
    fill(1000);
    const double line = table->rowPitch();
    EXPECT_EQ(scroll->verticalLineScroll(), line);
    const KitPoint over = rowPoint(1);
    KitInput::scrollWheel(*window, over, 0, -1);
    // One notch of the wheel scrolls WHEEL_LINES rows; a negative delta moves towards the end of
    // the table.
    EXPECT_DOUBLE_EQ(scroll->contentView()->scrollPoint().y, KitScrollView::WHEEL_LINES * line);
    KitInput::scrollWheel(*window, over, 0, -0.5, KitEventPhase::CHANGED);
    // An event with a phase is a smooth one: half a notch adds half as much, without rounding to
    // whole lines, for 1.5 notches in all.
    EXPECT_DOUBLE_EQ(scroll->contentView()->scrollPoint().y, 1.5 * KitScrollView::WHEEL_LINES * line);
    KitInput::scrollWheel(*window, over, 0, 10);
    // Ten notches back would go far above the first row; the position stops at 0.
    EXPECT_EQ(scroll->contentView()->scrollPoint().y, 0);
    KitInput::scrollWheel(*window, over, 0, -1e6);
    // The last position at which the view is still full: the height of all rows less the height
    // that shows.
    const double end = 1000 * line - scroll->contentView()->bounds().size.height;
    EXPECT_DOUBLE_EQ(scroll->contentView()->scrollPoint().y, end);
    EXPECT_DOUBLE_EQ(scroll->verticalScroller()->doubleValue(), 1.0);
    // The bar shows because the rows do not fit; a short table hides it.
    EXPECT_FALSE(scroll->verticalScroller()->isHidden());
    fill(3);
    EXPECT_TRUE(scroll->verticalScroller()->isHidden());
    // The table was at its far end when it shrank to three rows, so the position has to come back
    // to 0 as well.
    EXPECT_EQ(scroll->contentView()->scrollPoint().y, 0);
}

// Window y runs upwards, so dragging the knob towards the end of the document lowers y. The 1000
// points are more than the bar is long, which tests the stop at the end.
TEST_F(KitTableViewTest, DraggingTheScrollersKnobScrollsThroughTheWholeDocument)
{
    fill(1000);
    KitScroller* bar = scroll->verticalScroller();
    const KitRect knob = bar->knobRect();
    const KitPoint from = bar->convertPointToView({knob.minX() + knob.size.width / 2, knob.maxY() - 2}, nullptr);
    KitInput::mouseDown(*window, from);
    KitInput::mouseDragged(*window, {from.x, from.y - 1000});
    KitInput::mouseUp(*window, {from.x, from.y - 1000});
    EXPECT_EQ(table->visibleRows().second, 999);
    // A press in the track below the knob pages down, above it up.
    const KitPoint top = bar->convertPointToView({bar->bounds().size.width / 2, bar->bounds().size.height - 4}, nullptr);
    // The knob now stands at the lower end, so a click near the top of the bar falls in the track
    // above it and pages up.
    KitInput::click(*window, top);
    EXPECT_LT(table->visibleRows().second, 999);
}

TEST_F(KitTableViewTest, AClickOnABoxGivesTheDataSourceTheNextStateAMixedBoxTurnsOn)
{
    fill(5);
    auto check = std::make_shared<KitTableColumn>("check");
    auto cell = std::make_shared<KitButtonCell>();
    cell->setButtonType(KitButtonType::SWITCH);
    cell->setImagePosition(KitImagePosition::IMAGE_ONLY);
    check->setDataCell(cell);
    table->addTableColumn(check);
    // Set after fill, which would have turned the boxes off, and with one box of each state to
    // click.
    rows->checks = {KitCellState::OFF, KitCellState::ON, KitCellState::MIXED, 0, 0};
    for (int row : {0, 1, 2})
        click(row, 0, 1);
    // A click gives OFF to ON, ON to OFF and MIXED to ON; the two rows that were not clicked keep
    // 0.
    EXPECT_EQ(rows->checks, (V{KitCellState::ON, KitCellState::OFF, KitCellState::ON, 0, 0}));
    // A column that cannot be edited leaves its boxes as they are; a press let go elsewhere too.
    check->setEditable(false);
    click(3, 0, 1);
    check->setEditable(true);
    // Pressed on the box and released in the name column: the box changes on release inside it, so
    // nothing is written.
    KitInput::mouseDown(*window, rowPoint(4, 1));
    KitInput::mouseUp(*window, rowPoint(4, 0));
    EXPECT_EQ(rows->checks[3], 0);
    EXPECT_EQ(rows->checks[4], 0);
    // The three writes are from the first three clicks, so the later two tries did not even write
    // the old value back.
    EXPECT_EQ(rows->writes, 3);
}

TEST_F(KitTableViewTest, AClickOnAnActionCellSendsItsActionWithTheClickedRowAndColumn)
{
    fill(5);
    auto target = std::make_shared<cClickTarget>();
    auto swatch = std::make_shared<KitTableColumn>("swatch");
    auto cell = std::make_shared<KitActionCell>();
    // The cell is given a plain pointer here, and the local shared pointer keeps the target alive
    // until the test ends.
    cell->setTarget(target.get());
    cell->setAction(&KitTarget::actionPerformed);
    swatch->setDataCell(cell);
    table->addTableColumn(swatch);
    click(3, 0, 1);
    EXPECT_TRUE(target->clicks.empty()); // not editable: no action
    cell->setEditable(true);
    click(3, 0, 1);
    click(1, 0, 0); // another column
    ASSERT_EQ(target->clicks.size(), 1u);
    // Row 3 and column 1 are read from the table during the action, which is when clickedRow and
    // clickedColumn describe this click.
    EXPECT_EQ(target->clicks[0], (std::pair<int, int>{3, 1}));
}

TEST_F(KitTableViewTest, AHeaderPressTellsTheDelegateAndAnEdgeDragResizesItsColumn)
{
    fill(5);
    table->setColumnAutoresizingStyle(KitTableColumnAutoresizing::NONE);
    table->tableColumns()[0]->setWidth(100);
    table->addTableColumn(std::make_shared<KitTableColumn>("size"));
    KitTableHeaderView* header = table->headerView();
    ASSERT_NE(header, nullptr);
    // The header lies above the rows in the scroll view.
    EXPECT_EQ(header->frameInWindow().minY(), table->superview()->frameInWindow().maxY());
    const KitRect second = header->headerRectOfColumn(1);
    // 20 points in from the left edge, clear of the border between the columns where a press would
    // start resizing.
    KitInput::click(*window, header->convertPointToView({second.minX() + 20, 5}, nullptr));
    EXPECT_EQ(watcher->headers, (std::vector<std::string>{"size"}));
    const KitRect first = header->headerRectOfColumn(0);
    const double width = table->tableColumns()[0]->width();
    const KitPoint edge = header->convertPointToView({first.maxX(), 5}, nullptr);
    KitInput::mouseDown(*window, edge);
    KitInput::mouseDragged(*window, {edge.x + 30, edge.y});
    KitInput::mouseUp(*window, {edge.x + 30, edge.y});
    // The width grows by just the distance dragged, and the next column moves along by the same 30
    // points.
    EXPECT_EQ(table->tableColumns()[0]->width(), width + 30);
    EXPECT_EQ(header->headerRectOfColumn(1).minX(), first.maxX() + 30);
    // Still the one press from before: a press on the edge resizes and is not reported as a press
    // in a header.
    EXPECT_EQ(watcher->headers.size(), 1u);
    // Without resizing the edge is a header like any other place.
    table->setAllowsColumnResizing(false);
    // One point inside the first column, so that the press belongs to "name" now that the edge no
    // longer means resizing.
    const KitPoint newEdge = header->convertPointToView({header->headerRectOfColumn(0).maxX() - 1, 5}, nullptr);
    KitInput::mouseDown(*window, newEdge);
    KitInput::mouseDragged(*window, {newEdge.x + 30, newEdge.y});
    KitInput::mouseUp(*window, {newEdge.x + 30, newEdge.y});
    EXPECT_EQ(table->tableColumns()[0]->width(), width + 30);
    EXPECT_EQ(watcher->headers, (std::vector<std::string>{"size", "name"}));
}

TEST_F(KitTableViewTest, ColumnsShareTheWidthAsTheAutoresizingStyleSays)
{
    fill(3);
    auto second = std::make_shared<KitTableColumn>("second");
    // A limit below what the scroll view has to spare, so both styles run into it.
    second->setMaxWidth(120);
    table->addTableColumn(second);
    const double room = scroll->contentView()->bounds().size.width;
    const double spacing = table->intercellSpacing().width;
    table->setColumnAutoresizingStyle(KitTableColumnAutoresizing::LAST_COLUMN_ONLY);
    table->tableColumns()[0]->setWidth(100);
    second->setWidth(50);
    table->sizeToFit();
    EXPECT_EQ(table->tableColumns()[0]->width(), 100);
    // The width left over stays empty: under LAST_COLUMN_ONLY the first column keeps its 100
    // points even when the last can grow no more.
    EXPECT_EQ(second->width(), 120); // as far as it may grow
    table->setColumnAutoresizingStyle(KitTableColumnAutoresizing::UNIFORM);
    table->tableColumns()[0]->setWidth(50);
    second->setWidth(50);
    table->sizeToFit();
    // The second stops at its limit; the first takes the rest.
    EXPECT_EQ(second->width(), 120);
    // One column spacing is counted for each of the two columns, and together they fill the
    // visible width.
    EXPECT_DOUBLE_EQ(table->tableColumns()[0]->width() + second->width() + 2 * spacing, room);
    // A narrower scroll view takes width from both alike.
    scroll->setFrame({0, 0, 250, 200});
    EXPECT_DOUBLE_EQ(table->tableColumns()[0]->width() + second->width() + 2 * spacing,
                     scroll->contentView()->bounds().size.width);
}

TEST_F(KitTableViewTest, ADoubleClickEditsInPlaceReturnKeepsTheTextEscapeDropsIt)
{
    fill(5);
    window->makeFirstResponder(table.get());
    // Sent directly and not through the click helper, which moves the clock on by a second and
    // would make these two single clicks.
    KitInput::click(*window, rowPoint(2));
    KitInput::click(*window, rowPoint(2)); // the second click of a double click
    ASSERT_EQ(table->editedRow(), 2);
    KitFieldEditor* editor = table->currentEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->string(), u"Row 2");
    // The whole text "Row 2" is selected, five characters from 0, so typing replaces it.
    EXPECT_EQ(editor->selectedRange(), (KitTextRange{0, 5}));
    EXPECT_EQ(window->firstResponder(), editor);
    KitInput::keyDown(*window, std::string("Renamed"));
    KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(rows->names[2], "Renamed");
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(table->currentEditor(), nullptr);
    // Ending the edit gives the focus back to the table, so the arrow keys go on working there.
    EXPECT_EQ(window->firstResponder(), table.get());

    // Column 0, row 3, no event, and the text selected. Editing can start from code as well as
    // from a double click.
    table->editColumn(0, 3, nullptr, true);
    KitInput::keyDown(*window, std::string("Lost"));
    KitInput::keyDown(*window, std::u16string(u"\x1b"));
    EXPECT_EQ(rows->names[3], "Row 3");
    // The one write is "Renamed": Escape must not hand the old text back to the data source
    // either.
    EXPECT_EQ(rows->writes, 1);
    // A column that is not editable is not edited.
    table->tableColumns()[0]->setEditable(false);
    table->editColumn(0, 1, nullptr, true);
    EXPECT_EQ(table->editedRow(), -1);
}

// The window sees Return both as the end of an edit and as the default button's key, and the
// editor has to come first. The press count stays 0 through two edits and rises to 1 when Return
// comes with no edit going on.
TEST_F(KitTableViewTest, TheReturnThatEndsAnEditInPlaceIsNotTheDefaultButtons)
{
    fill(3);
    struct cPresses : KitTarget
    {
        void actionPerformed(KitControl&) override { ++count; }
        int count = 0;
    };
    auto presses = std::make_shared<cPresses>();
    auto button = std::make_shared<KitButton>(KitRect(200, 10, 80, 32));
    button->setTarget(presses);
    button->setAction(&KitTarget::actionPerformed);
    window->contentView()->addSubview(button);
    window->setDefaultButtonCell(button->buttonCell());
    table->editColumn(0, 1, nullptr, true);
    KitInput::keyDown(*window, std::string("Kept"));
    KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(rows->names[1], "Kept");
    EXPECT_EQ(table->editedRow(), -1);
    EXPECT_EQ(presses->count, 0);
    // Enter ends an edit the same way; outside an edit Return is the default button's.
    table->editColumn(0, 2, nullptr, true);
    KitInput::keyDown(*window, std::string("Also"));
    // This is the character of the Enter key, as against the carriage return that the Return key
    // sends.
    KitInput::keyDown(*window, std::u16string(u"\x03"));
    EXPECT_EQ(rows->names[2], "Also");
    EXPECT_EQ(presses->count, 0);
    KitInput::keyDown(*window, std::u16string(u"\r"));
    EXPECT_EQ(presses->count, 1);
}

TEST_F(KitTableViewTest, AnEditEndsWithItsTextWhenTheFocusLeavesAndWithoutItWhenRowsMove)
{
    fill(5);
    auto field = std::make_shared<KitTextField>(KitRect(0, 0, 100, 22));
    window->contentView()->addSubview(field);
    table->editColumn(0, 1, nullptr, true);
    KitInput::keyDown(*window, std::string("Kept"));
    // Moving the focus to another view ends the edit and stores what was typed, without Return.
    window->makeFirstResponder(field.get());
    EXPECT_EQ(rows->names[1], "Kept");
    table->editColumn(0, 2, nullptr, true);
    KitInput::keyDown(*window, std::string("Gone"));
    // The data changes before the table hears of it. Writing the edit now would put "Gone" into
    // whatever row has taken index 2, so the table drops the text.
    rows->names.insert(rows->names.begin(), "New");
    table->insertRowsAtIndexes(KitIndexSet(0));
    EXPECT_EQ(table->editedRow(), -1);
    // The old row 2 has moved to index 3 and still has its own text.
    EXPECT_EQ(rows->names[3], "Row 2");
}

TEST_F(KitTableViewTest, InsertedAndRemovedRowsCarryTheSelectionAlong)
{
    fill(10);
    table->setAllowsMultipleSelection(true);
    KitIndexSet chosen;
    chosen.addIndex(2);
    chosen.addIndex(6);
    table->selectRowIndexes(chosen, false);
    rows->names.insert(rows->names.begin() + 3, {"a", "b"});
    table->insertRowsAtIndexes(KitIndexSet::withRange(3, 2));
    // Row 2 lies before the new rows 3 and 4 and stays; row 6 moves on by two to 8.
    EXPECT_EQ(selected(), (V{2, 8}));
    rows->names.erase(rows->names.begin(), rows->names.begin() + 3);
    table->removeRowsAtIndexes(KitIndexSet::withRange(0, 3));
    // Rows 0 to 2 go, and the selected row 2 with them; row 8 becomes 8 - 3 = 5.
    EXPECT_EQ(selected(), (V{5}));
    // Fewer rows than selected indexes: those beyond go.
    rows->names.resize(4);
    table->reloadData();
    // Four rows are left, so index 5 no longer exists. The delegate is told of the loss, as of any
    // change.
    EXPECT_EQ(selected(), (V{}));
    EXPECT_EQ(watcher->selections.back(), (V{}));
}

TEST_F(KitTableViewTest, RowsDraggedInTheTableDropBetweenRowsTheDataSourceAllows)
{
    fill(10);
    rows->draggable = true;
    // Without this the table takes no drops of rows, whatever the data source would answer.
    table->registerForDraggedTypes({KitPasteboardType::TABLE_ROWS});
    table->setAllowsMultipleSelection(true);
    click(1);
    click(2, KitModifier::SHIFT);
    // Pressed on a selected row, the selection goes along; let go near the top of row 6.
    const KitRect six = table->rectOfRow(6);
    // Two points into row 6 is close enough to its top to mean the gap above it, the ABOVE that
    // validateDrop allows.
    const KitPoint target = table->convertPointToView({20, six.minY() + 2}, nullptr);
    KitInput::mouseDown(*window, rowPoint(2));
    // A first short move down the screen starts the drag; the next event then carries the rows to
    // the target. Row 2 was already selected, so the press has not narrowed the selection to it.
    KitInput::mouseDragged(*window, {rowPoint(2).x, rowPoint(2).y - 10});
    KitInput::mouseDragged(*window, target);
    EXPECT_EQ(table->dropRow(), 6);
    EXPECT_EQ(table->dropOperation(), KitTableViewDropOperation::ABOVE);
    KitInput::mouseUp(*window, target);
    EXPECT_EQ(rows->droppedRows, (V{1, 2}));
    EXPECT_EQ(rows->droppedAt, 6);
    // The mark for the drop place is cleared once the rows are let go.
    EXPECT_EQ(table->dropRow(), -1);
    // The middle of a row proposes a drop on it, which this data source refuses.
    rows->droppedAt = -1;
    KitInput::mouseDown(*window, rowPoint(1));
    KitInput::mouseDragged(*window, rowPoint(3));
    KitInput::mouseDragged(*window, rowPoint(5));
    // No row is marked during a refused drag, and letting go does not reach acceptDrop, so
    // droppedAt keeps its -1.
    EXPECT_EQ(table->dropRow(), -1);
    KitInput::mouseUp(*window, rowPoint(5));
    EXPECT_EQ(rows->droppedAt, -1);
    // Without the data source's rows, a drag selects.
    rows->draggable = false;
    KitInput::mouseDown(*window, rowPoint(4));
    KitInput::mouseDragged(*window, rowPoint(7));
    KitInput::mouseUp(*window, rowPoint(7));
    EXPECT_EQ(selected(), (V{4, 5, 6, 7}));
}

TEST_F(KitTableViewTest, SelectedRowsDrawInTheSelectionColourOfAFocusedTableAndGreyOtherwise)
{
    fill(5);
    click(1);
    const KitTheme& theme = KitTheme::current();
    // Reads a pixel 5 points from the row's right end, beyond the 150-point column, where the
    // background shows without text.
    auto pixelOf = [&](int row) {
        const KitRect r = table->rectOfRow(row);
        const KitPoint p = table->convertPointToView({r.maxX() - 5, r.minY() + r.size.height / 2}, nullptr);
        // The image counts its rows from the top and the window its y from the bottom, so y is
        // taken from the window's height of 200.
        return window->image().pixel(static_cast<int>(p.x), static_cast<int>(200 - p.y));
    };
    // Theme colours run from 0 to 1 and pixels from 0 to 255; a difference below 2 allows for
    // rounding.
    auto same = [](KitPixel p, const KitColor& c) {
        return std::abs(p.red - c.red * 255) < 2 && std::abs(p.green - c.green * 255) < 2 && std::abs(p.blue - c.blue * 255) < 2;
    };
    window->display();
    EXPECT_TRUE(same(pixelOf(1), theme.selectionBackground));
    EXPECT_TRUE(same(pixelOf(0), theme.viewBackground));
    // The click had given the table the focus. Taking it away changes the colour and leaves the
    // row selected, but the window must be drawn again for the pixel to show it.
    window->makeFirstResponder(nullptr);
    window->display();
    EXPECT_TRUE(same(pixelOf(1), theme.unfocusedSelectionBackground));
}

}  // namespace kitTableViewTestFile
