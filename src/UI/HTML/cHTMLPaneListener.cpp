/*
 * Ties a pane's changes to the callbacks of its listener through one constant table: the rows pair
 * each value property with its getter, its bits and its callbacks, and two functions keep a nested
 * listener on the pane's navigation handler. Changes of the pane's own values come through the
 * base adaptor. Can-go-back and can-go-forward changes reach the nested listener instead, which
 * passes them to the methods of the same name on the outer listener. The switches for those two
 * flags are stored in the nested listener too, so their accessors here only delegate.
 */
#include "UI/HTML/cHTMLPaneListener.h"

#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNavigationHandlerListener.h"

namespace zebUI {

// Besides the pane and its values it follows the pane's navigation handler, as a navigation
// handler listener whose switches are the pane listener's four navigation bits.
class cHTMLPaneListener::cHTMLPaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cHTMLPaneListener, cHTMLPane>,
      public cVetoableRoute<cHTMLPaneListener::cHTMLPaneListenerChangeListener>,
      public cNavigationHandlerListener
{
public:
    ZEB_DECLARE_CLASS(cHTMLPaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
    // The pane's vetoable changes: the nested handler listener routes its own.
    using cListenerAdaptorChangeListener::routeCancelled;
    using cListenerAdaptorChangeListener::routeVetoable;

    // The overrides from here on pass a pointer to a virtual method of the outer listener, so a
    // call through it lands in the override of a derived class.
    void canGoBackChanged(zebCore::cPropertyChangeEvent* event) override
    {
        tell(&cHTMLPaneListener::canGoBackChanged, event);
    }
    bool vetoableCanGoBackChange(zebCore::cPropertyChangeEvent* event) override
    {
        // A question needs an answer, so it goes through ask and returns its result, where the
        // notices go through tell.
        return ask(&cHTMLPaneListener::vetoableCanGoBackChange, event);
    }
    void canGoBackChangeCancelled(zebCore::cPropertyChangeEvent* event) override
    {
        tell(&cHTMLPaneListener::canGoBackChangeCancelled, event);
    }
    void canGoForwardChanged(zebCore::cPropertyChangeEvent* event) override
    {
        tell(&cHTMLPaneListener::canGoForwardChanged, event);
    }
    bool vetoableCanGoForwardChange(zebCore::cPropertyChangeEvent* event) override
    {
        return ask(&cHTMLPaneListener::vetoableCanGoForwardChange, event);
    }
    void canGoForwardChangeCancelled(zebCore::cPropertyChangeEvent* event) override
    {
        tell(&cHTMLPaneListener::canGoForwardChangeCancelled, event);
    }
};

namespace htmlPaneListenerFile {
namespace {

using tRow = cHTMLPaneListener::Adaptor::tRow;
using L = cHTMLPaneListener;

// In each row one bit switches the notice of a change, and a second bit switches both the vetoable
// question and the notice of its cancellation. The navigation handler has no row: the replaced
// function of the table deals with it. A new value property needs its row here as well as its bits
// and callbacks in the class.
constexpr tRow ROWS[] = {
    tRow::value<&cHTMLPane::getUserAgent>(&cHTMLPane::USER_AGENT_PROPERTY)
        .changed(L::USER_AGENT, &L::userAgentChanged)
        .vetoable(L::USER_AGENT_VETO, &L::vetoableUserAgentChange, &L::userAgentChangeCancelled),
    tRow::value<&cHTMLPane::getPresentationModeActive>(&cHTMLPane::PRESENTATION_MODE_ACTIVE_PROPERTY)
        .changed(L::PRESENTATION_MODE_ACTIVE, &L::presentationModeActiveChanged)
        .vetoable(L::PRESENTATION_MODE_ACTIVE_VETO, &L::vetoablePresentationModeActiveChange,
                  &L::presentationModeActiveChangeCancelled),
    tRow::value<&cHTMLPane::getContextMenusEnabled>(&cHTMLPane::CONTEXT_MENUS_ENABLED_PROPERTY)
        .changed(L::CONTEXT_MENUS_ENABLED, &L::contextMenusEnabledChanged)
        .vetoable(L::CONTEXT_MENUS_ENABLED_VETO, &L::vetoableContextMenusEnabledChange,
                  &L::contextMenusEnabledChangeCancelled),
};

} // namespace
} // namespace htmlPaneListenerFile

// The handler is followed from the pane it belongs to; its replacement moves the
// subscriptions first and is then told when that bit is on.
constinit const cHTMLPaneListener::Adaptor::tTable cHTMLPaneListener::TABLE{
    .rows = htmlPaneListenerFile::ROWS,
    .follow =
        [](cHTMLPaneListener* adaptor, cHTMLPane* pane) {
            // Without a pane the nested listener gets a null handler, so that it does not go on
            // following the handler of the pane it left.
            adaptor->nested()->setNavigationHandler(pane != nullptr ? pane->getNavigationHandler() : nullptr);
        },
    .replaced =
        [](cHTMLPaneListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            // Replacements of the other properties need nothing more here, as their rows cover
            // them.
            if (event->getProperty() != cHTMLPane::NAVIGATION_HANDLER_PROPERTY)
                return;
            // The handler is taken from the pane and not from the event, so the nested listener
            // ends on the one the pane holds now.
            cHTMLPane* pane = adaptor->getHTMLPane();
            adaptor->nested()->setNavigationHandler(pane != nullptr ? pane->getNavigationHandler() : nullptr);
            // The bit holds back this callback only. The move above is made in either case, so
            // back and forward changes keep coming with the bit off.
            if (adaptor->isNavigationHandlerListenerEnabled())
                adaptor->navigationHandlerChanged(event);
        },
};

cHTMLPaneListener::cHTMLPaneListener()
    : Adaptor(TABLE, new cHTMLPaneListenerChangeListener(this))
{
}

cHTMLPaneListener::~cHTMLPaneListener()
{
    // This body runs before the base class is torn down, so whatever the retargeting calls through
    // the table still finds a whole adaptor and its nested listener.
    setHTMLPane(nullptr);
}

void cHTMLPaneListener::setHTMLPane(cHTMLPane* pane)
{
    Adaptor::retarget(pane);
}

cHTMLPaneListener::cHTMLPaneListenerChangeListener* cHTMLPaneListener::nested() const
{
    // The cast relies on the constructor, which hands the base a listener of just this class.
    return Adaptor::getChangeListener<cHTMLPaneListenerChangeListener>();
}

void cHTMLPaneListener::setCanGoBackListenerEnabled(const bool& on)
{
    nested()->setCanGoBackListenerEnabled(on);
}

bool cHTMLPaneListener::isCanGoBackListenerEnabled() const
{
    return nested()->isCanGoBackListenerEnabled();
}

void cHTMLPaneListener::setCanGoBackVetoListenerEnabled(const bool& on)
{
    nested()->setCanGoBackVetoListenerEnabled(on);
}

bool cHTMLPaneListener::isCanGoBackVetoListenerEnabled() const
{
    return nested()->isCanGoBackVetoListenerEnabled();
}

void cHTMLPaneListener::setCanGoForwardListenerEnabled(const bool& on)
{
    nested()->setCanGoForwardListenerEnabled(on);
}

bool cHTMLPaneListener::isCanGoForwardListenerEnabled() const
{
    return nested()->isCanGoForwardListenerEnabled();
}

void cHTMLPaneListener::setCanGoForwardVetoListenerEnabled(const bool& on)
{
    nested()->setCanGoForwardVetoListenerEnabled(on);
}

bool cHTMLPaneListener::isCanGoForwardVetoListenerEnabled() const
{
    return nested()->isCanGoForwardVetoListenerEnabled();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cHTMLPaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cHTMLPaneListener::cHTMLPaneListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener,
                 zebUI::cNavigationHandlerListener)
