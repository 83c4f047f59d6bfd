/*
 * Connects a menu component's properties to the callbacks of a listener. A constant table names
 * the flag and callback for each kind of change, and the adaptor base works from that table
 * together with the nested change listener.
 */
#include "UI/Menus/cMenuComponentListener.h"

#include "UI/Menus/cMenuComponent.h"

namespace zebUI {

// The vetoable route is mixed in because the displayable row below has vetoable callbacks.
class cMenuComponentListener::cMenuComponentListenerChangeListener final
    : public cListenerAdaptorChangeListener<cMenuComponentListener, cMenuComponent>,
      public cVetoableRoute<cMenuComponentListener::cMenuComponentListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cMenuComponentListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace menuComponentListenerFile {
namespace {

using tRow = cMenuComponentListener::Adaptor::tRow;
using L = cMenuComponentListener;

// The value rows name a getter, so a change inside the object counts too: setting the displayable
// boolean in place reaches displayableChanged. The plain row reports only a new parent. Rows hold
// the addresses of the property pointers, since the pointers' values cannot be read in a constant
// expression.
constexpr tRow ROWS[] = {
    tRow::value<&cMenuComponent::getDisplayable>(&cMenuComponent::DISPLAYABLE_PROPERTY)
        .changed(L::DISPLAYABLE, &L::displayableChanged)
        .vetoable(L::DISPLAYABLE_VETO, &L::vetoableDisplayableChange, &L::displayableChangeCancelled),
    tRow::value<&cMenuComponent::getMenuText>(&cMenuComponent::MENU_TEXT_PROPERTY)
        .changed(L::MENU_TEXT, &L::menuTextChanged),
    tRow::plain(&cMenuComponent::PARENT_MENU_PROPERTY).changed(L::PARENT_MENU, &L::parentMenuChanged),
};

} // namespace
} // namespace menuComponentListenerFile

// Being constinit, the table is ready before any dynamic initialisation, so even a listener made
// that early can use it.
constinit const cMenuComponentListener::Adaptor::tTable cMenuComponentListener::TABLE{
    .rows = menuComponentListenerFile::ROWS,
};

cMenuComponentListener::cMenuComponentListener()
    : Adaptor(TABLE, new cMenuComponentListenerChangeListener(this))
{
}

cMenuComponentListener::~cMenuComponentListener()
{
    setMenuComponent(nullptr);
}

void cMenuComponentListener::setMenuComponent(cMenuComponent* component)
{
    Adaptor::retarget(component);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuComponentListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cMenuComponentListener::cMenuComponentListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
