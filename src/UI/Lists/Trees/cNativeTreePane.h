#pragma once

#include <memory>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cTree.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitOutlineView.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Lists/Trees/cTreePaneListener.h"

namespace zebUI {

class cMacTreePaneDelegate;
class cTreePane;

// The peer of a tree pane: an outline of one text column without a header in a scroll view,
// read through one delegate that reads the pane. It follows the pane's settings and the events
// of its tree (every change reads the rows again), reports the user's selection to the pane and
// answers the selected nodes.
class cNativeTreePane : public cNativeComponent,
                        public cTreePaneListener,
                        public zebCore::cTreeEventListener<zebCore::cObject*>
{
public:
    ZEB_DECLARE_CLASS(cNativeTreePane)
    using tTree = zebCore::cTree<zebCore::cObject*>;

    explicit cNativeTreePane(cTreePane* treePane);
    ~cNativeTreePane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;
    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;

    // The elements of the selected rows in row order, in a list refilled on every call.
    zebCore::cList<zebCore::cEventProducer*>* getSelectedNodes();
    int getSelectedRowCount() const;
    zebPlatform::KitOutlineView* getOutlineView() const { return mOutlineView.get(); }
    cMacTreePaneDelegate* getDelegate() const { return mDelegate.get(); }
    void collapseAll();
    void expandTopLevel();

    void treeChanged(zebCore::cPropertyChangeEvent* event) override;
    void colorChanged(cColorEvent* event) override;
    void colorModelChanged(zebCore::cPropertyChangeEvent* event) override;
    void displayRootChanged(zebCore::cPropertyChangeEvent* event) override;
    void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) override;
    void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) override;
    // The tree's own changes: the rows are read again after each.
    void treeChanging(zebCore::cTreeEvent<zebCore::cObject*>* event) override;
    void treeChanged(zebCore::cTreeEvent<zebCore::cObject*>* event) override;

private:
    void followTree(tTree* tree);
    void reload();

    std::shared_ptr<zebPlatform::KitOutlineView> mOutlineView;
    std::shared_ptr<cMacTreePaneDelegate> mDelegate;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cEventProducer*>> mSelectedNodes;
    // The tree whose events are followed (the pane's current one).
    zebTypes::tPointer<tTree> mFollowedTree;
};

} // namespace zebUI
