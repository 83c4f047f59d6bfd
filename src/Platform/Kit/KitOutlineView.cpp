/*
 * Shows a tree of items as the rows of a table. The shown part of the tree is flattened into
 * mRows, parents before their children, with mRowOfItem leading back from an item to its row and
 * mExpanded holding the open items. Two adapters given to the base table turn its questions about
 * rows into questions about items for the outline's own data source and delegate. Expanding or
 * collapsing first changes the marks in mExpanded and then calls restructure, which rebuilds the
 * rows and finds the selection again by item, since row numbers do not survive a rebuild.
 */
#include "Platform/Kit/KitOutlineView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace {

// Compared with the first character of a key-down in keyDown.
constexpr char16_t LEFT_ARROW = 0xF702;
constexpr char16_t RIGHT_ARROW = 0xF703;

} // namespace

KitOutlineItem::~KitOutlineItem() = default;

KitOutlineViewDataSource::~KitOutlineViewDataSource() = default;

std::any KitOutlineViewDataSource::objectValue(KitOutlineView&, KitTableColumn*, const KitOutlineItemPtr&)
{
    return {};
}

void KitOutlineViewDataSource::setObjectValue(KitOutlineView&, const std::any&, KitTableColumn*,
                                              const KitOutlineItemPtr&)
{
}

KitOutlineViewDelegate::~KitOutlineViewDelegate() = default;
void KitOutlineViewDelegate::willDisplayCell(KitOutlineView&, KitCell&, KitTableColumn*, const KitOutlineItemPtr&) {}
void KitOutlineViewDelegate::outlineViewSelectionDidChange(KitOutlineView&) {}
// The defaults here match what RowDelegate answers when there is no delegate: editing and
// selecting are allowed, tracking a cell is not.
bool KitOutlineViewDelegate::shouldEditTableColumn(KitOutlineView&, KitTableColumn*, const KitOutlineItemPtr&)
{
    return true;
}
void KitOutlineViewDelegate::mouseDownInHeaderOfTableColumn(KitOutlineView&, KitTableColumn&) {}
bool KitOutlineViewDelegate::shouldSelectItem(KitOutlineView&, const KitOutlineItemPtr&)
{
    return true;
}
bool KitOutlineViewDelegate::shouldTrackCell(KitOutlineView&, KitCell&, KitTableColumn*, const KitOutlineItemPtr&)
{
    return false;
}

// The table's view of the outline: its rows are the outline's shown items.
class KitOutlineView::Rows : public KitTableViewDataSource
{
public:
    explicit Rows(KitOutlineView* outline)
        : mOutline(outline)
    {
    }
    int numberOfRowsInTableView(KitTableView&) override { return static_cast<int>(mOutline->mRows.size()); }
    std::any objectValue(KitTableView&, KitTableColumn* column, int row) override
    {
        // The copies keep the source and the item alive through the call, even if the source
        // replaces itself or rebuilds the rows while answering.
        std::shared_ptr<KitOutlineViewDataSource> source = mOutline->mOutlineDataSource;
        KitOutlineItemPtr item = mOutline->itemAtRow(row);
        return source && item ? source->objectValue(*mOutline, column, item) : std::any();
    }
    void setObjectValue(KitTableView&, const std::any& value, KitTableColumn* column, int row) override
    {
        std::shared_ptr<KitOutlineViewDataSource> source = mOutline->mOutlineDataSource;
        KitOutlineItemPtr item = mOutline->itemAtRow(row);
        if (source && item)
            source->setObjectValue(*mOutline, value, column, item);
    }

private:
    // A plain pointer that does not keep the outline alive, so the adapter must not be asked
    // anything after the outline is gone.
    KitOutlineView* mOutline;
};

