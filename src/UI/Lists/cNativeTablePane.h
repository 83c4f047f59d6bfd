#pragma once

#include <memory>

#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Lists/cTablePaneListener.h"

namespace zebUI {

class cMacTableDataSource;
class cMacTableView;
class cTablePane;

// The peer of a table pane: a table with one column per column descriptor (its identifier the
// descriptor's index) and a cell by the column's type, in a scroll view, read through a data
// source and a delegate that read the pane. It follows the pane's rows and every shown row's
// changes (a changed row alone is shown again), copies the table's selection into the pane's
// selected rows, and sorts a sorted rows list on a click on a sortable column's header.
class cNativeTablePane : public cNativeComponent,
                         public cTablePaneListener,
                         public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTablePane)

    explicit cNativeTablePane(cTablePane* tablePane);
    ~cNativeTablePane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;
    // The table's columns again from the pane's descriptors.
    void createTableColumns();
    // The pane's selected rows become the table's selected rows, in row order.
    void updateSelectedRows();
    // Every row shown again.
    void updateRows();

    cMacTableView* getTableView() const { return mTableView.get(); }
    cMacTableDataSource* getDataSource() const { return mDataSource.get(); }

    bool rowsChanging(tEvent* event) override;
    void rowsChanged(tEvent* event) override;
    bool selectedRowsChanging(tEvent* event) override;
    void selectedRowsChanged(tEvent* event) override;
    void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) override;
    void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) override;
    // A row's cell changed (its content or its enabled state).
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    // The names of the sort indicators beside a sorted column's title.
    static constexpr const char* ASCENDING_INDICATOR = "NSAscendingSortIndicator";
    static constexpr const char* DESCENDING_INDICATOR = "NSDescendingSortIndicator";

private:
    std::shared_ptr<cMacTableView> mTableView;
    std::shared_ptr<cMacTableDataSource> mDataSource;
};

} // namespace zebUI
