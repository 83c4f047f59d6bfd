#pragma once

#include "Core/Collections/cList.h"
#include "Core/Collections/cRow.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "UI/Component/cComponent.h"
#include "UI/Lists/cSelectionType.h"
#include "UI/Lists/cTableColumnDescriptor.h"
#include "UI/Lists/cTableRowSource.h"

namespace zebUI {

// A table of rows in columns, each column described by a descriptor (its index is its place
// among them), with the list of the selected rows, a selection type and the string formatter
// of text columns. It only holds its settings; its peer builds the table from them, follows
// its rows and sorts them on header clicks when the rows list is a sorted list.
class cTablePane : public cComponent, public cTableRowSource
{
public:
    ZEB_DECLARE_CLASS(cTablePane)
    static const zebCore::cProperty* COLUMN_DESCRIPTORS_PROPERTY;
    static const zebCore::cProperty* ROWS_PROPERTY;
    static const zebCore::cProperty* SELECTED_ROWS_PROPERTY;
    static const zebCore::cProperty* SELECTION_TYPE_PROPERTY;
    static const zebCore::cProperty* STRING_FORMATTER_PROPERTY;

    using tDescriptors = zebCore::cList<cTableColumnDescriptor*>;
    using tRows = zebCore::cList<zebCore::cRow*>;

    // No columns, no rows, no selected rows, single selection, the default formatter; the
    // peer is made and installed.
    cTablePane();
    ~cTablePane() override;

    tDescriptors* getColumnDescriptors() const override { return mColumnDescriptors.get(); }
    tRows* getRows() const { return mRows.get(); }
    tRows* getSelectedRows() const { return mSelectedRows.get(); }
    const cSelectionType* getSelectionType() const { return mSelectionType.get(); }
    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }

    // Null refused (false, nothing changes).
    bool setColumnDescriptors(tDescriptors* descriptors);
    bool setSelectedRows(tRows* rows);
    bool setSelectionType(const cSelectionType* type);
    // Null accepted: an empty table.
    bool setRows(tRows* rows);
    // Null installs a new default formatter.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);

    // The peer shows every row again.
    void updateRows();

    zebCore::cRow* getRowAt(const int& viewRow) const override;

private:
    zebTypes::tPointer<tDescriptors> mColumnDescriptors;
    zebTypes::tPointer<tRows> mRows;
    zebTypes::tPointer<tRows> mSelectedRows;
    zebTypes::tPointer<const cSelectionType> mSelectionType;
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
};

} // namespace zebUI
