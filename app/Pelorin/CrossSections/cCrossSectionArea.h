#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Pelorin/Areas/cArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"
#include "Pelorin/CrossSections/cCrossSectionView.h"
#include "UI/Component/cPanel.h"
#include "UI/Tools/cPopupButtonToolPanelComponent.h"
#include "UI/Tools/cToggleButtonToolPanelComponent.h"
#include "UI/Tools/cToolPanel.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

class cCrossSectionAreaActionListener;
class cCrossSectionAreaContextMenuController;
class cPelorinDataset;
class cScalePopup;

// One cross-section area of the main window: the cross-section view of one orientation (the GL
// view with the feature TABLE_LAYOUT, else the 2D view) and, unless the touch table's gestures
// are on, a tool panel under it with the zoom and plane popups and the dissect, highlight, move
// and arrow-keys buttons. It wires its view to its controller, its context menu and the
// application's tools, follows the current dataset and owns the action listener of its
// orientation. Made on the start-up thread; used on the main thread afterwards.
class cCrossSectionArea : public cArea,
                          public zebUI::cPanel,
                          public zebGraphics::cSceneGraphView,
                          public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionArea)
    static const zebCore::cProperty* CURRENT_DATASET_PROPERTY;

    explicit cCrossSectionArea(const zebImaging::cVolumeBrowserType* type);
    ~cCrossSectionArea() override;

    cCrossSectionView* getView() const { return mView.get(); }
    cCrossSectionAreaController* getController() const { return mController.get(); }
    cCrossSectionAreaActionListener* getActionListener() const { return mActionListener.get(); }
    cCrossSectionAreaContextMenuController* getContextMenuController() const { return mContextMenuController.get(); }
    const zebImaging::cVolumeBrowserType* getBrowserType() const;

    cPelorinDataset* getCurrentDataset() const { return mCurrentDataset.get(); }
    // Hands the dataset to the controller and the context menu and sets the zoom popup's
    // divisor to the colour volume's smallest voxel size; true.
    bool setCurrentDataset(cPelorinDataset* dataset);

    // The arrow-keys button's toggle state; without a tool panel a new true boolean each time.
    zebCore::cBoolean* getArrowKeysEnabled() const;
    // The plane button's visible flag; null without a tool panel.
    zebCore::cBoolean* getPlaneButtonVisible() const;

    zebUI::cToolPanel* getToolPanel() const { return mToolPanel.get(); }
    zebUI::cPopupButtonToolPanelComponent* getZoomButton() const { return mZoomButton.get(); }
    zebUI::cPopupButtonToolPanelComponent* getPlaneButton() const { return mPlaneButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getArrowKeysButton() const { return mArrowKeysButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getDissectButton() const { return mDissectButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getHighlightButton() const { return mHighlightButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getMoveButton() const { return mMoveButton.get(); }
    cScalePopup* getScalePopup() const;

    // The image the view shows now; null without one.
    zebMath::cDimension2<int>* getImageDimensions() const override;
    // A copy of the view's pixel aspect.
    zebMath::cTuple2<float> getImageScale() const override;
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const override;
    zebUI::cComponent* getViewComponent() const override { return mView.get(); }

    int getSceneGraphCount() const override { return 1; }
    // "Cross Section Area - " and the orientation ("Axial", "Coronal", "Sagittal").
    zebCore::cString getSceneGraphName(const int& index) const override;
    // The GL view's scene graph; none for the 2D view.
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override;

    // The cross-section views can always draw: the 2D view needs no OpenGL.
    static bool isGLGraphicsSupported() { return true; }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // TOOL_MANAGER: the tools take the view.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    void buildPanel();

    zebTypes::tPointer<cPelorinDataset> mCurrentDataset;
    zebTypes::tPointer<cCrossSectionView> mView;
    zebTypes::tPointer<cCrossSectionAreaController> mController;
    zebTypes::tPointer<cCrossSectionAreaActionListener> mActionListener;
    zebTypes::tPointer<cCrossSectionAreaContextMenuController> mContextMenuController;
    zebTypes::tPointer<zebUI::cToolPanel> mToolPanel;
    zebTypes::tPointer<zebUI::cPopupButtonToolPanelComponent> mZoomButton;
    zebTypes::tPointer<zebUI::cPopupButtonToolPanelComponent> mPlaneButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mArrowKeysButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mDissectButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mHighlightButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mMoveButton;
};

} // namespace Pelorin
