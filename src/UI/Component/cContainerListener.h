#pragma once

#include "Core/Collections/cListEvent.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

class cComponent;
class cContainer;

// Follows one container: its component bounds (location, sizes and their modifiable
// changes), its child list (before and after each change) and, when asked, the laying-out
// state of its layout manager. Each callback comes only while its flag is on; nothing is
// retained and nothing is called back once the container is gone.
class cContainerListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cContainerListener)

    cContainerListener();
    ~cContainerListener() override;

    cContainer* getContainer() const { return mContainer; }
    void setContainer(cContainer* container);

    virtual void componentBoundsLocationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool componentBoundsLocationModified(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void componentBoundsMaximumSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool componentBoundsMaximumSizeModified(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void componentBoundsMinimumSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool componentBoundsMinimumSizeModified(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void componentBoundsPreferredSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool componentBoundsPreferredSizeModified(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void componentBoundsSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool componentBoundsSizeModified(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void componentsInserted(zebCore::cListEvent<cComponent*>* event) {}
    virtual void componentsInserting(zebCore::cListEvent<cComponent*>* event) {}
    virtual void componentsRemoved(zebCore::cListEvent<cComponent*>* event) {}
    virtual void componentsRemoving(zebCore::cListEvent<cComponent*>* event) {}
    virtual void componentsChanged(zebCore::cListEvent<cComponent*>* event) {}
    virtual void componentsChanging(zebCore::cListEvent<cComponent*>* event) {}
    virtual void layoutManagerLayingOutChanged(zebCore::cPropertyChangeEvent* event) {}

#define ZEB_CONTAINER_FLAG(Name, Bit)                               \
    void set##Name##ListenerEnabled(const bool& on) { setFlag(Bit, on); } \
    bool is##Name##ListenerEnabled() const { return (mFlags & (Bit)) != 0; }
    ZEB_CONTAINER_FLAG(Location, LOCATION)
    ZEB_CONTAINER_FLAG(LocationModified, LOCATION_MODIFIED)
    ZEB_CONTAINER_FLAG(MaximumSize, MAXIMUM_SIZE)
    ZEB_CONTAINER_FLAG(MaximumSizeModified, MAXIMUM_SIZE_MODIFIED)
    ZEB_CONTAINER_FLAG(MinimumSize, MINIMUM_SIZE)
    ZEB_CONTAINER_FLAG(MinimumSizeModified, MINIMUM_SIZE_MODIFIED)
    ZEB_CONTAINER_FLAG(PreferredSize, PREFERRED_SIZE)
    ZEB_CONTAINER_FLAG(PreferredSizeModified, PREFERRED_SIZE_MODIFIED)
    ZEB_CONTAINER_FLAG(Size, SIZE)
    ZEB_CONTAINER_FLAG(SizeModified, SIZE_MODIFIED)
    ZEB_CONTAINER_FLAG(ComponentsInserted, INSERTED)
    ZEB_CONTAINER_FLAG(ComponentsInserting, INSERTING)
    ZEB_CONTAINER_FLAG(ComponentsRemoved, REMOVED)
    ZEB_CONTAINER_FLAG(ComponentsRemoving, REMOVING)
    ZEB_CONTAINER_FLAG(ComponentsChanged, CHANGED)
    ZEB_CONTAINER_FLAG(ComponentsChanging, CHANGING)
    ZEB_CONTAINER_FLAG(LayoutManager, LAYOUT_MANAGER)
#undef ZEB_CONTAINER_FLAG

    class cContainerListenerChangeListener;

private:
    enum : unsigned
    {
        LAYOUT_MANAGER = 1u << 0,
        LOCATION = 1u << 1,
        LOCATION_MODIFIED = 1u << 2,
        MAXIMUM_SIZE = 1u << 3,
        MAXIMUM_SIZE_MODIFIED = 1u << 4,
        MINIMUM_SIZE = 1u << 5,
        MINIMUM_SIZE_MODIFIED = 1u << 6,
        PREFERRED_SIZE = 1u << 7,
        PREFERRED_SIZE_MODIFIED = 1u << 8,
        SIZE = 1u << 9,
        SIZE_MODIFIED = 1u << 10,
        INSERTED = 1u << 11,
        INSERTING = 1u << 12,
        REMOVED = 1u << 13,
        REMOVING = 1u << 14,
        CHANGED = 1u << 15,
        CHANGING = 1u << 16,
    };
    friend class cContainerListenerChangeListener;
    void setFlag(unsigned bit, bool on);
    void applyFlag(unsigned bit, bool on);

    cContainer* mContainer = nullptr;
    unsigned mFlags = 0;
    zebTypes::tPointer<cContainerListenerChangeListener> mChangeListener;
};

} // namespace zebUI
