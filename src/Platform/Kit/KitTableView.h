#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitControl.h"
#include "Platform/Kit/KitDragging.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitIndexSet.h"
#include "Platform/Kit/KitTableColumn.h"
#include "Platform/Kit/KitTableHeaderView.h"

namespace zebPlatform {

class KitPasteboard;
class KitPicture;
class KitTableView;
class KitTextFieldCell;

// Where a drop lands relative to the row it names: on it, or above it (between rows; the row
// after the last one names the end).
enum class KitTableViewDropOperation
{
    ON,
    ABOVE,
};

// How a table shares a change of its width among its columns.
namespace KitTableColumnAutoresizing {
constexpr int NONE = 0;
// Among all resizable columns alike.
constexpr int UNIFORM = 1;
// To the last resizable column first, then the ones before it.
constexpr int SEQUENTIAL = 2;
// To the first resizable column first, then the ones after it.
constexpr int REVERSE_SEQUENTIAL = 3;
constexpr int LAST_COLUMN_ONLY = 4;
constexpr int FIRST_COLUMN_ONLY = 5;
} // namespace KitTableColumnAutoresizing

// What a table reads its rows from, asked afresh every time a row shows, and the answers to
// edits (a text typed in place, a box clicked); every row index given is below the number of
// rows. Values are what cells take (KitCell::setObjectValue): a text, a number, a picture, or
// what a cell of the owner's own understands.
class KitTableViewDataSource
{
public:
    virtual ~KitTableViewDataSource();
    virtual int numberOfRowsInTableView(KitTableView& table) = 0;
    virtual std::any objectValue(KitTableView& table, KitTableColumn* column, int row);
    // A new value for a cell (an edit, a click on a box).
    virtual void setObjectValue(KitTableView& table, const std::any& value, KitTableColumn* column, int row);

    // A drag of rows begins: true when the rows were put on the drag's pasteboard (false: the
    // press selects by dragging instead).
    virtual bool writeRowsWithIndexes(KitTableView& table, const KitIndexSet& rows, KitPasteboard& pasteboard);
    // The operation a drop at the row would make (none refuses it), and the drop itself.
    virtual unsigned validateDrop(KitTableView& table, const KitDraggingInfo& info, int row,
                                  KitTableViewDropOperation operation);
    virtual bool acceptDrop(KitTableView& table, const KitDraggingInfo& info, int row,
                            KitTableViewDropOperation operation);
};

// What a table tells of, and asks, as the user works with it. Every callback does nothing (or
// agrees) by default.
class KitTableViewDelegate
{
public:
    virtual ~KitTableViewDelegate();
    // Just before a row's cell draws with the row's value (its colours, its enabled state).
    virtual void willDisplayCell(KitTableView& table, KitCell& cell, KitTableColumn* column, int row);
    // The selected rows changed (by the user or the program).
    virtual void tableViewSelectionDidChange(KitTableView& table);
    // A press on a column's header.
    virtual void mouseDownInHeaderOfTableColumn(KitTableView& table, KitTableColumn& column);
    // Whether a cell of an editable column may be edited in place.
    virtual bool shouldEditTableColumn(KitTableView& table, KitTableColumn* column, int row);
    // Whether the user may select the row (a click, a drag, the keys); the program may always.
    virtual bool shouldSelectRow(KitTableView& table, int row);
    // Whether a press on a button cell that is no check box of an editable column (a push
    // button) tracks it: its release inside the cell hands the data source the cell's next value.
    virtual bool shouldTrackCell(KitTableView& table, KitCell& cell, KitTableColumn* column, int row);
};

// The cell of a column whose click is an action (a colour swatch): a click on one of its rows
// sends the action to the target, with the table as sender; the table's clicked row and column
// then name the cell.
class KitActionCell : public KitCell
{
public:
    // Not held: the target outlives its time as target (a cell may be its own).
    KitTarget* target() const { return mTarget; }
    void setTarget(KitTarget* target) { mTarget = target; }
    KitAction action() const { return mAction; }
    void setAction(KitAction action) { mAction = action; }
    // Only an editable action cell acts.
    bool isEditable() const { return mEditable; }
    void setEditable(bool editable) { mEditable = editable; }

private:
    KitTarget* mTarget = nullptr;
    KitAction mAction = nullptr;
    bool mEditable = false;
};

// The cell of a column of pictures: its value is a picture (a shared KitPicture), drawn
// proportionally down into the middle of the cell.
class KitImageCell : public KitCell
{
public:
    void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;
};

// A table of rows in columns, read from its data source, with a header row of column titles
// above it in its scroll view. Only the rows that show are asked for and drawn, so a table of
// any length costs what its window shows. Rows are selected by the pointer (a click; Command
// toggles a row, Shift extends from the anchor; a drag extends) and by keys (arrows, Page Up
// and Down, Home and End, Shift extending; typing the start of a row's text selects it), one
// or several as allowed. A click on a check box cell sets its value; a click on an action cell
// sends its action. Flipped: row 0 is at the top. Main thread only.
class KitTableView : public KitControl, public KitFieldEditorClient
{
public:
    explicit KitTableView(const KitRect& frame = {});
    ~KitTableView() override;

