#include "UI/Lists/Trees/cTreeTablePaneListener.h"

#include "UI/Lists/Trees/cTreeTablePane.h"

namespace zebUI {

class cTreeTablePaneListener::cTreeTablePaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTreeTablePaneListener, cTreeTablePane>,
      public cVetoableRoute<cTreeTablePaneListener::cTreeTablePaneListenerChangeListener>,
      public zebCore::cTreeEventListener<zebCore::cRow*>
{
public:
    ZEB_DECLARE_CLASS(cTreeTablePaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    void treeChanging(tTreeEvent* event) override
    {
        if (cTreeTablePaneListener* owner = getOwner())
            owner->routeTreeEvent(event, false);
    }
    void treeChanged(tTreeEvent* event) override
    {
        if (cTreeTablePaneListener* owner = getOwner())
            owner->routeTreeEvent(event, true);
    }
};

// The table's hooks: the pane's tree and selected rows are followed besides the rows.
struct cTreeTablePaneListenerHooks
{
    using L = cTreeTablePaneListener;

    static void follow(L* adaptor, cTreeTablePane* pane)
    {
        adaptor->followLists(pane, adaptor->getFlags());
        const bool tree = (adaptor->getFlags() & (L::TREE_CHANGED | L::TREE_CHANGING)) != 0;
        adaptor->followTree(pane != nullptr && tree ? pane->getTreeRows() : nullptr);
    }

    static void replaced(L* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        if (event->getProperty() == cTreeTablePane::TREE_ROWS_PROPERTY) {
            const bool tree = (adaptor->getFlags() & (L::TREE_CHANGED | L::TREE_CHANGING)) != 0;
            adaptor->followTree(tree ? dynamic_cast<L::tTree*>(event->getNewValue()) : nullptr);
            if (adaptor->isTreeRowsListenerEnabled())
                adaptor->treeRowsChanged(event);
            return;
        }
        adaptor->listReplaced(event, adaptor->getFlags());
    }
};

namespace treeTablePaneListenerFile {
namespace {

using tRow = cTreeTablePaneListener::Adaptor::tRow;
using L = cTreeTablePaneListener;

constexpr tRow ROWS[] = {
    tRow::value<&cTreeTablePane::getDisplayRoot>(&cTreeTablePane::DISPLAY_ROOT_PROPERTY)
        .changed(L::DISPLAY_ROOT, &L::displayRootChanged)
        .vetoable(L::DISPLAY_ROOT_VETO, &L::displayRootChanging, nullptr),
    tRow::plain(&cTreeTablePane::SELECTION_TYPE_PROPERTY).changed(L::SELECTION_TYPE, &L::selectionTypeChanged),
    tRow::plain(&cTreeTablePane::STRING_FORMATTER_PROPERTY).changed(L::STRING_FORMATTER, &L::stringFormatterChanged),
};

constexpr L::Lists::tListRow LISTS[] = {
    {&cTreeTablePane::SELECTED_ROWS_PROPERTY, &cTreeTablePane::getSelectedRows, L::SELECTED_ROWS_CHANGED,
     L::SELECTED_ROWS_CHANGING, &L::selectedRowsChanged, &L::selectedRowsChanging},
};

} // namespace
} // namespace treeTablePaneListenerFile

constinit const cTreeTablePaneListener::Adaptor::tTable cTreeTablePaneListener::TABLE{
    .rows = treeTablePaneListenerFile::ROWS,
    .follow = cTreeTablePaneListenerHooks::follow,
    .replaced = cTreeTablePaneListenerHooks::replaced,
};

cTreeTablePaneListener::cTreeTablePaneListener()
    : Adaptor(TABLE, new cTreeTablePaneListenerChangeListener(this))
    , Lists(treeTablePaneListenerFile::LISTS)
{
}

cTreeTablePaneListener::~cTreeTablePaneListener()
{
    setTreeTablePane(nullptr);
}

void cTreeTablePaneListener::setTreeTablePane(cTreeTablePane* treeTablePane)
{
    Adaptor::retarget(treeTablePane);
}

void cTreeTablePaneListener::setListFlag(std::uint32_t bit, bool on)
{
    const std::uint32_t before = getFlags();
    Adaptor::setFlag(bit, on);
    listFlagsChanged(getTreeTablePane(), before, getFlags());
}

void cTreeTablePaneListener::setTreeFlag(std::uint32_t bit, bool on)
{
    Adaptor::setFlag(bit, on);
    cTreeTablePane* pane = getTreeTablePane();
    const bool tree = (getFlags() & (TREE_CHANGED | TREE_CHANGING)) != 0;
    followTree(pane != nullptr && tree ? pane->getTreeRows() : nullptr);
}

void cTreeTablePaneListener::followTree(tTree* tree)
{
    if (tree == mFollowedTree)
        return;
    auto* listener = Adaptor::getChangeListener<cTreeTablePaneListenerChangeListener>();
    if (mFollowedTree != nullptr)
        mFollowedTree->removeTreeEventListener(listener);
    mFollowedTree = tree;
    if (tree != nullptr)
        tree->addTreeEventListener(listener);
}

void cTreeTablePaneListener::routeTreeEvent(tTreeEvent* event, bool changed)
{
    if (event == nullptr || mFollowedTree == nullptr)
        return;
    if (changed && isFlag(TREE_CHANGED))
        treeChanged(event);
    else if (!changed && isFlag(TREE_CHANGING))
        treeChanging(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTreeTablePaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTreeTablePaneListener::cTreeTablePaneListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener,
                 zebCore::cTreeEventListener<zebCore::cRow*>)