// Passes the table's delegate calls on with the row replaced by its item. The outline's delegate
// is looked up at each call, so a new one takes effect without installing this adapter again. The
// item handed on is null when the row is outside mRows.
class KitOutlineView::RowDelegate : public KitTableViewDelegate
{
public:
    explicit RowDelegate(KitOutlineView* outline)
        : mOutline(outline)
    {
    }
    void willDisplayCell(KitTableView&, KitCell& cell, KitTableColumn* column, int row) override
    {
        if (std::shared_ptr<KitOutlineViewDelegate> delegate = mOutline->mOutlineDelegate)
            delegate->willDisplayCell(*mOutline, cell, column, mOutline->itemAtRow(row));
    }
    void tableViewSelectionDidChange(KitTableView&) override
    {
        if (std::shared_ptr<KitOutlineViewDelegate> delegate = mOutline->mOutlineDelegate)
            delegate->outlineViewSelectionDidChange(*mOutline);
    }
    void mouseDownInHeaderOfTableColumn(KitTableView&, KitTableColumn& column) override
    {
        if (std::shared_ptr<KitOutlineViewDelegate> delegate = mOutline->mOutlineDelegate)
            delegate->mouseDownInHeaderOfTableColumn(*mOutline, column);
    }
    bool shouldEditTableColumn(KitTableView&, KitTableColumn* column, int row) override
    {
        std::shared_ptr<KitOutlineViewDelegate> delegate = mOutline->mOutlineDelegate;
        return !delegate || delegate->shouldEditTableColumn(*mOutline, column, mOutline->itemAtRow(row));
    }
    bool shouldSelectRow(KitTableView&, int row) override
    {
        std::shared_ptr<KitOutlineViewDelegate> delegate = mOutline->mOutlineDelegate;
        return !delegate || delegate->shouldSelectItem(*mOutline, mOutline->itemAtRow(row));
    }
    bool shouldTrackCell(KitTableView&, KitCell& cell, KitTableColumn* column, int row) override
    {
        std::shared_ptr<KitOutlineViewDelegate> delegate = mOutline->mOutlineDelegate;
        return delegate && delegate->shouldTrackCell(*mOutline, cell, column, mOutline->itemAtRow(row));
    }

private:
    KitOutlineView* mOutline;
};

KitOutlineView::KitOutlineView(const KitRect& frame)
    : KitTableView(frame)
{
    // The outline's setters of the same names take the outline's own kinds of source and delegate,
    // so the table's are named in full to install the adapters.
    KitTableView::setDataSource(std::make_shared<Rows>(this));
    KitTableView::setDelegate(std::make_shared<RowDelegate>(this));
}

KitOutlineView::~KitOutlineView() = default;

void KitOutlineView::setDataSource(std::shared_ptr<KitOutlineViewDataSource> source)
{
    mOutlineDataSource = std::move(source);
    // Rebuilds at once, so the rows never come from the source before. With a null source the
    // outline has no rows, and the expanded marks go as well.
    reloadData();
}

void KitOutlineView::setDelegate(std::shared_ptr<KitOutlineViewDelegate> delegate)
{
    mOutlineDelegate = std::move(delegate);
}

KitTableColumn* KitOutlineView::outlineTableColumn() const
{
    // The column is held weakly and must also still be in the table: one that was taken out
    // answers null even while somebody else keeps it alive.
    std::shared_ptr<KitTableColumn> column = mOutlineColumn.lock();
    return column && indexOfColumn(column.get()) >= 0 ? column.get() : nullptr;
}

void KitOutlineView::setOutlineTableColumn(KitTableColumn* column)
{
    const int index = indexOfColumn(column);
    // Takes the table's own shared pointer to the column, as the weak reference needs one; a
    // column that is not in the table clears the setting.
    mOutlineColumn = index >= 0 ? tableColumns()[index] : nullptr;
    setNeedsDisplay(true);
}

void KitOutlineView::setIndentationPerLevel(double indentation)
{
    // A negative indentation becomes 0; infinity and NaN, which would spoil every cell frame, give
    // the default.
    mIndentation = std::isfinite(indentation) ? std::max(0.0, indentation) : DEFAULT_INDENTATION;
    setNeedsDisplay(true);
}

// --- rows ---

void KitOutlineView::reloadData()
{
    restructure();
}

