#pragma once

#include <cstdint>

#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cRow.h"
#include "Core/Collections/cTree.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListFollowing.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTreeTablePane;

// Follows one tree-table pane: the replacement of its tree, display-root flag, selection type
// and string formatter, the changes of its tree and of its selected rows (before and after) and
// of its display-root flag (changed and vetoable), each switched by a flag bit. Replacing the
// selected rows reads as the removal of every old row and the insertion of every new one.
// Replacing the column descriptors reaches no callback.
class cTreeTablePaneListener : public virtual zebCore::cEventListener,
                               public cListenerAdaptor<cTreeTablePaneListener, cTreeTablePane>,
                               public cListFollowing<cTreeTablePaneListener, cTreeTablePane, zebCore::cRow*, bool>
{
public:
    ZEB_DECLARE_CLASS(cTreeTablePaneListener)
    class cTreeTablePaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTreeTablePaneListener, cTreeTablePane>;
    using Lists = cListFollowing<cTreeTablePaneListener, cTreeTablePane, zebCore::cRow*, bool>;
    using tEvent = zebCore::cListEvent<zebCore::cRow*>;
    using tTreeEvent = zebCore::cTreeEvent<zebCore::cRow*>;
    using tTree = zebCore::cTree<zebCore::cRow*>;
    enum : std::uint32_t
    {
        TREE_ROWS = 1u << 0,
        TREE_CHANGED = 1u << 1,
        TREE_CHANGING = 1u << 2,
        DISPLAY_ROOT = 1u << 3,
        DISPLAY_ROOT_VETO = 1u << 4,
        SELECTED_ROWS_CHANGED = 1u << 5,
        SELECTED_ROWS_CHANGING = 1u << 6,
        SELECTION_TYPE = 1u << 7,
        STRING_FORMATTER = 1u << 8,
    };

    cTreeTablePaneListener();
    ~cTreeTablePaneListener() override;

    cTreeTablePane* getTreeTablePane() const { return Adaptor::getObserved(); }
    void setTreeTablePane(cTreeTablePane* treeTablePane);
    using Adaptor::getFlags;

    ZEB_LISTENER_FLAG(TreeRows, TREE_ROWS)
    void setTreeChangedListenerEnabled(const bool& on) { setTreeFlag(TREE_CHANGED, on); }
    bool isTreeChangedListenerEnabled() const { return isFlag(TREE_CHANGED); }
    void setTreeChangingListenerEnabled(const bool& on) { setTreeFlag(TREE_CHANGING, on); }
    bool isTreeChangingListenerEnabled() const { return isFlag(TREE_CHANGING); }
    ZEB_LISTENER_FLAG(DisplayRoot, DISPLAY_ROOT)
    ZEB_LISTENER_FLAG(DisplayRootVeto, DISPLAY_ROOT_VETO)
    void setSelectedRowsChangedListenerEnabled(const bool& on) { setListFlag(SELECTED_ROWS_CHANGED, on); }
    bool isSelectedRowsChangedListenerEnabled() const { return isFlag(SELECTED_ROWS_CHANGED); }
    void setSelectedRowsChangingListenerEnabled(const bool& on) { setListFlag(SELECTED_ROWS_CHANGING, on); }
    bool isSelectedRowsChangingListenerEnabled() const { return isFlag(SELECTED_ROWS_CHANGING); }
    ZEB_LISTENER_FLAG(SelectionType, SELECTION_TYPE)
    ZEB_LISTENER_FLAG(StringFormatter, STRING_FORMATTER)

    virtual void treeRowsChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void treeChanged(tTreeEvent* event) {}
    virtual bool treeChanging(tTreeEvent* event) { return false; }
    virtual void displayRootChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool displayRootChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void selectedRowsChanged(tEvent* event) {}
    virtual bool selectedRowsChanging(tEvent* event) { return false; }
    virtual void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    friend struct cTreeTablePaneListenerHooks;
    friend class cTreeTablePaneListenerChangeListener;
    void setListFlag(std::uint32_t bit, bool on);
    void setTreeFlag(std::uint32_t bit, bool on);
    // The tree followed now (not retained: the pane holds it, and the subscription moves
    // whenever it is replaced), or null.
    void followTree(tTree* tree);
    void routeTreeEvent(tTreeEvent* event, bool changed);

    tTree* mFollowedTree = nullptr;
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
