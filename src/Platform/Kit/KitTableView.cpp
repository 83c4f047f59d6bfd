/*
 * Shows a data source's rows through one shared cell per column, and handles selection, keys,
 * editing in place and row drags. The row count and the column widths give the geometry, and
 * changes of either end in tile, which sets the frame. What the user selects goes through
 * selectByUser, which asks the delegate, then setSelection, which keeps the rules and tells it.
 * Row values are not kept here: a cell is filled just before it draws or is pressed. Delegates and
 * sources may drop the table while it calls them, so many methods first hold a reference to it.
 */
#include "Platform/Kit/KitTableView.h"

#include <glib.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

// A press moved this far (points) before it counts as a drag.
constexpr double DRAG_THRESHOLD = 4;

// A text folded for comparisons that ignore case, from UTF-8.
std::string folded(const std::string& text)
{
    // g_utf8_casefold returns a new string that the caller must free, so it is copied out first.
    // Folding can change a text's length, which is why typeSelect folds both the typed text and
    // the row's before it compares them.
    gchar* fold = g_utf8_casefold(text.c_str(), static_cast<gssize>(text.size()));
    std::string out = fold != nullptr ? fold : "";
    g_free(fold);
    return out;
}

bool isPrintable(char16_t c)
{
    // Control codes, delete (0x7F) and a block of Unicode's private use area are not text. Keys
    // with such codes go on to KitView instead of starting a type select.
    return c >= 0x20 && c != 0x7F && !(c >= 0xF700 && c <= 0xF8FF);
}

} // namespace

KitTableViewDataSource::~KitTableViewDataSource() = default;

// With the defaults from here on, a table shows empty cells, starts no row drag and takes no drop
// until a source overrides them.
std::any KitTableViewDataSource::objectValue(KitTableView&, KitTableColumn*, int)
{
    return {};
}

void KitTableViewDataSource::setObjectValue(KitTableView&, const std::any&, KitTableColumn*, int) {}

bool KitTableViewDataSource::writeRowsWithIndexes(KitTableView&, const KitIndexSet&, KitPasteboard&)
{
    return false;
}

unsigned KitTableViewDataSource::validateDrop(KitTableView&, const KitDraggingInfo&, int, KitTableViewDropOperation)
{
    return KitDragOperation::NONE;
}

bool KitTableViewDataSource::acceptDrop(KitTableView&, const KitDraggingInfo&, int, KitTableViewDropOperation)
{
    return false;
}

KitTableViewDelegate::~KitTableViewDelegate() = default;
void KitTableViewDelegate::willDisplayCell(KitTableView&, KitCell&, KitTableColumn*, int) {}
void KitTableViewDelegate::tableViewSelectionDidChange(KitTableView&) {}
void KitTableViewDelegate::mouseDownInHeaderOfTableColumn(KitTableView&, KitTableColumn&) {}
bool KitTableViewDelegate::shouldSelectRow(KitTableView&, int)
{
    return true;
}
// A refusal here makes tracksPress false. A press then only selects the row, unless isToggleCell
// lets the cell react by itself.
bool KitTableViewDelegate::shouldTrackCell(KitTableView&, KitCell&, KitTableColumn*, int)
{
    return false;
}
bool KitTableViewDelegate::shouldEditTableColumn(KitTableView&, KitTableColumn*, int)
{
    return true;
}

// --- KitImageCell ----------------------------------------------------------------------------

void KitImageCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl&)
{
    // any_cast on a pointer gives null for another type instead of throwing. The type must match
    // exactly: a shared_ptr to a non-const KitPicture would not be found, and nothing drawn.
    const auto* picture = std::any_cast<std::shared_ptr<const KitPicture>>(&objectValue());
    if (picture == nullptr || !*picture)
        return;
    const KitSize size = (*picture)->size();
    if (size.width <= 0 || size.height <= 0)
        return;
    // Pictures shrink to fit but never grow. One of 32 by 16 in a 16 by 16 frame gets the factor
    // 0.5 and is drawn 16 by 8; one that fits keeps the factor 1.
    const double factor = std::min(1.0, std::min(frame.size.width / size.width, frame.size.height / size.height));
    const KitSize shown{size.width * factor, size.height * factor};
    (*picture)->draw(graphics,
                     {std::round(frame.minX() + (frame.size.width - shown.width) / 2),
                      std::round(frame.minY() + (frame.size.height - shown.height) / 2), shown.width, shown.height},
                     isEnabled() ? 1.0 : 0.5);
}

// --- KitTableView ----------------------------------------------------------------------------

std::shared_ptr<KitCell> KitTableView::makeTextDataCell()
{
    // Without a bezel, border or background, the cell lets the row's stripe or selection colour
    // show behind the text. KitTableColumn's constructor starts every column with such a cell.
    auto cell = std::make_shared<KitTextFieldCell>();
    cell->setBezeled(false);
    cell->setBordered(false);
    cell->setDrawsBackground(false);
    cell->setLineBreakMode(KitLineBreakMode::TRUNCATING_TAIL);
    cell->setShowsFirstResponder(false);
    return cell;
}

KitTableView::KitTableView(const KitRect& frame)
    : KitControl(frame)
    , mHeaderView(std::make_shared<KitTableHeaderView>(KitRect(0, 0, frame.size.width, KitMetrics::TABLE_HEADER_HEIGHT)))
    , mRowHeight(KitMetrics::tableRowHeight(KitMetrics::controlFont()))
    , mIntercellSpacing{KitMetrics::TABLE_INTERCELL_WIDTH, KitMetrics::TABLE_INTERCELL_HEIGHT}
{
    mHeaderView->mTableView = this;
}

KitTableView::~KitTableView()
{
    // The header view and the columns are shared and may outlive the table, so their plain
    // pointers back to it are cleared here.
    if (mHeaderView)
        mHeaderView->mTableView = nullptr;
    for (auto& column : mColumns)
        column->mTableView = nullptr;
}

void KitTableView::setDataSource(std::shared_ptr<KitTableViewDataSource> source)
{
    mDataSource = std::move(source);
    reloadData();
}

// --- columns ---

void KitTableView::addTableColumn(std::shared_ptr<KitTableColumn> column)
{
    if (!column || column->mTableView == this)
        return;
    // A column belongs to one table at a time. One that another table shows leaves it first, which
    // also drops its edit and indicator there.
    if (column->mTableView != nullptr)
        column->mTableView->removeTableColumn(column.get());
    column->mTableView = this;
    if (column->dataCell())
        column->dataCell()->setShowsFirstResponder(false);
    mColumns.push_back(std::move(column));
    tile();
}

void KitTableView::removeTableColumn(KitTableColumn* column)
{
    // The edited cell is known by its column index, which a removal can shift, so the edit ends
    // first, without storing its text.
    endEditing(false);
    auto it = std::find_if(mColumns.begin(), mColumns.end(), [&](const auto& c) { return c.get() == column; });
    if (it == mColumns.end())
        return;
    // The extra reference keeps the column alive past the erase, so that its pointer back to the
    // table can still be cleared.
    std::shared_ptr<KitTableColumn> keep = *it;
    mColumns.erase(it);
    keep->mTableView = nullptr;
    // Indicators are keyed by the column's plain pointer, and an entry left behind could name a
    // column that no longer exists.
    mIndicators.erase(std::remove_if(mIndicators.begin(), mIndicators.end(),
                                     [&](const auto& entry) { return entry.first == column; }),
                      mIndicators.end());
    tile();
}

