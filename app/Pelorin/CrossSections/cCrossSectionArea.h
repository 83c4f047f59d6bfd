#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Pelorin/Areas/cArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"
#include "UI/Component/cPanel.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

// A cross-section area of the main window: a panel around the view of one orientation, with
// the area's controller and its slice browser. The cross-section work builds the view with its
// images, tools, labels and popups and the tool panel with the arrow-keys button; until then
// the view is a plain panel, the arrow-keys toggle a boolean of the area, and the area shows
// no image and no scene graph.
class cCrossSectionArea : public cArea, public zebUI::cPanel, public zebGraphics::cSceneGraphView
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionArea)

    explicit cCrossSectionArea(const zebImaging::cVolumeBrowserType* type);
    ~cCrossSectionArea() override;

    cCrossSectionAreaController* getController() const { return mController.get(); }
    zebUI::cComponent* getView() const { return mView.get(); }
    const zebImaging::cVolumeBrowserType* getBrowserType() const;

    // Null: the view's slice images plug in here.
    zebMath::cDimension2<int>* getImageDimensions() const override;
    // The controller's.
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const override;
    zebUI::cComponent* getViewComponent() const override { return mView.get(); }

    // Whether the arrow keys step this area's slices. Without a tool panel (feature
    // TABLE_GESTURES) there is no toggle: a new boolean holding true on every call.
    zebCore::cBoolean* getArrowKeysEnabled() const;

    int getSceneGraphCount() const override { return 1; }
    // "Cross Section Area - " and the orientation ("Axial", "Coronal", "Sagittal").
    zebCore::cString getSceneGraphName(const int& index) const override;
    // None: the GL view's scene graph plugs in here.
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override { return nullptr; }

    // The cross-section views can always draw: the 2D view needs no OpenGL.
    static bool isGLGraphicsSupported() { return true; }

private:
    zebTypes::tPointer<cCrossSectionAreaController> mController;
    zebTypes::tPointer<zebUI::cPanel> mView;
    zebTypes::tPointer<zebCore::cBoolean> mArrowKeysEnabled;
};

} // namespace Pelorin
