#pragma once

#include <memory>

#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "Kestrin/framework/UI/cTableListPaneListener.h"
#include "Platform/Kit/KitTableView.h"
#include "UI/Component/cNativeComponent.h"

namespace zebUI {

class cMacTableView;
class cTableListPane;

// What the list pane's table reads: a row per item, each cell its column's reading of the
// row object; a click writes a check box back to the row, or presses a button column's
// action. The pane is not held.
class cMacTableViewDataSource : public zebPlatform::KitTableViewDataSource
{
public:
    explicit cMacTableViewDataSource(cTableListPane* pane);

    int numberOfRowsInTableView(zebPlatform::KitTableView& table) override;
    std::any objectValue(zebPlatform::KitTableView& table, zebPlatform::KitTableColumn* column, int row) override;
    void setObjectValue(zebPlatform::KitTableView& table, const std::any& value, zebPlatform::KitTableColumn* column,
                        int row) override;

    static constexpr const char* BUTTON_TEXT = "Button...";
    static constexpr const char* CUSTOM_VIEW_TEXT = "Custom views not supported";

private:
    zebCore::cObject* rowObject(int row) const;

    zebTypes::tSoftPointer<cTableListPane> mTableListPane;
};

// The list pane's table delegate: every cell enabled, no row ever selected, every cell
// tracking the pointer (check boxes and buttons work in rows that cannot be selected).
class cMacTableViewDelegate : public zebPlatform::KitTableViewDelegate
{
public:
    explicit cMacTableViewDelegate(cTableListPane* pane);

    void willDisplayCell(zebPlatform::KitTableView& table, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, int row) override;
    bool shouldSelectRow(zebPlatform::KitTableView& table, int row) override;
    bool shouldTrackCell(zebPlatform::KitTableView& table, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, int row) override;

private:
    zebTypes::tSoftPointer<cTableListPane> mTableListPane;
};

// The peer of a table list pane: a header-less table in a scroll view, one column per pane
// column, fed by the data source and delegate above. It watches the value object every column
// shows in every row and reloads the table when one changes or the row list changes.
class cNativeTableListPane : public cNativeComponent,
                             public cTableListPaneListener,
                             public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTableListPane)

    explicit cNativeTableListPane(cTableListPane* pane);
    ~cNativeTableListPane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;

    cMacTableView* getTableView() const { return mTableView.get(); }
    cMacTableViewDataSource* getDataSource() const { return mDataSource.get(); }
    // The table reads its rows again (when it exists).
    void reload();

    void itemsChanging(tEvent* event) override;
    void itemsChanged(tEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    // Every column's value listener on the rows from..to of the event's list.
    void watchRows(tEvent* event, bool on);

    std::shared_ptr<cMacTableView> mTableView;
    std::shared_ptr<cMacTableViewDataSource> mDataSource;
};

} // namespace zebUI