int KitTableView::columnWithIdentifier(const std::string& identifier) const
{
    for (int i = 0; i < static_cast<int>(mColumns.size()); ++i)
        if (mColumns[i]->identifier() == identifier)
            return i;
    return -1;
}

KitTableColumn* KitTableView::tableColumnWithIdentifier(const std::string& identifier) const
{
    const int i = columnWithIdentifier(identifier);
    return i >= 0 ? mColumns[i].get() : nullptr;
}

int KitTableView::indexOfColumn(const KitTableColumn* column) const
{
    for (int i = 0; i < static_cast<int>(mColumns.size()); ++i)
        if (mColumns[i].get() == column)
            return i;
    return -1;
}

std::shared_ptr<const KitPicture> KitTableView::indicatorImage(const KitTableColumn* column) const
{
    for (const auto& entry : mIndicators)
        if (entry.first == column)
            return entry.second;
    return nullptr;
}

void KitTableView::setIndicatorImage(std::shared_ptr<const KitPicture> image, KitTableColumn* column)
{
    if (indexOfColumn(column) < 0)
        return;
    // A column has at most one entry: the old one goes first, and a null image then simply leaves
    // the column without an indicator.
    auto it = std::find_if(mIndicators.begin(), mIndicators.end(), [&](const auto& e) { return e.first == column; });
    if (it != mIndicators.end())
        mIndicators.erase(it);
    if (image)
        mIndicators.emplace_back(column, std::move(image));
    if (mHeaderView)
        mHeaderView->setNeedsDisplay(true);
}

// --- settings ---

void KitTableView::setAllowsColumnResizing(bool allows)
{
    mAllowsColumnResizing = allows;
    // The header's resetCursorRects adds no resize cursors while resizing is off, so its cursor
    // rectangles must be worked out again after a change.
    if (mHeaderView && mHeaderView->window() != nullptr)
        mHeaderView->window()->invalidateCursorRectsForView(mHeaderView.get());
}

void KitTableView::setAllowsMultipleSelection(bool allows)
{
    mAllowsMultipleSelection = allows;
    // One row has to remain: the lead if it is selected, else the last one. With rows 2, 5 and 7
    // selected and the lead on 5, row 5 stays.
    if (!allows && mSelection.count() > 1) {
        const int keep = mSelection.containsIndex(mLeadRow) ? mLeadRow : mSelection.lastIndex();
        setSelection(KitIndexSet(keep), keep);
    }
}

void KitTableView::setUsesAlternatingRowBackgroundColors(bool uses)
{
    mAlternatingRows = uses;
    setNeedsDisplay(true);
}

void KitTableView::setRowHeight(double height)
{
    // A height that is zero, negative or not finite becomes 1, so that rows cannot collapse onto
    // each other.
    mRowHeight = std::isfinite(height) && height > 0 ? height : 1;
    tile();
}

void KitTableView::setIntercellSpacing(KitSize spacing)
{
    mIntercellSpacing = {std::isfinite(spacing.width) ? std::max(0.0, spacing.width) : 0,
                         std::isfinite(spacing.height) ? std::max(0.0, spacing.height) : 0};
    tile();
}

void KitTableView::setHeaderView(std::shared_ptr<KitTableHeaderView> header)
{
    if (header == mHeaderView)
        return;
    // The old header loses its pointer before the new one gets it, so a header still held
    // elsewhere no longer draws this table's columns or sends it presses.
    if (mHeaderView)
        mHeaderView->mTableView = nullptr;
    mHeaderView = std::move(header);
    if (mHeaderView)
        mHeaderView->mTableView = this;
    tile();
    if (KitScrollView* scrollView = KitScrollView::enclosing(this))
        scrollView->tile();
}

// --- rows ---

void KitTableView::noteNumberOfRowsChanged()
{
    const int before = mNumberOfRows;
    mNumberOfRows = mDataSource ? std::max(0, mDataSource->numberOfRowsInTableView(*this)) : 0;
    // With another count, the edited index may stand for a different row or for none, so the edit
    // ends without storing its text in the wrong place.
    if (mNumberOfRows != before)
        endEditing(false);
    if (mNumberOfRows < before) {
        // Indexes from the new count up are cut. Going from 10 rows to 6 with 3 and 8 selected
        // leaves 3, and a lead of 8 moves to 3; an anchor past the end follows the lead. The
        // delegate hears of it only if a selected row was lost.
        KitIndexSet kept = mSelection;
        kept.removeRange(mNumberOfRows, INT_MAX - mNumberOfRows);
        if (mLeadRow >= mNumberOfRows)
            mLeadRow = kept.lastIndex();
        if (mAnchorRow >= mNumberOfRows)
            mAnchorRow = mLeadRow;
        if (!(kept == mSelection)) {
            mSelection = kept;
            selectionChanged();
        }
    }
    tile();
    setNeedsDisplay(true);
}

void KitTableView::reloadData()
{
    noteNumberOfRowsChanged();
}

// Takes over a new row count and a selection in one step, so the delegate is told once, and only
// when tell is set. Unlike noteNumberOfRowsChanged, it replaces the old selection instead of
// trimming it.
void KitTableView::resetRows(KitIndexSet selection, int lead, int anchor, bool tell)
{
    const int before = mNumberOfRows;
    mNumberOfRows = mDataSource ? std::max(0, mDataSource->numberOfRowsInTableView(*this)) : 0;
    if (mNumberOfRows != before)
        endEditing(false);
    // Rows past the end are dropped; with INT_MAX rows there is no index left to drop.
    if (mNumberOfRows < INT_MAX)
        selection.removeRange(mNumberOfRows, INT_MAX - mNumberOfRows);
    // A lead outside the selection falls back to the last selected row, and an anchor outside the
    // rows falls back to the lead.
    mLeadRow = selection.containsIndex(lead) ? lead : selection.lastIndex();
    mAnchorRow = anchor >= 0 && anchor < mNumberOfRows ? anchor : mLeadRow;
    mSelection = std::move(selection);
    tile();
    setNeedsDisplay(true);
    if (tell)
        selectionChanged();
}

void KitTableView::reloadDataForRowIndexes(const KitIndexSet& rows, const KitIndexSet&)
{
    // Only those rows draw anew, and only where they show: the next pass reads no other row.
    const auto [first, last] = visibleRows();
    // Runs include both their ends and are cut to the visible rows. For rows 3 to 20 with 5 to 12
    // showing, 5 to 12 are redrawn, eight pitches high; a run wholly out of sight gives from > to
    // and is skipped.
    for (const KitIndexSet::Run& run : rows.runs()) {
        const int from = std::max(run.first, first);
        const int to = std::min(run.last, last);
        if (from <= to)
            setNeedsDisplayInRect({0, from * rowPitch(), frame().size.width, (to - from + 1) * rowPitch()});
    }
}

