#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cCheckMenuItem;

// Follows one check menu item's radio-check boolean (changes and vetoable changes).
class cCheckMenuItemListener : public virtual zebCore::cEventListener,
                               public cListenerAdaptor<cCheckMenuItemListener, cCheckMenuItem>
{
public:
    ZEB_DECLARE_CLASS(cCheckMenuItemListener)
    class cCheckMenuItemListenerChangeListener;
    using Adaptor = cListenerAdaptor<cCheckMenuItemListener, cCheckMenuItem>;
    enum : std::uint32_t
    {
        RADIO_CHECK = 1u << 0,
        RADIO_CHECK_VETO = 1u << 1,
    };

    cCheckMenuItemListener();
    ~cCheckMenuItemListener() override;

    cCheckMenuItem* getCheckMenuItem() const { return Adaptor::getObserved(); }
    void setCheckMenuItem(cCheckMenuItem* item);

    ZEB_LISTENER_FLAG(RadioCheck, RADIO_CHECK)
    ZEB_LISTENER_FLAG(RadioCheckVeto, RADIO_CHECK_VETO)

    virtual void radioCheckChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableRadioCheckChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void radioCheckChangeCancelled(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
