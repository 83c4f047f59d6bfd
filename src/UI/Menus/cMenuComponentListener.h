#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cMenuComponent;

// Follows one menu component: its displayable boolean (changes and vetoable changes), its menu
// text and the replacement of its parent menu, each switched by its own bit. Menu components
// follow themselves through it; the native menu peers follow their models.
class cMenuComponentListener : public virtual zebCore::cEventListener,
                               public cListenerAdaptor<cMenuComponentListener, cMenuComponent>
{
public:
    ZEB_DECLARE_CLASS(cMenuComponentListener)
    class cMenuComponentListenerChangeListener;
    using Adaptor = cListenerAdaptor<cMenuComponentListener, cMenuComponent>;
    enum : std::uint32_t
    {
        DISPLAYABLE = 1u << 0,
        DISPLAYABLE_VETO = 1u << 1,
        MENU_TEXT = 1u << 2,
        PARENT_MENU = 1u << 3,
    };

    cMenuComponentListener();
    ~cMenuComponentListener() override;

    cMenuComponent* getMenuComponent() const { return Adaptor::getObserved(); }
    void setMenuComponent(cMenuComponent* component);

    ZEB_LISTENER_FLAG(Displayable, DISPLAYABLE)
    ZEB_LISTENER_FLAG(DisplayableVeto, DISPLAYABLE_VETO)
    ZEB_LISTENER_FLAG(MenuText, MENU_TEXT)
    ZEB_LISTENER_FLAG(ParentMenu, PARENT_MENU)

    virtual void displayableChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void displayableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void menuTextChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void parentMenuChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