void KitTableView::insertRowsAtIndexes(const KitIndexSet& rows)
{
    // The edited row may move: its editing ends without its text.
    endEditing(false);
    const KitIndexSet before = mSelection;
    // The indexes are those the new rows have once all are in, so the runs are applied from the
    // lowest up. Inserting 1 and 3 moves a selected row 1 to 2, and a selected row 2 first to 3
    // and then to 4.
    for (const KitIndexSet::Run& run : rows.runs()) {
        const int length = run.last - run.first + 1;
        mSelection.shiftIndexesStartingAtIndex(run.first, length);
        if (mLeadRow >= run.first)
            mLeadRow += length;
        if (mAnchorRow >= run.first)
            mAnchorRow += length;
    }
    // The count is read from the data source here, so the source must already hold the new rows
    // when this method is called. The selection is shifted before that, so it is trimmed, if at
    // all, by its new indexes.
    noteNumberOfRowsChanged();
    if (!(before == mSelection))
        selectionChanged();
}

void KitTableView::removeRowsAtIndexes(const KitIndexSet& rows)
{
    endEditing(false);
    const KitIndexSet before = mSelection;
    const auto& runs = rows.runs();
    // The indexes are those from before the removal, so the runs are taken from the last to the
    // first, which leaves the lower ones valid. Removing rows 2 and 3 moves a lead on 5 to 3,
    // while a lead on 2 becomes -1 and is replaced after the loop.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        const int length = it->last - it->first + 1;
        mSelection.shiftIndexesStartingAtIndex(it->last + 1, -length);
        auto follow = [&](int& row) {
            if (row > it->last)
                row -= length;
            else if (row >= it->first)
                row = -1;
        };
        follow(mLeadRow);
        follow(mAnchorRow);
    }
    // A lead that was removed goes to the last row still selected, and a lost anchor then follows
    // the lead, so the order of these two steps matters.
    if (mLeadRow < 0)
        mLeadRow = mSelection.lastIndex();
    if (mAnchorRow < 0)
        mAnchorRow = mLeadRow;
    noteNumberOfRowsChanged();
    if (!(before == mSelection))
        selectionChanged();
}

// --- geometry ---

KitRect KitTableView::rectOfRow(int row) const
{
    // An empty rectangle means there is no such row; frameOfCellAtColumn passes that on.
    if (row < 0 || row >= mNumberOfRows)
        return {};
    return {0, row * rowPitch(), frame().size.width, rowPitch()};
}

KitRect KitTableView::rectOfColumn(int column) const
{
    if (column < 0 || column >= static_cast<int>(mColumns.size()))
        return {};
    double x = 0;
    // A column takes up its width and one spacing, and frameOfCellAtColumn puts half of the
    // spacing on each side of the cell. With widths 100 and 50 and a spacing of 4, column 1 starts
    // at 104 and is 54 wide, and its cell starts at 106.
    for (int i = 0; i < column; ++i)
        x += mColumns[i]->width() + mIntercellSpacing.width;
    return {x, 0, mColumns[column]->width() + mIntercellSpacing.width, frame().size.height};
}

KitRect KitTableView::frameOfCellAtColumn(int column, int row) const
{
    const KitRect c = rectOfColumn(column);
    const KitRect r = rectOfRow(row);
    if (c.isEmpty() || r.isEmpty())
        return {};
    return {c.minX() + mIntercellSpacing.width / 2, r.minY() + mIntercellSpacing.height / 2,
            mColumns[column]->width(), mRowHeight};
}

int KitTableView::rowAtPoint(KitPoint point) const
{
    if (point.y < 0 || !std::isfinite(point.y))
        return -1;
    // The row is compared as a double before the cast, since a point very far down could give a
    // number that an int cannot hold.
    const double row = std::floor(point.y / rowPitch());
    return row < mNumberOfRows ? static_cast<int>(row) : -1;
}

int KitTableView::columnAtPoint(KitPoint point) const
{
    if (point.x < 0 || !std::isfinite(point.x))
        return -1;
    // A column's right edge already belongs to the next one: if the first column and its spacing
    // take up 104, then 103.9 is in column 0 and 104 in column 1. Past the last column the result
    // is -1.
    double x = 0;
    for (int i = 0; i < static_cast<int>(mColumns.size()); ++i) {
        x += mColumns[i]->width() + mIntercellSpacing.width;
        if (point.x < x)
            return i;
    }
    return -1;
}

std::pair<int, int> KitTableView::rowsInRect(const KitRect& rect) const
{
    if (mNumberOfRows == 0 || rect.isEmpty())
        return {0, -1};
    const double pitch = rowPitch();
    // Both ends are inclusive. With a pitch of 20, a rectangle from 20 to 60 gives rows 1 and 2;
    // taking 1 from the ceiling leaves out row 3, which it only touches. A rectangle wholly above
    // or below the rows gives first > last, so a loop over the pair does nothing.
    const int first = static_cast<int>(std::clamp(std::floor(rect.minY() / pitch), 0.0, double(mNumberOfRows)));
    const int last = static_cast<int>(std::clamp(std::ceil(rect.maxY() / pitch) - 1, -1.0, double(mNumberOfRows - 1)));
    return {first, last};
}

KitSize KitTableView::roomSize() const
{
    // Inside a scroll view the room is what the clip view shows. Elsewhere it is the table's own
    // frame, and then tile can enlarge the table but never shrink it.
    if (auto* clip = dynamic_cast<KitClipView*>(superview()))
        return clip->bounds().size;
    return frame().size;
}

KitSize KitTableView::contentSize() const
{
    double width = 0;
    for (const auto& column : mColumns)
        width += column->width() + mIntercellSpacing.width;
    return {width, mNumberOfRows * rowPitch()};
}

void KitTableView::tile()
{
    // Setting a frame below can lead back into tile; the flag makes such an inner call return at
    // once.
    if (mFitting)
        return;
    mFitting = true;
    const KitSize content = contentSize();
    const KitSize room = roomSize();
    // The frame is at least as large as the room, so the table also paints the empty space below
    // its rows and receives the presses there.
    setFrame({frame().minX(), frame().minY(), std::max(content.width, room.width), std::max(content.height, room.height)});
    if (mHeaderView)
        mHeaderView->setFrame({0, 0, frame().size.width, KitMetrics::TABLE_HEADER_HEIGHT});
    mFitting = false;
    // A line of the wheel is a row.
    if (KitScrollView* scrollView = KitScrollView::enclosing(this))
        scrollView->setVerticalLineScroll(rowPitch());
    setNeedsDisplay(true);
    if (mHeaderView) {
        mHeaderView->setNeedsDisplay(true);
        if (mHeaderView->window() != nullptr)
            mHeaderView->window()->invalidateCursorRectsForView(mHeaderView.get());
    }
}

