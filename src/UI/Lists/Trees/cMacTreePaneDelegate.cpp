#include "UI/Lists/Trees/cMacTreePaneDelegate.h"

#include "UI/Lists/Trees/cNativeTreePane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/Lists/cMacRowTextColor.h"

namespace zebUI {

cMacTreePaneNode::cMacTreePaneNode(zebCore::cObject* element)
    : mNonNativeChild(element)
{
}

std::string cMacTreePaneNode::description(const zebCore::cStringFormatter* formatter) const
{
    if (formatter != nullptr)
        return formatter->format(mNonNativeChild.get()).toStdString();
    return mNonNativeChild ? mNonNativeChild->toString().toStdString() : std::string();
}

cMacTreePaneDelegate::cMacTreePaneDelegate(cTreePane* treePane)
    : mTreePane(treePane)
{
}

zebCore::cObject* cMacTreePaneDelegate::elementOf(const zebPlatform::KitOutlineItemPtr& item) const
{
    if (auto* node = dynamic_cast<const cMacTreePaneNode*>(item.get()))
        return node->getNonNativeChild();
    cTreePane* pane = mTreePane.get();
    cTreePane::tTree* tree = pane != nullptr ? pane->getTree() : nullptr;
    return item == nullptr && tree != nullptr ? tree->getRoot() : nullptr;
}

zebPlatform::KitOutlineItemPtr cMacTreePaneDelegate::child(zebPlatform::KitOutlineView&, int index,
                                                           const zebPlatform::KitOutlineItemPtr& item)
{
    cTreePane* pane = mTreePane.get();
    cTreePane::tTree* tree = pane != nullptr ? pane->getTree() : nullptr;
    zebCore::cObject* parent = elementOf(item);
    zebCore::cObject* element = tree != nullptr && parent != nullptr ? tree->getChild(index, parent) : nullptr;
    if (element == nullptr)
        return nullptr;
    std::weak_ptr<cMacTreePaneNode>& slot = mNodes[element];
    std::shared_ptr<cMacTreePaneNode> node = slot.lock();
    if (!node) {
        node = std::make_shared<cMacTreePaneNode>(element);
        slot = node;
    }
    // Items the outline let go of leave the map now and then.
    if (mNodes.size() > 64 && mNodes.size() % 64 == 0)
        std::erase_if(mNodes, [](const auto& entry) { return entry.second.expired(); });
    return node;
}

bool cMacTreePaneDelegate::isItemExpandable(zebPlatform::KitOutlineView& outline,
                                            const zebPlatform::KitOutlineItemPtr& item)
{
    return numberOfChildrenOfItem(outline, item) != 0;
}

int cMacTreePaneDelegate::numberOfChildrenOfItem(zebPlatform::KitOutlineView&, const zebPlatform::KitOutlineItemPtr& item)
{
    cTreePane* pane = mTreePane.get();
    cTreePane::tTree* tree = pane != nullptr ? pane->getTree() : nullptr;
    zebCore::cObject* element = elementOf(item);
    return tree != nullptr && element != nullptr ? tree->getChildCount(element) : 0;
}

std::any cMacTreePaneDelegate::objectValue(zebPlatform::KitOutlineView&, zebPlatform::KitTableColumn*,
                                           const zebPlatform::KitOutlineItemPtr& item)
{
    auto* node = dynamic_cast<const cMacTreePaneNode*>(item.get());
    cTreePane* pane = mTreePane.get();
    if (node == nullptr || pane == nullptr)
        return std::string();
    return node->description(pane->getStringFormatter());
}

void cMacTreePaneDelegate::willDisplayCell(zebPlatform::KitOutlineView& outline, zebPlatform::KitCell& cell,
                                           zebPlatform::KitTableColumn*, const zebPlatform::KitOutlineItemPtr& item)
{
    if (cTreePane* pane = mTreePane.get())
        colorRowText(cell, outline, outline.rowForItem(item.get()), pane->getColorModel(), elementOf(item));
}

void cMacTreePaneDelegate::outlineViewSelectionDidChange(zebPlatform::KitOutlineView&)
{
    zebTypes::tPointer<cTreePane> pane(mTreePane.get());
    auto* peer = pane ? dynamic_cast<cNativeTreePane*>(pane->getNativeComponent()) : nullptr;
    if (peer == nullptr)
        return;
    const bool selected = peer->getSelectedRowCount() > 0;
    zebTypes::tPointer<zebCore::cBoolean> flag(pane->getHasSelection());
    // Every change of the selection is heard as at least one change of the flag.
    if (flag->get() != selected) {
        flag->set(selected);
    } else {
        flag->set(!selected);
        flag->set(selected);
    }
}

} // namespace zebUI
