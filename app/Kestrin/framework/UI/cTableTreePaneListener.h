#pragma once

#include <cstdint>

#include "Core/Collections/cTree.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTableTreePane;

// Follows one table tree pane and the changes of its items tree, before (treeChanging) and
// after (treeChanged), each switched by a flag bit: it joins the tree's listeners while a pane
// with a tree is followed and a bit is set, and moves to a new tree when the pane's items are
// replaced. The pane is not retained: the listener lets go of it when it is destroyed.
class cTableTreePaneListener : public virtual zebCore::cEventListener,
                               public cListenerAdaptor<cTableTreePaneListener, cTableTreePane>
{
public:
    ZEB_DECLARE_CLASS(cTableTreePaneListener)
    class cTableTreePaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTableTreePaneListener, cTableTreePane>;
    using tTree = zebCore::cTree<zebCore::cEventProducer*>;
    using tTreeEvent = zebCore::cTreeEvent<zebCore::cEventProducer*>;
    enum : std::uint32_t
    {
        TREE_CHANGED = 1u << 0,
        TREE_CHANGING = 1u << 1,
    };

    cTableTreePaneListener();
    ~cTableTreePaneListener() override;

    cTableTreePane* getTableTreePane() const { return Adaptor::getObserved(); }
    void setTableTreePane(cTableTreePane* pane);
    using Adaptor::getFlags;

    void setTreeChangedEnabled(const bool& on) { setTreeFlag(TREE_CHANGED, on); }
    bool isTreeChangedEnabled() const { return isFlag(TREE_CHANGED); }
    void setTreeChangingEnabled(const bool& on) { setTreeFlag(TREE_CHANGING, on); }
    bool isTreeChangingEnabled() const { return isFlag(TREE_CHANGING); }

    virtual void treeChanged(tTreeEvent* event) {}
    virtual void treeChanging(tTreeEvent* event) {}

    // The tree whose events reach the listener now, or null.
    tTree* getFollowedTree() const { return mFollowedTree.get(); }

private:
    friend struct cTableTreePaneListenerHooks;
    friend class cTableTreePaneListenerChangeListener;
    void setTreeFlag(std::uint32_t bit, bool on);
    void followTree(tTree* tree);
    void routeTreeEvent(tTreeEvent* event, bool changed);

    // Held while followed, so that leaving it is safe however the pane goes.
    zebTypes::tPointer<tTree> mFollowedTree;
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
