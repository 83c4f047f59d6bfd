/*
 * Assembles one cross-section area and keeps its parts in step. The constructor builds the view,
 * controller, listeners and panel, then registers with the observable property store, through
 * which the current dataset and the tool manager reach the area. A dataset goes on to the
 * controller, the context menu and the zoom popup; a tool manager has its tools attached to the
 * view and to the panel's buttons. With table gestures on there is no panel, so the panel and
 * button pointers stay null and code that uses them must test them first.
 */
#include "Pelorin/CrossSections/cCrossSectionArea.h"

#include <algorithm>

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/CrossSections/AreaToolButtons.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cCrossSectionAreaActionListener.h"
#include "Pelorin/CrossSections/cCrossSectionAreaContextMenuController.h"
#include "Pelorin/CrossSections/cCrossSectionExpansionTool.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cCrossSectionView3D.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cPlanePopup.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/CrossSections/cZoomTools.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cApplication.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Tools/cToolPanelGroup.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace Pelorin {


// The order matters: the controller needs the view, and buildPanel uses both. The store comes last
// because its notifications lead to methods that use the controller, the context menu and the
// buttons.
cCrossSectionArea::cCrossSectionArea(const zebImaging::cVolumeBrowserType* type)
{
    const bool axial = type == zebImaging::cVolumeBrowserType::AXIAL.get();
    if (cFeatures::isOn(cFeatureType::TABLE_LAYOUT))
        mView = new cCrossSectionView3D(axial);
    else
        mView = new cCrossSectionView2D(axial);
    mController = new cCrossSectionAreaController(mView, type);
    mActionListener = new cCrossSectionAreaActionListener(this);
    mContextMenuController = new cCrossSectionAreaContextMenuController();
    mContextMenuController->setComponent(mView);
    buildPanel();

    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->addDestination(cObservedObjectType::CURRENT_DATASET, this, CURRENT_DATASET_PROPERTY);
    store->addObservablePropertyListener(cObservedObjectType::TOOL_MANAGER, this, false);
    // Called by hand with no event to take up a tool manager that is already in the store; if
    // there is none yet, the call returns without effect and the listener handles it later.
    observablePropertyChanged(cObservedObjectType::TOOL_MANAGER, nullptr);
}

// The store was given this object as destination and listener, so both registrations are withdrawn
// here, before the members they lead to are destroyed.
cCrossSectionArea::~cCrossSectionArea()
{
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->removeDestination(this, CURRENT_DATASET_PROPERTY);
    store->removeObservablePropertyListener(cObservedObjectType::TOOL_MANAGER, this);
}