// Appends the shown items below root (null for the top level) in depth-first order, using its own
// stack so that a deep tree does not deepen the call stack. With top items A and B, and A open
// over C, the rows are A (level 0, parent -1), C (level 1, parent 0) and B (level 0, parent -1).
// Needs a data source and, for right row numbers, an mRowOfItem that agrees with mRows.
void KitOutlineView::appendChildren(const KitOutlineItemPtr& root, int level, int parent)
{
    struct sFrame
    {
        KitOutlineItemPtr item;
        int level;
        int parent;
        int count;
        int next;
    };
    KitOutlineViewDataSource& source = *mOutlineDataSource;
    std::vector<sFrame> stack;
    stack.push_back({root, level, parent, std::max(0, source.numberOfChildrenOfItem(*this, root)), 0});
    while (!stack.empty()) {
        // This reference is good only until the push at the end of the pass, which may move the
        // stack's storage.
        sFrame& frame = stack.back();
        if (frame.next >= frame.count) {
            stack.pop_back();
            continue;
        }
        // The position advances before the child is looked at, so a skipped child cannot be asked
        // for again and stall the loop.
        KitOutlineItemPtr child = source.child(*this, frame.next++, frame.item);
        // An item met twice (a tree that is no tree) shows once.
        if (!child || mRowOfItem.count(child.get()) != 0)
            continue;
        const bool expandable = source.isItemExpandable(*this, child);
        // Taken before the push, so it is the index the new row gets and the parent number its
        // children carry.
        const int row = static_cast<int>(mRows.size());
        const int childLevel = frame.level;
        mRows.push_back({child, childLevel, frame.parent, expandable});
        mRowOfItem.emplace(child.get(), row);
        // The children go on top of the stack and are thus finished before the next sibling. A
        // closed item's children are not even counted here.
        if (expandable && mExpanded.count(child.get()) != 0)
            stack.push_back({child, childLevel + 1, row, std::max(0, source.numberOfChildrenOfItem(*this, child)), 0});
    }
}

// Rebuilds the rows from the data source and the expanded marks, then hands the table the
// selection, lead and anchor at their new row numbers.
void KitOutlineView::restructure()
{
    // The data source is called below and might drop the last other reference to this view. Unlike
    // shared_from_this, this gives null instead of throwing when no shared pointer owns the view.
    std::shared_ptr<KitView> keep = weak_from_this().lock();
    // The selected items, the keyboard's item and the anchor's, to be found again.
    std::vector<KitOutlineItemPtr> selected;
    for (int row : selectedRowIndexes().indexes())
        if (row >= 0 && row < static_cast<int>(mRows.size()))
            selected.push_back(mRows[row].item);
    const KitOutlineItemPtr lead = itemAtRow(selectedRow());
    const KitOutlineItemPtr anchor = itemAtRow(anchorRow());
    std::vector<sRow> before;
    // The selected items, lead and anchor must be read before this, as itemAtRow answers from
    // mRows. The old rows stay in the local vector meanwhile.
    before.swap(mRows);
    mRowOfItem.clear();
    if (mOutlineDataSource)
        appendChildren(nullptr, 0, -1);
    // Expanded items that no longer show are let go of.
    for (auto it = mExpanded.begin(); it != mExpanded.end();)
        it = mRowOfItem.count(it->first) != 0 ? std::next(it) : mExpanded.erase(it);
    KitIndexSet selection;
    for (const KitOutlineItemPtr& item : selected) {
        const int row = rowForItem(item.get());
        if (row >= 0)
            selection.addIndex(row);
    }
    // Rows hold an item once, so a smaller count means that some selected item no longer shows: of
    // three selected, one inside a collapsed parent leaves 2 against 3.
    const bool lost = selection.count() != selected.size();
    // A lead or anchor that no longer shows becomes -1.
    resetRows(std::move(selection), rowForItem(lead.get()), rowForItem(anchor.get()), lost);
    // The rows before go only now: their items may hold what the data source answered from.
    before.clear();
}

KitOutlineItemPtr KitOutlineView::itemAtRow(int row) const
{
    // Null for a row out of range, -1 included; parentForItem relies on this for top-level items.
    return row >= 0 && row < static_cast<int>(mRows.size()) ? mRows[row].item : nullptr;
}

int KitOutlineView::rowForItem(const KitOutlineItem* item) const
{
    if (item == nullptr)
        return -1;
    auto found = mRowOfItem.find(item);
    return found != mRowOfItem.end() ? found->second : -1;
}

int KitOutlineView::levelForRow(int row) const
{
    return row >= 0 && row < static_cast<int>(mRows.size()) ? mRows[row].level : -1;
}

KitOutlineItemPtr KitOutlineView::parentForItem(const KitOutlineItem* item) const
{
    const int row = rowForItem(item);
    // Null both for a top-level item, whose parent row is -1, and for an item that is not shown.
    return row >= 0 ? itemAtRow(mRows[row].parent) : nullptr;
}

bool KitOutlineView::isExpandable(const KitOutlineItem* item) const
{
    // Answers from what the source said at the last rebuild; an item that is not shown is never
    // expandable.
    const int row = rowForItem(item);
    return row >= 0 && mRows[row].expandable;
}

bool KitOutlineView::isItemExpanded(const KitOutlineItem* item) const
{
    return item != nullptr && mExpanded.count(item) != 0;
}