    // The cell of a text column as columns are made with it.
    static std::shared_ptr<KitCell> makeTextDataCell();

    bool isFlipped() const override { return true; }

    // Data source and delegate: the table holds them.
    const std::shared_ptr<KitTableViewDataSource>& dataSource() const { return mDataSource; }
    void setDataSource(std::shared_ptr<KitTableViewDataSource> source);
    const std::shared_ptr<KitTableViewDelegate>& delegate() const { return mDelegate; }
    void setDelegate(std::shared_ptr<KitTableViewDelegate> delegate) { mDelegate = std::move(delegate); }

    // Columns.
    const std::vector<std::shared_ptr<KitTableColumn>>& tableColumns() const { return mColumns; }
    void addTableColumn(std::shared_ptr<KitTableColumn> column);
    void removeTableColumn(KitTableColumn* column);
    // The index of the column with that identifier, -1 for none.
    int columnWithIdentifier(const std::string& identifier) const;
    KitTableColumn* tableColumnWithIdentifier(const std::string& identifier) const;
    int indexOfColumn(const KitTableColumn* column) const;
    // The picture beside a column's title (a sort indicator), or null.
    std::shared_ptr<const KitPicture> indicatorImage(const KitTableColumn* column) const;
    void setIndicatorImage(std::shared_ptr<const KitPicture> image, KitTableColumn* column);

    // Settings.
    bool allowsColumnReordering() const { return mAllowsColumnReordering; }
    void setAllowsColumnReordering(bool allows) { mAllowsColumnReordering = allows; }
    bool allowsColumnResizing() const { return mAllowsColumnResizing; }
    void setAllowsColumnResizing(bool allows);
    bool allowsColumnSelection() const { return mAllowsColumnSelection; }
    void setAllowsColumnSelection(bool allows) { mAllowsColumnSelection = allows; }
    bool allowsEmptySelection() const { return mAllowsEmptySelection; }
    void setAllowsEmptySelection(bool allows) { mAllowsEmptySelection = allows; }
    // Turning it off leaves the last selected row selected.
    bool allowsMultipleSelection() const { return mAllowsMultipleSelection; }
    void setAllowsMultipleSelection(bool allows);
    int columnAutoresizingStyle() const { return mAutoresizingStyle; }
    void setColumnAutoresizingStyle(int style) { mAutoresizingStyle = style; }
    double rowHeight() const { return mRowHeight; }
    void setRowHeight(double height);
    // Rows drawn on two alternating backgrounds.
    bool usesAlternatingRowBackgroundColors() const { return mAlternatingRows; }
    void setUsesAlternatingRowBackgroundColors(bool uses);
    KitSize intercellSpacing() const { return mIntercellSpacing; }
    void setIntercellSpacing(KitSize spacing);
    // The header (null: none). A new table has one.
    KitTableHeaderView* headerView() const { return mHeaderView.get(); }
    const std::shared_ptr<KitTableHeaderView>& headerViewShared() const { return mHeaderView; }
    void setHeaderView(std::shared_ptr<KitTableHeaderView> header);

