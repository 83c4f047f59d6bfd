#pragma once

#include <cstdint>

#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cRow.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListFollowing.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTablePane;

// Follows one table pane: the changes of its rows and selected rows (before and after), and
// the replacement of its selection type and string formatter, each switched by a flag bit.
// Replacing either row list reads as the removal of every old row and the insertion of every
// new one. Replacing the column descriptors reaches no callback.
class cTablePaneListener : public virtual zebCore::cEventListener,
                           public cListenerAdaptor<cTablePaneListener, cTablePane>,
                           public cListFollowing<cTablePaneListener, cTablePane, zebCore::cRow*, bool>
{
public:
    ZEB_DECLARE_CLASS(cTablePaneListener)
    class cTablePaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTablePaneListener, cTablePane>;
    using Lists = cListFollowing<cTablePaneListener, cTablePane, zebCore::cRow*, bool>;
    using tEvent = zebCore::cListEvent<zebCore::cRow*>;
    enum : std::uint32_t
    {
        ROWS_CHANGED = 1u << 0,
        ROWS_CHANGING = 1u << 1,
        SELECTED_ROWS_CHANGED = 1u << 2,
        SELECTED_ROWS_CHANGING = 1u << 3,
        SELECTION_TYPE = 1u << 4,
        STRING_FORMATTER = 1u << 5,
    };

    cTablePaneListener();
    ~cTablePaneListener() override;

    cTablePane* getTablePane() const { return Adaptor::getObserved(); }
    void setTablePane(cTablePane* tablePane);
    using Adaptor::getFlags;

    void setRowsChangedListenerEnabled(const bool& on) { setListFlag(ROWS_CHANGED, on); }
    bool isRowsChangedListenerEnabled() const { return isFlag(ROWS_CHANGED); }
    void setRowsChangingListenerEnabled(const bool& on) { setListFlag(ROWS_CHANGING, on); }
    bool isRowsChangingListenerEnabled() const { return isFlag(ROWS_CHANGING); }
    void setSelectedRowsChangedListenerEnabled(const bool& on) { setListFlag(SELECTED_ROWS_CHANGED, on); }
    bool isSelectedRowsChangedListenerEnabled() const { return isFlag(SELECTED_ROWS_CHANGED); }
    void setSelectedRowsChangingListenerEnabled(const bool& on) { setListFlag(SELECTED_ROWS_CHANGING, on); }
    bool isSelectedRowsChangingListenerEnabled() const { return isFlag(SELECTED_ROWS_CHANGING); }
    ZEB_LISTENER_FLAG(SelectionType, SELECTION_TYPE)
    ZEB_LISTENER_FLAG(StringFormatter, STRING_FORMATTER)

    virtual void rowsChanged(tEvent* event) {}
    virtual bool rowsChanging(tEvent* event) { return false; }
    virtual void selectedRowsChanged(tEvent* event) {}
    virtual bool selectedRowsChanging(tEvent* event) { return false; }
    virtual void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    friend struct cTablePaneListenerHooks;
    void setListFlag(std::uint32_t bit, bool on);

    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