void cCrossSectionArea::buildPanel()
{
    namespace parts = areaToolButtons;
    setLayoutManager(new zebUI::cBorderLayoutManager());
    mView->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    // The view is added before the early return, so it fills the whole area when the touch table's
    // gestures replace the panel.
    getComponents()->add(mView);
    if (cFeatures::isOn(cFeatureType::TABLE_GESTURES))
        return;

    mToolPanel = parts::newToolPanel();
    auto* left = new zebUI::cToolPanelGroup(zebCore::cString("Left"), zebUI::cHorizontalAlignmentType::LEFT.get());
    auto* center = new zebUI::cToolPanelGroup(zebCore::cString("Center"), zebUI::cHorizontalAlignmentType::CENTER.get());
    auto* right = new zebUI::cToolPanelGroup(zebCore::cString("Right"), zebUI::cHorizontalAlignmentType::RIGHT.get());

    zebUI::cWindow* window = parts::mainWindow();
    mZoomButton = parts::button<zebUI::cPopupButtonToolPanelComponent>(localizedText(459), "Zoom");
    auto* scale = new cScalePopup();
    scale->setParentWindow(window);
    // The popup works on the controller's own scale model, so zooming through the popup and
    // through the controller changes one shared value.
    scale->setRangeModel(mController->getScaleModel());
    mZoomButton->setPopup(scale);
    left->getToolComponents()->add(mZoomButton);

    mPlaneButton = parts::button<zebUI::cPopupButtonToolPanelComponent>(localizedText(477), "Plane");
    // Starts hidden; getPlaneButtonVisible hands out the flag through which other code can show
    // it.
    mPlaneButton->setVisible(new zebCore::cBoolean(false));
    mPlaneButton->getComponent()->setToolTipText(zebCore::cNativeLocalization::getLocalizedString(505));
    auto* plane = new cPlanePopup();
    plane->setParentWindow(window);
    // Without an options instance the popup keeps the index it was made with.
    if (const cOptions* options = cOptions::getInstance())
        plane->setSelectedIndex(options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX));
    mPlaneButton->setPopup(plane);
    left->getToolComponents()->add(mPlaneButton);

    // The dissect, highlight and move buttons have no tool yet; observablePropertyChanged gives
    // them theirs once a tool manager is there.
    mDissectButton = parts::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(467), "Dissect");
    center->getToolComponents()->add(mDissectButton);
    mHighlightButton = parts::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(279), "Highlight");
    center->getToolComponents()->add(mHighlightButton);
    mMoveButton = parts::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(469), "Move");
    center->getToolComponents()->add(mMoveButton);

    // This button never gets a tool: its toggle state is itself the setting, read through
    // getArrowKeysEnabled.
    mArrowKeysButton = parts::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(479), "ArrowKeys");
    mArrowKeysButton->getComponent()->setToolTipText(zebCore::cNativeLocalization::getLocalizedString(506));
    right->getToolComponents()->add(mArrowKeysButton);

    for (zebUI::cToolPanelGroup* group : {left, center, right})
        mToolPanel->getToolPanelComponents()->add(group);
    mToolPanel->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    getComponents()->add(mToolPanel);
}

const zebImaging::cVolumeBrowserType* cCrossSectionArea::getBrowserType() const
{
    return mController->getVolumeDatasetBrowser()->getBrowserType();
}

// Null without a tool panel, and also if the zoom button holds a popup of another type.
cScalePopup* cCrossSectionArea::getScalePopup() const
{
    return mZoomButton ? dynamic_cast<cScalePopup*>(mZoomButton->getPopup()) : nullptr;
}

// Null is accepted and passed on, which leaves the controller and the context menu without a
// dataset. The member is set first, so code that asks for the current dataset during the calls
// below already gets the new one. Setting the same dataset again still repeats those calls.
bool cCrossSectionArea::setCurrentDataset(cPelorinDataset* dataset)
{
    if (dataset != mCurrentDataset.get())
        mCurrentDataset = dataset;
    mController->setDataset(dataset);
    mContextMenuController->setDataset(dataset);
    cScalePopup* scale = getScalePopup();
    zebImaging::cDataset* imaging = dataset != nullptr ? dataset->getDataset() : nullptr;
    zebImaging::cVolumeDataset* volumes = imaging != nullptr ? imaging->getVolumeDataset() : nullptr;
    zebImaging::cVolume* volume = volumes != nullptr ? volumes->getColorVolume() : nullptr;
    // If any link from dataset to voxel size is missing, the divisor keeps its former value.
    // Otherwise the smallest edge counts: voxels of 0.5 by 0.5 by 1.0 set it to 0.5.
    if (scale != nullptr && volume != nullptr && volume->getScale() != nullptr) {
        const zebMath::cVector3<float>* voxel = volume->getScale();
        scale->getScaleDivisor()->set(std::min({voxel->x, voxel->y, voxel->z}));
    }
    return true;
}

zebCore::cBoolean* cCrossSectionArea::getArrowKeysEnabled() const
{
    // The boolean made here is tied to nothing: changing it or listening to it has no effect on
    // the area.
    if (!mArrowKeysButton)
        return new zebCore::cBoolean(true);
    return mArrowKeysButton->getToggleState();
}

