#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cSplitPane;

// Follows one split pane: its divider location and position numbers (their own and modifiable
// changes, and their replacement), the divider thickness number of its peer (as it was when
// followed: a new peer is not), and its orientation, each switched by its own bit.
class cSplitPaneListener : public virtual zebCore::cEventListener,
                           public cListenerAdaptor<cSplitPaneListener, cSplitPane>
{
public:
    ZEB_DECLARE_CLASS(cSplitPaneListener)
    class cSplitPaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cSplitPaneListener, cSplitPane>;
    enum : std::uint32_t
    {
        DIVIDER_LOCATION = 1u << 0,
        DIVIDER_LOCATION_MODIFIABLE = 1u << 1,
        DIVIDER_POSITION = 1u << 2,
        DIVIDER_POSITION_MODIFIABLE = 1u << 3,
        DIVIDER_THICKNESS = 1u << 4,
        ORIENTATION = 1u << 5,
    };

    cSplitPaneListener();
    ~cSplitPaneListener() override;

    cSplitPane* getSplitPane() const { return Adaptor::getObserved(); }
    void setSplitPane(cSplitPane* splitPane);

    ZEB_LISTENER_FLAG(DividerLocation, DIVIDER_LOCATION)
    ZEB_LISTENER_FLAG(DividerLocationModifiable, DIVIDER_LOCATION_MODIFIABLE)
    ZEB_LISTENER_FLAG(DividerPosition, DIVIDER_POSITION)
    ZEB_LISTENER_FLAG(DividerPositionModifiable, DIVIDER_POSITION_MODIFIABLE)
    ZEB_LISTENER_FLAG(DividerThickness, DIVIDER_THICKNESS)
    ZEB_LISTENER_FLAG(Orientation, ORIENTATION)

    virtual void dividerLocationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool dividerLocationModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void dividerPositionChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool dividerPositionModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void dividerThicknessChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void orientationChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
