#pragma once

#include <memory>
#include <vector>

#include "Core/Collections/cRow.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Lists/Trees/cTreeTablePaneListener.h"

namespace zebUI {

class cMacTreeTableDataSource;
class cMacTreeTableView;
class cTreeTablePane;

// The peer of a tree-table pane: an outline with one column per column descriptor (its
// identifier the descriptor's index) and a cell by the column's type, in a scroll view, read
// through a data source and a delegate that read the pane. It follows the pane's tree, the
// tree's changes and every row's changes (each reads the rows again), and copies the outline's
// selection into the pane's selected rows; the pane's selected rows never select in the view.
class cNativeTreeTablePane : public cNativeComponent,
                             public cTreeTablePaneListener,
                             public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTreeTablePane)

    explicit cNativeTreeTablePane(cTreeTablePane* treeTablePane);
    ~cNativeTreeTablePane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;
    // The outline's columns again from the pane's descriptors.
    void createTableColumns();
    // The pane's selected rows become the rows of the outline's selection, in row order.
    void updateSelectedRows();
    // The outline reads the tree again.
    void updateRows();
    void deselectAll();

    cMacTreeTableView* getOutlineView() const { return mOutlineView.get(); }
    cMacTreeTableDataSource* getDataSource() const { return mDataSource.get(); }
    // The row shown at a row of the outline, or null.
    zebCore::cRow* getRowAt(int viewRow) const;

    void treeRowsChanged(zebCore::cPropertyChangeEvent* event) override;
    bool treeChanging(tTreeEvent* event) override;
    void treeChanged(tTreeEvent* event) override;
    void displayRootChanged(zebCore::cPropertyChangeEvent* event) override;
    bool selectedRowsChanging(tEvent* event) override;
    void selectedRowsChanged(tEvent* event) override;
    void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) override;
    void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) override;
    // A row's cell changed (its content or its enabled state).
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    // Joins or leaves the property changes of a row and all its descendants.
    void followRows(tTree* tree, zebCore::cRow* top, bool follow);

    std::shared_ptr<cMacTreeTableView> mOutlineView;
    std::shared_ptr<cMacTreeTableDataSource> mDataSource;
    // The children of a change being made, between its two events.
    std::vector<zebTypes::tPointer<zebCore::cRow>> mChanging;
    // While a new tree is read: the selection the outline loses with the old rows is not the
    // user's, and the pane keeps its selected rows until the user selects again.
    bool mKeepSelectedRows = false;
};

} // namespace zebUI
