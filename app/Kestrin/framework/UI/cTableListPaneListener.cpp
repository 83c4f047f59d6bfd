#include "Kestrin/framework/UI/cTableListPaneListener.h"

#include "Kestrin/framework/UI/cTableListPane.h"

namespace zebUI {

class cTableListPaneListener::cTableListPaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTableListPaneListener, cTableListPane>,
      public cVetoableRoute<cTableListPaneListener::cTableListPaneListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cTableListPaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

// The items list is followed through the list part; the pane has no value-object rows.
struct cTableListPaneListenerHooks
{
    static void follow(cTableListPaneListener* adaptor, cTableListPane* pane)
    {
        adaptor->followLists(pane, adaptor->getFlags());
    }
    static void replaced(cTableListPaneListener* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        adaptor->listReplaced(event, adaptor->getFlags());
    }
};

namespace tableListPaneListenerFile {
namespace {

using L = cTableListPaneListener;

constexpr L::Lists::tListRow LISTS[] = {
    {&cTableListPane::ITEMS_PROPERTY, &cTableListPane::getItems, L::ITEMS_CHANGED, L::ITEMS_CHANGING,
     &L::itemsChanged, &L::itemsChanging},
};

} // namespace
} // namespace tableListPaneListenerFile

constinit const cTableListPaneListener::Adaptor::tTable cTableListPaneListener::TABLE{
    .rows = {},
    .follow = cTableListPaneListenerHooks::follow,
    .replaced = cTableListPaneListenerHooks::replaced,
};

cTableListPaneListener::cTableListPaneListener()
    : Adaptor(TABLE, new cTableListPaneListenerChangeListener(this))
    , Lists(tableListPaneListenerFile::LISTS)
{
}

cTableListPaneListener::~cTableListPaneListener()
{
    setTableListPane(nullptr);
}

void cTableListPaneListener::setTableListPane(cTableListPane* pane)
{
    Adaptor::retarget(pane);
}

void cTableListPaneListener::setListFlag(std::uint32_t bit, bool on)
{
    const std::uint32_t before = getFlags();
    Adaptor::setFlag(bit, on);
    listFlagsChanged(getTableListPane(), before, getFlags());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableListPaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTableListPaneListener::cTableListPaneListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
