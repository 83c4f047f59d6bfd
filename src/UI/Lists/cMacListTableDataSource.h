#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitTableView.h"

namespace zebUI {

class cListPane;

// What the list pane's table reads: one row per element of the pane's list, its text the
// string formatter's; an edit in place sets the element's editable property (or the element)
// from the text. The pane is not held.
class cMacListTableDataSource : public zebPlatform::KitTableViewDataSource
{
public:
    explicit cMacListTableDataSource(cListPane* listPane);

    cListPane* getListPane() const { return mListPane.get(); }

    int numberOfRowsInTableView(zebPlatform::KitTableView& table) override;
    std::any objectValue(zebPlatform::KitTableView& table, zebPlatform::KitTableColumn* column, int row) override;
    void setObjectValue(zebPlatform::KitTableView& table, const std::any& value, zebPlatform::KitTableColumn* column,
                        int row) override;

    // Rows are dragged only while the pane's drag-and-drop switch is on, as rows of this very
    // table; they are dropped only between rows of the same table (any other drag is refused),
    // where they move the elements: before the element the drop pointed at.
    bool writeRowsWithIndexes(zebPlatform::KitTableView& table, const zebPlatform::KitIndexSet& rows,
                              zebPlatform::KitPasteboard& pasteboard) override;
    unsigned validateDrop(zebPlatform::KitTableView& table, const zebPlatform::KitDraggingInfo& info, int row,
                          zebPlatform::KitTableViewDropOperation operation) override;
    bool acceptDrop(zebPlatform::KitTableView& table, const zebPlatform::KitDraggingInfo& info, int row,
                    zebPlatform::KitTableViewDropOperation operation) override;

private:
    // The rows of a drag from this table, or null.
    const zebPlatform::KitIndexSet* ownRows(zebPlatform::KitTableView& table, const zebPlatform::KitDraggingInfo& info) const;

    zebTypes::tSoftPointer<cListPane> mListPane;
};

// The list pane's table delegate: colours each row's text by the pane's colour model (a
// selected row's in the selection's text colour) and copies every selection of the table into
// the pane. The pane is not held.
class cMacListTableViewDelegate : public zebPlatform::KitTableViewDelegate
{
public:
    explicit cMacListTableViewDelegate(cListPane* listPane);

    void willDisplayCell(zebPlatform::KitTableView& table, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, int row) override;
    void tableViewSelectionDidChange(zebPlatform::KitTableView& table) override;

private:
    zebTypes::tSoftPointer<cListPane> mListPane;
};

} // namespace zebUI
