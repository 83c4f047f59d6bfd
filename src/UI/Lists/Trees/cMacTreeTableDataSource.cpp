#include "UI/Lists/Trees/cMacTreeTableDataSource.h"

#include "UI/Lists/Trees/cNativeTreeTablePane.h"
#include "UI/Lists/Trees/cTreeTablePane.h"
#include "UI/Lists/cMacTableDataSource.h"

namespace zebUI {

cMacTreeTablePaneNode::cMacTreeTablePaneNode(zebCore::cRow* row)
    : mRow(row)
{
}

// --- cMacTreeTableDataSource -----------------------------------------------------------------

cMacTreeTableDataSource::cMacTreeTableDataSource(cTreeTablePane* treeTablePane)
    : mTreeTablePane(treeTablePane)
{
}

cMacTreeTableDataSource::~cMacTreeTableDataSource()
{
    forgetAll();
}

zebCore::cRow* cMacTreeTableDataSource::rowOf(const zebPlatform::KitOutlineItemPtr& item) const
{
    if (item != nullptr) {
        auto* node = dynamic_cast<const cMacTreeTablePaneNode*>(item.get());
        return node != nullptr ? node->getRow() : nullptr;
    }
    cTreeTablePane* pane = mTreeTablePane.get();
    cTreeTablePane::tTree* tree = pane != nullptr ? pane->getTreeRows() : nullptr;
    return tree != nullptr ? tree->getRoot() : nullptr;
}

std::shared_ptr<cMacTreeTablePaneNode> cMacTreeTableDataSource::nodeOf(zebCore::cRow* row)
{
    if (row == nullptr)
        return nullptr;
    sNode& kept = mNodes[row];
    if (!kept.node) {
        kept.row = row;
        kept.node = std::make_shared<cMacTreeTablePaneNode>(row);
    }
    return kept.node;
}

zebPlatform::KitOutlineItemPtr cMacTreeTableDataSource::child(zebPlatform::KitOutlineView&, int index,
                                                              const zebPlatform::KitOutlineItemPtr& item)
{
    cTreeTablePane* pane = mTreeTablePane.get();
    cTreeTablePane::tTree* tree = pane != nullptr ? pane->getTreeRows() : nullptr;
    zebCore::cRow* parent = rowOf(item);
    if (tree == nullptr || parent == nullptr)
        return nullptr;
    return nodeOf(tree->getChild(index, parent));
}

bool cMacTreeTableDataSource::isItemExpandable(zebPlatform::KitOutlineView& outline,
                                               const zebPlatform::KitOutlineItemPtr& item)
{
    return numberOfChildrenOfItem(outline, item) > 0;
}

int cMacTreeTableDataSource::numberOfChildrenOfItem(zebPlatform::KitOutlineView&,
                                                    const zebPlatform::KitOutlineItemPtr& item)
{
    cTreeTablePane* pane = mTreeTablePane.get();
    cTreeTablePane::tTree* tree = pane != nullptr ? pane->getTreeRows() : nullptr;
    zebCore::cRow* row = rowOf(item);
    return tree != nullptr && row != nullptr ? tree->getChildCount(row) : 0;
}

std::any cMacTreeTableDataSource::objectValue(zebPlatform::KitOutlineView&, zebPlatform::KitTableColumn* column,
                                              const zebPlatform::KitOutlineItemPtr& item)
{
    cTreeTablePane* pane = mTreeTablePane.get();
    if (pane == nullptr || pane->getTreeRows() == nullptr)
        return {};
    if (item == nullptr)
        return std::string();
    zebCore::cRow* row = rowOf(item);
    const int index = cMacTableDataSource::columnIndexOf(column);
    cTableColumnDescriptor* descriptor = pane->getColumnDescriptorAt(index);
    if (row == nullptr || descriptor == nullptr)
        return {};
    zebCore::cObject* value = row->getValue(index);
    const cTableColumnType* type = descriptor->getType();
    if (type == cTableColumnType::STRING_TYPE.get())
        return pane->getStringFormatter()->format(value).toStdString();
    if (type == cTableColumnType::CHECK_BOX_TYPE.get())
        return cMacTableDataSource::checkBoxState(value);
    if (type == cTableColumnType::COLOR_TYPE.get())
        return cMacTableDataSource::swatchColor(value);
    if (type == cTableColumnType::IMAGE_TYPE.get()) {
        if (std::shared_ptr<const zebPlatform::KitPicture> kept = cachedImage(row, index))
            return kept;
        std::shared_ptr<const zebPlatform::KitPicture> picture = cMacTableDataSource::pictureNamed(value);
        if (!picture)
            return {};
        mImages[{row, index}] = sImage{row, picture};
        return picture;
    }
    return {};
}

void cMacTreeTableDataSource::setObjectValue(zebPlatform::KitOutlineView&, const std::any& value,
                                             zebPlatform::KitTableColumn* column,
                                             const zebPlatform::KitOutlineItemPtr& item)
{
    cTreeTablePane* pane = mTreeTablePane.get();
    if (item == nullptr || pane == nullptr || pane->getTreeRows() == nullptr)
        return;
    zebCore::cRow* row = rowOf(item);
    const int index = cMacTableDataSource::columnIndexOf(column);
    cTableColumnDescriptor* descriptor = pane->getColumnDescriptorAt(index);
    const auto* state = std::any_cast<int>(&value);
    if (row == nullptr || descriptor == nullptr || state == nullptr ||
        descriptor->getType() != cTableColumnType::CHECK_BOX_TYPE.get())
        return;
    zebTypes::tPointer<zebCore::cRow> keep(row);
    cMacTableDataSource::setCheckBox(row->getValue(index), *state);
}

std::shared_ptr<const zebPlatform::KitPicture> cMacTreeTableDataSource::cachedImage(const zebCore::cRow* row,
                                                                                   int column) const
{
    auto found = mImages.find({row, column});
    return found != mImages.end() ? found->second.picture : nullptr;
}

void cMacTreeTableDataSource::forgetRow(const zebCore::cRow* row)
{
    // The row may go with its entries: they leave the maps first.
    auto node = mNodes.find(row);
    if (node != mNodes.end()) {
        sNode kept = std::move(node->second);
        mNodes.erase(node);
    }
    auto it = mImages.lower_bound({row, INT_MIN});
    while (it != mImages.end() && it->first.first == row) {
        sImage kept = std::move(it->second);
        it = mImages.erase(it);
    }
}

void cMacTreeTableDataSource::forgetAll()
{
    auto nodes = std::move(mNodes);
    auto images = std::move(mImages);
    mNodes.clear();
    mImages.clear();
}

// --- cMacTreeTableViewDelegate ---------------------------------------------------------------

cMacTreeTableViewDelegate::cMacTreeTableViewDelegate(cTreeTablePane* treeTablePane)
    : mTreeTablePane(treeTablePane)
{
}

void cMacTreeTableViewDelegate::outlineViewSelectionDidChange(zebPlatform::KitOutlineView&)
{
    cTreeTablePane* pane = mTreeTablePane.get();
    if (auto* peer = dynamic_cast<cNativeTreeTablePane*>(pane != nullptr ? pane->getNativeComponent() : nullptr))
        peer->updateSelectedRows();
}

} // namespace zebUI