void KitTableView::fitColumns(double width)
{
    using namespace KitTableColumnAutoresizing;
    if (mAutoresizingStyle == NONE || mColumns.empty() || !std::isfinite(width))
        return;
    double total = 0;
    for (const auto& column : mColumns)
        total += column->width() + mIntercellSpacing.width;
    // A positive delta is room to hand out, a negative one is width to take back: columns that add
    // up to 200 in a width of 260 give 60.
    double delta = width - total;
    std::vector<KitTableColumn*> order;
    for (const auto& column : mColumns)
        if ((column->resizingMask() & KitTableColumnResizing::AUTORESIZING) != 0)
            order.push_back(column.get());
    // Reversing lets one rule serve several styles: SEQUENTIAL then starts at the last column, and
    // LAST_COLUMN_ONLY keeps the front entry, just as FIRST_COLUMN_ONLY does with the order
    // unreversed. Columns without AUTORESIZING are already left out.
    if (mAutoresizingStyle == SEQUENTIAL || mAutoresizingStyle == LAST_COLUMN_ONLY)
        std::reverse(order.begin(), order.end());
    if ((mAutoresizingStyle == LAST_COLUMN_ONLY || mAutoresizingStyle == FIRST_COLUMN_ONLY) && order.size() > 1)
        order.resize(1);
    auto give = [](KitTableColumn* column, double amount) {
        // mWidth is written directly, because setWidth would lay the table out once per column;
        // the tile at the end does it once. The result is the change really made, which is smaller
        // than the amount at a limit.
        const double before = column->mWidth;
        column->mWidth = std::clamp(before + amount, column->minWidth(), std::max(column->minWidth(), column->maxWidth()));
        return column->mWidth - before;
    };
    if (mAutoresizingStyle == UNIFORM) {
        // Shared alike; what a column at its limit cannot take goes to the others.
        std::vector<KitTableColumn*> open = order;
        // With 60 to hand out to three columns of which one can take only 5, the first round gives
        // 20, 20 and 5, and the second shares the remaining 15 as 7.5 each. A round in which every
        // column took its full share has used delta up, so the loop ends there.
        while (std::abs(delta) >= 0.5 && !open.empty()) {
            const double share = delta / static_cast<double>(open.size());
            std::vector<KitTableColumn*> still;
            for (KitTableColumn* column : open) {
                const double taken = give(column, share);
                delta -= taken;
                if (std::abs(taken - share) < 1e-9)
                    still.push_back(column);
            }
            if (still.size() == open.size())
                break;
            open.swap(still);
        }
    } else {
        for (KitTableColumn* column : order) {
            if (std::abs(delta) < 0.5)
                break;
            delta -= give(column, delta);
        }
    }
    tile();
}

void KitTableView::sizeToFit()
{
    fitColumns(roomSize().width);
}

void KitTableView::roomDidResize(KitSize oldRoom)
{
    // Only a new width refits the columns, so a change of height alone leaves the widths that the
    // user dragged.
    if (roomSize().width != oldRoom.width)
        fitColumns(roomSize().width);
    tile();
}

void KitTableView::columnDidResize(KitTableColumn&)
{
    tile();
}

void KitTableView::viewDidMoveToWindow()
{
    tile();
}

// --- selection ---

int KitTableView::selectedRow() const
{
    // The lead is the row last acted on, and counts only while it is selected; otherwise the last
    // selected row stands in for it.
    if (mSelection.containsIndex(mLeadRow))
        return mLeadRow;
    return mSelection.lastIndex();
}

void KitTableView::selectionChanged()
{
    setNeedsDisplay(true);
    if (!mDelegate)
        return;
    // The delegate may let go of the table (a peer dropping its view): it stays whole meanwhile.
    std::shared_ptr<KitView> keep = shared_from_this();
    // A copy of its own keeps the delegate alive through the call, even if the delegate has itself
    // replaced in the table.
    std::shared_ptr<KitTableViewDelegate> delegate = mDelegate;
    delegate->tableViewSelectionDidChange(*this);
}

void KitTableView::setSelection(KitIndexSet rows, int lead)
{
    // The rules are applied in order: no row past the end, then a single row without multiple
    // selection, then a lead that is part of what remains. Trimming first means that a row past
    // the end can never be the one kept.
    if (mNumberOfRows < INT_MAX)
        rows.removeRange(mNumberOfRows, INT_MAX - mNumberOfRows);
    if (!mAllowsMultipleSelection && rows.count() > 1) {
        const int keep = rows.containsIndex(lead) ? lead : rows.lastIndex();
        rows = KitIndexSet(keep);
    }
    // The lead moves even if the set of rows stays the same, but then nothing is redrawn and the
    // delegate is not told.
    mLeadRow = rows.containsIndex(lead) ? lead : rows.lastIndex();
    if (rows == mSelection)
        return;
    mSelection = std::move(rows);
    selectionChanged();
}

void KitTableView::selectByUser(KitIndexSet rows, int lead)
{
    // An empty set needs no permission. If the delegate refuses every row, the old selection stays
    // as it was; if it refuses some, the others are selected, and setSelection replaces a refused
    // lead.
    if (mDelegate && !rows.empty()) {
        std::shared_ptr<KitTableViewDelegate> delegate = mDelegate;
        KitIndexSet allowed;
        for (int row : rows.indexes())
            if (delegate->shouldSelectRow(*this, row))
                allowed.addIndex(row);
        if (allowed.empty())
            return;
        rows = std::move(allowed);
    }
    setSelection(std::move(rows), lead);
}

void KitTableView::selectRowIndexes(const KitIndexSet& rows, bool byExtendingSelection)
{
    // Unlike selectByUser, this does not ask shouldSelectRow, though setSelection still tells the
    // delegate of a change.
    KitIndexSet next = byExtendingSelection ? mSelection : KitIndexSet();
    next.addIndexes(rows);
    // The last row given becomes both lead and anchor, so a later Shift press extends from it. An
    // empty set leaves the lead alone.
    const int lead = rows.empty() ? mLeadRow : rows.lastIndex();
    if (!mAllowsMultipleSelection && !rows.empty())
        next = KitIndexSet(lead);
    mAnchorRow = lead;
    setSelection(std::move(next), lead);
}

// Whether the selection may become empty is left to the caller: mouseDown checks that before it
// calls. If the lead itself is deselected, setSelection moves it to the last row left.
void KitTableView::deselectRow(int row)
{
    if (!mSelection.containsIndex(row))
        return;
    KitIndexSet next = mSelection;
    next.removeIndex(row);
    setSelection(std::move(next), mLeadRow);
}

void KitTableView::deselectAll()
{
    if (!mAllowsEmptySelection)
        return;
    setSelection({}, -1);
}

void KitTableView::selectAll()
{
    if (!mAllowsMultipleSelection || mNumberOfRows == 0)
        return;
    setSelection(KitIndexSet::withRange(0, mNumberOfRows), mLeadRow >= 0 ? mLeadRow : mNumberOfRows - 1);
}

// --- scrolling ---

