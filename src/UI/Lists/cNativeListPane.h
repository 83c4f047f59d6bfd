#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Platform/Kit/KitTableView.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Lists/cListPaneListener.h"

namespace zebUI {

class cListPane;
class cMacListTableDataSource;
class cMacTableView;

// The peer of a list pane: a one-column table without a header in a scroll view, read through
// a data source and a delegate that read the pane at every call. The pane's selected list and
// the table's selection follow each other both ways; each write of the one into the other is
// fenced, so that it does not come back. The table's own keys take the place of the pane's key
// listeners.
class cNativeListPane : public cNativeComponent, public cListPaneListener
{
public:
    ZEB_DECLARE_CLASS(cNativeListPane)

    explicit cNativeListPane(cListPane* listPane);
    ~cNativeListPane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;

    cMacTableView* getTableView() const { return mTableView.get(); }
    cMacListTableDataSource* getDataSource() const { return mDataSource.get(); }

    // For the pane: scrolls the row into view (false without a table), starts editing a row's
    // text in place with the text selected, shows every row again.
    bool showRow(const int& row);
    void beginEditingRow(const int& row);
    void reloadAllRows();
    void deselectAllRows();

    // The pane's selected list becomes the elements of the table's selected rows, in row order.
    void updateSelectionFromTable();
    // The table selects the rows of the selected list's elements (those not in the list none).
    void updateTableSelection();

    void colorChanged(cColorEvent* event) override;
    void colorModelChanged(zebCore::cPropertyChangeEvent* event) override;
    void inPlaceEditingEnabledChanged(zebCore::cPropertyChangeEvent* event) override;
    void listChanging(tEvent* event) override;
    void listChanged(tEvent* event) override;
    void selectedListChanging(tEvent* event) override;
    void selectedListChanged(tEvent* event) override;
    void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) override;
    void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) override;
    void clipboardChanged(zebCore::cPropertyChangeEvent* event) override;

    // Gives a row's text cell its colour: the colour model's for the row's element, or the
    // selection's text colour on a selected row (the theme's text colour without a model).
    static void colorCell(zebPlatform::KitCell& cell, zebPlatform::KitTableView& table, cListPane* pane, int row);

private:
    std::shared_ptr<cMacTableView> mTableView;
    std::shared_ptr<cMacListTableDataSource> mDataSource;
    bool mUpdatingSelection = false;
};

} // namespace zebUI
