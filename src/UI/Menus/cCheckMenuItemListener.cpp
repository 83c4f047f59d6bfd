#include "UI/Menus/cCheckMenuItemListener.h"

#include "UI/Menus/cCheckMenuItem.h"

namespace zebUI {

class cCheckMenuItemListener::cCheckMenuItemListenerChangeListener final
    : public cListenerAdaptorChangeListener<cCheckMenuItemListener, cCheckMenuItem>,
      public cVetoableRoute<cCheckMenuItemListener::cCheckMenuItemListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cCheckMenuItemListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace checkMenuItemListenerFile {
namespace {

using tRow = cCheckMenuItemListener::Adaptor::tRow;
using L = cCheckMenuItemListener;

constexpr tRow ROWS[] = {
    tRow::value<&cCheckMenuItem::getRadioCheck>(&cCheckMenuItem::RADIO_CHECK_PROPERTY)
        .changed(L::RADIO_CHECK, &L::radioCheckChanged)
        .vetoable(L::RADIO_CHECK_VETO, &L::vetoableRadioCheckChange, &L::radioCheckChangeCancelled),
};

} // namespace
} // namespace checkMenuItemListenerFile

constinit const cCheckMenuItemListener::Adaptor::tTable cCheckMenuItemListener::TABLE{
    .rows = checkMenuItemListenerFile::ROWS,
};

cCheckMenuItemListener::cCheckMenuItemListener()
    : Adaptor(TABLE, new cCheckMenuItemListenerChangeListener(this))
{
}

cCheckMenuItemListener::~cCheckMenuItemListener()
{
    setCheckMenuItem(nullptr);
}

void cCheckMenuItemListener::setCheckMenuItem(cCheckMenuItem* item)
{
    Adaptor::retarget(item);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cCheckMenuItemListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cCheckMenuItemListener::cCheckMenuItemListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