void KitTableView::scrollRowToVisible(int row)
{
    KitScrollView* scrollView = KitScrollView::enclosing(this);
    if (scrollView == nullptr || row < 0 || row >= mNumberOfRows)
        return;
    const KitRect shown = scrollView->documentVisibleRect();
    const KitRect r = rectOfRow(row);
    const KitSize room = scrollView->contentView()->bounds().size;
    // Scrolls no further than needed: a row above goes to the top edge, one below to the bottom
    // edge. With a room of 100 and a row from 180 to 200, the new top is 100. A row in full view
    // causes no scrolling.
    if (r.minY() < shown.minY())
        scrollView->scrollToPoint({shown.minX(), r.minY()});
    else if (r.maxY() > shown.minY() + room.height)
        scrollView->scrollToPoint({shown.minX(), r.maxY() - room.height});
}

std::pair<int, int> KitTableView::visibleRows() const
{
    if (KitScrollView* scrollView = KitScrollView::enclosing(this))
        return rowsInRect(scrollView->documentVisibleRect());
    return rowsInRect(visibleRect());
}

// --- drawing ---

void KitTableView::drawRect(KitGraphics& graphics, const KitRect& dirty)
{
    const KitTheme& theme = KitTheme::current();
    graphics.setFillColor(theme.viewBackground);
    graphics.fillRect(dirty);
    // While a cell is edited, the field editor is the first responder and not the table, so the
    // selection takes its unfocused colour.
    const bool focused = window() != nullptr && window()->isKeyWindow() && window()->firstResponder() == this;
    const auto [first, last] = rowsInRect(dirty);
    for (int row = first; row <= last; ++row) {
        const bool selected = mSelection.containsIndex(row);
        if (mAlternatingRows && row % 2 == 1 && !selected) {
            graphics.setFillColor(KitTheme::mix(theme.viewBackground, theme.text, 0.05));
            graphics.fillRect(rectOfRow(row));
        }
        if (selected) {
            graphics.setFillColor(focused ? theme.selectionBackground : theme.unfocusedSelectionBackground);
            graphics.fillRect(rectOfRow(row));
        }
        drawRowCells(graphics, dirty, row, selected && focused);
    }
    // Drawn after the rows, whose backgrounds would otherwise cover it.
    drawDropIndicator(graphics);
}

void KitTableView::drawDropIndicator(KitGraphics& graphics)
{
    if (mDropRow < 0)
        return;
    graphics.setFillColor(KitTheme::current().accent);
    const double width = frame().size.width;
    if (mDropOperation == KitTableViewDropOperation::ON) {
        graphics.frameRect(rectOfRow(mDropRow), 2);
        return;
    }
    // The line is 2 thick and centred on the boundary between rows. The clamp keeps it whole at
    // the edges: for row 0, y becomes 1 and the line covers 0 to 2.
    const double y = std::clamp(mDropRow * rowPitch(), 1.0, std::max(1.0, frame().size.height - 1));
    graphics.fillRect({0, y - 1, width, 2});
}

void KitTableView::drawRowCells(KitGraphics& graphics, const KitRect& dirty, int row, bool emphasized)
{
    double x = 0;
    for (int c = 0; c < static_cast<int>(mColumns.size()); ++c) {
        KitTableColumn* column = mColumns[c].get();
        const double width = column->width() + mIntercellSpacing.width;
        const double left = x;
        x += width;
        if (left > dirty.maxX() || left + width < dirty.minX())
            continue;
        KitCell* cell = column->dataCell().get();
        if (row == mEditedRow && c == mEditedColumn && mEditingCell) {
            // The field editor shows the text; the editing cell draws its face under it.
            cell = mEditingCell.get();
        } else if (cell == nullptr) {
            continue;
        } else {
            // One cell serves all rows of its column, so what a row sets on it must be set anew
            // for each row, or it would show in the next.
            cell->setBackgroundStyle(emphasized ? KitBackgroundStyle::EMPHASIZED : KitBackgroundStyle::NORMAL);
            // The cell looks pressed only while the pointer is over it; mouseDragged keeps
            // mPressPoint up to date for this test.
            cell->setHighlighted(mTracking && mPressOnCell && row == mPressRow && c == mPressColumn &&
                                 frameOfCellAtColumn(c, row).contains(mPressPoint));
            // Comes after the style and the highlight, so that the delegate's willDisplayCell has
            // the last word on both.
            prepareCell(cell, column, row);
        }
        // Cells draw with y up: each gets a frame of its own whose bottom is the cell's.
        const KitRect f = frameOfCellAtColumn(c, row);
        // The cell draws in a frame turned over for it; this member keeps the cell's place in the
        // table's own coordinates.
        mDrawingCellFrame = f;
        graphics.saveState();
        graphics.translate(0, f.maxY());
        graphics.scale(1, -1);
        cell->drawWithFrame(graphics, {f.minX(), 0, f.size.width, f.size.height}, *this);
        graphics.restoreState();
        // Cleared at once, because the same shared cell is used next for another row or for a
        // press.
        cell->setHighlighted(false);
    }
}

void KitTableView::prepareCell(KitCell* cell, KitTableColumn* column, int row)
{
    if (cell == nullptr)
        return;
    // Without a data source the value is emptied, so the shared cell does not go on showing an
    // earlier one.
    cell->setObjectValue(mDataSource ? mDataSource->objectValue(*this, column, row) : std::any());
    if (mDelegate)
        mDelegate->willDisplayCell(*this, *cell, column, row);
}

// --- responder ---

bool KitTableView::becomeFirstResponder()
{
    setNeedsDisplay(true);
    return true;
}

bool KitTableView::resignFirstResponder()
{
    setNeedsDisplay(true);
    return true;
}

// --- mouse ---

bool KitTableView::isToggleCell(const KitCell* cell) const
{
    // The first test settles the matter for button cells: one that is not a switch is no toggle
    // here and reacts to a press only through tracksPress, where the delegate decides.
    if (const auto* button = dynamic_cast<const KitButtonCell*>(cell))
        return button->buttonType() == KitButtonType::SWITCH && button->isEnabled();
    if (const auto* action = dynamic_cast<const KitActionCell*>(cell))
        return action->isEditable();
    return false;
}

bool KitTableView::tracksPress(KitCell* cell, KitTableColumn* column, int row)
{
    auto* button = dynamic_cast<KitButtonCell*>(cell);
    if (button == nullptr || !button->isEnabled() || !mDelegate)
        return false;
    std::shared_ptr<KitTableViewDelegate> delegate = mDelegate;
    return delegate->shouldTrackCell(*this, *cell, column, row);
}

