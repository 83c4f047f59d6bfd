/*
 * Feeds a list pane's table from the pane's list and carries edits, drags and selections back to
 * the pane. The pane is reached through soft pointers, and a null pane means no rows, no edit and
 * no drop. A drag starts in writeRowsWithIndexes, which records the table and its row indexes on
 * the pasteboard; validateDrop and acceptDrop then use ownRows to recognise that same table. The
 * delegate hands colouring to cNativeListPane::colorCell and selection changes to the pane's
 * native peer.
 */
#include "UI/Lists/cMacListTableDataSource.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cSerializableObject.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Core/Text/cString.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cNativeListPane.h"

namespace zebUI {

// --- cMacListTableDataSource -----------------------------------------------------------------

cMacListTableDataSource::cMacListTableDataSource(cListPane* listPane)
    : mListPane(listPane)
{
}

int cMacListTableDataSource::numberOfRowsInTableView(zebPlatform::KitTableView&)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    return list != nullptr ? list->size() : 0;
}

std::any cMacListTableDataSource::objectValue(zebPlatform::KitTableView&, zebPlatform::KitTableColumn*, int row)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    if (list == nullptr)
        return {};
    return pane->getStringFormatter()->format(list->get(row)).toStdString();
}

void cMacListTableDataSource::setObjectValue(zebPlatform::KitTableView&, const std::any& value,
                                             zebPlatform::KitTableColumn*, int row)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    // The pointer form of any_cast gives null instead of throwing, so a value that is not a
    // std::string ends at the check below and changes nothing.
    const auto* text = std::any_cast<std::string>(&value);
    zebCore::cObject* element = list != nullptr ? list->get(row) : nullptr;
    if (element == nullptr || text == nullptr)
        return;
    // With an editable property the text goes into the object that is the property's value, which
    // is changed in place and not replaced; without one the list element itself takes the text.
    if (const zebCore::cProperty* property = pane->getEditableProperty()) {
        element = element->getPropertyValue(property);
        if (element == nullptr)
            return;
    }
    if (auto* serializable = dynamic_cast<zebCore::cSerializableObject*>(element))
        serializable->fromSerializedString(zebCore::cString(*text));
}

bool cMacListTableDataSource::writeRowsWithIndexes(zebPlatform::KitTableView& table,
                                                   const zebPlatform::KitIndexSet& rows,
                                                   zebPlatform::KitPasteboard& pasteboard)
{
    cListPane* pane = mListPane.get();
    if (pane == nullptr || !pane->getDragDropEnabled()->get())
        return false;
    // Only a weak reference to the table and the row indexes travel with the drag, not the
    // elements: acceptDrop looks the indexes up in the list as it is at the drop.
    pasteboard.setDraggedRows({table.weak_from_this(), rows});
    return true;
}

const zebPlatform::KitIndexSet* cMacListTableDataSource::ownRows(zebPlatform::KitTableView& table,
                                                                 const zebPlatform::KitDraggingInfo& info) const
{
    if (!info.pasteboard || !info.pasteboard->draggedRows())
        return nullptr;
    const zebPlatform::KitDraggedRows& dragged = *info.pasteboard->draggedRows();
    // Tables are compared by identity, and a source that no longer exists locks to null, which
    // matches no table. The result points into the pasteboard's data, so it must not outlive the
    // dragged rows there.
    return dragged.source.lock().get() == &table ? &dragged.rows : nullptr;
}

unsigned cMacListTableDataSource::validateDrop(zebPlatform::KitTableView& table, const zebPlatform::KitDraggingInfo& info,
                                               int, zebPlatform::KitTableViewDropOperation operation)
{
    if (operation != zebPlatform::KitTableViewDropOperation::ABOVE || ownRows(table, info) == nullptr)
        return zebPlatform::KitDragOperation::NONE;
    // Four operations are offered, but the choice among them has no effect here: acceptDrop moves
    // the elements in each case.
    return zebPlatform::KitDragOperation::COPY | zebPlatform::KitDragOperation::LINK |
           zebPlatform::KitDragOperation::GENERIC | zebPlatform::KitDragOperation::MOVE;
}

bool cMacListTableDataSource::acceptDrop(zebPlatform::KitTableView& table, const zebPlatform::KitDraggingInfo& info,
                                         int row, zebPlatform::KitTableViewDropOperation operation)
{
    cListPane* pane = mListPane.get();
    cListPane::tList* list = pane != nullptr ? pane->getList() : nullptr;
    const zebPlatform::KitIndexSet* rows = ownRows(table, info);
    if (list == nullptr || rows == nullptr || operation != zebPlatform::KitTableViewDropOperation::ABOVE)
        return false;
    // The soft pointer does not keep the pane alive, so this one holds it until the list and the
    // selection have both been changed.
    zebTypes::tPointer<cListPane> keep(pane);
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> moved(
        new zebCore::cArrayList<zebCore::cObject*>(static_cast<int>(rows->count())));
    rows->forEach([&](int index) {
        // The indexes date from the start of the drag; those past the end of a list that has
        // become shorter are skipped.
        if (index < list->size())
            moved->add(list->get(index));
    });
    if (moved->size() == 0)
        return false;
    // The drop row names the element the user pointed at before anything moved: the moved
    // elements go right before it (or before the first unmoved element after it).
    zebTypes::tPointer<zebCore::cObject> before;
    // A negative drop row counts as 0. If every element from the drop row on is being moved,
    // nothing is found and the moved ones go to the end.
    for (int i = std::max(0, row); i < list->size() && !before; ++i)
        if (!rows->containsIndex(i))
            before = list->get(i);
    // Whether rows were selected is asked before they move: moving takes the moved ones out
    // of the selection on the way.
    cListPane::tList* selected = pane->getSelectedList();
    const bool hadSelection = selected->size() > 0;
    list->removeAll(moved.get());
    // The position is asked after the removal, which shifts indexes. With A B C D E, rows 1 and 3
    // dragged and drop row 3, the search above passes D and finds E; removal leaves A C E, E is
    // now at 2, and the result is A C B D E.
    const int at = before ? list->indexOf(before.get()) : -1;
    list->insertAll(at >= 0 ? at : list->size(), moved.get());
    if (hadSelection) {
        // The moved elements replace the whole selection, including selected elements that were
        // not dragged. A selection that was empty before the move is left alone.
        selected->clear();
        selected->addAll(moved.get());
    }
    return true;
}

// --- cMacListTableViewDelegate ---------------------------------------------------------------

cMacListTableViewDelegate::cMacListTableViewDelegate(cListPane* listPane)
    : mListPane(listPane)
{
}

void cMacListTableViewDelegate::willDisplayCell(zebPlatform::KitTableView& table, zebPlatform::KitCell& cell,
                                                zebPlatform::KitTableColumn*, int row)
{
    cListPane* pane = mListPane.get();
    if (pane != nullptr)
        cNativeListPane::colorCell(cell, table, pane, row);
    cell.setEnabled(true);
}

void cMacListTableViewDelegate::tableViewSelectionDidChange(zebPlatform::KitTableView&)
{
    cListPane* pane = mListPane.get();
    // A pane without a native component, or with one of another kind, gives null here, and the
    // change is then not copied.
    if (auto* peer = dynamic_cast<cNativeListPane*>(pane != nullptr ? pane->getNativeComponent() : nullptr))
        peer->updateSelectionFromTable();
}

} // namespace zebUI
