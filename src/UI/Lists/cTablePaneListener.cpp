#include "UI/Lists/cTablePaneListener.h"

#include "UI/Lists/cTablePane.h"

namespace zebUI {

class cTablePaneListener::cTablePaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTablePaneListener, cTablePane>,
      public cVetoableRoute<cTablePaneListener::cTablePaneListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cTablePaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

// The table's hooks: the pane's two row lists are followed besides the rows.
struct cTablePaneListenerHooks
{
    static void follow(cTablePaneListener* adaptor, cTablePane* pane)
    {
        adaptor->followLists(pane, adaptor->getFlags());
    }
    static void replaced(cTablePaneListener* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        adaptor->listReplaced(event, adaptor->getFlags());
    }
};

namespace tablePaneListenerFile {
namespace {

using tRow = cTablePaneListener::Adaptor::tRow;
using L = cTablePaneListener;

constexpr tRow ROWS[] = {
    tRow::plain(&cTablePane::SELECTION_TYPE_PROPERTY).changed(L::SELECTION_TYPE, &L::selectionTypeChanged),
    tRow::plain(&cTablePane::STRING_FORMATTER_PROPERTY).changed(L::STRING_FORMATTER, &L::stringFormatterChanged),
};

constexpr L::Lists::tListRow LISTS[] = {
    {&cTablePane::ROWS_PROPERTY, &cTablePane::getRows, L::ROWS_CHANGED, L::ROWS_CHANGING, &L::rowsChanged,
     &L::rowsChanging},
    {&cTablePane::SELECTED_ROWS_PROPERTY, &cTablePane::getSelectedRows, L::SELECTED_ROWS_CHANGED,
     L::SELECTED_ROWS_CHANGING, &L::selectedRowsChanged, &L::selectedRowsChanging},
};

} // namespace
} // namespace tablePaneListenerFile

constinit const cTablePaneListener::Adaptor::tTable cTablePaneListener::TABLE{
    .rows = tablePaneListenerFile::ROWS,
    .follow = cTablePaneListenerHooks::follow,
    .replaced = cTablePaneListenerHooks::replaced,
};

cTablePaneListener::cTablePaneListener()
    : Adaptor(TABLE, new cTablePaneListenerChangeListener(this))
    , Lists(tablePaneListenerFile::LISTS)
{
}

cTablePaneListener::~cTablePaneListener()
{
    setTablePane(nullptr);
}

void cTablePaneListener::setTablePane(cTablePane* tablePane)
{
    Adaptor::retarget(tablePane);
}

void cTablePaneListener::setListFlag(std::uint32_t bit, bool on)
{
    const std::uint32_t before = getFlags();
    Adaptor::setFlag(bit, on);
    listFlagsChanged(getTablePane(), before, getFlags());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTablePaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTablePaneListener::cTablePaneListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener)