void KitTableView::mouseDown(const KitEvent& event)
{
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    const int row = rowAtPoint(p);
    const int column = columnAtPoint(p);
    // The whole state of the press is set anew here, since dragging, release and drawing all read
    // it. mTracking opens the sequence, and the other mouse methods do nothing without it.
    mClickedRow = row;
    mClickedColumn = row >= 0 ? column : -1;
    mTracking = true;
    mPressPoint = p;
    mPressRow = row;
    mPressColumn = column;
    mPressOnCell = false;
    mNarrowOnRelease = false;
    if (row < 0) {
        // A press outside the rows clears the selection, unless Command or Shift shows that the
        // user is still adding to it. mPressRow stays negative, so a drag from here selects
        // nothing.
        if ((event.modifierFlags & (KitModifier::COMMAND | KitModifier::SHIFT)) == 0)
            deselectAll();
        return;
    }
    const bool command = (event.modifierFlags & KitModifier::COMMAND) != 0;
    const bool shift = (event.modifierFlags & KitModifier::SHIFT) != 0;
    if (command) {
        if (mSelection.containsIndex(row)) {
            // The last selected row cannot be toggled off when the table must keep a selection.
            if (mAllowsEmptySelection || mSelection.count() > 1)
                deselectRow(row);
        } else {
            KitIndexSet next = mAllowsMultipleSelection ? mSelection : KitIndexSet();
            next.addIndex(row);
            mAnchorRow = row;
            selectByUser(std::move(next), row);
        }
    } else if (shift && mAllowsMultipleSelection && mAnchorRow >= 0) {
        // The range replaces the selection and may run either way from the anchor: with the anchor
        // on 7 and a press on 4, it starts at 4 and is 4 long, rows 4 to 7. The anchor stays, so
        // the next Shift press measures from the same row.
        selectByUser(KitIndexSet::withRange(std::min(mAnchorRow, row), std::abs(row - mAnchorRow) + 1), row);
    } else if (mSelection.containsIndex(row) && mSelection.count() > 1) {
        // Several rows stay selected while the press may still drag them all.
        mNarrowOnRelease = true;
        mLeadRow = row;
    } else {
        mAnchorRow = row;
        selectByUser(KitIndexSet(row), row);
    }
    // The selection is settled by now, so a double click edits a row that was offered for
    // selection first. Tracking ends because the field editor takes over, and later drags or the
    // release must not act on the rows.
    if (event.clickCount >= 2 && column >= 0 && !command && !shift &&
        dynamic_cast<const KitTextFieldCell*>(mColumns[column]->dataCell().get()) != nullptr) {
        mTracking = false;
        editColumn(column, row, &event, true);
        return;
    }
    if (column >= 0) {
        KitTableColumn* tableColumn = mColumns[column].get();
        KitCell* cell = tableColumn->dataCell().get();
        // The cell takes its row's value and state, as it would to draw it.
        prepareCell(cell, tableColumn, row);
        const bool actionCell = dynamic_cast<const KitActionCell*>(cell) != nullptr;
        // With Command or Shift held, the press is only about the selection. A switch also needs
        // an editable column, while an action cell goes by its own isEditable alone.
        mPressOnCell = !command && !shift &&
                       ((isToggleCell(cell) && (actionCell || tableColumn->isEditable())) ||
                        tracksPress(cell, tableColumn, row));
        if (mPressOnCell) {
            // The press belongs to the cell now, so its release must not cut a selection of
            // several rows down to one.
            mNarrowOnRelease = false;
            setNeedsDisplay(true);
        }
    }
}

void KitTableView::mouseDragged(const KitEvent& event)
{
    if (!mTracking)
        return;
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    // A press on a cell never turns into a row drag; moving the pointer only decides whether the
    // cell looks pressed.
    if (mPressOnCell) {
        mPressPoint = p;
        setNeedsDisplay(true);
        return;
    }
    if (mPressRow < 0 || mNumberOfRows == 0)
        return;
    // The pasteboard doubles as the sign that a drag is running, from beginRowDrag until mouseUp
    // lets it go.
    if (mDragPasteboard) {
        if (window() != nullptr)
            window()->draggingUpdated(dragInfoAt(event));
        return;
    }
    if (std::hypot(p.x - mPressPoint.x, p.y - mPressPoint.y) < DRAG_THRESHOLD)
        return;
    // If the source offers no rows, the movement selects instead. The source may be asked again on
    // later moves of the same press, since the distance is still measured from where the press
    // began.
    if (beginRowDrag()) {
        mNarrowOnRelease = false;
        if (window() != nullptr)
            window()->draggingUpdated(dragInfoAt(event));
        return;
    }
    mNarrowOnRelease = false;
    // The selection follows the pointer, within the rows.
    const double pitch = rowPitch();
    // The row is held within the table, so a pointer above the rows selects the first and one
    // below selects the last, which is then scrolled into view.
    const int row = static_cast<int>(std::clamp(std::floor(p.y / pitch), 0.0, double(mNumberOfRows - 1)));
    if (mAllowsMultipleSelection && mAnchorRow >= 0)
        selectByUser(KitIndexSet::withRange(std::min(mAnchorRow, row), std::abs(row - mAnchorRow) + 1), row);
    else
        selectByUser(KitIndexSet(row), row);
    scrollRowToVisible(row);
}

void KitTableView::mouseUp(const KitEvent& event)
{
    if (!mTracking)
        return;
    std::shared_ptr<KitView> keep = shared_from_this();
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    mTracking = false;
    if (mDragPasteboard) {
        // The info is built before the reset and holds the pasteboard itself, so the table's drag
        // is over while the drop can still read the data.
        const KitDraggingInfo info = dragInfoAt(event);
        mDragPasteboard.reset();
        mNarrowOnRelease = false;
        if (window() != nullptr)
            window()->performDragOperation(info);
        return;
    }
    if (mPressOnCell) {
        mPressOnCell = false;
        setNeedsDisplay(true);
        const int row = mPressRow;
        const int column = mPressColumn;
        // Rows or columns may have gone since the press, and a release outside the pressed cell
        // cancels the click.
        if (row >= mNumberOfRows || column >= static_cast<int>(mColumns.size()) ||
            !frameOfCellAtColumn(column, row).contains(p))
            return;
        std::shared_ptr<KitTableColumn> tableColumn = mColumns[column];
        std::shared_ptr<KitCell> cell = tableColumn->dataCell();
        mClickedRow = row;
        mClickedColumn = column;
        if (auto* action = dynamic_cast<KitActionCell*>(cell.get())) {
            sendAction(action->action(), action->target());
            return;
        }
        // The box takes its row's value, then the one a click gives it goes to the data source.
        if (!mDataSource)
            return;
        // The shared cell may have drawn other rows since the press, so this row's value is loaded
        // again before nextState works from it.
        prepareCell(cell.get(), tableColumn.get(), row);
        const int next = cell->nextState();
        mDataSource->setObjectValue(*this, std::any(next), tableColumn.get(), row);
        reloadDataForRowIndexes(KitIndexSet(row), KitIndexSet(column));
        return;
    }
    // No drag came of a plain press on one of several selected rows, so now that row alone stays
    // selected and becomes the anchor.
    if (mNarrowOnRelease && mPressRow >= 0) {
        mAnchorRow = mPressRow;
        selectByUser(KitIndexSet(mPressRow), mPressRow);
    }
    mNarrowOnRelease = false;
}

