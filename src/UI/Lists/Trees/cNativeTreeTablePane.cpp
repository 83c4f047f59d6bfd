#include "UI/Lists/Trees/cNativeTreeTablePane.h"

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Platform/Kit/KitScrollView.h"
#include "UI/Lists/cMacDescriptorColumn.h"
#include "UI/Lists/Trees/cMacTreeTableDataSource.h"
#include "UI/Lists/Trees/cMacTreeTableView.h"
#include "UI/Lists/Trees/cTreeTablePane.h"

namespace zebUI {

cNativeTreeTablePane::cNativeTreeTablePane(cTreeTablePane* treeTablePane)
    : cNativeComponent(treeTablePane, false)
{
    setTreeRowsListenerEnabled(true);
    setTreeChangingListenerEnabled(true);
    setTreeChangedListenerEnabled(true);
    setDisplayRootListenerEnabled(true);
    setSelectedRowsChangingListenerEnabled(true);
    setSelectedRowsChangedListenerEnabled(true);
    setSelectionTypeListenerEnabled(true);
    setStringFormatterListenerEnabled(true);
    setTreeTablePane(treeTablePane);
}

cNativeTreeTablePane::~cNativeTreeTablePane()
{
    if (cTreeTablePane* pane = getTreeTablePane())
        if (tTree* tree = pane->getTreeRows())
            followRows(tree, tree->getRoot(), false);
    setTreeTablePane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeTreeTablePane::createNativeView()
{
    cTreeTablePane* pane = getTreeTablePane();
    if (pane == nullptr)
        return nullptr;
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto outline = std::make_shared<cMacTreeTableView>(this, frame);
    outline->setAllowsColumnReordering(false);
    outline->setAllowsColumnResizing(false);
    outline->setAllowsEmptySelection(true);
    outline->setAllowsMultipleSelection(pane->getSelectionType() != cSelectionType::SINGLE.get());
    outline->setAllowsColumnSelection(false);
    outline->setColumnAutoresizingStyle(zebPlatform::KitTableColumnAutoresizing::UNIFORM);
    outline->setAutoresizesOutlineColumn(false);
    outline->setAutosaveExpandedItems(false);
    outline->setAutosaveName("ZEB_TreeTablePane");
    outline->setUsesAlternatingRowBackgroundColors(true);
    mOutlineView = outline;
    createTableColumns();
    mDataSource = std::make_shared<cMacTreeTableDataSource>(pane);
    outline->setDataSource(mDataSource);
    outline->setDelegate(std::make_shared<cMacTreeTableViewDelegate>(pane));
    auto scrollView = std::make_shared<zebPlatform::KitScrollView>(frame);
    scrollView->setBorderType(zebPlatform::KitBorderType::BEZEL_BORDER);
    scrollView->setHasVerticalScroller(true);
    scrollView->setHasHorizontalScroller(false);
    scrollView->setAutohidesScrollers(true);
    scrollView->setDocumentView(outline);
    outline->sizeToFit();
    return scrollView;
}

void cNativeTreeTablePane::destroyNativeView()
{
    mOutlineView.reset();
    mDataSource.reset();
    cNativeComponent::destroyNativeView();
}

void cNativeTreeTablePane::createTableColumns()
{
    cTreeTablePane* pane = getTreeTablePane();
    if (!mOutlineView || pane == nullptr)
        return;
    std::shared_ptr<cMacTreeTableView> outline = mOutlineView;
    removeAllColumns(*outline);
    cTreeTablePane::tDescriptors* descriptors = pane->getColumnDescriptors();
    if (descriptors->size() < 1)
        return;
    for (int i = 0; i < descriptors->size(); ++i) {
        cTableColumnDescriptor* descriptor = descriptors->get(i);
        std::shared_ptr<zebPlatform::KitTableColumn> column = makeDescriptorColumn(i, descriptor, pane, false);
        outline->addTableColumn(column);
        if (descriptor != nullptr && descriptor->isOutlineColumn())
            outline->setOutlineTableColumn(column.get());
    }
    // Without a marked descriptor the first column carries the triangles: every row can still
    // be expanded.
    if (outline->outlineTableColumn() == nullptr)
        outline->setOutlineTableColumn(outline->tableColumns().front().get());
    outline->sizeToFit();
}

zebCore::cRow* cNativeTreeTablePane::getRowAt(int viewRow) const
{
    if (!mOutlineView || !mDataSource)
        return nullptr;
    zebPlatform::KitOutlineItemPtr item = mOutlineView->itemAtRow(viewRow);
    return item ? mDataSource->rowOf(item) : nullptr;
}

void cNativeTreeTablePane::updateSelectedRows()
{
    cTreeTablePane* pane = getTreeTablePane();
    if (pane == nullptr || mKeepSelectedRows)
        return;
    zebTypes::tPointer<cTreeTablePane::tRows> selected(pane->getSelectedRows());
    selected->clear();
    if (!mOutlineView)
        return;
    const std::vector<int> indexes = mOutlineView->selectedRowIndexes().indexes();
    for (int index : indexes)
        if (zebCore::cRow* row = getRowAt(index))
            selected->add(row);
}

void cNativeTreeTablePane::updateRows()
{
    if (std::shared_ptr<cMacTreeTableView> outline = mOutlineView)
        outline->reloadData();
}

void cNativeTreeTablePane::deselectAll()
{
    if (std::shared_ptr<cMacTreeTableView> outline = mOutlineView)
        outline->deselectAll();
}

void cNativeTreeTablePane::followRows(tTree* tree, zebCore::cRow* top, bool follow)
{
    if (tree == nullptr || top == nullptr)
        return;
    std::vector<zebCore::cRow*> pending{top};
    while (!pending.empty()) {
        zebCore::cRow* row = pending.back();
        pending.pop_back();
        if (follow) {
            row->addPropertyChangeListener(this);
        } else {
            row->removePropertyChangeListener(this);
            if (mDataSource)
                mDataSource->forgetRow(row);
        }
        const int count = tree->getChildCount(row);
        for (int i = count - 1; i >= 0; --i)
            if (zebCore::cRow* child = tree->getChild(i, row))
                pending.push_back(child);
    }
}

void cNativeTreeTablePane::treeRowsChanged(zebCore::cPropertyChangeEvent* event)
{
    if (auto* old = dynamic_cast<tTree*>(event != nullptr ? event->getOldValue() : nullptr))
        followRows(old, old->getRoot(), false);
    if (mDataSource)
        mDataSource->forgetAll();
    if (auto* now = dynamic_cast<tTree*>(event != nullptr ? event->getNewValue() : nullptr))
        followRows(now, now->getRoot(), true);
    mKeepSelectedRows = true;
    updateRows();
    mKeepSelectedRows = false;
}

bool cNativeTreeTablePane::treeChanging(tTreeEvent* event)
{
    cTreeTablePane* pane = getTreeTablePane();
    tTree* tree = pane != nullptr ? pane->getTreeRows() : nullptr;
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (tree == nullptr || event->getNode() == nullptr || type == zebCore::cCollectionEventType::ADD.get())
        return false;
    const bool remove = type == zebCore::cCollectionEventType::REMOVE.get();
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cRow*>> leaving(new zebCore::cArrayList<zebCore::cRow*>(0));
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        zebCore::cRow* child = tree->getChild(i, event->getNode());
        if (child == nullptr)
            continue;
        if (remove) {
            // The outline's items keep the leaving rows whole until it reads the tree again.
            followRows(tree, child, false);
            leaving->add(child);
        } else {
            // Changed children may stay (a new order) or leave (replaced): told after.
            child->removePropertyChangeListener(this);
            mChanging.emplace_back(child);
        }
    }
    if (remove && leaving->size() > 0)
        pane->getSelectedRows()->removeAll(leaving.get());
    return false;
}

void cNativeTreeTablePane::treeChanged(tTreeEvent* event)
{
    cTreeTablePane* pane = getTreeTablePane();
    tTree* tree = pane != nullptr ? pane->getTreeRows() : nullptr;
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type == nullptr)
        return;
    if (type == zebCore::cCollectionEventType::REMOVE.get()) {
        updateRows();
        return;
    }
    if (tree != nullptr && event->getNode() != nullptr)
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            if (zebCore::cRow* child = tree->getChild(i, event->getNode()))
                child->addPropertyChangeListener(this);
    updateRows();
    // What the changed children left behind (rows replaced) is let go of once not shown.
    std::vector<zebTypes::tPointer<zebCore::cRow>> changed;
    changed.swap(mChanging);
    for (const auto& row : changed)
        if (tree != nullptr && tree->getIndexOfChild(row.get()) < 0)
            followRows(tree, row.get(), false);
    updateSelectedRows();
}

void cNativeTreeTablePane::displayRootChanged(zebCore::cPropertyChangeEvent*)
{
    updateRows();
}

bool cNativeTreeTablePane::selectedRowsChanging(tEvent*)
{
    return false;
}

void cNativeTreeTablePane::selectedRowsChanged(tEvent*) {}

void cNativeTreeTablePane::selectionTypeChanged(zebCore::cPropertyChangeEvent*)
{
    cTreeTablePane* pane = getTreeTablePane();
    if (mOutlineView && pane != nullptr)
        mOutlineView->setAllowsMultipleSelection(pane->getSelectionType() != cSelectionType::SINGLE.get());
    updateSelectedRows();
}

void cNativeTreeTablePane::stringFormatterChanged(zebCore::cPropertyChangeEvent*)
{
    updateRows();
    updateSelectedRows();
}

void cNativeTreeTablePane::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr || !mOutlineView)
        return;
    if (event->getProperty() == zebCore::cRow::COLUMN_OBJECT_ENABLED_PROPERTY ||
        event->getProperty() == zebCore::cRow::COLUMN_CHANGED_PROPERTY)
        updateRows();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTreeTablePane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cTreeTablePaneListener,
                 zebCore::cPropertyChangeListener)