// Changes only the marks in mExpanded and leaves the rows as they are, so the caller must call
// restructure afterwards. A null item stands for the top-level items, and descendants extends the
// change to everything below.
void KitOutlineView::markExpanded(const KitOutlineItemPtr& item, bool expanded, bool descendants)
{
    if (!mOutlineDataSource)
        return;
    KitOutlineViewDataSource& source = *mOutlineDataSource;
    std::vector<KitOutlineItemPtr> pending;
    std::unordered_set<const KitOutlineItem*> seen;
    // The root itself is never collapsed: its children are what a null item names.
    if (item) {
        pending.push_back(item);
    } else {
        const int count = source.numberOfChildrenOfItem(*this, nullptr);
        // Pushed last to first, so that the items come off the stack in the source's order.
        for (int i = count - 1; i >= 0; --i)
            if (KitOutlineItemPtr child = source.child(*this, i, nullptr))
                pending.push_back(std::move(child));
    }
    while (!pending.empty()) {
        KitOutlineItemPtr next = std::move(pending.back());
        pending.pop_back();
        // Without this check, an item that turns up below itself would keep the walk going
        // forever.
        if (!seen.insert(next.get()).second)
            continue;
        // An item that cannot be expanded gets no mark, but its children are still visited when
        // descendants is set.
        if (expanded && source.isItemExpandable(*this, next))
            mExpanded.emplace(next.get(), next);
        else if (!expanded)
            mExpanded.erase(next.get());
        if (!descendants)
            continue;
        const int count = source.numberOfChildrenOfItem(*this, next);
        for (int i = count - 1; i >= 0; --i)
            if (KitOutlineItemPtr child = source.child(*this, i, next))
                pending.push_back(std::move(child));
    }
}

void KitOutlineView::expandItem(const KitOutlineItemPtr& item, bool expandChildren)
{
    // An open item needs no rebuild, unless the items below it are to be opened too.
    if (item && isItemExpanded(item.get()) && !expandChildren)
        return;
    markExpanded(item, true, expandChildren);
    restructure();
}

void KitOutlineView::collapseItem(const KitOutlineItemPtr& item, bool collapseChildren)
{
    // Closing an item hides everything below it, and restructure drops the marks of hidden items.
    // When the item is opened again its children are therefore closed, even if collapseChildren
    // was false.
    markExpanded(item, false, collapseChildren);
    restructure();
}

void KitOutlineView::toggleRow(int row, bool descendants)
{
    // Held by a pointer of its own, because the rebuild replaces the row it was read from.
    KitOutlineItemPtr item = itemAtRow(row);
    if (!item || !mRows[row].expandable)
        return;
    if (isItemExpanded(item.get()))
        collapseItem(item, descendants);
    else
        expandItem(item, descendants);
}

// --- geometry ---

KitRect KitOutlineView::frameOfOutlineCellAtRow(int row) const
{
    const int column = indexOfColumn(outlineTableColumn());
    // The table's version gives the whole cell; the outline's override has already cut off the
    // room for the triangle.
    const KitRect cell = KitTableView::frameOfCellAtColumn(column, row);
    if (cell.isEmpty())
        return {};
    // At level 2 with an indentation of 16 the triangle's box starts 32 into the cell; a cell 40
    // wide then leaves it at most 8. Past the cell's right edge the width is 0.
    const double x = cell.minX() + levelForRow(row) * mIndentation;
    return {x, cell.minY(), std::min(DISCLOSURE_WIDTH, std::max(0.0, cell.maxX() - x)), cell.size.height};
}

KitRect KitOutlineView::frameOfCellAtColumn(int column, int row) const
{
    const KitRect cell = KitTableView::frameOfCellAtColumn(column, row);
    KitTableColumn* outline = outlineTableColumn();
    if (cell.isEmpty() || outline == nullptr || indexOfColumn(outline) != column)
        return cell;
    // The indent stops at the cell's width, so a deep row in a narrow column gets an empty frame
    // and not a negative width.
    const double indent = std::min(cell.size.width, levelForRow(row) * mIndentation + DISCLOSURE_WIDTH);
    return {cell.minX() + indent, cell.minY(), cell.size.width - indent, cell.size.height};
}

// --- drawing ---