void KitTableView::headerPressed(int column)
{
    if (column < 0 || column >= static_cast<int>(mColumns.size()) || !mDelegate)
        return;
    std::shared_ptr<KitView> keep = shared_from_this();
    std::shared_ptr<KitTableColumn> pressed = mColumns[column];
    std::shared_ptr<KitTableViewDelegate> delegate = mDelegate;
    delegate->mouseDownInHeaderOfTableColumn(*this, *pressed);
}

// --- keys ---

void KitTableView::moveSelectionTo(int row, bool extend)
{
    if (mNumberOfRows == 0)
        return;
    // Steps past either end stop there, so keyDown can pass lead - 1 or lead + page unchecked.
    row = std::clamp(row, 0, mNumberOfRows - 1);
    if (extend && mAllowsMultipleSelection && mAnchorRow >= 0) {
        selectByUser(KitIndexSet::withRange(std::min(mAnchorRow, row), std::abs(row - mAnchorRow) + 1), row);
    } else {
        mAnchorRow = row;
        selectByUser(KitIndexSet(row), row);
    }
    scrollRowToVisible(row);
}

void KitTableView::keyDown(const KitEvent& event)
{
    if (event.characters.empty()) {
        KitView::keyDown(event);
        return;
    }
    std::shared_ptr<KitView> keep = shared_from_this();
    const char16_t key = event.characters[0];
    const bool command = (event.modifierFlags & KitModifier::COMMAND) != 0;
    const bool shift = (event.modifierFlags & KitModifier::SHIFT) != 0;
    const bool control = (event.modifierFlags & KitModifier::CONTROL) != 0;
    // Arrow and page steps start at the lead, which in an extended selection is the moving end,
    // while the anchor holds the other.
    const int lead = selectedRow();
    // A page is as many rows as show whole, however far the rows are scrolled.
    KitScrollView* scrollView = KitScrollView::enclosing(this);
    const double shown = (scrollView != nullptr ? scrollView->documentVisibleRect() : visibleRect()).size.height;
    // The small addition makes up for rounding in the division, so that five rows that exactly fit
    // do not count as four. A page is at least one row, even in a very low view.
    const int page = std::max(1, static_cast<int>(std::floor(shown / rowPitch() + 1e-6)));
    if (command && (key == u'a' || key == u'A')) {
        selectAll();
        return;
    }
    switch (key) {
    // With nothing selected, Up starts at the last row and Down at the first.
    case KitFunctionKey::UP_ARROW: moveSelectionTo(lead < 0 ? mNumberOfRows - 1 : lead - 1, shift); return;
    case KitFunctionKey::DOWN_ARROW: moveSelectionTo(lead < 0 ? 0 : lead + 1, shift); return;
    case KitFunctionKey::PAGE_UP: moveSelectionTo(lead < 0 ? 0 : lead - page, shift); return;
    case KitFunctionKey::PAGE_DOWN: moveSelectionTo(lead < 0 ? page : lead + page, shift); return;
    case KitFunctionKey::HOME: moveSelectionTo(0, shift); return;
    case KitFunctionKey::END: moveSelectionTo(mNumberOfRows - 1, shift); return;
    default: break;
    }
    if (!command && !control && isPrintable(key)) {
        typeSelect(event);
        return;
    }
    KitView::keyDown(event);
}

std::string KitTableView::typeSelectString(int row)
{
    if (!mDataSource)
        return {};
    // The first column whose value is a std::string speaks for the row; pictures and switch states
    // are passed over. The source is asked directly, so the shared cells keep their contents.
    for (const auto& column : mColumns) {
        const std::any value = mDataSource->objectValue(*this, column.get(), row);
        if (const auto* text = std::any_cast<std::string>(&value))
            return *text;
    }
    return {};
}

void KitTableView::typeSelect(const KitEvent& event)
{
    // After a pause longer than TYPE_SELECT_INTERVAL, a new word begins. Each key restarts the
    // wait, whether or not a row matched.
    if (event.timestamp - mTypeSelectTime > TYPE_SELECT_INTERVAL)
        mTypeSelect.clear();
    mTypeSelectTime = event.timestamp;
    mTypeSelect += event.characters;
    if (mNumberOfRows == 0 || mTypeSelect.empty())
        return;
    // One letter typed again and again steps through the rows that start with it; more letters
    // look for the first row, from the one selected, that starts with them all.
    const bool repeated = std::all_of(mTypeSelect.begin(), mTypeSelect.end(), [&](char16_t c) { return c == mTypeSelect[0]; });
    const std::string needle = folded(utf8From(repeated ? mTypeSelect.substr(0, 1) : mTypeSelect));
    const int lead = selectedRow();
    // A single or repeated letter starts one past the lead, so the present row is tried last: with
    // the lead on 4 of 6 rows, the order is 5, 0, 1, 2, 3, 4. A longer text starts at the lead
    // itself, which may still match and then stays selected.
    const int start = repeated ? lead + 1 : std::max(0, lead);
    for (int i = 0; i < mNumberOfRows; ++i) {
        const int row = (start + i) % mNumberOfRows;
        // A row's text shorter than the needle does not match, since compare takes only the
        // characters that are there.
        if (folded(typeSelectString(row)).compare(0, needle.size(), needle) == 0) {
            moveSelectionTo(row, false);
            return;
        }
    }
}

// --- editing in place ---

KitFieldEditor* KitTableView::currentEditor() const
{
    return mEditingCell ? mEditingCell->editor() : nullptr;
}

void KitTableView::editColumn(int column, int row, const KitEvent* event, bool select)
{
    KitWindow* w = window();
    if (w == nullptr || column < 0 || column >= static_cast<int>(mColumns.size()) || row < 0 || row >= mNumberOfRows)
        return;
    std::shared_ptr<KitTableColumn> tableColumn = mColumns[column];
    const auto* textCell = dynamic_cast<const KitTextFieldCell*>(tableColumn->dataCell().get());
    if (textCell == nullptr || !tableColumn->isEditable() ||
        (mDelegate && !mDelegate->shouldEditTableColumn(*this, tableColumn.get(), row)))
        return;
    std::shared_ptr<KitView> keep = shared_from_this();
    // An edit still running is stored first, because the members set below describe only one edit
    // at a time.
    endEditing(true);
    scrollRowToVisible(row);
    std::shared_ptr<KitFieldEditor> editor = w->fieldEditor(true, this);
    if (!editor)
        return;
    // The editor may still be lent to a field of the window.
    if (KitFieldEditorClient* other = editor->client())
        other->textDidEndEditing();
    // A cell of its own edits, so that the column's cell goes on drawing the other rows.
    auto cell = std::make_shared<KitTextFieldCell>();
    cell->setBezeled(false);
    cell->setBordered(false);
    cell->setDrawsBackground(true);
    cell->setEditable(true);
    cell->setFont(textCell->font());
    cell->setAlignment(textCell->alignment());
    // Asked for only after the earlier edit was stored, so the value already takes account of it.
    cell->setObjectValue(mDataSource ? mDataSource->objectValue(*this, tableColumn.get(), row) : std::any());
    // Set before the editing begins, since currentEditor and drawRowCells find the edited cell
    // through these three members.
    mEditingCell = cell;
    mEditedRow = row;
    mEditedColumn = column;
    const KitRect frame = frameOfCellAtColumn(column, row);
    // When the text is to be selected, all of it is. Its length is counted in UTF-16 units, the
    // form of the editor's own text, and not in the bytes of stringValue.
    if (event != nullptr && !select)
        cell->editWithFrame(frame, *this, editor, event);
    else
        cell->selectWithFrame(frame, *this, editor, 0, static_cast<int>(utf16From(cell->stringValue()).size()));
    w->makeFirstResponder(editor.get());
    setNeedsDisplay(true);
}

