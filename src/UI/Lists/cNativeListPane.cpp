/*
 * Builds the native table for a list pane and carries changes between the two. A list change comes
 * in two steps: listChanging takes leaving elements out of the selected list while their indexes
 * still find them, then listChanged moves the table's rows and reads the selection back by index.
 * updateSelectionFromTable and updateTableSelection are the two directions of the selection and
 * share mUpdatingSelection, so while one is writing, a call of either returns at once. mTableView
 * is set from the end of createNativeView until destroyNativeView, and the methods that work on it
 * test it first.
 */
#include "UI/Lists/cNativeListPane.h"

#include <unordered_map>

#include "Core/Collections/cArrayList.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacListTableDataSource.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cMacRowTextColor.h"

namespace zebUI {

namespace {

// The rows of a list event's range, as the table counts them.
zebPlatform::KitIndexSet rowsOf(const cListPaneListener::tEvent* event)
{
    // Both ends of the event's range count, hence the added one: an event from 2 to 4 gives start
    // 2 and length 3, which is rows 2, 3 and 4.
    return zebPlatform::KitIndexSet::withRange(event->getFromIndex(), event->getToIndex() - event->getFromIndex() + 1);
}

} // namespace

cNativeListPane::cNativeListPane(cListPane* listPane)
    : cNativeComponent(listPane, false)
{
    // The table's own keys take the place of the pane's key listeners.
    listPane->getKeyEventsEnabled()->set(false);
    setClipboardListenerEnabled(true);
    setColorListenerEnabled(true);
    setColorModelListenerEnabled(true);
    setInPlaceEditingEnabledListenerEnabled(true);
    setListChangingListenerEnabled(true);
    setListChangedListenerEnabled(true);
    setSelectedListChangingListenerEnabled(true);
    setSelectedListChangedListenerEnabled(true);
    setSelectionTypeListenerEnabled(true);
    setStringFormatterListenerEnabled(true);
    setListPane(listPane);
}

cNativeListPane::~cNativeListPane()
{
    setListPane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeListPane::createNativeView()
{
    cListPane* pane = getListPane();
    if (pane == nullptr)
        return nullptr;
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto table = std::make_shared<cMacTableView>(this, frame);
    table->setUpForPane(pane->getSelectionType() != cSelectionType::SINGLE.get());
    table->setHeaderView(nullptr);
    table->setClipboard(pane->getClipboard());
    auto column = std::make_shared<zebPlatform::KitTableColumn>("");
    column->setEditable(pane->getInPlaceEditingEnabled()->get());
    table->addTableColumn(column);
    mDataSource = std::make_shared<cMacListTableDataSource>(pane);
    table->setDataSource(mDataSource);
    table->setDelegate(std::make_shared<cMacListTableViewDelegate>(pane));
    // Drops are taken (rows of this very table only) when reordering is on now.
    if (pane->getDragDropEnabled()->get())
        table->registerForDraggedTypes({zebPlatform::KitPasteboardType::TABLE_ROWS});
    std::shared_ptr<zebPlatform::KitScrollView> scrollView = table->enclose(frame, true);
    keepRowColorsLook(scrollView.get(), pane->getColorModel());
    table->sizeToFit();
    // Set last, so that a handler called while the table is still being built finds no table and
    // leaves it alone.
    mTableView = table;
    return scrollView;
}

void cNativeListPane::destroyNativeView()
{
    // A row edited in place keeps what was typed when its window goes (Return pressing a
    // dialog's default button ends the dialog while the row is still being edited).
    if (mTableView && mTableView->editedRow() >= 0)
        mTableView->endEditing(true);
    // Both are dropped only after the edit has ended, since endEditing works on the table. Later
    // calls find mTableView null and skip the table.
    mTableView.reset();
    mDataSource.reset();
    cNativeComponent::destroyNativeView();
}

bool cNativeListPane::showRow(const int& row)
{
    if (!mTableView)
        return false;
    mTableView->scrollRowToVisible(row);
    return true;
}

void cNativeListPane::beginEditingRow(const int& row)
{
    // Column 0 is the one column that createNativeView adds.
    if (mTableView)
        mTableView->editColumn(0, row, nullptr, true);
}

void cNativeListPane::reloadAllRows()
{
    if (mTableView)
        mTableView->reloadData();
}

void cNativeListPane::deselectAllRows()
{
    if (mTableView)
        mTableView->deselectAll();
}

void cNativeListPane::updateSelectionFromTable()
{
    cListPane* pane = getListPane();
    if (mUpdatingSelection || pane == nullptr)
        return;
    // The fence goes up before the clear: without it the emptied selected list would come back
    // through updateTableSelection and deselect the very rows that are read below.
    mUpdatingSelection = true;
    cListPane::tList* selected = pane->getSelectedList();
    // Emptied before the list and the table are looked at, so that without either one nothing
    // stays selected.
    selected->clear();
    cListPane::tList* list = pane->getList();
    if (mTableView && list != nullptr) {
        const zebPlatform::KitIndexSet& rows = mTableView->selectedRowIndexes();
        zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> elements(
            new zebCore::cArrayList<zebCore::cObject*>(static_cast<int>(rows.count())));
        // The elements are gathered first and added in one call, not as a separate change for each
        // selected row.
        rows.forEach([&](int row) { elements->add(list->get(row)); });
        selected->addAll(elements.get());
    }
    mUpdatingSelection = false;
}

void cNativeListPane::updateTableSelection()
{
    cListPane* pane = getListPane();
    if (mUpdatingSelection || !mTableView || pane == nullptr)
        return;
    mUpdatingSelection = true;
    // Held here so that the table outlives the calls below even if destroyNativeView drops
    // mTableView meanwhile.
    std::shared_ptr<cMacTableView> table = mTableView;
    table->deselectAll();
    zebPlatform::KitIndexSet rows;
    cListPane::tList* list = pane->getList();
    cListPane::tList* selected = pane->getSelectedList();
    if (list != nullptr && selected->size() > 0) {
        // One walk of the list finds the rows of any number of selected elements.
        std::unordered_map<const zebCore::cObject*, int> rowOf;
        rowOf.reserve(static_cast<std::size_t>(list->size()));
        // Walked backwards so that an element standing twice keeps its first row: for A, B, A the
        // entry for A is 2 and then 0, and a selected A selects row 0. Elements are told apart by
        // address, not by content.
        for (int i = list->size() - 1; i >= 0; --i)
            rowOf[list->get(i)] = i;
        for (int i = 0; i < selected->size(); ++i) {
            auto found = rowOf.find(selected->get(i));
            if (found != rowOf.end())
                rows.addIndex(found->second);
        }
    }
    table->selectRowIndexes(rows, false);
    mUpdatingSelection = false;
}

void cNativeListPane::colorChanged(cColorEvent*)
{
    reloadAllRows();
}

void cNativeListPane::colorModelChanged(zebCore::cPropertyChangeEvent*)
{
    if (cListPane* pane = getListPane())
        keepRowColorsLook(getNativeView().get(), pane->getColorModel());
    reloadAllRows();
}

void cNativeListPane::inPlaceEditingEnabledChanged(zebCore::cPropertyChangeEvent*)
{
    cListPane* pane = getListPane();
    if (!mTableView || pane == nullptr || mTableView->tableColumns().empty())
        return;
    mTableView->tableColumns().front()->setEditable(pane->getInPlaceEditingEnabled()->get());
}

void cNativeListPane::listChanging(tEvent* event)
{
    // The leaving elements are fetched by index, so this has to run before the rows go. An ADD
    // matches neither branch below, for nothing leaves the selection then; a null event or a
    // source of another type is passed over.
    cListPane* pane = getListPane();
    cListPane::tList* list = event != nullptr ? dynamic_cast<cListPane::tList*>(event->getSource()) : nullptr;
    if (pane == nullptr || list == nullptr)
        return;
    cListPane::tList* selected = pane->getSelectedList();
    const int first = event->getFromIndex();
    const int last = event->getToIndex();
    if (event->getType() == zebCore::cCollectionEventType::CHANGE.get()) {
        // The replaced rows end up selected.
        selected->clear();
        for (int i = first; i <= last; ++i)
            selected->add(list->get(i));
    } else if (event->getType() == zebCore::cCollectionEventType::REMOVE.get()) {
        if (first == last) {
            selected->remove(list->get(first));
        } else if (first < last) {
            // Room for both ends of the range: 2 to 4 makes 3. The elements then leave the
            // selected list in one call.
            zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> leaving(
                new zebCore::cArrayList<zebCore::cObject*>(last - first + 1));
            for (int i = first; i <= last; ++i)
                leaving->add(list->get(i));
            selected->removeAll(leaving.get());
        }
    }
}

void cNativeListPane::listChanged(tEvent* event)
{
    if (mTableView && event != nullptr) {
        std::shared_ptr<cMacTableView> table = mTableView;
        // Rows coming and going carry the table's selection along, so that the selected
        // elements stay selected wherever they now stand.
        if (event->getType() == zebCore::cCollectionEventType::ADD.get())
            table->insertRowsAtIndexes(rowsOf(event));
        else if (event->getType() == zebCore::cCollectionEventType::REMOVE.get())
            table->removeRowsAtIndexes(rowsOf(event));
        else
            table->reloadData();
    }
    // Comes after the table has moved its rows, since the selected indexes are looked up in the
    // already changed list: with row 3 selected, two rows inserted at 0 put the selection at row
    // 5, where the same element now stands.
    updateSelectionFromTable();
}

void cNativeListPane::selectedListChanging(tEvent*) {}

void cNativeListPane::selectedListChanged(tEvent*)
{
    updateTableSelection();
}

void cNativeListPane::selectionTypeChanged(zebCore::cPropertyChangeEvent*)
{
    cListPane* pane = getListPane();
    // Whatever is not SINGLE allows several rows, by the same test as in createNativeView.
    if (mTableView && pane != nullptr)
        mTableView->setAllowsMultipleSelection(pane->getSelectionType() != cSelectionType::SINGLE.get());
    updateSelectionFromTable();
}

void cNativeListPane::stringFormatterChanged(zebCore::cPropertyChangeEvent*)
{
    reloadAllRows();
    updateSelectionFromTable();
}

void cNativeListPane::clipboardChanged(zebCore::cPropertyChangeEvent*)
{
    cListPane* pane = getListPane();
    if (mTableView && pane != nullptr)
        mTableView->setClipboard(pane->getClipboard());
}

void cNativeListPane::colorCell(zebPlatform::KitCell& cell, zebPlatform::KitTableView& table, cListPane* pane, int row)
{
    cListPane::tList* list = pane->getList();
    // Without a list there is no element to ask the colour model about, so both go as null.
    colorRowText(cell, table, row, list != nullptr ? pane->getColorModel() : nullptr,
                 list != nullptr ? list->get(row) : nullptr);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeListPane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cListPaneListener)
