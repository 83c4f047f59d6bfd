#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cToggleButton;

// Follows one toggle button's state: its changes (bit 0), its vetoable changes (bit 1) and the
// replacement of the state boolean. Auto toggle is not followed.
class cToggleButtonListener : public virtual zebCore::cEventListener,
                              public cListenerAdaptor<cToggleButtonListener, cToggleButton>
{
public:
    ZEB_DECLARE_CLASS(cToggleButtonListener)
    class cToggleButtonListenerChangeListener;
    using Adaptor = cListenerAdaptor<cToggleButtonListener, cToggleButton>;
    enum : std::uint32_t
    {
        TOGGLE_STATE = 1u << 0,
        TOGGLE_STATE_VETO = 1u << 1,
    };

    cToggleButtonListener();
    ~cToggleButtonListener() override;

    cToggleButton* getToggleButton() const { return Adaptor::getObserved(); }
    void setToggleButton(cToggleButton* button);

    ZEB_LISTENER_FLAG(ToggleState, TOGGLE_STATE)
    ZEB_LISTENER_FLAG(ToggleStateVeto, TOGGLE_STATE_VETO)

    virtual void toggleStateChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableToggleStateChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void toggleStateChangeCancelled(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
