/*
 * Ties the generic listener adaptor to toolbar buttons. A constant table pairs each followed
 * property with its switch bit and the method to tell, and the constructor hands the adaptor that
 * table and a change listener pointing back to this object.
 */
#include "UI/Menus/cToolbarButtonListener.h"

#include "UI/Menus/cToolbarButton.h"

namespace zebUI {

class cToolbarButtonListener::cToolbarButtonListenerChangeListener final : public cListenerAdaptorChangeListener<cToolbarButtonListener, cToolbarButton>
{
public:
    ZEB_DECLARE_CLASS(cToolbarButtonListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace toolbarButtonListenerFile {
namespace {

using tRow = cToolbarButtonListener::Adaptor::tRow;
using L = cToolbarButtonListener;

// Rows take the addresses of the property pointers, which are constant expressions even though the
// pointers' values are not. The methods are virtual, so a call through these member pointers
// reaches a subclass's override.
constexpr tRow ROWS[] = {
    tRow::value<&cToolbarButton::getText>(&cToolbarButton::TEXT_PROPERTY).changed(L::TEXT, &L::textChanged),
    tRow::value<&cToolbarButton::getToggled>(&cToolbarButton::TOGGLED_PROPERTY).changed(L::TOGGLED, &L::toggledChanged),
};

} // namespace
} // namespace toolbarButtonListenerFile

constinit const cToolbarButtonListener::Adaptor::tTable cToolbarButtonListener::TABLE{
    .rows = toolbarButtonListenerFile::ROWS,
};

cToolbarButtonListener::cToolbarButtonListener()
    : Adaptor(TABLE, new cToolbarButtonListenerChangeListener(this))
{
}

cToolbarButtonListener::~cToolbarButtonListener()
{
    // Runs while the adaptor base is still whole, as bases are destroyed only after this body.
    setToolbarButton(nullptr);
}

void cToolbarButtonListener::setToolbarButton(cToolbarButton* observed)
{
    Adaptor::retarget(observed);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarButtonListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cToolbarButtonListener::cToolbarButtonListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener)
