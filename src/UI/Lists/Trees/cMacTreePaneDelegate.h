#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Platform/Kit/KitOutlineView.h"

namespace zebUI {

class cTreePane;

// The outline item of one element of a tree pane's tree. It holds its element, so that an
// element removed from the tree stays whole while the outline may still show it (until the
// outline reads its rows again).
class cMacTreePaneNode : public zebPlatform::KitOutlineItem
{
public:
    explicit cMacTreePaneNode(zebCore::cObject* element);

    zebCore::cObject* getNonNativeChild() const { return mNonNativeChild.get(); }
    // The element's text by the formatter, or its own text form without one.
    std::string description(const zebCore::cStringFormatter* formatter) const;

private:
    zebTypes::tPointer<zebCore::cObject> mNonNativeChild;
};

// What the tree pane's outline reads, from the pane's current tree, formatter and colour model
// at every call; it tells the pane of the user's selection through the has-selection flag. An
// element keeps one item while the outline holds it, so that rows stay expanded and selected
// across reloads. The pane is not held.
class cMacTreePaneDelegate : public zebPlatform::KitOutlineViewDataSource, public zebPlatform::KitOutlineViewDelegate
{
public:
    explicit cMacTreePaneDelegate(cTreePane* treePane);

    // The element an item stands for; the tree's root for none.
    zebCore::cObject* elementOf(const zebPlatform::KitOutlineItemPtr& item) const;

    zebPlatform::KitOutlineItemPtr child(zebPlatform::KitOutlineView& outline, int index,
                                         const zebPlatform::KitOutlineItemPtr& item) override;
    bool isItemExpandable(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    int numberOfChildrenOfItem(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    std::any objectValue(zebPlatform::KitOutlineView& outline, zebPlatform::KitTableColumn* column,
                         const zebPlatform::KitOutlineItemPtr& item) override;
    void willDisplayCell(zebPlatform::KitOutlineView& outline, zebPlatform::KitCell& cell,
                         zebPlatform::KitTableColumn* column, const zebPlatform::KitOutlineItemPtr& item) override;
    void outlineViewSelectionDidChange(zebPlatform::KitOutlineView& outline) override;

private:
    zebTypes::tSoftPointer<cTreePane> mTreePane;
    // The items handed out, by element, while the outline holds them.
    std::unordered_map<const zebCore::cObject*, std::weak_ptr<cMacTreePaneNode>> mNodes;
};

} // namespace zebUI
