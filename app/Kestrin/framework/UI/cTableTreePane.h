#pragma once

#include "Core/Collections/cTree.h"
#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Kestrin/framework/UI/cTablePane.h"

namespace zebUI {

// A tree of objects shown as an outline table: every row a node of the items tree, every cell
// its column's reading of the node. With the root visible (the default) the root is the one
// top-level row; hidden, its children are. The pane holds only the tree and the flag and
// tells of their changes; its peer (cNativeTableTreePane), made with it, shows them.
class cTableTreePane : public cTablePane
{
public:
    ZEB_DECLARE_CLASS(cTableTreePane)
    static const zebCore::cProperty* ITEMS_PROPERTY;
    using tTree = zebCore::cTree<zebCore::cEventProducer*>;

    cTableTreePane();
    ~cTableTreePane() override;

    // The pane, the new tree, the old one: on every accepted setItems, the same tree included.
    zebCore::EventBase<cTableTreePane*, tTree*, tTree*> itemsReplaced;
    // The pane and the new flag.
    zebCore::EventBase<cTableTreePane*, bool> rootVisibleChanged;

    // Null until one is set.
    tTree* getItems() const { return mItems.get(); }
    // Null refused (false). A different tree fires the items property change first; then, also
    // for the tree already held, itemsReplaced.
    bool setItems(tTree* items);
    bool isRootVisible() const { return mRootVisible; }
    void setRootVisible(const bool& visible);

private:
    zebTypes::tPointer<tTree> mItems;
    bool mRootVisible = true;
};

} // namespace zebUI
