/*
 * Connects a navigation handler to the hooks of a listener by means of a constant table. Each row
 * names a getter, its property, the bits that switch it and the hooks to call; the adaptor base
 * works from that table and from a helper listener made in the constructor. The can-navigate-away
 * flag has no row, so it is not followed here.
 */
#include "UI/HTML/cNavigationHandlerListener.h"

#include "UI/HTML/cNavigationHandler.h"

namespace zebUI {

class cNavigationHandlerListener::cNavigationHandlerListenerChangeListener final
    : public cListenerAdaptorChangeListener<cNavigationHandlerListener, cNavigationHandler>,
      public cVetoableRoute<cNavigationHandlerListener::cNavigationHandlerListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cNavigationHandlerListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace navigationHandlerListenerFile {
namespace {

using tRow = cNavigationHandlerListener::Adaptor::tRow;
using L = cNavigationHandlerListener;

// A further flag needs a row here as well as its own bits and hooks in the class; the bit in a row
// must belong to the hook beside it.
constexpr tRow ROWS[] = {
    tRow::value<&cNavigationHandler::getCanGoBack>(&cNavigationHandler::CAN_GO_BACK_PROPERTY)
        .changed(L::CAN_GO_BACK, &L::canGoBackChanged)
        .vetoable(L::CAN_GO_BACK_VETO, &L::vetoableCanGoBackChange, &L::canGoBackChangeCancelled),
    tRow::value<&cNavigationHandler::getCanGoForward>(&cNavigationHandler::CAN_GO_FORWARD_PROPERTY)
        .changed(L::CAN_GO_FORWARD, &L::canGoForwardChanged)
        .vetoable(L::CAN_GO_FORWARD_VETO, &L::vetoableCanGoForwardChange, &L::canGoForwardChangeCancelled),
};

} // namespace
} // namespace navigationHandlerListenerFile

// Initialised at compile time, so a listener built during the static initialisation of another
// source file already finds it filled.
constinit const cNavigationHandlerListener::Adaptor::tTable cNavigationHandlerListener::TABLE{
    .rows = navigationHandlerListenerFile::ROWS};

cNavigationHandlerListener::cNavigationHandlerListener()
    : Adaptor(TABLE, new cNavigationHandlerListenerChangeListener(this))
{
}

cNavigationHandlerListener::~cNavigationHandlerListener()
{
    // Lets go of the handler while the adaptor base and its helper are still alive.
    setNavigationHandler(nullptr);
}

void cNavigationHandlerListener::setNavigationHandler(cNavigationHandler* handler)
{
    Adaptor::retarget(handler);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNavigationHandlerListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cNavigationHandlerListener::cNavigationHandlerListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
