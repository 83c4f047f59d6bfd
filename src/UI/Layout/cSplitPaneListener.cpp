#include "UI/Layout/cSplitPaneListener.h"

#include "UI/Layout/cSplitPane.h"

namespace zebUI {

class cSplitPaneListener::cSplitPaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cSplitPaneListener, cSplitPane>,
      public cModifiableRoute<cSplitPaneListener::cSplitPaneListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cSplitPaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace splitPaneListenerFile {
namespace {

using tRow = cSplitPaneListener::Adaptor::tRow;
using L = cSplitPaneListener;

constexpr tRow ROWS[] = {
    tRow::value<&cSplitPane::getDividerLocation>(&cSplitPane::DIVIDER_LOCATION_PROPERTY)
        .changed(L::DIVIDER_LOCATION, &L::dividerLocationChanged)
        .modifiable(L::DIVIDER_LOCATION_MODIFIABLE, &L::dividerLocationModifiableChange),
    tRow::value<&cSplitPane::getDividerPosition>(&cSplitPane::DIVIDER_POSITION_PROPERTY)
        .changed(L::DIVIDER_POSITION, &L::dividerPositionChanged)
        .modifiable(L::DIVIDER_POSITION_MODIFIABLE, &L::dividerPositionModifiableChange),
    // The peer's number, not a property of the pane: its replacement is not followed.
    tRow::value<&cSplitPane::getDividerThickness>(nullptr).changed(L::DIVIDER_THICKNESS, &L::dividerThicknessChanged),
    tRow::plain(&cSplitPane::ORIENTATION_PROPERTY).changed(L::ORIENTATION, &L::orientationChanged),
};

} // namespace
} // namespace splitPaneListenerFile

constinit const cSplitPaneListener::Adaptor::tTable cSplitPaneListener::TABLE{.rows = splitPaneListenerFile::ROWS};

cSplitPaneListener::cSplitPaneListener()
    : Adaptor(TABLE, new cSplitPaneListenerChangeListener(this))
{
}

cSplitPaneListener::~cSplitPaneListener()
{
    setSplitPane(nullptr);
}

void cSplitPaneListener::setSplitPane(cSplitPane* splitPane)
{
    Adaptor::retarget(splitPane);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSplitPaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cSplitPaneListener::cSplitPaneListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
