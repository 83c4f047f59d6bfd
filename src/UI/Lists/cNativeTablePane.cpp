/*
 * Builds the native table for a table pane and keeps its rows and columns in step with the pane.
 * The peer listens to the rows themselves: rowsChanging takes it off the rows that leave,
 * rowsChanged puts it on those that arrive, and propertyChange then reloads the one row that
 * reports a change. The selection is written from the table into the pane by updateSelectedRows,
 * while a change of the pane's selected rows only reloads the table. mTableView and mDataSource
 * are null outside the native view's life, so their users test them.
 */
#include "UI/Lists/cNativeTablePane.h"

#include <string>

#include "Core/Collections/cArrayList.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Lists/cMacDescriptorColumn.h"
#include "UI/Lists/cMacTableDataSource.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cTablePane.h"

namespace zebUI {

namespace {

// Turns the event's inclusive range into a start and a length: 5 to 7 gives start 5 and length 3,
// and 5 to 5 gives length 1.
zebPlatform::KitIndexSet tableRowsOf(const cTablePaneListener::tEvent* event)
{
    return zebPlatform::KitIndexSet::withRange(event->getFromIndex(), event->getToIndex() - event->getFromIndex() + 1);
}

} // namespace

cNativeTablePane::cNativeTablePane(cTablePane* tablePane)
    : cNativeComponent(tablePane, false)
{
    setRowsChangingListenerEnabled(true);
    setRowsChangedListenerEnabled(true);
    setSelectedRowsChangingListenerEnabled(true);
    setSelectedRowsChangedListenerEnabled(true);
    setSelectionTypeListenerEnabled(true);
    setStringFormatterListenerEnabled(true);
    setTablePane(tablePane);
}

cNativeTablePane::~cNativeTablePane()
{
    setTablePane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeTablePane::createNativeView()
{
    cTablePane* pane = getTablePane();
    if (pane == nullptr)
        return nullptr;
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto table = std::make_shared<cMacTableView>(this, frame);
    table->setUpForPane(pane->getSelectionType() != cSelectionType::SINGLE.get());
    table->setColumnAutoresizingStyle(zebPlatform::KitTableColumnAutoresizing::UNIFORM);
    // Set before createTableColumns, which takes the table from mTableView and would return
    // without adding a column if it were still null.
    mTableView = table;
    createTableColumns();
    mDataSource = std::make_shared<cMacTableDataSource>(pane);
    table->setDataSource(mDataSource);
    table->setDelegate(std::make_shared<cMacTableViewDelegate>(pane));
    std::shared_ptr<zebPlatform::KitScrollView> scrollView = table->enclose(frame, false);
    table->sizeToFit();
    return scrollView;
}

void cNativeTablePane::destroyNativeView()
{
    mTableView.reset();
    mDataSource.reset();
    cNativeComponent::destroyNativeView();
}

void cNativeTablePane::createTableColumns()
{
    cTablePane* pane = getTablePane();
    if (!mTableView || pane == nullptr)
        return;
    std::shared_ptr<cMacTableView> table = mTableView;
    // The old columns go first, so that a repeated call does not double them. Without descriptors
    // the table is left with no column.
    removeAllColumns(*table);
    cTablePane::tDescriptors* descriptors = pane->getColumnDescriptors();
    if (descriptors->size() < 1)
        return;
    for (int i = 0; i < descriptors->size(); ++i)
        table->addTableColumn(makeDescriptorColumn(i, descriptors->get(i), pane, true));
    table->sizeToFit();
}

void cNativeTablePane::updateSelectedRows()
{
    cTablePane* pane = getTablePane();
    if (pane == nullptr)
        return;
    cTablePane::tRows* selected = pane->getSelectedRows();
    selected->clear();
    cTablePane::tRows* rows = pane->getRows();
    if (!mTableView || rows == nullptr)
        return;
    // The loop runs over its own copy of the indexes, because each add below can come back through
    // selectedRowsChanged and reload the table while the loop is still going.
    const std::vector<int> indexes = mTableView->selectedRowIndexes().indexes();
    for (int index : indexes)
        selected->add(rows->get(index));
}

void cNativeTablePane::updateRows()
{
    if (mTableView)
        mTableView->reloadData();
}

bool cNativeTablePane::rowsChanging(tEvent* event)
{
    cTablePane* pane = getTablePane();
    auto* rows = event != nullptr ? dynamic_cast<cTablePane::tRows*>(event->getSource()) : nullptr;
    // An ADD has no leaving rows. For the other types the rows are fetched by index, so this has
    // to run before they go or are replaced.
    if (pane == nullptr || rows == nullptr || event->getType() == zebCore::cCollectionEventType::ADD.get())
        return false;
    const int first = event->getFromIndex();
    const int last = event->getToIndex();
    auto leave = [&](zebCore::cRow* row) {
        if (row == nullptr)
            return;
        row->removePropertyChangeListener(this);
        // There is a data source only while the native view exists, but the listener has to come
        // off the row either way.
        if (mDataSource)
            mDataSource->forgetRow(row);
    };
    if (first == last) {
        zebCore::cRow* row = rows->get(first);
        leave(row);
        pane->getSelectedRows()->remove(row);
    } else if (first < last) {
        zebTypes::tPointer<zebCore::cArrayList<zebCore::cRow*>> leaving(new zebCore::cArrayList<zebCore::cRow*>(last - first + 1));
        // Last first: the rows were joined first first, and each one's registration is looked
        // for from the newest end, so a whole table leaves without a search per row.
        for (int i = last; i >= first; --i) {
            leave(rows->get(i));
            leaving->add(rows->get(i));
        }
        pane->getSelectedRows()->removeAll(leaving.get());
    }
    return false;
}

void cNativeTablePane::rowsChanged(tEvent* event)
{
    auto* rows = event != nullptr ? dynamic_cast<cTablePane::tRows*>(event->getSource()) : nullptr;
    if (rows == nullptr)
        return;
    const zebCore::cCollectionEventType* type = event->getType();
    // A REMOVE is left out because its indexes now stand for other rows or for none. On a CHANGE
    // rowsChanging has already taken the listener off the old rows, so a row put back in its own
    // place is still registered once. Null rows are skipped here as they are there.
    if (type == zebCore::cCollectionEventType::ADD.get() || type == zebCore::cCollectionEventType::CHANGE.get())
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            if (zebCore::cRow* row = rows->get(i))
                row->addPropertyChangeListener(this);
    if (mTableView) {
        std::shared_ptr<cMacTableView> table = mTableView;
        // Rows coming and going carry the table's selection along with them.
        if (type == zebCore::cCollectionEventType::ADD.get())
            table->insertRowsAtIndexes(tableRowsOf(event));
        else if (type == zebCore::cCollectionEventType::REMOVE.get())
            table->removeRowsAtIndexes(tableRowsOf(event));
        else
            table->reloadData();
    }
    // Read after the table has moved its rows, since its selected indexes are looked up in the
    // changed rows.
    updateSelectedRows();
}

bool cNativeTablePane::selectedRowsChanging(tEvent*)
{
    // The rows are reloaded both before and after the change, and the table's own selection is not
    // set from here.
    updateRows();
    return false;
}

void cNativeTablePane::selectedRowsChanged(tEvent*)
{
    updateRows();
}

void cNativeTablePane::selectionTypeChanged(zebCore::cPropertyChangeEvent*)
{
    cTablePane* pane = getTablePane();
    if (mTableView && pane != nullptr)
        mTableView->setAllowsMultipleSelection(pane->getSelectionType() != cSelectionType::SINGLE.get());
    updateSelectedRows();
}

void cNativeTablePane::stringFormatterChanged(zebCore::cPropertyChangeEvent*)
{
    updateRows();
    updateSelectedRows();
}

void cNativeTablePane::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cTablePane* pane = getTablePane();
    if (event == nullptr || !mTableView || pane == nullptr || pane->getRows() == nullptr)
        return;
    // Other properties of a row do not touch what its cells show, so they cause no reload.
    if (event->getProperty() != zebCore::cRow::COLUMN_OBJECT_ENABLED_PROPERTY &&
        event->getProperty() != zebCore::cRow::COLUMN_CHANGED_PROPERTY)
        return;
    // The event gives its source as const while indexOf is called with a plain row pointer;
    // nothing is written through it here.
    auto* row = dynamic_cast<zebCore::cRow*>(const_cast<zebCore::cEventProducer*>(event->getSource()));
    const int index = pane->getRows()->indexOf(row);
    if (index < 0)
        return;
    // One row, but across all its columns, as the event's column is not looked at: with 3
    // descriptors the range covers columns 0 to 2.
    mTableView->reloadDataForRowIndexes(zebPlatform::KitIndexSet(index),
                                        zebPlatform::KitIndexSet::withRange(0, pane->getColumnDescriptors()->size()));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTablePane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cTablePaneListener,
                 zebCore::cPropertyChangeListener)
