#include "Kestrin/framework/UI/cTableTreePaneListener.h"

#include "Kestrin/framework/UI/cTableTreePane.h"

namespace zebUI {

class cTableTreePaneListener::cTableTreePaneListenerChangeListener final
    : public cListenerAdaptorChangeListener<cTableTreePaneListener, cTableTreePane>,
      public zebCore::cTreeEventListener<zebCore::cEventProducer*>
{
public:
    ZEB_DECLARE_CLASS(cTableTreePaneListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    void treeChanging(tTreeEvent* event) override
    {
        if (cTableTreePaneListener* owner = getOwner())
            owner->routeTreeEvent(event, false);
    }
    void treeChanged(tTreeEvent* event) override
    {
        if (cTableTreePaneListener* owner = getOwner())
            owner->routeTreeEvent(event, true);
    }
};

// The pane's items tree is followed besides the pane itself.
struct cTableTreePaneListenerHooks
{
    using L = cTableTreePaneListener;

    static bool wantsTree(L* adaptor) { return (adaptor->getFlags() & (L::TREE_CHANGED | L::TREE_CHANGING)) != 0; }

    static void follow(L* adaptor, cTableTreePane* pane)
    {
        adaptor->followTree(pane != nullptr && wantsTree(adaptor) ? pane->getItems() : nullptr);
    }

    static void replaced(L* adaptor, zebCore::cPropertyChangeEvent* event)
    {
        if (event->getProperty() != cTableTreePane::ITEMS_PROPERTY)
            return;
        adaptor->followTree(wantsTree(adaptor) ? dynamic_cast<L::tTree*>(event->getNewValue()) : nullptr);
    }
};

constinit const cTableTreePaneListener::Adaptor::tTable cTableTreePaneListener::TABLE{
    .rows = {},
    .follow = cTableTreePaneListenerHooks::follow,
    .replaced = cTableTreePaneListenerHooks::replaced,
};

cTableTreePaneListener::cTableTreePaneListener()
    : Adaptor(TABLE, new cTableTreePaneListenerChangeListener(this))
{
}

cTableTreePaneListener::~cTableTreePaneListener()
{
    setTableTreePane(nullptr);
}

void cTableTreePaneListener::setTableTreePane(cTableTreePane* pane)
{
    Adaptor::retarget(pane);
}

void cTableTreePaneListener::setTreeFlag(std::uint32_t bit, bool on)
{
    Adaptor::setFlag(bit, on);
    cTableTreePane* pane = getTableTreePane();
    followTree(pane != nullptr && cTableTreePaneListenerHooks::wantsTree(this) ? pane->getItems() : nullptr);
}

void cTableTreePaneListener::followTree(tTree* tree)
{
    if (tree == mFollowedTree.get())
        return;
    auto* listener = Adaptor::getChangeListener<cTableTreePaneListenerChangeListener>();
    if (mFollowedTree)
        mFollowedTree->removeTreeEventListener(listener);
    mFollowedTree = tree;
    if (tree != nullptr)
        tree->addTreeEventListener(listener);
}

void cTableTreePaneListener::routeTreeEvent(tTreeEvent* event, bool changed)
{
    cTableTreePane* pane = getTableTreePane();
    if (event == nullptr || !mFollowedTree || pane == nullptr || pane->getItems() != mFollowedTree.get())
        return;
    if (changed && isFlag(TREE_CHANGED))
        treeChanged(event);
    else if (!changed && isFlag(TREE_CHANGING))
        treeChanging(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableTreePaneListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cTableTreePaneListener::cTableTreePaneListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener,
                 zebCore::cTreeEventListener<zebCore::cEventProducer*>)
