/*
 * Declares an adaptor meant to be derived from: a subclass overrides the callbacks it wants,
 * switches on the matching kinds and sets the pane to follow. The callbacks do nothing or answer
 * false by default, so kinds that are not wanted need no code. The pane itself is held by the base
 * adaptor, and setting null lets go of it.
 */
#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cHTMLPane;

// Follows one HTML pane: its user-agent text, presentation-mode and context-menus flags
// (their own changes, vetoable changes and replacement), the replacement of its navigation
// handler, and through a nested listener that handler's can-go-back and can-go-forward flags,
// each kind switched by its own bit. Subscriptions move with replaced value objects and
// handlers; a destroyed pane is let go of.
class cHTMLPaneListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cHTMLPaneListener, cHTMLPane>
{
public:
    ZEB_DECLARE_CLASS(cHTMLPaneListener)
    class cHTMLPaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cHTMLPaneListener, cHTMLPane>;
    // Single bits, so that kinds can be combined in one word: user-agent changes with their veto
    // are 1 | 2 = 3, and all the kinds together are 127. A new kind needs a bit of its own, the
    // next being 1u << 7. The back and forward kinds have none here because the nested listener
    // keeps their switches.
    enum : std::uint32_t
    {
        USER_AGENT = 1u << 0,
        USER_AGENT_VETO = 1u << 1,
        PRESENTATION_MODE_ACTIVE = 1u << 2,
        PRESENTATION_MODE_ACTIVE_VETO = 1u << 3,
        CONTEXT_MENUS_ENABLED = 1u << 4,
        CONTEXT_MENUS_ENABLED_VETO = 1u << 5,
        // Has no veto partner, and no row in the table: the function that handles replacements
        // tests it.
        NAVIGATION_HANDLER = 1u << 6,
    };

    cHTMLPaneListener();
    ~cHTMLPaneListener() override;

    // May be null, which the functions of the table allow for.
    cHTMLPane* getHTMLPane() const { return Adaptor::getObserved(); }
    void setHTMLPane(cHTMLPane* pane);

    // These switches can be set before there is a pane, since the nested listener that keeps them
    // is made in the constructor.
    void setCanGoBackListenerEnabled(const bool& on);
    bool isCanGoBackListenerEnabled() const;
    void setCanGoBackVetoListenerEnabled(const bool& on);
    bool isCanGoBackVetoListenerEnabled() const;
    void setCanGoForwardListenerEnabled(const bool& on);
    bool isCanGoForwardListenerEnabled() const;
    void setCanGoForwardVetoListenerEnabled(const bool& on);
    bool isCanGoForwardVetoListenerEnabled() const;
    ZEB_LISTENER_FLAG(UserAgent, USER_AGENT)
    ZEB_LISTENER_FLAG(UserAgentVeto, USER_AGENT_VETO)
    ZEB_LISTENER_FLAG(PresentationModeActive, PRESENTATION_MODE_ACTIVE)
    ZEB_LISTENER_FLAG(PresentationModeActiveVeto, PRESENTATION_MODE_ACTIVE_VETO)
    ZEB_LISTENER_FLAG(ContextMenusEnabled, CONTEXT_MENUS_ENABLED)
    ZEB_LISTENER_FLAG(ContextMenusEnabledVeto, CONTEXT_MENUS_ENABLED_VETO)
    // Only allows navigationHandlerChanged: nothing more is subscribed.
    ZEB_LISTENER_FLAG(NavigationHandler, NAVIGATION_HANDLER)

    virtual void canGoBackChanged(zebCore::cPropertyChangeEvent* event) {}
    // The default false objects to nothing, so switching on a veto kind without overriding its
    // question leaves the changes alone.
    virtual bool vetoableCanGoBackChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void canGoBackChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void canGoForwardChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableCanGoForwardChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void canGoForwardChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    // When this is called, the nested listener already follows the handler the pane now holds.
    virtual void navigationHandlerChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void userAgentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableUserAgentChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void userAgentChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void presentationModeActiveChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoablePresentationModeActiveChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void presentationModeActiveChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void contextMenusEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableContextMenusEnabledChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void contextMenusEnabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}

private:
    // The nested class is complete only in the .cpp file, so code that uses its members belongs
    // there.
    cHTMLPaneListenerChangeListener* nested() const;

    // Shared by all instances: its functions get the adaptor as an argument, and the state of each
    // listener stays in its base and its nested listener.
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
