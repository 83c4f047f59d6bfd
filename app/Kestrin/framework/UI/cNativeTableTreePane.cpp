/*
 * Shows a pane's items tree as rows of an outline control and sends clicks back to the nodes. The
 * peer builds the outline and gives it a data source and a delegate, which answer from the live
 * pane: nodeOf turns an outline item into its node, itemOf turns a node into its item, and cells
 * become reads or writes on the matching cTableColumn. The peer also registers itself as value
 * listener on the nodes, so listeners must come off before nodes leave the tree and go on once new
 * ones are in it. A changed value redraws; a changed tree reloads.
 */
#include "Kestrin/framework/UI/cNativeTableTreePane.h"

#include "Core/Collections/cCollectionEventType.h"
#include "Kestrin/framework/UI/cMacOutlineView.h"
#include "Kestrin/framework/UI/cMacTableColumns.h"
#include "Kestrin/framework/UI/cTableColumn.h"
#include "Kestrin/framework/UI/cTableTreePane.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Lists/Trees/cMacTreePaneDelegate.h"

namespace zebUI {

// --- cMacOutlineViewDataSource ---------------------------------------------------------------

cMacOutlineViewDataSource::cMacOutlineViewDataSource(cTableTreePane* pane)
    : mTableTreePane(pane)
{
}

// Two casts have to succeed: the item must be a cMacTreePaneNode and the child it wraps an event
// producer. A null item fails the first cast and gives null, so callers can pass on whatever the
// outline hands them.
zebCore::cEventProducer* cMacOutlineViewDataSource::nodeOf(const zebPlatform::KitOutlineItemPtr& item)
{
    auto* wrapper = dynamic_cast<const cMacTreePaneNode*>(item.get());
    return wrapper != nullptr ? dynamic_cast<zebCore::cEventProducer*>(wrapper->getNonNativeChild()) : nullptr;
}

// Gives the same item for the same node as long as somebody still holds that item; otherwise a new
// one is made and remembered. Expired entries are swept when the map's size is a multiple of 64
// above 64, so at 128 or 192 entries but not at 64.
zebPlatform::KitOutlineItemPtr cMacOutlineViewDataSource::itemOf(zebCore::cEventProducer* node)
{
    if (node == nullptr)
        return nullptr;
    // The map holds only weak references, so it keeps no item alive; the lock below fails once the
    // last outside holder has let go. A node seen for the first time gets an empty entry here,
    // which takes the same path.
    std::weak_ptr<cMacTreePaneNode>& kept = mItems[node];
    std::shared_ptr<cMacTreePaneNode> item = kept.lock();
    if (!item) {
        item = std::make_shared<cMacTreePaneNode>(node);
        kept = item;
    }
    // Forget the items the outline let go of, now and then.
    if (mItems.size() > 64 && mItems.size() % 64 == 0)
        std::erase_if(mItems, [](const auto& entry) { return entry.second.expired(); });
    return item;
}

// A null item asks for the top level. With a root of three children the answer is 1 while the root
// is visible and 3 while it is hidden. This must agree with child(), which is asked for the
// indexes below this count.
int cMacOutlineViewDataSource::numberOfChildrenOfItem(zebPlatform::KitOutlineView&,
                                                      const zebPlatform::KitOutlineItemPtr& item)
{
    cTableTreePane* pane = mTableTreePane.get();
    cTableTreePane::tTree* tree = pane != nullptr ? pane->getItems() : nullptr;
    if (tree == nullptr)
        return 0;
    if (item) {
        zebCore::cEventProducer* node = nodeOf(item);
        return node != nullptr ? tree->getChildCount(node) : 0;
    }
    zebCore::cEventProducer* root = tree->getRoot();
    if (pane->isRootVisible())
        return root != nullptr ? 1 : 0;
    return root != nullptr ? tree->getChildCount(root) : 0;
}

zebPlatform::KitOutlineItemPtr cMacOutlineViewDataSource::child(zebPlatform::KitOutlineView&, int index,
                                                                const zebPlatform::KitOutlineItemPtr& item)
{
    cTableTreePane* pane = mTableTreePane.get();
    cTableTreePane::tTree* tree = pane != nullptr ? pane->getItems() : nullptr;
    if (tree == nullptr)
        return nullptr;
    if (item) {
        zebCore::cEventProducer* node = nodeOf(item);
        return node != nullptr ? itemOf(tree->getChild(index, node)) : nullptr;
    }
    zebCore::cEventProducer* root = tree->getRoot();
    // The visible root is the single top-level row, so the index is not looked at. A null root
    // also goes this way, and itemOf turns it into a null item.
    if (pane->isRootVisible() || root == nullptr)
        return itemOf(root);
    return itemOf(tree->getChild(index, root));
}

bool cMacOutlineViewDataSource::isItemExpandable(zebPlatform::KitOutlineView&, const zebPlatform::KitOutlineItemPtr& item)
{
    cTableTreePane* pane = mTableTreePane.get();
    cTableTreePane::tTree* tree = pane != nullptr ? pane->getItems() : nullptr;
    zebCore::cEventProducer* node = nodeOf(item);
    return tree != nullptr && node != nullptr && tree->getChildCount(node) > 0;
}

std::any cMacOutlineViewDataSource::objectValue(zebPlatform::KitOutlineView&, zebPlatform::KitTableColumn* tableColumn,
                                                const zebPlatform::KitOutlineItemPtr& item)
{
    cTableTreePane* pane = mTableTreePane.get();
    zebCore::cEventProducer* node = nodeOf(item);
    cTableColumn* column = tablePaneColumnOf(pane, tableColumn);
    // The pane, its tree, the node and the column are each checked because each lookup above can
    // come back null; the cell then reads as an empty value.
    if (pane == nullptr || pane->getItems() == nullptr || node == nullptr || column == nullptr)
        return {};
    switch (column->getKind()) {
    case BUTTON: return std::string(BUTTON_TEXT);
    case CHECK_BOX: return checkBoxValue(column->getBoolean(node));
    case TRI_STATE_CHECK_BOX: return threeStateValue(column->getIndeterminateBoolean(node));
    case TEXT: return column->getString(node, pane->getStringFormatter()).toStdString();
    case CUSTOM_VIEW: return std::string(CUSTOM_VIEW_TEXT);
    default: return {};
    }
}

void cMacOutlineViewDataSource::setObjectValue(zebPlatform::KitOutlineView&, const std::any& value,
                                               zebPlatform::KitTableColumn* tableColumn,
                                               const zebPlatform::KitOutlineItemPtr& item)
{
    cTableTreePane* pane = mTableTreePane.get();
    // A counted pointer rather than a plain one: the action or setter called below may take the
    // node out of the tree, and it has to last until that call returns.
    zebTypes::tPointer<zebCore::cEventProducer> node(nodeOf(item));
    cTableColumn* column = tablePaneColumnOf(pane, tableColumn);
    if (pane == nullptr || pane->getItems() == nullptr || !node || column == nullptr)
        return;
    // Text and custom view cells fall to the default, so an edit to them is dropped. For a
    // tri-state box a value of 1 or -1 stores 1, and 0 stores 0.
    switch (column->getKind()) {
    case BUTTON: column->performAction(node.get()); break;
    case CHECK_BOX: column->setBoolean(node.get(), intValueOf(value, 0) != 0); break;
    // A click never writes the indeterminate state: on and mixed both check the box.
    case TRI_STATE_CHECK_BOX: column->setIndeterminateBoolean(node.get(), intValueOf(value, 0) != 0 ? 1 : 0); break;
    default: break;
    }
}

// --- cMacOutlineViewDelegate -----------------------------------------------------------------

cMacOutlineViewDelegate::cMacOutlineViewDelegate(cTableTreePane* pane)
    : mTableTreePane(pane)
{
}

void cMacOutlineViewDelegate::willDisplayCell(zebPlatform::KitOutlineView&, zebPlatform::KitCell& cell,
                                              zebPlatform::KitTableColumn*, const zebPlatform::KitOutlineItemPtr& item)
{
    cTableTreePane* pane = mTableTreePane.get();
    // With the pane gone the cell is left enabled. The state is set on each display, for enabled
    // and disabled rows alike, so nothing carries over from a row drawn earlier with the same
    // cell.
    cell.setEnabled(pane == nullptr || pane->isRowEnabled(cMacOutlineViewDataSource::nodeOf(item)));
}

bool cMacOutlineViewDelegate::shouldSelectItem(zebPlatform::KitOutlineView&, const zebPlatform::KitOutlineItemPtr&)
{
    return false;
}

bool cMacOutlineViewDelegate::shouldTrackCell(zebPlatform::KitOutlineView&, zebPlatform::KitCell&,
                                              zebPlatform::KitTableColumn*, const zebPlatform::KitOutlineItemPtr&)
{
    return true;
}

// --- cNativeTableTreePane --------------------------------------------------------------------

cNativeTableTreePane::cNativeTableTreePane(cTableTreePane* pane)
    : cNativeComponent(pane, false)
{
    // Both phases are needed: treeChanging takes listeners off while the outgoing nodes can still
    // be reached by index, and treeChanged puts them on once the incoming nodes are in place.
    setTreeChangingEnabled(true);
    setTreeChangedEnabled(true);
    setTableTreePane(pane);
    // Never disconnected: the handlers go with the pane's events, which the pane outlives us by.
    pane->itemsReplaced.connect(this, &cNativeTableTreePane::itemsReplaced);
    pane->rootVisibleChanged.connect(this, &cNativeTableTreePane::rootVisibleChanged);
}

cNativeTableTreePane::~cNativeTableTreePane()
{
    if (cTableTreePane* pane = getTableTreePane()) {
        pane->itemsReplaced.disconnect(this, &cNativeTableTreePane::itemsReplaced);
        pane->rootVisibleChanged.disconnect(this, &cNativeTableTreePane::rootVisibleChanged);
    }
    // Comes last because the disconnects above find the pane through getTableTreePane.
    setTableTreePane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeTableTreePane::createNativeView()
{
    cTableTreePane* pane = getTableTreePane();
    if (pane == nullptr)
        return nullptr;
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto outline = std::make_shared<cMacOutlineView>(this, frame);
    outline->setHeaderView(nullptr);
    outline->setAllowsColumnSelection(false);
    outline->setAllowsColumnReordering(false);
    outline->setAllowsColumnResizing(false);
    outline->setAllowsEmptySelection(true);
    outline->setAllowsMultipleSelection(false);
    outline->setAllowsColumnSelection(false);
    outline->setColumnAutoresizingStyle(zebPlatform::KitTableColumnAutoresizing::UNIFORM);
    // A height below 1, such as 0, leaves the outline's own row height in place.
    if (pane->getRowHeight() >= 1)
        outline->setRowHeight(pane->getRowHeight());
    mOutlineView = outline;
    rebuildTablePaneColumns(*outline, pane);
    // The last text column carries the triangles.
    const auto& columns = outline->tableColumns();
    // There is no early exit, so a later text column replaces an earlier one: with the kinds TEXT,
    // CHECK_BOX, TEXT the third column is chosen. Without a text column the outline's setting is
    // left alone. The columns must have been rebuilt before this loop.
    for (const auto& view : columns)
        if (cTableColumn* column = tablePaneColumnOf(pane, view.get()); column != nullptr && column->getKind() == TEXT)
            outline->setOutlineTableColumn(view.get());
    mDataSource = std::make_shared<cMacOutlineViewDataSource>(pane);
    outline->setDataSource(mDataSource);
    outline->setDelegate(std::make_shared<cMacOutlineViewDelegate>(pane));
    auto scrollView = std::make_shared<zebPlatform::KitScrollView>(frame);
    scrollView->setBorderType(zebPlatform::KitBorderType::BEZEL_BORDER);
    scrollView->setHasVerticalScroller(true);
    scrollView->setHasHorizontalScroller(false);
    scrollView->setAutohidesScrollers(true);
    scrollView->setDocumentView(outline);
    outline->sizeToFit();
    // The scroll view is the native view handed out; the outline inside it is reached through
    // mOutlineView.
    return scrollView;
}

// Once mOutlineView is empty, reload and redisplay do nothing. The value listeners are not touched
// here, so change events may still arrive without a view.
void cNativeTableTreePane::destroyNativeView()
{
    mOutlineView.reset();
    mDataSource.reset();
    cNativeComponent::destroyNativeView();
}

void cNativeTableTreePane::reload()
{
    if (mOutlineView)
        mOutlineView->reloadData();
}

void cNativeTableTreePane::redisplay()
{
    if (mOutlineView)
        mOutlineView->setNeedsDisplay(true);
}

// Walks the subtree depth first, adding or removing this peer on each column of each node. The
// indexes are inclusive, so callers pass the child count minus one; a parent without children
// gives 0..-1 and returns at once. An off call has to see the same columns and nodes as the on
// call it undoes.
void cNativeTableTreePane::watchChildren(tTree* tree, zebCore::cEventProducer* parent, int first, int last, bool on)
{
    cTableTreePane* pane = getTableTreePane();
    if (tree == nullptr || parent == nullptr || pane == nullptr || last < first)
        return;
    cTablePane::tColumns* columns = pane->getColumns();
    for (int i = first; i <= last; ++i) {
        zebCore::cEventProducer* node = tree->getChild(i, parent);
        if (node == nullptr)
            continue;
        for (int c = 0; c < columns->size(); ++c) {
            cTableColumn* column = columns->get(c);
            if (column == nullptr)
                continue;
            if (on)
                column->addValueListener(node, this);
            else
                column->removeValueListener(node, this);
        }
        const int children = tree->getChildCount(node);
        if (children > 0)
            watchChildren(tree, node, 0, children - 1, on);
    }
}

void cNativeTableTreePane::itemsReplaced(cTableTreePane*, tTree* items, tTree* previous)
{
    // The old tree is released before the new one is watched. The other way round, a node found in
    // both trees would lose the listener it had just been given.
    if (previous != nullptr && previous->getRoot() != nullptr)
        watchChildren(previous, previous->getRoot(), 0, previous->getChildCount(previous->getRoot()) - 1, false);
    if (items != nullptr && items->getRoot() != nullptr)
        watchChildren(items, items->getRoot(), 0, items->getChildCount(items->getRoot()) - 1, true);
}

// The flag is ignored because the data source asks the pane itself. A reload is needed since the
// number of top-level rows changes, not just their look.
void cNativeTableTreePane::rootVisibleChanged(cTableTreePane*, bool)
{
    reload();
}

// Runs before the change, while the indexes still lead to the outgoing nodes: for a removal of
// children 2..4 those three and all below them are released here. Added nodes are not in the tree
// yet, so an ADD has nothing to release.
void cNativeTableTreePane::treeChanging(tTreeEvent* event)
{
    cTableTreePane* pane = getTableTreePane();
    if (pane == nullptr || event == nullptr || event->getType() == zebCore::cCollectionEventType::ADD.get())
        return;
    watchChildren(pane->getItems(), event->getNode(), event->getFromIndex(), event->getToIndex(), false);
}

void cNativeTableTreePane::treeChanged(tTreeEvent* event)
{
    cTableTreePane* pane = getTableTreePane();
    if (pane == nullptr || event == nullptr)
        return;
    // After a removal the indexes no longer name the removed nodes, so nothing is watched. A
    // change that is neither ADD nor REMOVE passes through both handlers: its range is released
    // before and watched again after.
    if (event->getType() != zebCore::cCollectionEventType::REMOVE.get())
        watchChildren(pane->getItems(), event->getNode(), event->getFromIndex(), event->getToIndex(), true);
    reload();
}

// The set of rows is the same, so drawing again is enough and the outline need not ask for its
// items anew.
void cNativeTableTreePane::propertyChange(zebCore::cPropertyChangeEvent*)
{
    redisplay();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTableTreePane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cTableTreePaneListener,
                 zebCore::cPropertyChangeListener)
