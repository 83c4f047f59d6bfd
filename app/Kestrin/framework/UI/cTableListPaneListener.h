#pragma once

#include <cstdint>

#include "Core/Collections/cListEvent.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListFollowing.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTableListPane;

// Follows one table list pane: the changes of its items list, before (itemsChanging) and after
// (itemsChanged), each switched by a flag bit. Replacing the list reads as the removal of every
// old row and the insertion of every new one; events of a list the pane no longer holds are
// ignored. The pane is not retained: the listener lets go of it when it is destroyed.
class cTableListPaneListener : public virtual zebCore::cEventListener,
                               public cListenerAdaptor<cTableListPaneListener, cTableListPane>,
                               public cListFollowing<cTableListPaneListener, cTableListPane, zebCore::cObject*>
{
public:
    ZEB_DECLARE_CLASS(cTableListPaneListener)
    class cTableListPaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTableListPaneListener, cTableListPane>;
    using Lists = cListFollowing<cTableListPaneListener, cTableListPane, zebCore::cObject*>;
    using tEvent = zebCore::cListEvent<zebCore::cObject*>;
    enum : std::uint32_t
    {
        ITEMS_CHANGED = 1u << 0,
        ITEMS_CHANGING = 1u << 1,
    };

    cTableListPaneListener();
    ~cTableListPaneListener() override;

    cTableListPane* getTableListPane() const { return Adaptor::getObserved(); }
    void setTableListPane(cTableListPane* pane);
    using Adaptor::getFlags;

    void setItemsChangedEnabled(const bool& on) { setListFlag(ITEMS_CHANGED, on); }
    bool isItemsChangedEnabled() const { return isFlag(ITEMS_CHANGED); }
    void setItemsChangingEnabled(const bool& on) { setListFlag(ITEMS_CHANGING, on); }
    bool isItemsChangingEnabled() const { return isFlag(ITEMS_CHANGING); }

    virtual void itemsChanged(tEvent* event) {}
    virtual void itemsChanging(tEvent* event) {}

private:
    friend struct cTableListPaneListenerHooks;
    void setListFlag(std::uint32_t bit, bool on);

    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
