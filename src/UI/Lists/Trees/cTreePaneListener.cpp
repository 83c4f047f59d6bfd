#include "UI/Lists/Trees/cTreePaneListener.h"

#include "UI/Lists/Trees/cTreePane.h"

namespace zebUI {

class cTreePaneListener::cTreePaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTreePaneListener, cTreePane>,
      public cVetoableRoute<cTreePaneListener::cTreePaneListenerChangeListener>,
      public cColorEventListener
{
public:
    ZEB_DECLARE_CLASS(cTreePaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    void colorChanged(cColorEvent* event) override { tell(&cTreePaneListener::colorChanged, event); }
};

// The table's hooks: the pane's colour model is followed besides the rows.
struct cTreePaneListenerHooks
{
    using L = cTreePaneListener;

    static void follow(L* adaptor, cTreePane* pane)
    {
        adaptor->followColorModel(pane != nullptr && adaptor->isColorListenerEnabled() ? pane->getColorModel()
                                                                                         : nullptr);
    }

    static void replaced(L* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        if (event->getProperty() != cTreePane::COLOR_MODEL_PROPERTY)
            return;
        auto* model = dynamic_cast<cColorModel*>(event->getNewValue());
        adaptor->followColorModel(adaptor->isColorListenerEnabled() ? model : nullptr);
        if (adaptor->isColorModelListenerEnabled())
            adaptor->colorModelChanged(event);
    }
};

namespace treePaneListenerFile {
namespace {

using tRow = cTreePaneListener::Adaptor::tRow;
using L = cTreePaneListener;

constexpr tRow ROWS[] = {
    tRow::plain(&cTreePane::TREE_PROPERTY).changed(L::TREE, &L::treeChanged),
    tRow::value<&cTreePane::getDisplayRoot>(&cTreePane::DISPLAY_ROOT_PROPERTY)
        .changed(L::DISPLAY_ROOT, &L::displayRootChanged)
        .vetoable(L::DISPLAY_ROOT_VETO, &L::displayRootChanging, &L::displayRootChangeCancelled),
    tRow::plain(&cTreePane::SELECTION_TYPE_PROPERTY).changed(L::SELECTION_TYPE, &L::selectionTypeChanged),
    tRow::plain(&cTreePane::STRING_FORMATTER_PROPERTY).changed(L::STRING_FORMATTER, &L::stringFormatterChanged),
};

} // namespace
} // namespace treePaneListenerFile

constinit const cTreePaneListener::Adaptor::tTable cTreePaneListener::TABLE{
    .rows = treePaneListenerFile::ROWS,
    .follow = cTreePaneListenerHooks::follow,
    .replaced = cTreePaneListenerHooks::replaced,
};

cTreePaneListener::cTreePaneListener()
    : Adaptor(TABLE, new cTreePaneListenerChangeListener(this))
{
}

cTreePaneListener::~cTreePaneListener()
{
    setTreePane(nullptr);
}

void cTreePaneListener::setTreePane(cTreePane* treePane)
{
    Adaptor::retarget(treePane);
}

void cTreePaneListener::setColorListenerEnabled(const bool& on)
{
    Adaptor::setFlag(COLOR, on);
    cTreePane* pane = getTreePane();
    followColorModel(pane != nullptr && on ? pane->getColorModel() : nullptr);
}

void cTreePaneListener::followColorModel(cColorModel* model)
{
    mFollowedColorModel.follow(model, Adaptor::getChangeListener<cTreePaneListenerChangeListener>());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTreePaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTreePaneListener::cTreePaneListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener, zebUI::cColorEventListener)
