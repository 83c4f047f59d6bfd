/*
 * Shows a list pane as a table without header or selection, whose check boxes and buttons still
 * take clicks. The view pulls row counts and cell values from the data source, which reads the
 * pane's items and columns on each request, and clicks come back through setObjectValue. The peer
 * listens to the values of the rows: itemsChanging unhooks rows on their way out, itemsChanged
 * hooks those that came in, and a changed item or value ends in a full reload.
 */
#include "Kestrin/framework/UI/cNativeTableListPane.h"

#include "Core/Collections/cCollectionEventType.h"
#include "Kestrin/framework/UI/cMacTableColumns.h"
#include "Kestrin/framework/UI/cTableColumn.h"
#include "Kestrin/framework/UI/cTableListPane.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Lists/cMacTableView.h"

namespace zebUI {

// --- cMacTableViewDataSource -----------------------------------------------------------------

cMacTableViewDataSource::cMacTableViewDataSource(cTableListPane* pane)
    : mTableListPane(pane)
{
}

zebCore::cObject* cMacTableViewDataSource::rowObject(int row) const
{
    cTableListPane* pane = mTableListPane.get();
    cTableListPane::tItems* items = pane != nullptr ? pane->getItems() : nullptr;
    // A row outside the list, or a missing pane, gives null, which the callers treat as an empty
    // cell or an edit to ignore.
    return items != nullptr && row >= 0 && row < items->size() ? items->get(row) : nullptr;
}

int cMacTableViewDataSource::numberOfRowsInTableView(zebPlatform::KitTableView&)
{
    cTableListPane* pane = mTableListPane.get();
    return pane != nullptr && pane->getItems() != nullptr ? pane->getItems()->size() : 0;
}

std::any cMacTableViewDataSource::objectValue(zebPlatform::KitTableView&, zebPlatform::KitTableColumn* tableColumn,
                                              int row)
{
    cTableListPane* pane = mTableListPane.get();
    zebCore::cObject* object = rowObject(row);
    cTableColumn* column = tablePaneColumnOf(pane, tableColumn);
    // A null pane makes both lookups null, so past this test the pane can be used without one of
    // its own.
    if (object == nullptr || column == nullptr)
        return {};
    switch (column->getKind()) {
    case CHECK_BOX: return checkBoxValue(column->getBoolean(object));
    case TRI_STATE_CHECK_BOX: return threeStateValue(column->getIndeterminateBoolean(object));
    case BUTTON: return std::string(BUTTON_TEXT);
    case TEXT: return column->getString(object, pane->getStringFormatter()).toStdString();
    case CUSTOM_VIEW: return std::string(CUSTOM_VIEW_TEXT);
    default: return {};
    }
}

void cMacTableViewDataSource::setObjectValue(zebPlatform::KitTableView&, const std::any& value,
                                             zebPlatform::KitTableColumn* tableColumn, int row)
{
    // Held because the setter or the action may take the row out of the list while it is still in
    // use.
    zebTypes::tPointer<zebCore::cObject> object(rowObject(row));
    cTableColumn* column = tablePaneColumnOf(mTableListPane.get(), tableColumn);
    if (!object || column == nullptr)
        return;
    switch (column->getKind()) {
    // Anything but 1 clears the box, and that includes a value that carries no number.
    case CHECK_BOX: column->setBoolean(object.get(), intValueOf(value, 0) == 1); break;
    case TRI_STATE_CHECK_BOX: {
        // The fallback 3 matches no branch, so an unreadable value leaves the row as it is. 1 and
        // 0 are stored unchanged, and the view's -1 for mixed is stored as 2.
        const int state = intValueOf(value, 3);
        if (state == 1 || state == 0)
            column->setIndeterminateBoolean(object.get(), state);
        else if (state == -1)
            column->setIndeterminateBoolean(object.get(), 2);
        break;
    }
    // A press arrives as a new cell value; the value itself is not looked at.
    case BUTTON: column->performAction(object.get()); break;
    default: break;
    }
}

// --- cMacTableViewDelegate -------------------------------------------------------------------

cMacTableViewDelegate::cMacTableViewDelegate(cTableListPane* pane)
    : mTableListPane(pane)
{
}

void cMacTableViewDelegate::willDisplayCell(zebPlatform::KitTableView&, zebPlatform::KitCell& cell,
                                            zebPlatform::KitTableColumn*, int)
{
    // One data cell serves all rows of a column, so it is enabled again before each drawing.
    cell.setEnabled(true);
}

bool cMacTableViewDelegate::shouldSelectRow(zebPlatform::KitTableView&, int)
{
    return false;
}

bool cMacTableViewDelegate::shouldTrackCell(zebPlatform::KitTableView&, zebPlatform::KitCell&,
                                            zebPlatform::KitTableColumn*, int)
{
    // Rows cannot be selected, so tracking is allowed regardless; otherwise their check boxes and
    // buttons could not be clicked.
    return true;
}

// --- cNativeTableListPane --------------------------------------------------------------------

cNativeTableListPane::cNativeTableListPane(cTableListPane* pane)
    : cNativeComponent(pane, false)
{
    // Both events are needed, the first to unhook leaving rows and the second to hook new ones.
    setItemsChangingEnabled(true);
    setItemsChangedEnabled(true);
    setTableListPane(pane);
}

cNativeTableListPane::~cNativeTableListPane()
{
    // Undoes the constructor's call, so the pane is not left tied to a peer that is gone.
    setTableListPane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeTableListPane::createNativeView()
{
    cTableListPane* pane = getTableListPane();
    if (pane == nullptr)
        return nullptr;
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto table = std::make_shared<cMacTableView>(this, frame);
    // Without a header the titles given to the columns are not seen here.
    table->setHeaderView(nullptr);
    table->setAllowsColumnSelection(false);
    table->setAllowsColumnReordering(false);
    table->setAllowsColumnResizing(false);
    table->setAllowsEmptySelection(true);
    table->setAllowsMultipleSelection(false);
    table->setAllowsColumnSelection(false);
    table->setColumnAutoresizingStyle(zebPlatform::KitTableColumnAutoresizing::UNIFORM);
    // Read only here: a later change of the pane's row height keeps this view's.
    if (pane->getRowHeight() > 0)
        table->setRowHeight(pane->getRowHeight());
    mTableView = table;
    // The columns come before the data source, so they exist when the first values are asked for.
    rebuildTablePaneColumns(*table, pane);
    mDataSource = std::make_shared<cMacTableViewDataSource>(pane);
    table->setDataSource(mDataSource);
    table->setDelegate(std::make_shared<cMacTableViewDelegate>(pane));
    std::shared_ptr<zebPlatform::KitScrollView> scrollView = table->enclose(frame, false);
    // The columns were already sized once when they were built; this pass follows the table's
    // placing in the scroll view.
    table->sizeToFit();
    return scrollView;
}

void cNativeTableListPane::destroyNativeView()
{
    // Once this is null, reload does nothing, so a late event from the pane does no harm.
    mTableView.reset();
    mDataSource.reset();
    cNativeComponent::destroyNativeView();
}

void cNativeTableListPane::reload()
{
    if (mTableView)
        mTableView->reloadData();
}

void cNativeTableListPane::watchRows(tEvent* event, bool on)
{
    cTableListPane* pane = getTableListPane();
    // An event whose source is not an item list is ignored.
    auto* list = event != nullptr ? dynamic_cast<cTableListPane::tItems*>(event->getSource()) : nullptr;
    if (pane == nullptr || list == nullptr)
        return;
    cTablePane::tColumns* columns = pane->getColumns();
    // Both ends are included: from 2 to 4 covers three rows. Indices outside the list are skipped
    // one by one.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        if (i < 0 || i >= list->size())
            continue;
        zebCore::cObject* row = list->get(i);
        for (int c = 0; c < columns->size(); ++c) {
            cTableColumn* column = columns->get(c);
            if (column == nullptr)
                continue;
            if (on)
                column->addValueListener(row, this);
            else
                column->removeValueListener(row, this);
        }
    }
}

void cNativeTableListPane::itemsChanging(tEvent* event)
{
    // At this point the leaving rows are still in the list at the event's indices. An add has
    // none, and its indices could name rows that stay.
    if (event != nullptr && event->getType() != zebCore::cCollectionEventType::ADD.get())
        watchRows(event, false);
}

void cNativeTableListPane::itemsChanged(tEvent* event)
{
    // After a removal the indices name rows that moved up: taking row 1 out of three leaves the
    // former row 2 there, already hooked, and it would be hooked twice. A replacement passes both
    // this test and the one in itemsChanging.
    if (event != nullptr && event->getType() != zebCore::cCollectionEventType::REMOVE.get())
        watchRows(event, true);
    reload();
}

void cNativeTableListPane::propertyChange(zebCore::cPropertyChangeEvent*)
{
    // Reached through the listeners watchRows adds; which row changed is not examined, so the
    // whole table is read again.
    reload();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTableListPane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cTableListPaneListener,
                 zebCore::cPropertyChangeListener)
