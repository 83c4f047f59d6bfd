#pragma once

#include <map>
#include <memory>
#include <utility>

#include "Core/Collections/cRow.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTableView.h"

namespace zebUI {

class cTablePane;
class cTableColumnDescriptor;
struct cMacTableProgressValue;

// What the table pane's table reads: for each row and column the row's value as its column's
// type shows it (the formatter's text, a check box's state, a swatch's colour, a named picture,
// a progress bar or its text); a click on a check box sets the row's boolean. Pictures and
// progress bars are made once per row and column and kept here, with the rows they belong to,
// until the row leaves the pane. The pane is not held.
class cMacTableDataSource : public zebPlatform::KitTableViewDataSource
{
public:
    explicit cMacTableDataSource(cTablePane* tablePane);
    ~cMacTableDataSource() override;

    // The descriptor index a table column stands for (its identifier), -1 for none.
    static int columnIndexOf(const zebPlatform::KitTableColumn* column);
    // A check box's state for a row's boolean (on, off, or mixed for an indeterminate one;
    // nothing for another value), and a click's state written back (never to indeterminate).
    static std::any checkBoxState(zebCore::cObject* value);
    static void setCheckBox(zebCore::cObject* value, int state);
    // The picture a row's image name names, or null.
    static std::shared_ptr<const zebPlatform::KitPicture> pictureNamed(zebCore::cObject* value);
    // A swatch's colour for a row's colour (opaque), nothing for another value.
    static std::any swatchColor(zebCore::cObject* value);

    int numberOfRowsInTableView(zebPlatform::KitTableView& table) override;
    std::any objectValue(zebPlatform::KitTableView& table, zebPlatform::KitTableColumn* column, int row) override;
    void setObjectValue(zebPlatform::KitTableView& table, const std::any& value, zebPlatform::KitTableColumn* column,
                        int row) override;

    // Lets go of what was kept for a row leaving the pane (its bars leave the table).
    void forgetRow(zebCore::cRow* row);
    // Kept for a row and column (empty when nothing is): a picture, or the progress value.
    std::any cachedObject(zebCore::cRow* row, int column) const;

private:
    std::any progressValue(zebCore::cRow* row, int column, zebCore::cObject* value);

    zebTypes::tSoftPointer<cTablePane> mTablePane;
    // Held with their rows, so that nothing kept names a row that is gone.
    struct sKept
    {
        zebTypes::tPointer<zebCore::cRow> row;
        std::any object;
    };
    std::map<std::pair<const zebCore::cRow*, int>, sKept> mKept;
};

// The table pane's table delegate: enables each row's cells as the row says, copies the
// table's selection into the pane, and sorts by a sortable column on a click on its header:
// ascending first, then each further click reversing, the other columns' comparators reset and
// indicators cleared. The pane is not held.
class cMacTableViewDelegate : public zebPlatform::KitTableViewDelegate
{
public:
    explicit cMacTableViewDelegate(cTablePane* tablePane);

    void willDisplayCell(zebPlatform::KitTableView& table, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, int row) override;
    void tableViewSelectionDidChange(zebPlatform::KitTableView& table) override;
    void mouseDownInHeaderOfTableColumn(zebPlatform::KitTableView& table, zebPlatform::KitTableColumn& column) override;

private:
    zebTypes::tSoftPointer<cTablePane> mTablePane;
};

} // namespace zebUI
