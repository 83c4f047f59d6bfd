#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cMenuItem;

// Follows one menu item: its enabled, toggled and shift-modifier booleans (changes and vetoable
// changes), its elevation-required boolean and the replacement of its shortcut, each switched by
// its own bit. Menu items follow themselves through it; the native item peers follow their
// models.
class cMenuItemListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cMenuItemListener, cMenuItem>
{
public:
    ZEB_DECLARE_CLASS(cMenuItemListener)
    class cMenuItemListenerChangeListener;
    using Adaptor = cListenerAdaptor<cMenuItemListener, cMenuItem>;
    enum : std::uint32_t
    {
        ENABLED = 1u << 0,
        ENABLED_VETO = 1u << 1,
        TOGGLED = 1u << 2,
        TOGGLED_VETO = 1u << 3,
        SHORTCUT = 1u << 4,
        SHIFT_MODIFIER = 1u << 6,
        SHIFT_MODIFIER_VETO = 1u << 7,
        ELEVATION_REQUIRED = 1u << 8,
    };

    cMenuItemListener();
    ~cMenuItemListener() override;

    cMenuItem* getMenuItem() const { return Adaptor::getObserved(); }
    void setMenuItem(cMenuItem* item);

    ZEB_LISTENER_FLAG(Enabled, ENABLED)
    ZEB_LISTENER_FLAG(EnabledVeto, ENABLED_VETO)
    ZEB_LISTENER_FLAG(Toggled, TOGGLED)
    ZEB_LISTENER_FLAG(ToggledVeto, TOGGLED_VETO)
    ZEB_LISTENER_FLAG(Shortcut, SHORTCUT)
    ZEB_LISTENER_FLAG(ShiftModifier, SHIFT_MODIFIER)
    ZEB_LISTENER_FLAG(ShiftModifierVeto, SHIFT_MODIFIER_VETO)
    ZEB_LISTENER_FLAG(ElevationRequired, ELEVATION_REQUIRED)

    virtual void enabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableEnabledChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void enabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void toggledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableToggledChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void toggledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void shortcutChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void shiftModifierChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableShiftModifierChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void shiftModifierChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void elevationRequiredChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
