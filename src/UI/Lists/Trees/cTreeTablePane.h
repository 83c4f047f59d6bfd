#pragma once

#include "Core/Collections/cList.h"
#include "Core/Collections/cRow.h"
#include "Core/Collections/cTree.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cComponent.h"
#include "UI/Lists/cSelectionType.h"
#include "UI/Lists/cTableColumnDescriptor.h"
#include "UI/Lists/cTableRowSource.h"

namespace zebUI {

// A tree of rows shown as an outline table: columns described by column descriptors (the
// descriptor marked as outline column carries the triangles), with the list of the selected
// rows, a selection type, the string formatter of text columns and a display-root flag. It only
// holds its settings; its peer builds the outline from them and follows its tree and rows.
class cTreeTablePane : public cComponent, public cTableRowSource
{
public:
    ZEB_DECLARE_CLASS(cTreeTablePane)
    static const zebCore::cProperty* COLUMN_DESCRIPTORS_PROPERTY;
    static const zebCore::cProperty* TREE_ROWS_PROPERTY;
    static const zebCore::cProperty* DISPLAY_ROOT_PROPERTY;
    static const zebCore::cProperty* SELECTED_ROWS_PROPERTY;
    static const zebCore::cProperty* SELECTION_TYPE_PROPERTY;
    static const zebCore::cProperty* STRING_FORMATTER_PROPERTY;

    using tDescriptors = zebCore::cList<cTableColumnDescriptor*>;
    using tTree = zebCore::cTree<zebCore::cRow*>;
    using tRows = zebCore::cList<zebCore::cRow*>;

    // No columns, no tree, display root true, no selected rows, single selection, the default
    // formatter; the peer is made and installed.
    cTreeTablePane();
    ~cTreeTablePane() override;

    tDescriptors* getColumnDescriptors() const override { return mColumnDescriptors.get(); }
    tTree* getTreeRows() const { return mTreeRows.get(); }
    zebCore::cBoolean* getDisplayRoot() const { return mDisplayRoot.get(); }
    tRows* getSelectedRows() const { return mSelectedRows.get(); }
    const cSelectionType* getSelectionType() const { return mSelectionType.get(); }
    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }

    // Null refused (false, nothing changes).
    bool setColumnDescriptors(tDescriptors* descriptors);
    bool setDisplayRoot(zebCore::cBoolean* displayRoot);
    bool setSelectedRows(tRows* rows);
    bool setSelectionType(const cSelectionType* type);
    // Null accepted: an empty outline.
    bool setTreeRows(tTree* tree);
    // Null installs a new default formatter.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);

    // The peer reads the tree again.
    void updateRows();

    // The row shown at a row of the outline, or null.
    zebCore::cRow* getRowAt(const int& viewRow) const override;

private:
    zebTypes::tPointer<tDescriptors> mColumnDescriptors;
    zebTypes::tPointer<tTree> mTreeRows;
    zebTypes::tPointer<zebCore::cBoolean> mDisplayRoot;
    zebTypes::tPointer<tRows> mSelectedRows;
    zebTypes::tPointer<const cSelectionType> mSelectionType;
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
};

} // namespace zebUI
