#pragma once

#include <memory>
#include <unordered_map>

#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "Kestrin/framework/UI/cTableTreePaneListener.h"
#include "Platform/Kit/KitOutlineView.h"
#include "UI/Component/cNativeComponent.h"

namespace zebUI {

class cMacOutlineView;
class cMacTreePaneNode;
class cTableTreePane;

// What the tree pane's outline reads: the pane's items tree (the root as the one top-level
// row, or its children when the root is hidden), each cell its column's reading of the row's
// node; a click writes a check box back to the node, or presses a button column's action. An
// item stands for one node while the outline holds it, so rows stay expanded across reloads.
// The pane is not held.
class cMacOutlineViewDataSource : public zebPlatform::KitOutlineViewDataSource
{
public:
    explicit cMacOutlineViewDataSource(cTableTreePane* pane);

    zebPlatform::KitOutlineItemPtr child(zebPlatform::KitOutlineView& outline, int index,
                                         const zebPlatform::KitOutlineItemPtr& item) override;
    bool isItemExpandable(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    int numberOfChildrenOfItem(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    std::any objectValue(zebPlatform::KitOutlineView& outline, zebPlatform::KitTableColumn* column,
                         const zebPlatform::KitOutlineItemPtr& item) override;
    void setObjectValue(zebPlatform::KitOutlineView& outline, const std::any& value, zebPlatform::KitTableColumn* column,
                        const zebPlatform::KitOutlineItemPtr& item) override;

    // The node an item stands for, or null.
    static zebCore::cEventProducer* nodeOf(const zebPlatform::KitOutlineItemPtr& item);

    static constexpr const char* BUTTON_TEXT = "Button...";
    static constexpr const char* CUSTOM_VIEW_TEXT = "Custom Items Not Supported";

private:
    zebPlatform::KitOutlineItemPtr itemOf(zebCore::cEventProducer* node);

    zebTypes::tSoftPointer<cTableTreePane> mTableTreePane;
    std::unordered_map<const zebCore::cEventProducer*, std::weak_ptr<cMacTreePaneNode>> mItems;
};

// The tree pane's outline delegate: a row's cells enabled as the pane's enabled pair reads the
// node, no row ever selected, every cell tracking the pointer.
class cMacOutlineViewDelegate : public zebPlatform::KitOutlineViewDelegate
{
public:
    explicit cMacOutlineViewDelegate(cTableTreePane* pane);

    void willDisplayCell(zebPlatform::KitOutlineView& outline, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, const zebPlatform::KitOutlineItemPtr& item) override;
    bool shouldSelectItem(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    bool shouldTrackCell(zebPlatform::KitOutlineView& outline, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, const zebPlatform::KitOutlineItemPtr& item) override;

private:
    zebTypes::tSoftPointer<cTableTreePane> mTableTreePane;
};

// The peer of a table tree pane: a header-less outline in a scroll view, one column per pane
// column (the last text column carries the triangles). It watches every cell value object of
// every node below the root and marks the outline for drawing when one changes; it reloads the
// outline when the tree changes or the root is shown or hidden.
class cNativeTableTreePane : public cNativeComponent,
                             public cTableTreePaneListener,
                             public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTableTreePane)

    explicit cNativeTableTreePane(cTableTreePane* pane);
    ~cNativeTableTreePane() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void destroyNativeView() override;

    cMacOutlineView* getOutlineView() const { return mOutlineView.get(); }
    cMacOutlineViewDataSource* getDataSource() const { return mDataSource.get(); }
    // The outline draws again (when it exists).
    void redisplay();

    void treeChanging(tTreeEvent* event) override;
    void treeChanged(tTreeEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    void itemsReplaced(cTableTreePane* pane, tTree* items, tTree* previous);
    void rootVisibleChanged(cTableTreePane* pane, bool visible);
    // Every column's value listener on the children first..last of the parent and all below.
    void watchChildren(tTree* tree, zebCore::cEventProducer* parent, int first, int last, bool on);
    void reload();

    std::shared_ptr<cMacOutlineView> mOutlineView;
    std::shared_ptr<cMacOutlineViewDataSource> mDataSource;
};

} // namespace zebUI
