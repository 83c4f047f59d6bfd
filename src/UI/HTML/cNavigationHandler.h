#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"

namespace zebUI {

// What goes back, forward and reloads for an HTML pane, with three observable flags. A flag's
// state changes in place (the boolean reports it); replacing the boolean object is a change of
// the handler's property.
class cNavigationHandler : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cNavigationHandler)
    static const zebCore::cProperty* CAN_GO_BACK_PROPERTY;
    static const zebCore::cProperty* CAN_GO_FORWARD_PROPERTY;
    static const zebCore::cProperty* CAN_NAVIGATE_AWAY_PROPERTY;

    cNavigationHandler();
    ~cNavigationHandler() override;

    zebCore::cBoolean* getCanGoBack() const { return mCanGoBack.get(); }
    zebCore::cBoolean* getCanGoForward() const { return mCanGoForward.get(); }
    zebCore::cBoolean* getCanNavigateAway() const { return mCanNavigateAway.get(); }
    // Null is refused; the object held already fires nothing.
    bool setCanGoBack(zebCore::cBoolean* value);
    bool setCanGoForward(zebCore::cBoolean* value);
    bool setCanNavigateAway(zebCore::cBoolean* value);

    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;

private:
    zebTypes::tPointer<zebCore::cBoolean> mCanGoBack;
    zebTypes::tPointer<zebCore::cBoolean> mCanGoForward;
    zebTypes::tPointer<zebCore::cBoolean> mCanNavigateAway;
};

} // namespace zebUI