void KitOutlineView::drawRect(KitGraphics& graphics, const KitRect& dirty)
{
    // The table draws first, so that the triangles land on top of its rows.
    KitTableView::drawRect(graphics, dirty);
    if (outlineTableColumn() == nullptr)
        return;
    const KitTheme& theme = KitTheme::current();
    // The last row is included, and the loop indexes mRows without a check, so the range has to
    // lie within the rows.
    const auto [first, last] = rowsInRect(dirty);
    cairo_t* cr = graphics.context();
    for (int row = first; row <= last; ++row) {
        if (!mRows[row].expandable)
            continue;
        const KitRect box = frameOfOutlineCellAtRow(row);
        if (box.isEmpty())
            continue;
        // At most 8, with 1 left free at each edge: a box 12 by 9 gives 7, and one 2 high or less
        // draws no triangle.
        const double side = std::min(8.0, std::min(box.size.width, box.size.height) - 2);
        if (side <= 0)
            continue;
        const double cx = box.minX() + box.size.width / 2;
        const double cy = box.minY() + box.size.height / 2;
        const double h = side / 2;
        cairo_new_path(cr);
        if (isItemExpanded(mRows[row].item.get())) {
            // Pointing down (y grows downwards here).
            cairo_move_to(cr, cx - h, cy - h / 2);
            // With a side of 8, h is 4: the base runs from cx - 4 to cx + 4 at cy - 2 and the tip
            // is at cy + 4.
            cairo_line_to(cr, cx + h, cy - h / 2);
            cairo_line_to(cr, cx, cy + h / 2 + h / 2);
        } else {
            cairo_move_to(cr, cx - h / 2, cy - h);
            // The same shape turned to point right: the base stands at cx - 2 and the tip reaches
            // cx + 4.
            cairo_line_to(cr, cx + h / 2 + h / 2, cy);
            cairo_line_to(cr, cx - h / 2, cy + h);
        }
        cairo_close_path(cr);
        const KitColor c = isRowSelected(row) ? theme.selectionText : theme.secondaryText;
        cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
        cairo_fill(cr);
    }
}

// --- events ---

void KitOutlineView::mouseDown(const KitEvent& event)
{
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    const int row = rowAtPoint(p);
    // A press on the triangle is used up here and does not reach the table's handling. The row is
    // checked first, as it indexes mRows.
    if (row >= 0 && mRows[row].expandable && frameOfOutlineCellAtRow(row).contains(p)) {
        // Toggling calls the data source, which might let go of the view. This needs a view owned
        // by a shared pointer, or it throws.
        std::shared_ptr<KitView> keep = shared_from_this();
        toggleRow(row, (event.modifierFlags & KitModifier::OPTION) != 0);
        return;
    }
    KitTableView::mouseDown(event);
}

void KitOutlineView::keyDown(const KitEvent& event)
{
    // A key-down without characters gives 0, which is neither arrow and so goes to the table.
    const char16_t key = event.characters.empty() ? 0 : event.characters[0];
    const bool command = (event.modifierFlags & KitModifier::COMMAND) != 0;
    if (command || (key != LEFT_ARROW && key != RIGHT_ARROW)) {
        KitTableView::keyDown(event);
        return;
    }
    std::shared_ptr<KitView> keep = shared_from_this();
    const bool descendants = (event.modifierFlags & KitModifier::OPTION) != 0;
    // Items are collected instead of rows, since the rebuild renumbers the rows.
    std::vector<KitOutlineItemPtr> items;
    for (int row : selectedRowIndexes().indexes())
        if (KitOutlineItemPtr item = itemAtRow(row))
            items.push_back(std::move(item));
    // With nothing selected the arrow does nothing and is not passed to the table.
    if (items.empty())
        return;
    if (key == RIGHT_ARROW) {
        // Marking leaves the rows alone, so isExpandable stays valid throughout the loop and one
        // rebuild serves all the items.
        for (const KitOutlineItemPtr& item : items)
            if (isExpandable(item.get()))
                markExpanded(item, true, descendants);
        restructure();
        return;
    }
    // Left on a single row that is not expanded goes to its parent.
    const KitOutlineItemPtr lead = itemAtRow(selectedRow());
    if (items.size() == 1 && !isItemExpanded(lead.get())) {
        // A top-level item has no parent, so the key then leaves the selection as it is.
        if (KitOutlineItemPtr parent = parentForItem(lead.get()))
            moveSelectionTo(rowForItem(parent.get()), false);
        return;
    }
    // Reached with several items selected or with a single open one; items already closed are left
    // without a mark, as before.
    for (const KitOutlineItemPtr& item : items)
        markExpanded(item, false, descendants);
    restructure();
}

} // namespace zebPlatform
