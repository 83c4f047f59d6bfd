#include "UI/Lists/Trees/cNativeTreePane.h"

#include "Platform/Kit/KitScrollView.h"
#include "UI/Lists/Trees/cMacTreePaneDelegate.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/Lists/cMacRowTextColor.h"

namespace zebUI {

cNativeTreePane::cNativeTreePane(cTreePane* treePane)
    : cNativeComponent(treePane, false)
    , mSelectedNodes(new zebCore::cArrayList<zebCore::cEventProducer*>(0))
{
    treePane->getKeyEventsEnabled()->set(false);
    setSizeListenerEnabled(true);
    setTreeListenerEnabled(true);
    setColorListenerEnabled(true);
    setColorModelListenerEnabled(true);
    setDisplayRootListenerEnabled(true);
    setSelectionTypeListenerEnabled(true);
    setStringFormatterListenerEnabled(true);
    setTreePane(treePane);
    followTree(treePane->getTree());
}

cNativeTreePane::~cNativeTreePane()
{
    followTree(nullptr);
    setTreePane(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeTreePane::createNativeView()
{
    cTreePane* pane = getTreePane();
    if (pane == nullptr)
        return nullptr;
    const zebPlatform::KitRect frame = modelBoundsToFrame();
    auto outline = std::make_shared<zebPlatform::KitOutlineView>(frame);
    outline->setAutoresizesOutlineColumn(false);
    outline->setAllowsMultipleSelection(pane->getSelectionType() == cSelectionType::MULTIPLE_INTERVAL.get());
    outline->setHeaderView(nullptr);
    auto column = std::make_shared<zebPlatform::KitTableColumn>("");
    column->setEditable(false);
    outline->addTableColumn(column);
    outline->setOutlineTableColumn(outline->tableColumns().back().get());
    auto scrollView = std::make_shared<zebPlatform::KitScrollView>(frame);
    scrollView->setBorderType(zebPlatform::KitBorderType::BEZEL_BORDER);
    scrollView->setHasVerticalScroller(true);
    scrollView->setHasHorizontalScroller(true);
    scrollView->setAutohidesScrollers(true);
    scrollView->setDocumentView(outline);
    keepRowColorsLook(scrollView.get(), pane->getColorModel());
    outline->sizeToFit();
    mOutlineView = outline;
    mDelegate = std::make_shared<cMacTreePaneDelegate>(pane);
    outline->setDelegate(mDelegate);
    outline->setDataSource(mDelegate);
    return scrollView;
}

void cNativeTreePane::destroyNativeView()
{
    mOutlineView.reset();
    mDelegate.reset();
    cNativeComponent::destroyNativeView();
}

void cNativeTreePane::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    cNativeComponent::sizeChanged(event);
    if (mOutlineView)
        mOutlineView->sizeToFit();
}

zebCore::cList<zebCore::cEventProducer*>* cNativeTreePane::getSelectedNodes()
{
    mSelectedNodes->clear();
    if (!mOutlineView || !mDelegate)
        return mSelectedNodes.get();
    for (int row : mOutlineView->selectedRowIndexes().indexes())
        if (auto* element = dynamic_cast<zebCore::cEventProducer*>(mDelegate->elementOf(mOutlineView->itemAtRow(row))))
            mSelectedNodes->add(element);
    return mSelectedNodes.get();
}

int cNativeTreePane::getSelectedRowCount() const
{
    return mOutlineView ? mOutlineView->numberOfSelectedRows() : 0;
}

void cNativeTreePane::collapseAll()
{
    if (std::shared_ptr<zebPlatform::KitOutlineView> outline = mOutlineView)
        outline->collapseItem(nullptr, true);
}

void cNativeTreePane::expandTopLevel()
{
    if (std::shared_ptr<zebPlatform::KitOutlineView> outline = mOutlineView)
        outline->expandItem(nullptr, false);
}

void cNativeTreePane::reload()
{
    if (std::shared_ptr<zebPlatform::KitOutlineView> outline = mOutlineView)
        outline->reloadData();
}

void cNativeTreePane::followTree(tTree* tree)
{
    if (tree == mFollowedTree.get())
        return;
    if (mFollowedTree)
        mFollowedTree->removeTreeEventListener(this);
    mFollowedTree = tree;
    if (tree != nullptr)
        tree->addTreeEventListener(this);
}

void cNativeTreePane::treeChanged(zebCore::cPropertyChangeEvent*)
{
    cTreePane* pane = getTreePane();
    followTree(pane != nullptr ? pane->getTree() : nullptr);
    reload();
}

void cNativeTreePane::colorChanged(cColorEvent*)
{
    if (mOutlineView)
        mOutlineView->setNeedsDisplay(true);
}

void cNativeTreePane::colorModelChanged(zebCore::cPropertyChangeEvent*)
{
    if (cTreePane* pane = getTreePane())
        keepRowColorsLook(getNativeView().get(), pane->getColorModel());
    if (mOutlineView)
        mOutlineView->setNeedsDisplay(true);
}

void cNativeTreePane::displayRootChanged(zebCore::cPropertyChangeEvent*)
{
    reload();
}

void cNativeTreePane::selectionTypeChanged(zebCore::cPropertyChangeEvent*)
{
    cTreePane* pane = getTreePane();
    if (!mOutlineView || pane == nullptr)
        return;
    const cSelectionType* type = pane->getSelectionType();
    if (type == cSelectionType::SINGLE.get())
        mOutlineView->setAllowsMultipleSelection(false);
    else if (type == cSelectionType::MULTIPLE_INTERVAL.get())
        mOutlineView->setAllowsMultipleSelection(true);
}

void cNativeTreePane::stringFormatterChanged(zebCore::cPropertyChangeEvent*)
{
    reload();
}

void cNativeTreePane::treeChanging(zebCore::cTreeEvent<zebCore::cObject*>*) {}

void cNativeTreePane::treeChanged(zebCore::cTreeEvent<zebCore::cObject*>*)
{
    reload();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTreePane, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cTreePaneListener,
                 zebCore::cTreeEventListener<zebCore::cObject*>)