zebCore::cBoolean* cCrossSectionArea::getPlaneButtonVisible() const
{
    return mPlaneButton ? mPlaneButton->getVisible() : nullptr;
}

zebMath::cDimension2<int>* cCrossSectionArea::getImageDimensions() const
{
    zebImaging::cImage<unsigned char>* image = mView->getImage();
    return image != nullptr ? image->getDimensions() : nullptr;
}

zebMath::cTuple2<float> cCrossSectionArea::getImageScale() const
{
    const zebMath::cTuple2<float>* scale = mView->getImageSourceScale();
    // A view that gives no scale counts as having square pixels, 1 to 1.
    return scale != nullptr ? zebMath::cTuple2<float>(scale->x, scale->y) : zebMath::cTuple2<float>(1, 1);
}

zebUtilities::cBoundedRangeModel<float>* cCrossSectionArea::getScaleModel() const
{
    return mController->getScaleModel();
}

// The index is ignored here and in getSceneGraph, as the area reports exactly one scene graph.
zebCore::cString cCrossSectionArea::getSceneGraphName(const int& index) const
{
    const zebImaging::cVolumeBrowserType* type = getBrowserType();
    return zebCore::cString("Cross Section Area - ") + (type != nullptr ? *type->getName() : zebCore::cString());
}

zebGraphics::cSceneGraph* cCrossSectionArea::getSceneGraph(const int& index) const
{
    return mView->getSceneGraph();
}

zebCore::cObject* cCrossSectionArea::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == CURRENT_DATASET_PROPERTY)
        return mCurrentDataset.get();
    return zebUI::cPanel::getPropertyValue(property);
}

bool cCrossSectionArea::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value that is null or not a cPelorinDataset becomes null in the cast, and so clears the
    // current dataset.
    if (property == CURRENT_DATASET_PROPERTY)
        return setCurrentDataset(dynamic_cast<cPelorinDataset*>(value));
    return zebUI::cPanel::setPropertyValue(property, value);
}

// Runs once from the constructor and again on each change of the tool manager. When the manager is
// gone it returns early, and the buttons keep the tools they had.
void cCrossSectionArea::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key != cObservedObjectType::TOOL_MANAGER.get())
        return;
    cToolManager* tools =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cToolManager>(cObservedObjectType::TOOL_MANAGER);
    if (tools == nullptr)
        return;
    // One condition object, owned by the view, is shared by the highlight, dissect and move tools,
    // so a change to it affects all three; the identify and zoom tools are given this area
    // instead.
    zebUtilities::cBooleanOperators* condition = mView->getInteractionOperators();
    tools->getIdentifyTool()->addComponent(mView, this);
    if (!cFeatures::isOn(cFeatureType::TABLE_GESTURES)) {
        if (mHighlightButton)
            mHighlightButton->setTool(tools->getHighlightTool());
        tools->getHighlightTool()->addComponent(mView, condition);
        if (mDissectButton)
            mDissectButton->setTool(tools->getDissectTool());
        tools->getDissectTool()->addComponent(mView, condition);
        if (mMoveButton)
            mMoveButton->setTool(tools->getMoveTool());
    } else {
        // With table gestures there are no buttons to connect, so the tools only get the view, and
        // the expansion tool joins them if the manager has one.
        tools->getHighlightTool()->addComponent(mView, condition);
        tools->getDissectTool()->addComponent(mView, condition);
        if (cCrossSectionExpansionTool* expansion = tools->getCrossSectionExpansionTool())
            expansion->addComponent(mView, mView);
    }
    tools->getMoveTool()->addComponent(mView, condition);
    tools->getZoomTool()->addComponent(mView, this);
    tools->addComponent(mView);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionArea, ZEB_NO_FACTORY, Pelorin::cArea, zebUI::cPanel, zebGraphics::cSceneGraphView)
ZEB_DEFINE_PROPERTY(Pelorin::cCrossSectionArea, CURRENT_DATASET_PROPERTY, "current dataset", Pelorin::cPelorinDataset,
                    nullptr, nullptr)
