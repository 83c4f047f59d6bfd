/*
 * Lets a user browse the scene graphs of several views: a combo box picks one graph, a tree pane
 * shows its nodes and a viewer shows the node selected there. The views are flattened into entries
 * of a view and a graph position, kept in a typed selection list. The combo box works on an
 * object-typed wrapper that shares the typed list's index, so a choice in the box becomes a
 * selection change of the panel, which rebuilds the tree. A selection in the tree comes back as a
 * property change and is passed on to the viewer.
 */
#include "Debug/cSceneGraphViewPanel.h"

#include "Core/Collections/cCastList.h"
#include "Core/Collections/cCastTree.h"
#include "Debug/cSceneNodeViewerPanel.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cOrientationType.h"
#include "UI/Layout/cSplitPane.h"
#include "UI/Lists/Trees/cTreePane.h"
#include "UI/Lists/cSelectionType.h"

namespace zebDebug {

using zebCore::cString;

// Builds the label from the name and descriptor type of the node's graphics object. A name "Liver"
// with a type "Mesh" gives "Liver - Mesh (...)", with the object's own text in the brackets;
// without a name it is "Mesh (...)".
zebCore::cString cSceneGraphViewPanel::cSceneNodeStringFormatter::format(const zebCore::cObject* object) const
{
    const auto* node = dynamic_cast<const zebGraphics::cSceneNode*>(object);
    if (node == nullptr)
        return object != nullptr ? cString(object->toString()) : cString("");
    const zebGraphics::cGraphicsObject* graphics = node->getElement();
    cString text("");
    // Stays empty until a name is found, so a type standing alone gets no leading dash.
    cString separator("");
    if (graphics != nullptr && graphics->getName() != nullptr && graphics->getName()->length() > 0) {
        text = *graphics->getName();
        separator = cString(" - ");
    }
    if (const auto* descriptor = dynamic_cast<const zebGraphics::cDescriptorGraphicsObject*>(graphics))
        if (descriptor->getType() != nullptr)
            text = text + separator + cString(descriptor->getType()->getName());
    // Text is only filled from the graphics object, so a node without one, or with neither name
    // nor type, falls through to its own text.
    if (!text.isEmpty())
        return text + " (" + (graphics != nullptr ? cString(graphics->toString()) : cString("")) + ")";
    return cString(node->toString());
}

zebCore::cString
cSceneGraphViewPanel::cResolvedSceneGraphViewStringFormatter::format(const zebCore::cObject* object) const
{
    // The name is asked of the view at every call instead of being stored in the entry; an entry
    // with an empty name shows its own text.
    if (const auto* entry = dynamic_cast<const cResolvedSceneGraphView*>(object))
        if (entry->getSceneGraphView() != nullptr &&
            !entry->getSceneGraphView()->getSceneGraphName(entry->getIndex()).isEmpty())
            return entry->getSceneGraphView()->getSceneGraphName(entry->getIndex());
    return object != nullptr ? cString(object->toString()) : cString("");
}

cSceneGraphViewPanel::cSceneGraphViewPanel()
{
    // The list and its underlying list must exist before initComponents, which wraps them for the
    // combo box.
    mSelectionList = new tEntries();
    mSelectionList->setUnderlyingList(new zebCore::cArrayList<cResolvedSceneGraphView*>(0));
    setListensToSelectedObjectChanged(true);
    setSelectionList(mSelectionList.get());
    initComponents();
}

cSceneGraphViewPanel::~cSceneGraphViewPanel()
{
    if (mTreePane)
        mTreePane->getHasSelection()->removePropertyChangeListener(this);
    setSelectionList(nullptr);
}

void cSceneGraphViewPanel::initComponents()
{
    setLayoutManager(new zebUI::cBorderLayoutManager(4));
    mSplitPane = new zebUI::cSplitPane();
    mSplitPane->setOrientation(zebUI::cOrientationType::VERTICAL.get());
    mSplitPane->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(mSplitPane.get());

    mTreePane = new zebUI::cTreePane();
    mTreePane->setSelectionType(zebUI::cSelectionType::SINGLE.get());
    mTreePane->getHasSelection()->addPropertyChangeListener(this);
    mTreePane->setStringFormatter(new cSceneNodeStringFormatter());
    mSplitPane->setTopLeftComponent(mTreePane.get());

    // Made before the check box, which takes over the viewer's flag object as its toggle state.
    mViewer = new cSceneNodeViewerPanel();
    mSplitPane->setBottomRightComponent(mViewer.get());

    auto* bar = new zebUI::cPanel();
    bar->setLayoutManager(new zebUI::cBorderLayoutManager(4));
    mComboBox = new zebUI::cComboBox();
    mComboBox->setStringFormatter(new cResolvedSceneGraphViewStringFormatter());
    const zebTypes::tPointer<zebCore::cSelectionList<zebCore::cObject*>> entries(
        createObjectSelectionList(mSelectionList.get()));
    mComboBox->setSelectionList(entries.get());
    mComboBox->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    bar->getComponents()->add(mComboBox.get());
    mCheckBox = new zebUI::cCheckBox(cString("Show Null Properties"));
    // One flag for the box and the viewer.
    mCheckBox->setToggleState(mViewer->getShowNullProperties());
    mCheckBox->setConstraint(zebUI::cBorderLayoutLocation::EAST);
    bar->getComponents()->add(mCheckBox.get());
    bar->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    getComponents()->add(bar);
}

// Returns a new list that the caller must hold. Null entries give a list without an underlying
// list.
zebCore::cSelectionList<zebCore::cObject*>* cSceneGraphViewPanel::createObjectSelectionList(tEntries* entries)
{
    auto* list = new zebCore::cSelectionList<zebCore::cObject*>();
    if (entries == nullptr)
        return list;
    // Set before the index is shared: a list selects an entry of its own when it gets its
    // contents, and that should not reach the index of the typed list.
    list->setUnderlyingList(
        new zebCore::cCastList<zebCore::cObject*, cResolvedSceneGraphView*>(entries->getUnderlyingList()));
    // Both lists share one index and one adjusting flag.
    list->setSelectedIndex(entries->getSelectedIndex());
    list->setPropertyValue(zebCore::cSelectionList<zebCore::cObject*>::SELECTED_INDEX_IS_ADJUSTING_PROPERTY,
                           entries->getSelectedIndexIsAdjusting());
    return list;
}

// Takes a snapshot: two views with 2 and 1 graphs give the entries (first, 0), (first, 1) and
// (second, 0). Null views are skipped, and a null list gives no entries. Passing the same list
// again still rebuilds the entries, which is how a changed number of graphs gets in.
bool cSceneGraphViewPanel::setSceneGraphViews(tViews* views)
{
    if (views != mSceneGraphViews.get())
        mSceneGraphViews = views;
    auto* entries = new zebCore::cArrayList<cResolvedSceneGraphView*>(0);
    if (views != nullptr)
        for (int v = 0; v < views->size(); ++v)
            if (zebGraphics::cSceneGraphView* view = views->get(v))
                for (int i = 0; i < view->getSceneGraphCount(); ++i)
                    entries->add(new cResolvedSceneGraphView(view, i));
    const zebTypes::tPointer<tEntries> selection(new tEntries());
    // Moved over before the new list selects its first entry: that selection is no change of
    // the panel's.
    setSelectionList(nullptr);
    selection->setUnderlyingList(entries);
    mSelectionList = selection.get();
    // The combo box needs a new wrapper too, as its old one is tied to the previous entries and
    // their index.
    const zebTypes::tPointer<zebCore::cSelectionList<zebCore::cObject*>> shown(
        createObjectSelectionList(mSelectionList.get()));
    mComboBox->setSelectionList(shown.get());
    setSelectionList(mSelectionList.get());
    // Called directly because the first entry was selected while the panel was detached from the
    // list.
    updateTree();
    return true;
}

// The filter is kept by the viewer alone; the panel holds no copy that could differ.
zebUtilities::cFilter<zebCore::cObject*>* cSceneGraphViewPanel::getFilter() const
{
    return mViewer->getFilter();
}

bool cSceneGraphViewPanel::setFilter(zebUtilities::cFilter<zebCore::cObject*>* filter)
{
    return mViewer->setFilter(filter);
}

void cSceneGraphViewPanel::updateTree()
{
    cResolvedSceneGraphView* entry = mSelectionList ? mSelectionList->getSelectedObject() : nullptr;
    if (entry == nullptr || entry->getSceneGraphView() == nullptr)
        return;
    // Looked up by position each time, so a graph replaced in the view is picked up by the next
    // update.
    zebGraphics::cSceneGraph* graph = entry->getSceneGraphView()->getSceneGraph(entry->getIndex());
    if (graph == nullptr) {
        mTreePane->setTree(nullptr);
        return;
    }
    // Presents the scene nodes as plain objects, the element type the tree pane works with.
    const zebTypes::tPointer<zebCore::cCastTree<zebCore::cObject*, zebGraphics::cSceneNode*>> tree(
        new zebCore::cCastTree<zebCore::cObject*, zebGraphics::cSceneNode*>(graph));
    mTreePane->setTree(tree.get());
}

void cSceneGraphViewPanel::selectedObjectChanged(zebCore::cPropertyChangeEvent*)
{
    updateTree();
}

void cSceneGraphViewPanel::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    // Told apart by property, whichever view sent it; the tree's selection below is told apart by
    // its source.
    if (event->getProperty() == zebGraphics::cSceneGraphView::SCENE_GRAPH_PROPERTY) {
        updateTree();
        return;
    }
    if (mTreePane && event->getSource() == mTreePane->getHasSelection()) {
        zebUI::cTreePane::tNodes* selected = mTreePane->getSelectedNodes();
        // The tree allows a single selection, so the first node is the only one. With nothing
        // selected the viewer is given null, which replaces the node it showed before.
        zebCore::cEventProducer* first = selected != nullptr && selected->size() > 0 ? selected->get(0) : nullptr;
        mViewer->setSceneNode(dynamic_cast<zebGraphics::cSceneNode*>(first));
    }
}

} // namespace zebDebug

ZEB_DEFINE_CLASS(zebDebug::cSceneGraphViewPanel, ZEB_FACTORY(zebDebug::cSceneGraphViewPanel), zebUI::cPanel,
                 zebCore::cPropertyChangeListener, zebCore::cSelectionListListener<zebDebug::cResolvedSceneGraphView*>)
ZEB_DEFINE_CLASS(zebDebug::cSceneGraphViewPanel::cSceneNodeStringFormatter,
                 ZEB_FACTORY(zebDebug::cSceneGraphViewPanel::cSceneNodeStringFormatter), zebCore::cStringFormatter)
ZEB_DEFINE_CLASS(zebDebug::cSceneGraphViewPanel::cResolvedSceneGraphViewStringFormatter,
                 ZEB_FACTORY(zebDebug::cSceneGraphViewPanel::cResolvedSceneGraphViewStringFormatter),
                 zebCore::cStringFormatter)
