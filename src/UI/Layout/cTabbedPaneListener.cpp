#include "UI/Layout/cTabbedPaneListener.h"

#include "UI/Layout/cTabbedPane.h"

namespace zebUI {

class cTabbedPaneListener::cTabbedPaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTabbedPaneListener, cTabbedPane>,
      public cModifiableRoute<cTabbedPaneListener::cTabbedPaneListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cTabbedPaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace tabbedPaneListenerFile {
namespace {

using tRow = cTabbedPaneListener::Adaptor::tRow;
using L = cTabbedPaneListener;

constexpr tRow ROWS[] = {
    tRow::value<&cTabbedPane::getSelectedIndex>(&cTabbedPane::SELECTED_INDEX_PROPERTY)
        .changed(L::SELECTED_INDEX, &L::selectedIndexChanged)
        .modifiable(L::SELECTED_INDEX_MODIFIABLE, &L::selectedIndexModifying),
};

} // namespace
} // namespace tabbedPaneListenerFile

constinit const cTabbedPaneListener::Adaptor::tTable cTabbedPaneListener::TABLE{.rows = tabbedPaneListenerFile::ROWS};

cTabbedPaneListener::cTabbedPaneListener()
    : Adaptor(TABLE, new cTabbedPaneListenerChangeListener(this))
{
}

cTabbedPaneListener::~cTabbedPaneListener()
{
    setTabbedPane(nullptr);
}

void cTabbedPaneListener::setTabbedPane(cTabbedPane* tabbedPane)
{
    Adaptor::retarget(tabbedPane);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTabbedPaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTabbedPaneListener::cTabbedPaneListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
