#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Pelorin/Areas/cArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "UI/Component/cPanel.h"

namespace Pelorin {

// The dissection area of the main window: the rendered-scene view of the body with its
// controllers, tools and planes button. They come with the dissection area's own work; until
// then the area is a panel around a plain view panel, with the zoom model the UI manager fits
// and refits, and it shows no image and no scene graph.
class cDissectionArea : public cArea, public zebUI::cPanel, public zebGraphics::cSceneGraphView
{
public:
    ZEB_DECLARE_CLASS(cDissectionArea)

    cDissectionArea();
    ~cDissectionArea() override;

    // Null: the rendered-scene view and its images plug in here.
    zebMath::cDimension2<int>* getImageDimensions() const override;
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const override { return mScaleModel.get(); }
    zebUI::cComponent* getViewComponent() const override { return mView.get(); }
    cRenderedSceneView* getRenderedSceneView() const { return mView.get(); }
    // Held by the area's controller; null until it comes.
    zebImaging::cRenderedSceneBrowser* getRenderedSceneBrowser() const { return nullptr; }

    // The VISIBLE boolean of the planes button of the tool panel (the 3D template hides it).
    zebCore::cBoolean* getPlanesButtonVisible() const { return mPlanesButtonVisible.get(); }

    int getSceneGraphCount() const override { return 1; }
    zebCore::cString getSceneGraphName(const int& index) const override;
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override { return nullptr; }

    // Whether the rendered-scene view can draw with OpenGL: the OpenGL probe found capabilities
    // (the option GL_GRAPHICS_CAPABILITIES holds a record). The render path's own test of the
    // extensions it needs joins here with the rendered-scene view.
    static bool isGLGraphicsSupported();

private:
    zebTypes::tPointer<cRenderedSceneView> mView;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mScaleModel;
    zebTypes::tPointer<zebCore::cBoolean> mPlanesButtonVisible;
};

} // namespace Pelorin
