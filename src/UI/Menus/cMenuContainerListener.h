#pragma once

#include <cstdint>

#include "Core/Collections/cList.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cMenuComponent;
class cMenuContainer;

// Follows the child list of a menu container through its list events: after and before each
// addition, replacement and removal, each of the six switched by its own bit. It joins the
// list's listeners while any of the bits is set, moves with the container's list when the
// container replaces it (reporting the old list's children as removed and the new list's as
// added, when they have any), and never reports the children already there when it starts.
class cMenuContainerListener : public virtual zebCore::cEventListener,
                               public cListenerAdaptor<cMenuContainerListener, cMenuContainer>
{
public:
    ZEB_DECLARE_CLASS(cMenuContainerListener)
    class cMenuContainerListenerChangeListener;
    using Adaptor = cListenerAdaptor<cMenuContainerListener, cMenuContainer>;
    using tMenuComponentList = zebCore::cList<cMenuComponent*>;
    using tMenuComponentEvent = zebCore::cListEvent<cMenuComponent*>;
    enum : std::uint32_t
    {
        COMPONENTS_ADDED = 1u << 0,
        COMPONENTS_ADDING = 1u << 1,
        COMPONENTS_CHANGED = 1u << 2,
        COMPONENTS_CHANGING = 1u << 3,
        COMPONENTS_REMOVED = 1u << 4,
        COMPONENTS_REMOVING = 1u << 5,
        LIST_BITS = 0x3f,
    };

    cMenuContainerListener();
    ~cMenuContainerListener() override;

    cMenuContainer* getMenuContainer() const { return Adaptor::getObserved(); }
    void setMenuContainer(cMenuContainer* container);

    void setComponentsAddedListenerEnabled(const bool& on) { setListBit(COMPONENTS_ADDED, on); }
    bool isComponentsAddedListenerEnabled() const { return Adaptor::isFlag(COMPONENTS_ADDED); }
    void setComponentsAddingListenerEnabled(const bool& on) { setListBit(COMPONENTS_ADDING, on); }
    bool isComponentsAddingListenerEnabled() const { return Adaptor::isFlag(COMPONENTS_ADDING); }
    void setComponentsChangedListenerEnabled(const bool& on) { setListBit(COMPONENTS_CHANGED, on); }
    bool isComponentsChangedListenerEnabled() const { return Adaptor::isFlag(COMPONENTS_CHANGED); }
    void setComponentsChangingListenerEnabled(const bool& on) { setListBit(COMPONENTS_CHANGING, on); }
    bool isComponentsChangingListenerEnabled() const { return Adaptor::isFlag(COMPONENTS_CHANGING); }
    void setComponentsRemovedListenerEnabled(const bool& on) { setListBit(COMPONENTS_REMOVED, on); }
    bool isComponentsRemovedListenerEnabled() const { return Adaptor::isFlag(COMPONENTS_REMOVED); }
    void setComponentsRemovingListenerEnabled(const bool& on) { setListBit(COMPONENTS_REMOVING, on); }
    bool isComponentsRemovingListenerEnabled() const { return Adaptor::isFlag(COMPONENTS_REMOVING); }

    // After an addition, replacement or removal; the before callbacks' answers cannot stop the
    // change.
    virtual void menuComponentsAdded(tMenuComponentEvent* event) {}
    virtual bool menuComponentsAdding(tMenuComponentEvent* event) { return false; }
    virtual void menuComponentsChanged(tMenuComponentEvent* event) {}
    virtual bool menuComponentsChanging(tMenuComponentEvent* event) { return false; }
    virtual void menuComponentsRemoved(tMenuComponentEvent* event) {}
    virtual bool menuComponentsRemoving(tMenuComponentEvent* event) { return false; }

private:
    void setListBit(std::uint32_t bit, bool on);
    // Listens to this list (null: none) while any list bit is set.
    void followList(tMenuComponentList* list);
    void routeListEvent(tMenuComponentEvent* event, bool before);
    void listReplaced(zebCore::cPropertyChangeEvent* event);

    static const Adaptor::tTable TABLE;
    zebTypes::tSoftPointer<tMenuComponentList> mList;
};

} // namespace zebUI
