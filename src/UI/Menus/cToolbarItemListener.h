#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cToolbarItem;

// Follows one toolbar item: its enabled boolean, its title and its tool tip (which may be
// null), their changes and replacements, each switched by its own bit.
class cToolbarItemListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cToolbarItemListener, cToolbarItem>
{
public:
    ZEB_DECLARE_CLASS(cToolbarItemListener)
    class cToolbarItemListenerChangeListener;
    using Adaptor = cListenerAdaptor<cToolbarItemListener, cToolbarItem>;
    enum : std::uint32_t
    {
        ENABLED = 1u << 0,
        TITLE = 1u << 1,
        TOOL_TIP = 1u << 2,
    };

    cToolbarItemListener();
    ~cToolbarItemListener() override;

    cToolbarItem* getToolbarItem() const { return Adaptor::getObserved(); }
    void setToolbarItem(cToolbarItem* observed);

    ZEB_LISTENER_FLAG(Enabled, ENABLED)
    ZEB_LISTENER_FLAG(Title, TITLE)
    ZEB_LISTENER_FLAG(ToolTip, TOOL_TIP)

    virtual void enabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void titleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void toolTipChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
