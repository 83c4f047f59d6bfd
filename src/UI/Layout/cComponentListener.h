#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Controls/cFontListener.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cComponent;

// Follows one component: its displayable, enabled, visible, effective-visible and
// context-menu-displayed booleans and its tool-tip text (their own changes and their
// replacement), its plain properties (cursor, parent, constraint, rotation), the location and
// sizes of its bounds, and through the font adaptor base its font. Every callback is switched
// by its own bit; none is made while re-targeting. It never retains the component and lets go
// of it when it is destroyed.
class cComponentListener : public virtual zebCore::cEventListener,
                           public cFontListener,
                           public cListenerAdaptor<cComponentListener, cComponent>
{
public:
    ZEB_DECLARE_CLASS(cComponentListener)
    class cComponentListenerChangeListener;
    using Adaptor = cListenerAdaptor<cComponentListener, cComponent>;
    // The bits of the table; the bounds' bits are the nested rectangle listener's.
    enum : std::uint32_t
    {
        DISPLAYABLE = 1u << 0,
        DISPLAYABLE_VETO = 1u << 1,
        ENABLED = 1u << 2,
        ENABLED_VETO = 1u << 3,
        MOUSE_CURSOR = 1u << 4,
        MOUSE_CURSOR_MODIFIABLE = 1u << 5,
        PARENT = 1u << 6,
        TOOL_TIP_TEXT = 1u << 7,
        TOOL_TIP_TEXT_MODIFIABLE = 1u << 8,
        VISIBLE = 1u << 9,
        VISIBLE_VETO = 1u << 10,
        EFFECTIVE_VISIBLE = 1u << 11,
        CONSTRAINT = 1u << 12,
        CONTEXT_MENU_DISPLAYED = 1u << 13,
        CONTEXT_MENU_DISPLAYED_VETO = 1u << 14,
        ROTATION = 1u << 15,
    };

    cComponentListener();
    ~cComponentListener() override;

    cComponent* getComponent() const { return Adaptor::getObserved(); }
    void setComponent(cComponent* component);

    void setLocationListenerEnabled(const bool& on);
    bool isLocationListenerEnabled() const;
    void setLocationModifiableListenerEnabled(const bool& on);
    bool isLocationModifiableListenerEnabled() const;
    void setSizeListenerEnabled(const bool& on);
    bool isSizeListenerEnabled() const;
    void setSizeModifiableListenerEnabled(const bool& on);
    bool isSizeModifiableListenerEnabled() const;
    void setBoundsAdjustingListenerEnabled(const bool& on);
    bool isBoundsAdjustingListenerEnabled() const;
    void setMaximumSizeListenerEnabled(const bool& on);
    bool isMaximumSizeListenerEnabled() const;
    void setMaximumSizeModifiableListenerEnabled(const bool& on);
    bool isMaximumSizeModifiableListenerEnabled() const;
    void setMinimumSizeListenerEnabled(const bool& on);
    bool isMinimumSizeListenerEnabled() const;
    void setMinimumSizeModifiableListenerEnabled(const bool& on);
    bool isMinimumSizeModifiableListenerEnabled() const;
    void setPreferredSizeListenerEnabled(const bool& on);
    bool isPreferredSizeListenerEnabled() const;
    void setPreferredSizeModifiableListenerEnabled(const bool& on);
    bool isPreferredSizeModifiableListenerEnabled() const;

    ZEB_LISTENER_FLAG(ContextMenuDisplayed, CONTEXT_MENU_DISPLAYED)
    ZEB_LISTENER_FLAG(ContextMenuDisplayedVeto, CONTEXT_MENU_DISPLAYED_VETO)
    ZEB_LISTENER_FLAG(Constraint, CONSTRAINT)
    ZEB_LISTENER_FLAG(Displayable, DISPLAYABLE)
    ZEB_LISTENER_FLAG(DisplayableVeto, DISPLAYABLE_VETO)
    ZEB_LISTENER_FLAG(Enabled, ENABLED)
    ZEB_LISTENER_FLAG(EnabledVeto, ENABLED_VETO)
    ZEB_LISTENER_FLAG(MouseCursor, MOUSE_CURSOR)
    ZEB_LISTENER_FLAG(MouseCursorModifiable, MOUSE_CURSOR_MODIFIABLE)
    ZEB_LISTENER_FLAG(Parent, PARENT)
    ZEB_LISTENER_FLAG(ToolTipText, TOOL_TIP_TEXT)
    ZEB_LISTENER_FLAG(ToolTipTextModifiable, TOOL_TIP_TEXT_MODIFIABLE)
    ZEB_LISTENER_FLAG(Visible, VISIBLE)
    ZEB_LISTENER_FLAG(VisibleVeto, VISIBLE_VETO)
    ZEB_LISTENER_FLAG(EffectiveVisible, EFFECTIVE_VISIBLE)
    ZEB_LISTENER_FLAG(Rotation, ROTATION)

    // The component is being destroyed; the adaptor lets go of it right after.
    virtual void componentReleased(zebCore::cObject* component) {}
    virtual void locationChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool locationModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void maximumSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool maximumSizeModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void minimumSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool minimumSizeModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void preferredSizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool preferredSizeModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    // Also the font adaptor's size callback: isFontEvent tells the two apart.
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override {}
    virtual bool sizeModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void boundsAdjustingChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void contextMenuDisplayedChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool contextMenuDisplayedVetoableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void contextMenuDisplayedVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void constraintChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void displayableChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool displayableVetoableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void displayableVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void enabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool enabledVetoableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void enabledVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void mouseCursorChanged(zebCore::cPropertyChangeEvent* event) {}
    // Declared with its bit, but nothing routes a modifiable change of the cursor here.
    virtual bool mouseCursorModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void parentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void toolTipTextChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool toolTipTextModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void visibleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool visibleVetoableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void visibleVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void effectiveVisibleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void rotationChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    cComponentListenerChangeListener* getBoundsListener() const;
    void setBoundsBit(int bit, bool on);
    bool isBoundsBit(int bit) const;

    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
