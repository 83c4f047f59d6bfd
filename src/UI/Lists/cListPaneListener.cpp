#include "UI/Lists/cListPaneListener.h"

#include "UI/Lists/cListPane.h"

namespace zebUI {

class cListPaneListener::cListPaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cListPaneListener, cListPane>,
      public cVetoableRoute<cListPaneListener::cListPaneListenerChangeListener>,
      public cColorEventListener
{
public:
    ZEB_DECLARE_CLASS(cListPaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    void colorChanged(cColorEvent* event) override { tell(&cListPaneListener::colorChanged, event); }
};

// The table's hooks: the pane's lists and colour model are followed besides the rows.
struct cListPaneListenerHooks
{
    using L = cListPaneListener;

    static void follow(L* adaptor, cListPane* pane)
    {
        adaptor->followLists(pane, adaptor->getFlags());
        adaptor->followColorModel(pane != nullptr && adaptor->isColorListenerEnabled() ? pane->getColorModel()
                                                                                         : nullptr);
    }

    static void replaced(L* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        if (event->getProperty() == cListPane::COLOR_MODEL_PROPERTY) {
            auto* model = dynamic_cast<cColorModel*>(event->getNewValue());
            adaptor->followColorModel(adaptor->isColorListenerEnabled() ? model : nullptr);
            if (adaptor->isColorModelListenerEnabled())
                adaptor->colorModelChanged(event);
            return;
        }
        adaptor->listReplaced(event, adaptor->getFlags());
    }

    // The pane is going: its rows leave, as its own replacement of the list by none would say.
    static void releasing(L* adaptor, zebCore::cObject*)
    {
        adaptor->announceListRemoved(adaptor->getListPane(), cListPane::LIST_PROPERTY, adaptor->getFlags());
    }
};

namespace listPaneListenerFile {
namespace {

using tRow = cListPaneListener::Adaptor::tRow;
using L = cListPaneListener;

constexpr tRow ROWS[] = {
    tRow::value<&cListPane::getDragDropEnabled>(&cListPane::DRAG_DROP_ENABLED_PROPERTY)
        .changed(L::DRAG_DROP_ENABLED, &L::dragDropEnabledChanged)
        .vetoable(L::DRAG_DROP_ENABLED_VETO, &L::dragDropEnabledChanging, &L::dragDropEnabledChangeCancelled),
    tRow::value<&cListPane::getInPlaceEditingEnabled>(&cListPane::IN_PLACE_EDITING_ENABLED_PROPERTY)
        .changed(L::IN_PLACE_EDITING_ENABLED, &L::inPlaceEditingEnabledChanged)
        .vetoable(L::IN_PLACE_EDITING_ENABLED_VETO, &L::inPlaceEditingEnabledChanging,
                  &L::inPlaceEditingEnabledChangeCancelled),
    tRow::plain(&cListPane::SELECTION_TYPE_PROPERTY).changed(L::SELECTION_TYPE, &L::selectionTypeChanged),
    tRow::plain(&cListPane::STRING_FORMATTER_PROPERTY).changed(L::STRING_FORMATTER, &L::stringFormatterChanged),
    tRow::plain(&cListPane::CLIPBOARD_PROPERTY).changed(L::CLIPBOARD, &L::clipboardChanged),
    tRow::plain(&cListPane::CHECK_COLUMN_PROPERTY_PROPERTY)
        .changed(L::CHECK_COLUMN_PROPERTY, &L::checkColumnPropertyChanged),
};

constexpr L::Lists::tListRow LISTS[] = {
    {&cListPane::LIST_PROPERTY, &cListPane::getList, L::LIST_CHANGED, L::LIST_CHANGING, &L::listChanged,
     &L::listChanging},
    {&cListPane::SELECTED_LIST_PROPERTY, &cListPane::getSelectedList, L::SELECTED_LIST_CHANGED,
     L::SELECTED_LIST_CHANGING, &L::selectedListChanged, &L::selectedListChanging},
};

} // namespace
} // namespace listPaneListenerFile

constinit const cListPaneListener::Adaptor::tTable cListPaneListener::TABLE{
    .rows = listPaneListenerFile::ROWS,
    .follow = cListPaneListenerHooks::follow,
    .replaced = cListPaneListenerHooks::replaced,
    .releasing = cListPaneListenerHooks::releasing,
};

cListPaneListener::cListPaneListener()
    : Adaptor(TABLE, new cListPaneListenerChangeListener(this))
    , Lists(listPaneListenerFile::LISTS)
{
}

cListPaneListener::~cListPaneListener()
{
    setListPane(nullptr);
}

void cListPaneListener::setListPane(cListPane* listPane)
{
    Adaptor::retarget(listPane);
}

void cListPaneListener::setFollowingFlag(std::uint32_t bit, bool on)
{
    const std::uint32_t before = getFlags();
    Adaptor::setFlag(bit, on);
    cListPane* pane = getListPane();
    if (bit == COLOR)
        followColorModel(pane != nullptr && on ? pane->getColorModel() : nullptr);
    else
        listFlagsChanged(pane, before, getFlags());
}

void cListPaneListener::followColorModel(cColorModel* model)
{
    mFollowedColorModel.follow(model, Adaptor::getChangeListener<cListPaneListenerChangeListener>());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cListPaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cListPaneListener::cListPaneListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener, zebUI::cColorEventListener)