    // Rows.
    int numberOfRows() const { return mNumberOfRows; }
    // Reads the number of rows again and draws every row anew; the selection keeps its indexes
    // (those beyond the rows go).
    virtual void reloadData();
    // Draws those rows' cells anew (nothing else is read again).
    void reloadDataForRowIndexes(const KitIndexSet& rows, const KitIndexSet& columns);
    // Reads the number of rows again.
    void noteNumberOfRowsChanged();
    // Rows were inserted at, or removed from, these indexes: the selection moves with its rows
    // (removed rows leave it) and the number of rows is read again.
    void insertRowsAtIndexes(const KitIndexSet& rows);
    void removeRowsAtIndexes(const KitIndexSet& rows);

    // Geometry, in the table's flipped coordinates.
    double rowPitch() const { return mRowHeight + mIntercellSpacing.height; }
    KitRect rectOfRow(int row) const;
    KitRect rectOfColumn(int column) const;
    virtual KitRect frameOfCellAtColumn(int column, int row) const;
    // The row or column under a point, -1 for none.
    int rowAtPoint(KitPoint point) const;
    int columnAtPoint(KitPoint point) const;
    // The first and last row that a rectangle meets (an empty range when none): first > last.
    std::pair<int, int> rowsInRect(const KitRect& rect) const;
    // The extent of the columns and rows themselves (the frame stretches to fill its room).
    KitSize contentSize() const;
    // The columns fill the width of the table's room, as the autoresizing style shares it.
    void sizeToFit();
    // The frame follows the rows and columns (at least the room the scroll view gives).
    void tile();
    // A column took another width.
    void columnDidResize(KitTableColumn& column);

    // Selection.
    const KitIndexSet& selectedRowIndexes() const { return mSelection; }
    // The row selected last (the one the keys move from), -1 when none is selected.
    int selectedRow() const;
    int numberOfSelectedRows() const { return static_cast<int>(mSelection.count()); }
    bool isRowSelected(int row) const { return mSelection.containsIndex(row); }
    // Selects the rows (those beyond the rows are ignored; only the last of several when the
    // table allows one) instead of, or besides, the ones selected.
    void selectRowIndexes(const KitIndexSet& rows, bool byExtendingSelection);
    void deselectRow(int row);
    void deselectAll();
    // Every row, when several may be selected.
    void selectAll();
    // The row and column of the last click (-1 outside rows or columns, and before any).
    int clickedRow() const { return mClickedRow; }
    int clickedColumn() const { return mClickedColumn; }

    // Editing a cell in place, with the window's field editor over the cell: the editor takes
    // the row's text (all of it selected, or the event's click placed); Return, Tab or the focus
    // leaving hand the text to the data source, Escape drops it. A column that is not editable,
    // or a delegate that says no, edits nothing.
    void editColumn(int column, int row, const KitEvent* event, bool select);
    int editedRow() const { return mEditedRow; }
    int editedColumn() const { return mEditedColumn; }
    KitFieldEditor* currentEditor() const;
    // Ends the editing: with `keep` the text goes to the data source.
    void endEditing(bool keep);

    // Where a drag over the table would drop now, -1 for nowhere.
    int dropRow() const { return mDropRow; }
    KitTableViewDropOperation dropOperation() const { return mDropOperation; }

    // Scrolls the enclosing scroll view so that the row shows.
    void scrollRowToVisible(int row);
    // The rows whose frames show now.
    std::pair<int, int> visibleRows() const;
    // While a row's cell draws: its frame in the table (a cell that places views uses it).
    const KitRect& drawingCellFrame() const { return mDrawingCellFrame; }

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;
    void mouseEntered(const KitEvent&) override {}
    void mouseExited(const KitEvent&) override {}
    void keyDown(const KitEvent& event) override;
    unsigned draggingEntered(const KitDraggingInfo& info) override;
    unsigned draggingUpdated(const KitDraggingInfo& info) override;
    void draggingExited(const KitDraggingInfo& info) override;
    bool performDragOperation(const KitDraggingInfo& info) override;
    void draggingEnded(const KitDraggingInfo& info) override;
    // The field editor's client.
    void textDidChange() override;
    void textDidEndEditing() override;
    bool textShouldDoCommand(KitFieldEditor& editor, KitTextCommand command) override;
    void insertNewline() override;
    bool takesReturnFirst() const override { return true; }
    // The room the scroll view gives changed size (from the clip view): the columns share the
    // change of width as the autoresizing style says, and the frame follows.
    void roomDidResize(KitSize oldRoom);
    void viewDidMoveToWindow() override;