void KitTableView::endEditing(bool keep)
{
    if (!mEditingCell)
        return;
    std::shared_ptr<KitView> hold = shared_from_this();
    // The members are emptied before anything else happens, so if ending the edit leads back here
    // through textDidEndEditing, the inner call finds no edit and returns. The text is thus stored
    // once at most.
    std::shared_ptr<KitTextFieldCell> cell = std::move(mEditingCell);
    const int row = mEditedRow;
    const int column = mEditedColumn;
    mEditedRow = -1;
    mEditedColumn = -1;
    KitFieldEditor* editor = cell->editor();
    // The text is read while the editor still belongs to the cell, before cell->endEditing below.
    const std::string text = editor != nullptr ? utf8From(editor->string()) : cell->stringValue();
    if (editor != nullptr)
        cell->endEditing(*editor);
    setNeedsDisplay(true);
    // The row or column may have gone while the cell was edited, and then the text is dropped. The
    // source is called last, when the table has no edit of its own left, so it may reload or begin
    // another.
    if (keep && mDataSource && row < mNumberOfRows && column < static_cast<int>(mColumns.size())) {
        std::shared_ptr<KitTableColumn> tableColumn = mColumns[column];
        std::shared_ptr<KitTableViewDataSource> source = mDataSource;
        source->setObjectValue(*this, std::any(text), tableColumn.get(), row);
    }
}

void KitTableView::textDidChange()
{
    setNeedsDisplay(true);
}

void KitTableView::textDidEndEditing()
{
    endEditing(true);
}

bool KitTableView::textShouldDoCommand(KitFieldEditor&, KitTextCommand command)
{
    // Cancel drops the text, and Tab in either direction stores it without moving on to another
    // cell. In both cases the table takes the focus back, and true says that the command has been
    // dealt with; other commands are left alone.
    switch (command) {
    case KitTextCommand::CANCEL_OPERATION:
        endEditing(false);
        break;
    case KitTextCommand::INSERT_TAB:
    case KitTextCommand::INSERT_BACKTAB:
        endEditing(true);
        break;
    default: return false;
    }
    if (window() != nullptr)
        window()->makeFirstResponder(this);
    return true;
}

void KitTableView::insertNewline()
{
    std::shared_ptr<KitView> keep = shared_from_this();
    // The text is stored before the focus moves, so the edit is already over when the field editor
    // loses it.
    endEditing(true);
    if (window() != nullptr)
        window()->makeFirstResponder(this);
}

// --- dragging rows ---

KitDraggingInfo KitTableView::dragInfoAt(const KitEvent& event) const
{
    KitDraggingInfo info;
    info.window = window();
    info.location = event.locationInWindow;
    info.sourceOperationMask = KitDragOperation::COPY | KitDragOperation::LINK | KitDragOperation::GENERIC |
                               KitDragOperation::MOVE;
    info.pasteboard = mDragPasteboard;
    return info;
}

bool KitTableView::beginRowDrag()
{
    if (!mDataSource || mPressRow < 0 || mPressRow >= mNumberOfRows)
        return false;
    // The selected rows go when the press was on one of them, else the pressed row alone.
    const KitIndexSet rows = mSelection.containsIndex(mPressRow) ? mSelection : KitIndexSet(mPressRow);
    auto pasteboard = std::make_shared<KitPasteboard>();
    std::shared_ptr<KitTableViewDataSource> source = mDataSource;
    // The pasteboard is kept only if the source agrees. After a refusal mDragPasteboard stays
    // null, and mouseDragged goes on to select rows.
    if (!source->writeRowsWithIndexes(*this, rows, *pasteboard))
        return false;
    mDragPasteboard = std::move(pasteboard);
    return true;
}

unsigned KitTableView::proposeDrop(const KitDraggingInfo& info)
{
    const KitPoint p = convertPointFromView(info.location, nullptr);
    const double pitch = rowPitch();
    // A quarter of a row on each side of a boundary counts as between rows. With a pitch of 20, y
    // 44 gives 2.2 and a drop above row 2, 50 gives 2.5 and a drop on row 2, and 56 gives 2.8 and
    // a drop above row 3.
    const double at = std::max(0.0, p.y / pitch);
    int row = static_cast<int>(std::floor(at));
    const double within = at - row;
    KitTableViewDropOperation operation = KitTableViewDropOperation::ON;
    // Near a boundary between rows (or past the last row) the drop goes between them.
    if (row >= mNumberOfRows) {
        row = mNumberOfRows;
        operation = KitTableViewDropOperation::ABOVE;
    } else if (within < 0.25) {
        operation = KitTableViewDropOperation::ABOVE;
    } else if (within > 0.75) {
        row += 1;
        operation = KitTableViewDropOperation::ABOVE;
    }
    const unsigned accepted = mDataSource ? mDataSource->validateDrop(*this, info, row, operation) : KitDragOperation::NONE;
    // A refused drop is kept as row -1, which draws no indicator. This runs on every move of a
    // drag, so the table is redrawn only when the place or the kind of drop changes.
    const int shownRow = accepted != KitDragOperation::NONE ? row : -1;
    if (shownRow != mDropRow || operation != mDropOperation) {
        mDropRow = shownRow;
        mDropOperation = operation;
        setNeedsDisplay(true);
    }
    return accepted;
}

void KitTableView::clearDrop()
{
    if (mDropRow < 0)
        return;
    mDropRow = -1;
    setNeedsDisplay(true);
}

unsigned KitTableView::draggingEntered(const KitDraggingInfo& info)
{
    return proposeDrop(info);
}

unsigned KitTableView::draggingUpdated(const KitDraggingInfo& info)
{
    return proposeDrop(info);
}

void KitTableView::draggingExited(const KitDraggingInfo&)
{
    clearDrop();
}

bool KitTableView::performDragOperation(const KitDraggingInfo& info)
{
    std::shared_ptr<KitView> keep = shared_from_this();
    // The drop is proposed once more for the place of release, which may differ from that of the
    // last update. The row and operation are copied out before clearDrop resets mDropRow.
    const unsigned accepted = proposeDrop(info);
    const int row = mDropRow;
    const KitTableViewDropOperation operation = mDropOperation;
    clearDrop();
    if (accepted == KitDragOperation::NONE || row < 0 || !mDataSource)
        return false;
    std::shared_ptr<KitTableViewDataSource> source = mDataSource;
    return source->acceptDrop(*this, info, row, operation);
}

void KitTableView::draggingEnded(const KitDraggingInfo&)
{
    clearDrop();
}

} // namespace zebPlatform
