#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderedAngle.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Pelorin/Areas/cArea.h"
#include "UI/Component/cPanel.h"
#include "UI/Tools/cPopupButtonToolPanelComponent.h"
#include "UI/Tools/cToggleButtonToolPanelComponent.h"
#include "UI/Tools/cToolPanel.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Models/cBoundedRangeModelSelectionListController.h"

namespace zebImaging {
class cIdentifiableObjectRectangleStore;
}

namespace Pelorin {

class cDissectionAreaActionListener;
class cDissectionAreaContextMenuController;
class cDissectionAreaController;
class cIdentifiableObjectHighlightController;
class cRenderedSceneView;
class cSliceSynchronizationController;
class cToolManager;

// The area of the main window in which the pre-rendered scene of the body is shown, turned,
// zoomed, dissected and highlighted: the rendered-scene view in the middle and, unless the
// touch table's gestures are on, a tool panel below it (zoom, skin and planes popups; dissect,
// highlight, rotate and move tools). It owns the zoom, skin-opacity and planes-opacity models,
// ties the application's tools to its view, exchanges the view when the graphics option
// changes, binds the rotate tool to the rendered angles, and composes the image the save
// action writes. Built on the start-up thread; used on the main thread afterwards.
class cDissectionArea : public cArea,
                        public zebUI::cPanel,
                        public zebGraphics::cSceneGraphView,
                        public zebCore::cPropertyChangeListener,
                        public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cDissectionArea)
    using tRotationController =
        zebUtilities::cBoundedRangeModelSelectionListController<int, zebImaging::cRenderedAngle*>;

    cDissectionArea();
    ~cDissectionArea() override;

    cDissectionAreaController* getController() const { return mController.get(); }
    cDissectionAreaActionListener* getActionListener() const { return mActionListener.get(); }
    cDissectionAreaContextMenuController* getContextMenuController() const { return mContextMenuController.get(); }
    cRenderedSceneView* getRenderedSceneView() const;
    zebImaging::cRenderedSceneBrowser* getRenderedSceneBrowser() const;
    cIdentifiableObjectHighlightController* getHighlightController() const;
    cSliceSynchronizationController* getSliceSynchronizationController() const;
    // The highlight controller's rectangle store; null without one.
    zebImaging::cIdentifiableObjectRectangleStore* getRectangleStore() const;

    // The dimensions of the colour image the view shows; null without one.
    zebMath::cDimension2<int>* getImageDimensions() const override;
    // A copy of the view's image source scale.
    zebMath::cTuple2<float> getImageScale() const override;
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const override { return mScaleModel.get(); }
    zebUI::cComponent* getViewComponent() const override;
    zebUtilities::cBoundedRangeModel<float>* getSkinOpacityModel() const { return mSkinOpacityModel.get(); }
    zebUtilities::cBoundedRangeModel<float>* getPlanesOpacityModel() const { return mPlanesOpacityModel.get(); }

    int getSceneGraphCount() const override { return 1; }
    zebCore::cString getSceneGraphName(const int& index) const override;
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override;
    zebGraphics::cCamera* getCamera(const int& index) const;

    zebUI::cToolPanel* getToolPanel() const { return mToolPanel.get(); }
    zebUI::cPopupButtonToolPanelComponent* getZoomButton() const { return mZoomButton.get(); }
    zebUI::cPopupButtonToolPanelComponent* getSkinButton() const { return mSkinButton.get(); }
    zebUI::cPopupButtonToolPanelComponent* getPlanesButton() const { return mPlanesButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getDissectButton() const { return mDissectButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getHighlightButton() const { return mHighlightButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getRotateButton() const { return mRotateButton.get(); }
    zebUI::cToggleButtonToolPanelComponent* getMoveButton() const { return mMoveButton.get(); }
    // The planes button's visible flag; null without a tool panel.
    zebCore::cBoolean* getPlanesButtonVisible() const;
    tRotationController* getRotationController() const { return mRotationController.get(); }

    // The rotate tool's rotation range and the move tool's dragging flag, through the tool
    // manager published now; null without one.
    zebUtilities::cBoundedRangeModel<int>* getRotationRange() const;
    zebCore::cBoolean* getMoveDragging() const;

    // Whether the GL view could run here (whatever the options say).
    static bool isRenderedSceneView3DSupported();
    // The former name, asked by the UI manager.
    static bool isGLGraphicsSupported() { return isRenderedSceneView3DSupported(); }

    // The colour image with the highlight and the skin laid over it at the view's opacities,
    // as the save action writes it; null without a colour image or when a layer cannot be
    // blended.
    zebImaging::cImage<unsigned char>* createExportImage() const;
    // The blend of a over b in b's colour space: by a's alpha scaled by the opacity, or by the
    // opacity alone; null when the images cannot be blended.
    static zebImaging::cImage<unsigned char>* blend(zebImaging::cImage<unsigned char>* a,
                                                    zebImaging::cImage<unsigned char>* b, const float& opacity,
                                                    const bool& alphaWeighting);

    // GL_GRAPHICS_ENABLED changed: a new view from the factory.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // CURRENT_DATASET, PLANE_MANAGER, TOOL_MANAGER.
    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;

private:
    void buildPanel();
    void attachTools(zebUI::cComponent* view, cToolManager* tools);
    void detachTools(zebUI::cComponent* view, cToolManager* tools);

    zebTypes::tPointer<cDissectionAreaController> mController;
    zebTypes::tPointer<cDissectionAreaActionListener> mActionListener;
    zebTypes::tPointer<cDissectionAreaContextMenuController> mContextMenuController;
    zebTypes::tPointer<zebUI::cToolPanel> mToolPanel;
    zebTypes::tPointer<zebUI::cPopupButtonToolPanelComponent> mZoomButton;
    zebTypes::tPointer<zebUI::cPopupButtonToolPanelComponent> mSkinButton;
    zebTypes::tPointer<zebUI::cPopupButtonToolPanelComponent> mPlanesButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mDissectButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mHighlightButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mRotateButton;
    zebTypes::tPointer<zebUI::cToggleButtonToolPanelComponent> mMoveButton;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mScaleModel;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mSkinOpacityModel;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mPlanesOpacityModel;
    zebTypes::tPointer<tRotationController> mRotationController;
    // The move tool's condition of the attached view.
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mMoveCondition;
};

} // namespace Pelorin