    // How long typed letters keep adding to one search for a row (seconds).
    static constexpr double TYPE_SELECT_INTERVAL = 1.0;

protected:
    // The rows were rebuilt (a subclass's): the number of rows is read again and the selection
    // becomes the given rows, told to the delegate only when `tell`.
    void resetRows(KitIndexSet selection, int lead, int anchor, bool tell);
    int anchorRow() const { return mAnchorRow; }
    // Moves the keyboard's row (with Shift, extends from the anchor) and shows it.
    void moveSelectionTo(int row, bool extend);
    // The text the keyboard matches a row by: its first text column's value.
    virtual std::string typeSelectString(int row);
    // The index of a column whose data cell toggles (a check box), or whose cell is an action.
    bool isToggleCell(const KitCell* cell) const;
    // The selection changed: the delegate hears of it and the rows draw again.
    void selectionChanged();
    // A press on a column header (from the header view).
    void headerPressed(int column);

private:
    friend class KitTableHeaderView;
    friend class KitTableColumn;

    void setSelection(KitIndexSet rows, int lead);
    // A selection the user makes: without the rows the delegate refuses, and none at all when
    // it refuses every one of them.
    void selectByUser(KitIndexSet rows, int lead);
    // Whether a press on the cell tracks it: a check box or action cell, or a button the
    // delegate lets track.
    bool tracksPress(KitCell* cell, KitTableColumn* column, int row);
    void typeSelect(const KitEvent& event);
    // The room the enclosing clip view gives (the frame's size without one).
    KitSize roomSize() const;
    void drawRowCells(KitGraphics& graphics, const KitRect& dirty, int row, bool emphasized);
    // A column's cell takes a row's value, and the delegate sets it up for the row.
    void prepareCell(KitCell* cell, KitTableColumn* column, int row);
    void drawDropIndicator(KitGraphics& graphics);
    void fitColumns(double width);
    // The drop a drag at a point (window coordinates) proposes, asked of the data source.
    unsigned proposeDrop(const KitDraggingInfo& info);
    void clearDrop();
    // A drag of rows from a press: begun when the data source takes them.
    bool beginRowDrag();
    KitDraggingInfo dragInfoAt(const KitEvent& event) const;

    std::shared_ptr<KitTableViewDataSource> mDataSource;
    std::shared_ptr<KitTableViewDelegate> mDelegate;
    std::vector<std::shared_ptr<KitTableColumn>> mColumns;
    std::vector<std::pair<const KitTableColumn*, std::shared_ptr<const KitPicture>>> mIndicators;
    std::shared_ptr<KitTableHeaderView> mHeaderView;
    bool mAllowsColumnReordering = true;
    bool mAllowsColumnResizing = true;
    bool mAllowsColumnSelection = false;
    bool mAllowsEmptySelection = true;
    bool mAllowsMultipleSelection = false;
    int mAutoresizingStyle = KitTableColumnAutoresizing::LAST_COLUMN_ONLY;
    bool mAlternatingRows = false;
    double mRowHeight;
    KitSize mIntercellSpacing;
    int mNumberOfRows = 0;

    KitIndexSet mSelection;
    // The fixed end of an extended selection and the row the keys move.
    int mAnchorRow = -1;
    int mLeadRow = -1;
    int mClickedRow = -1;
    int mClickedColumn = -1;

    // A press: where, on which cell, and whether it still waits to narrow the selection to its
    // row (a press on a row of several selected, which a drag would carry along).
    bool mTracking = false;
    KitPoint mPressPoint;
    int mPressRow = -1;
    int mPressColumn = -1;
    bool mPressOnCell = false;
    bool mNarrowOnRelease = false;

    KitRect mDrawingCellFrame;
    // Editing in place: the cell lent the field editor, and where.
    std::shared_ptr<KitTextFieldCell> mEditingCell;
    int mEditedRow = -1;
    int mEditedColumn = -1;
    // A drag of rows from this table, and a drop proposed over it.
    std::shared_ptr<KitPasteboard> mDragPasteboard;
    int mDropRow = -1;
    KitTableViewDropOperation mDropOperation = KitTableViewDropOperation::ABOVE;

    std::u16string mTypeSelect;
    double mTypeSelectTime = -1e9;
    bool mFitting = false;
};

} // namespace zebPlatform
