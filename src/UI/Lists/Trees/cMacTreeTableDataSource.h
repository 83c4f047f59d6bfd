#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "Core/Collections/cRow.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitOutlineView.h"
#include "Platform/Kit/KitPicture.h"

namespace zebUI {

class cTreeTablePane;

// The outline item of one row of a tree-table pane; it holds its row.
class cMacTreeTablePaneNode : public zebPlatform::KitOutlineItem
{
public:
    explicit cMacTreeTablePaneNode(zebCore::cRow* row);
    zebCore::cRow* getRow() const { return mRow.get(); }

private:
    zebTypes::tPointer<zebCore::cRow> mRow;
};

// What the tree-table pane's outline reads: the children of the pane's tree of rows and each
// row's value as its column's type shows it (the formatter's text, a check box's state, a
// swatch's colour, a named picture); a click on a check box sets the row's boolean. Each row
// has one item, and each image column's picture is loaded once per row; both are kept here, in
// places of their own, with the rows they belong to, until the row leaves the tree. The pane is
// not held.
class cMacTreeTableDataSource : public zebPlatform::KitOutlineViewDataSource
{
public:
    explicit cMacTreeTableDataSource(cTreeTablePane* treeTablePane);
    ~cMacTreeTableDataSource() override;

    // The row an item stands for, the tree's root for none (null without a tree).
    zebCore::cRow* rowOf(const zebPlatform::KitOutlineItemPtr& item) const;
    // The item of a row: the same one every time while the row is kept.
    std::shared_ptr<cMacTreeTablePaneNode> nodeOf(zebCore::cRow* row);

    zebPlatform::KitOutlineItemPtr child(zebPlatform::KitOutlineView& outline, int index,
                                         const zebPlatform::KitOutlineItemPtr& item) override;
    bool isItemExpandable(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    int numberOfChildrenOfItem(zebPlatform::KitOutlineView& outline, const zebPlatform::KitOutlineItemPtr& item) override;
    std::any objectValue(zebPlatform::KitOutlineView& outline, zebPlatform::KitTableColumn* column,
                         const zebPlatform::KitOutlineItemPtr& item) override;
    void setObjectValue(zebPlatform::KitOutlineView& outline, const std::any& value,
                        zebPlatform::KitTableColumn* column, const zebPlatform::KitOutlineItemPtr& item) override;

    // Lets go of what was kept for a row, or for every row.
    void forgetRow(const zebCore::cRow* row);
    void forgetAll();
    // The picture kept for a row's image column, or null.
    std::shared_ptr<const zebPlatform::KitPicture> cachedImage(const zebCore::cRow* row, int column) const;

private:
    zebTypes::tSoftPointer<cTreeTablePane> mTreeTablePane;
    struct sNode
    {
        zebTypes::tPointer<zebCore::cRow> row;
        std::shared_ptr<cMacTreeTablePaneNode> node;
    };
    struct sImage
    {
        zebTypes::tPointer<zebCore::cRow> row;
        std::shared_ptr<const zebPlatform::KitPicture> picture;
    };
    std::unordered_map<const zebCore::cRow*, sNode> mNodes;
    std::map<std::pair<const zebCore::cRow*, int>, sImage> mImages;
};

// The tree-table pane's outline delegate: copies the outline's selection into the pane.
class cMacTreeTableViewDelegate : public zebPlatform::KitOutlineViewDelegate
{
public:
    explicit cMacTreeTableViewDelegate(cTreeTablePane* treeTablePane);

    void outlineViewSelectionDidChange(zebPlatform::KitOutlineView& outline) override;

private:
    zebTypes::tSoftPointer<cTreeTablePane> mTreeTablePane;
};

} // namespace zebUI
