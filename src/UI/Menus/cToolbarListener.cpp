/*
 * Ties the generic listener adaptor to a toolbar, with a single table row for its displayable
 * boolean. The change listener made in the constructor carries the link back to this object, and
 * setting another toolbar goes through the adaptor's retarget.
 */
#include "UI/Menus/cToolbarListener.h"

#include "UI/Menus/cToolbar.h"

namespace zebUI {

class cToolbarListener::cToolbarListenerChangeListener final : public cListenerAdaptorChangeListener<cToolbarListener, cToolbar>
{
public:
    // The inherited constructors take the owner, so this class adds nothing but its own class
    // data.
    ZEB_DECLARE_CLASS(cToolbarListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace toolbarListenerFile {
namespace {

using tRow = cToolbarListener::Adaptor::tRow;
using L = cToolbarListener;

constexpr tRow ROWS[] = {
    tRow::value<&cToolbar::getDisplayable>(&cToolbar::DISPLAYABLE_PROPERTY).changed(L::DISPLAYABLE, &L::displayableChanged),
};

} // namespace
} // namespace toolbarListenerFile

constinit const cToolbarListener::Adaptor::tTable cToolbarListener::TABLE{.rows = toolbarListenerFile::ROWS};

cToolbarListener::cToolbarListener()
    : Adaptor(TABLE, new cToolbarListenerChangeListener(this))
{
}

cToolbarListener::~cToolbarListener()
{
    // Ends the following here, because the adaptor base goes only after this body.
    setToolbar(nullptr);
}

void cToolbarListener::setToolbar(cToolbar* observed)
{
    Adaptor::retarget(observed);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cToolbarListener::cToolbarListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener)
