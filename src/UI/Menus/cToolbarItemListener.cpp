/*
 * Ties the generic listener adaptor to toolbar items, whatever their concrete kind. Each table row
 * joins a getter, a property, a switch bit and a callback, so following another property takes a
 * row, a bit and an empty virtual method.
 */
#include "UI/Menus/cToolbarItemListener.h"

#include "UI/Menus/cToolbarItem.h"

namespace zebUI {

class cToolbarItemListener::cToolbarItemListenerChangeListener final : public cListenerAdaptorChangeListener<cToolbarItemListener, cToolbarItem>
{
public:
    ZEB_DECLARE_CLASS(cToolbarItemListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace toolbarItemListenerFile {
namespace {

using tRow = cToolbarItemListener::Adaptor::tRow;
using L = cToolbarItemListener;

// The getter in a row reaches the value object held now, while the property stands for the
// replacement of that object; both lead to the same callback.
constexpr tRow ROWS[] = {
    tRow::value<&cToolbarItem::getEnabled>(&cToolbarItem::ENABLED_PROPERTY).changed(L::ENABLED, &L::enabledChanged),
    tRow::value<&cToolbarItem::getTitle>(&cToolbarItem::TITLE_PROPERTY).changed(L::TITLE, &L::titleChanged),
    tRow::value<&cToolbarItem::getToolTip>(&cToolbarItem::TOOL_TIP_PROPERTY).changed(L::TOOL_TIP, &L::toolTipChanged),
};

} // namespace
} // namespace toolbarItemListenerFile

// With constinit the table is ready before any dynamic initialisation, so a listener made by
// another file's static object finds it filled.
constinit const cToolbarItemListener::Adaptor::tTable cToolbarItemListener::TABLE{
    .rows = toolbarItemListenerFile::ROWS,
};

cToolbarItemListener::cToolbarItemListener()
    : Adaptor(TABLE, new cToolbarItemListenerChangeListener(this))
{
}

cToolbarItemListener::~cToolbarItemListener()
{
    // Lets go of the item before the adaptor base is destroyed.
    setToolbarItem(nullptr);
}

void cToolbarItemListener::setToolbarItem(cToolbarItem* observed)
{
    Adaptor::retarget(observed);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarItemListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cToolbarItemListener::cToolbarItemListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener)
