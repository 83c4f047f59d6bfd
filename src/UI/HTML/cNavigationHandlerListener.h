/*
 * Declares the hooks by which a subclass hears about a handler's back and forward flags.
 * setNavigationHandler chooses the handler, the flag macros expose one switch for each bit, and
 * the private table ties bits to hooks. The helper listener is only named here; its definition
 * stays in the source file.
 */
#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cNavigationHandler;

// Follows one navigation handler: its can-go-back and can-go-forward booleans (their own
// changes, vetoable changes and replacement), each kind switched by its own bit.
class cNavigationHandlerListener : public virtual zebCore::cEventListener,
                                   public cListenerAdaptor<cNavigationHandlerListener, cNavigationHandler>
{
public:
    ZEB_DECLARE_CLASS(cNavigationHandlerListener)
    class cNavigationHandlerListenerChangeListener;
    using Adaptor = cListenerAdaptor<cNavigationHandlerListener, cNavigationHandler>;
    // Separate powers of two, so kinds combine freely: CAN_GO_BACK with CAN_GO_FORWARD_VETO is 1 |
    // 8 = 9. A new kind must take an unused bit.
    enum : std::uint32_t
    {
        CAN_GO_BACK = 1u << 0,
        CAN_GO_BACK_VETO = 1u << 1,
        CAN_GO_FORWARD = 1u << 2,
        CAN_GO_FORWARD_VETO = 1u << 3,
    };

    cNavigationHandlerListener();
    ~cNavigationHandlerListener() override;

    cNavigationHandler* getNavigationHandler() const { return Adaptor::getObserved(); }
    void setNavigationHandler(cNavigationHandler* handler);

    ZEB_LISTENER_FLAG(CanGoBack, CAN_GO_BACK)
    ZEB_LISTENER_FLAG(CanGoBackVeto, CAN_GO_BACK_VETO)
    ZEB_LISTENER_FLAG(CanGoForward, CAN_GO_FORWARD)
    ZEB_LISTENER_FLAG(CanGoForwardVeto, CAN_GO_FORWARD_VETO)

    virtual void canGoBackChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableCanGoBackChange(zebCore::cPropertyChangeEvent* event) { return false; }
    // Shares the CAN_GO_BACK_VETO bit with the vetoable hook above, so one switch covers both the
    // question and its cancellation.
    virtual void canGoBackChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void canGoForwardChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableCanGoForwardChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void canGoForwardChangeCancelled(zebCore::cPropertyChangeEvent* event) {}

private:
    // One table serves all instances, as it holds member addresses and bits but no state of a
    // single listener.
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
